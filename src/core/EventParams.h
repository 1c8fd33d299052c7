#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>

namespace Korvel::Core {

// What an event carries: boxed values by name, built fresh for every trigger. The level loop's
// events hold "levelindex", an int: std::any_cast<int>(params.at("levelindex")).
using EventParams = std::map<std::string, std::any, std::less<>>;

}  // namespace Korvel::Core

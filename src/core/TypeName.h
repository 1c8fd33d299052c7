#pragma once

#include <string>
#include <typeinfo>

namespace Korvel::Core {

// The full, readable name of a type ("Korvel::Flow::GameManager"), for log lines.
std::string DemangledName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return DemangledName(typeid(T));
}

}  // namespace Korvel::Core

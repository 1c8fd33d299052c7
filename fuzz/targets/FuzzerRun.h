#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Fuzz {

// One libFuzzer input through `Target`. The target is made at the first input and lives for the
// whole run, so the engine and its folders are set up once; each input starts from a clean folder.
template <class Target>
int RunInput(const std::uint8_t* data, std::size_t size) {
    static Target target;
    return target.Run(std::string_view(reinterpret_cast<const char*>(data), size)).TrapIfBroken();
}

}  // namespace Fuzz

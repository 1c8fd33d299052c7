// The libFuzzer program of one target, chosen when it is built: SPIRAL_FUZZ_TARGET names the
// class and SPIRAL_FUZZ_TARGET_HEADER its header (see fuzz/CMakeLists.txt).
#include <cstddef>
#include <cstdint>

#include "targets/FuzzerRun.h"
#include SPIRAL_FUZZ_TARGET_HEADER

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return Fuzz::RunInput<SPIRAL_FUZZ_TARGET>(data, size);
}

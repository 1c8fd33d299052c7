#pragma once

#include <cstdint>

namespace FeedbackTests {

// How many times this test program has taken memory from the heap (every operator new).
std::uint64_t HeapAllocations();

}  // namespace FeedbackTests

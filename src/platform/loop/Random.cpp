/*
 * Takes its numbers from the running engine's single generator, so the order of calls matters: one
 * extra draw shifts every later result.
 */
#include "platform/loop/Random.h"

#include "platform/loop/Engine.h"

namespace Platform {

namespace {

std::mt19937& Generator() {
    return Engine::Current().GetRandom().GetGenerator();
}

}  // namespace

void Random::InitState(std::uint32_t seed) {
    Generator().seed(seed);
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) {
        return min;
    }
    // The distribution includes both ends, hence the minus one: Range(0, 3) gives 0, 1 or 2.
    return std::uniform_int_distribution<int>(min, maxExclusive - 1)(Generator());
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

float Random::Value() {
    // Dividing by the largest draw makes both 0 and 1 reachable.
    return static_cast<float>(static_cast<double>(Generator()()) / static_cast<double>(std::mt19937::max()));
}

}  // namespace Platform

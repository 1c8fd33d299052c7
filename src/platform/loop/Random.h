#pragma once

#include <cstdint>
#include <random>

namespace Platform {

// The engine's seedable random source; the same seed gives the same game.
class Random {
public:
    explicit Random(std::uint32_t seed) : m_Generator(seed) {}

    // Static fronts over the running engine's source.
    static void InitState(std::uint32_t seed);
    // A whole number in [min, maxExclusive); min when the range is empty.
    static int Range(int min, int maxExclusive);
    // A float in [min, max], both ends included.
    static float Range(float min, float max);
    // A float in [0, 1], both ends included.
    static float Value();

    std::mt19937& GetGenerator() { return m_Generator; }

private:
    std::mt19937 m_Generator;
};

}  // namespace Platform

#include "sounds/CoinSounds.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace Content {

namespace {

constexpr int kSampleRate = 22050;
// Every frequency below is a whole number of cycles in this time, so the loop has no seam.
constexpr double kLoopSeconds = 1.0;
// A low fundamental with two softer overtones: a hum rather than a tone.
constexpr double kHumHz = 62.0;
constexpr double kOvertones[] = {0.35, 0.12};  // at 2x and 3x the fundamental
// The rolling: the hum swells and fades a few times a second, like a coin turning on its edge.
constexpr double kRollHz = 3.0;
constexpr double kRollDepth = 0.3;
// Loudest sample as a fraction of full scale; many coins ride together.
constexpr double kPeak = 0.25;

double HumAt(double t) {
    const double tau = 2.0 * std::numbers::pi;
    double hum = std::sin(tau * kHumHz * t);
    double loudest = 1.0;
    for (std::size_t k = 0; k < std::size(kOvertones); ++k) {
        hum += kOvertones[k] * std::sin(tau * kHumHz * static_cast<double>(k + 2) * t);
        loudest += kOvertones[k];
    }
    const double roll = 1.0 - kRollDepth * (0.5 + 0.5 * std::cos(tau * kRollHz * t));
    return hum / loudest * roll;
}

}  // namespace

std::shared_ptr<const Platform::AudioClip> RidingSound() {
    static const auto clip = [] {
        constexpr auto count = static_cast<std::size_t>(kSampleRate * kLoopSeconds);
        return std::make_shared<const Platform::AudioClip>("CoinRiding", count, kSampleRate, [] {
            std::vector<std::int16_t> samples(count);
            for (std::size_t i = 0; i < count; ++i) {
                const double value = kPeak * HumAt(static_cast<double>(i) / kSampleRate) * INT16_MAX;
                samples[i] = static_cast<std::int16_t>(std::lround(value));
            }
            return samples;
        });
    }();
    return clip;
}

}  // namespace Content

#include "sounds/FeedbackSounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioClipLibrary.h"

namespace Content {

namespace {

constexpr int kSampleRate = 22050;
constexpr double kTau = 2.0 * std::numbers::pi;
// Loudest sample as a fraction of full scale: room for a few sounds at once over the hum.
constexpr double kPeak = 0.6;
// Every part fades in and out over this much at least, so no edge clicks.
constexpr double kEdgeSeconds = 0.004;

// One part of a sound: a tone gliding from one pitch to another with two overtones, or (noise
// set) air filtered with its brightness gliding the same way; it rises over `attack` and then
// dies away at `decay` per second.
struct Part {
    double start;
    double length;
    double fromHz;
    double toHz;
    double level;
    double attack;
    double decay;
    double second = 0.0;  // overtone levels at 2x and 3x
    double third = 0.0;
    bool noise = false;
};

double Envelope(const Part& part, double t) {
    const double rise = std::min(1.0, t / std::max(part.attack, kEdgeSeconds));
    const double fall = std::min(1.0, (part.length - t) / kEdgeSeconds);
    return rise * std::exp(-part.decay * std::max(0.0, t - part.attack)) * std::max(0.0, fall);
}

// A part that runs past the end of a loop rings on from its start, so the join is not heard.
void Mix(const Part& part, std::vector<double>& mix, bool loop) {
    const auto first = static_cast<std::size_t>(part.start * kSampleRate);
    const auto count = static_cast<std::size_t>(part.length * kSampleRate);
    double phase = 0.0;
    double filtered = 0.0;
    std::uint32_t seed = 0x2545F491u;  // the same air every time the sound is made
    for (std::size_t i = 0; i < count && (loop || first + i < mix.size()); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double hz = part.fromHz + (part.toHz - part.fromHz) * (t / part.length);
        double value = 0.0;
        if (part.noise) {
            seed = seed * 1664525u + 1013904223u;
            const double white = static_cast<double>(seed >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
            filtered += (1.0 - std::exp(-kTau * hz / kSampleRate)) * (white - filtered);
            value = filtered;
        } else {
            phase += kTau * hz / kSampleRate;
            value = std::sin(phase) + part.second * std::sin(2.0 * phase) + part.third * std::sin(3.0 * phase);
        }
        mix[(first + i) % mix.size()] += part.level * Envelope(part, t) * value;
    }
}

std::vector<std::int16_t> Synthesise(const std::vector<Part>& parts, std::size_t count, bool loop) {
    std::vector<double> mix(count, 0.0);
    for (const Part& part : parts) {
        Mix(part, mix, loop);
    }
    double loudest = 0.0;
    for (const double value : mix) {
        loudest = std::max(loudest, std::fabs(value));
    }
    const double gain = loudest > 0.0 ? kPeak * INT16_MAX / loudest : 0.0;
    std::vector<std::int16_t> samples(mix.size());
    std::transform(mix.begin(), mix.end(), samples.begin(),
                   [gain](double value) { return static_cast<std::int16_t>(std::lround(value * gain)); });
    return samples;
}

// A loop lasts `loopSeconds`; a one-shot (loopSeconds 0) until its last part has rung out. The
// samples are made when a sound output first plays the clip.
std::shared_ptr<const Platform::AudioClip> Render(std::string name, std::vector<Part> parts, double loopSeconds = 0.0) {
    double seconds = loopSeconds;
    for (const Part& part : parts) {
        if (loopSeconds <= 0.0) {
            seconds = std::max(seconds, part.start + part.length);
        }
    }
    const auto count = static_cast<std::size_t>(seconds * kSampleRate);
    const bool loop = loopSeconds > 0.0;
    return std::make_shared<const Platform::AudioClip>(
        std::move(name), count, kSampleRate,
        [parts = std::move(parts), count, loop] { return Synthesise(parts, count, loop); });
}

}  // namespace

std::shared_ptr<const Platform::AudioClip> ChimeSound() {
    // E6 and B6, a fifth apart, ringing down like a small bell.
    static const auto clip = Render("Chime", {{0.0, 0.6, 1318.5, 1318.5, 1.0, 0.005, 6.0, 0.2, 0.05},
                                              {0.0, 0.6, 1975.5, 1975.5, 0.5, 0.005, 8.0, 0.1, 0.0}});
    return clip;
}

std::shared_ptr<const Platform::AudioClip> CashSound() {
    // The drawer's rattle, then C7 and E7 ringing bright.
    static const auto clip = Render("Cash", {{0.0, 0.05, 3000.0, 1500.0, 0.8, 0.001, 40.0, 0.0, 0.0, true},
                                             {0.04, 0.45, 2093.0, 2093.0, 0.8, 0.003, 7.0, 0.3, 0.1},
                                             {0.07, 0.42, 2637.0, 2637.0, 0.6, 0.003, 7.0, 0.2, 0.0}});
    return clip;
}

std::shared_ptr<const Platform::AudioClip> WhooshSound() {
    // Air that swells and brightens as the coins fly together.
    static const auto clip = Render("Whoosh", {{0.0, 0.4, 300.0, 2500.0, 1.0, 0.25, 12.0, 0.0, 0.0, true}});
    return clip;
}

std::shared_ptr<const Platform::AudioClip> PopSound() {
    // A blip falling fast from high to low.
    static const auto clip = Render("Pop", {{0.0, 0.12, 900.0, 220.0, 1.0, 0.002, 30.0, 0.15, 0.0}});
    return clip;
}

std::shared_ptr<const Platform::AudioClip> ClickSound() {
    // A dry tick: a very short high tone over a grain of noise.
    static const auto clip = Render("Click", {{0.0, 0.03, 2200.0, 1800.0, 1.0, 0.001, 150.0},
                                              {0.0, 0.02, 4000.0, 4000.0, 0.4, 0.001, 200.0, 0.0, 0.0, true}});
    return clip;
}

std::shared_ptr<const Platform::AudioClip> FanfareSound() {
    // C5, E5, G5 and a held C6, each with a brassy edge.
    static const auto clip = Render("Fanfare", {{0.00, 0.20, 523.3, 523.3, 0.8, 0.01, 4.0, 0.5, 0.3},
                                                {0.15, 0.20, 659.3, 659.3, 0.8, 0.01, 4.0, 0.5, 0.3},
                                                {0.30, 0.20, 784.0, 784.0, 0.8, 0.01, 4.0, 0.5, 0.3},
                                                {0.45, 0.80, 1046.5, 1046.5, 1.0, 0.02, 2.5, 0.5, 0.3}});
    return clip;
}

std::shared_ptr<const Platform::AudioClip> StartOverSound() {
    // A long sweep up two octaves that lands on a held C major chord: everything begins again,
    // higher. The chord rings an octave over the music's notes (C4 to C5), so it is heard over them.
    static const auto clip = Render("StartOver", {{0.00, 0.60, 261.6, 1046.5, 0.8, 0.05, 2.0, 0.4, 0.2},
                                                  {0.55, 1.00, 1046.5, 1046.5, 0.8, 0.02, 1.8, 0.5, 0.3},
                                                  {0.55, 1.00, 1318.5, 1318.5, 0.6, 0.02, 1.8, 0.5, 0.3},
                                                  {0.55, 1.00, 1568.0, 1568.0, 0.6, 0.02, 1.8, 0.5, 0.3}});
    return clip;
}

std::shared_ptr<const Platform::AudioClip> MusicLoop() {
    // Four bars of a slow, plucked arpeggio over a soft bass: C, A minor, F and G, eight notes a
    // bar at 96 beats a minute; the last notes ring on into the first.
    static const auto clip = [] {
        constexpr double kEighth = 60.0 / 96.0 / 2.0;
        constexpr double kBar = 8.0 * kEighth;
        const double chords[4][4] = {{261.6, 329.6, 392.0, 523.3},
                                     {220.0, 261.6, 329.6, 440.0},
                                     {174.6, 220.0, 261.6, 349.2},
                                     {196.0, 246.9, 293.7, 392.0}};
        constexpr int kOrder[8] = {0, 1, 2, 3, 2, 1, 2, 1};
        std::vector<Part> parts;
        for (int bar = 0; bar < 4; ++bar) {
            const double start = bar * kBar;
            const double root = chords[bar][0] / 2.0;
            parts.push_back({start, kBar, root, root, 0.7, 0.08, 1.2, 0.3, 0.0});
            for (int note = 0; note < 8; ++note) {
                const double hz = chords[bar][kOrder[note]];
                parts.push_back({start + note * kEighth, 1.2, hz, hz, 0.45, 0.006, 4.0, 0.15, 0.05});
            }
        }
        return Render("Music", parts, 4.0 * kBar);
    }();
    return clip;
}

void RegisterFeedbackSounds() {
    for (const auto& clip : {ChimeSound(), CashSound(), WhooshSound(), PopSound(), ClickSound(), FanfareSound(), StartOverSound()}) {
        Platform::AudioClipLibrary::Register(clip);
    }
}

}  // namespace Content

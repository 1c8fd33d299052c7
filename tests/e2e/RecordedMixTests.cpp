#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "e2e/ScriptedGameTest.h"

namespace {

using nlohmann::json;

// A sound file as OpenAL Soft's wave writer leaves it: RIFF chunks, 16-bit samples, the first
// channel kept.
struct Recording {
    int rate = 0;
    std::vector<float> samples;
};

std::uint32_t Le(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return value;
}

// None, with the reason, when the file is missing or holds no 16-bit sound.
std::optional<Recording> ReadWave(const std::filesystem::path& path, std::string& problem) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
        problem = "no sound file at " + path.string() + " (" + std::to_string(bytes.size()) + " bytes)";
        return std::nullopt;
    }
    Recording recording;
    int channels = 0;
    int bits = 0;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        const std::size_t size = Le(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        if (id == "fmt " && size >= 16 && body + 16 <= bytes.size()) {
            channels = static_cast<int>(Le(bytes, body + 2, 2));
            recording.rate = static_cast<int>(Le(bytes, body + 4, 4));
            bits = static_cast<int>(Le(bytes, body + 14, 2));
        } else if (id == "data" && bits == 16 && channels > 0) {
            const std::size_t frame = 2 * static_cast<std::size_t>(channels);
            const std::size_t end = std::min(bytes.size(), body + size);
            for (std::size_t sample = body; sample + frame <= end; sample += frame) {
                const auto value = static_cast<std::int16_t>(Le(bytes, sample, 2));
                recording.samples.push_back(static_cast<float>(value) / 32768.0f);
            }
        }
        at = body + size + (size & 1);
    }
    if (recording.rate <= 0 || recording.samples.empty()) {
        problem = path.string() + " holds no 16-bit samples (" + std::to_string(bits) + " bits, " +
                  std::to_string(channels) + " channels)";
        return std::nullopt;
    }
    return recording;
}

// Loudness of a stretch of the recording, in dB against full scale.
double RmsDb(const Recording& recording, double from, double to) {
    const auto first = static_cast<std::size_t>(std::max(0.0, from) * recording.rate);
    const auto last = std::min(recording.samples.size(), static_cast<std::size_t>(to * recording.rate));
    double sum = 0.0;
    for (std::size_t i = first; i < last; ++i) {
        sum += static_cast<double>(recording.samples[i]) * recording.samples[i];
    }
    return last > first ? 10.0 * std::log10(sum / static_cast<double>(last - first) + 1e-20) : -200.0;
}

// The moment after a sound starts that must stand out from the music, and by how much.
constexpr double kMomentSeconds = 0.3;
constexpr double kAboveTheBedDb = 3.0;
// Sounds that run under everything: the bed they are measured against is the music alone.
const std::set<std::string> kBed{"Music", "CoinRiding"};

// The mix a player hears, recorded from a drawn scripted run by OpenAL Soft's wave writer (no
// sound card needed) and read against the dump's record of when each sound started on the sound
// output's clock: each of the game's moments rises above the music.
class RecordedMixTests : public ScriptedGameTest {
protected:
    RecordedMixTests() {
        std::ofstream(Config()) << "[general]\ndrivers = wave\nchannels = mono\nsample-type = int16\n[wave]\nfile = "
                                << Wave().string() << "\n";
        m_Game.SetEnvironment("ALSOFT_CONF", Config().string());
        m_Game.SetEnvironment("ALSOFT_DRIVERS", std::nullopt);
    }

    std::filesystem::path Config() const { return m_Scratch.Path() / "alsoft.conf"; }
    std::filesystem::path Wave() const { return m_Scratch.Path() / "mix.wav"; }
    std::string DumpLine(const std::string& name) const {
        return "dump " + (m_Scratch.Path() / (name + ".json")).string() + "\n";
    }
    json Feedback(const std::string& name) const { return ReadJson(m_Scratch.Path() / (name + ".json"))["feedback"]; }
};

TEST_F(RecordedMixTests, APurchaseAGatePassAMergeAndAMapUnlockEachRiseAboveTheMusic) {
    // No coin on any map: until the first purchase the music plays alone. Five gates, so that the
    // coins pass one every second or two.
    PrepareSave([](json& save) {
        save["m_Currencies"]["m_Coin"]["m_Value"] = 1'000'000'000;
        for (json& map : save["m_MapsData"]) {
            map["m_CoinListWithCount"] = std::vector<int>(10, 0);
        }
    });
    std::string script = "wait 1\nclick Income\nframes 1\nclick Income\nframes 1\nclick Income\nframes 1\nclick Income\n"
                         "wait 3\n" + DumpLine("bed") + "click AddCoin\nframes 1\n" + DumpLine("purchase");
    // A dump a second while the coins ride, for the gate passes.
    std::vector<std::string> riding;
    for (int second = 0; second < 10; ++second) {
        if (second == 4) {
            script += "click AddCoin\nwait 0.5\nclick AddCoin\n";
        }
        riding.push_back("riding" + std::to_string(second));
        script += "wait 1\n" + DumpLine(riding.back());
    }
    script += "click Merge\nframes 1\n" + DumpLine("merge") + "wait 2.5\nclick UnlockNo\nwait 1.5\n" +
              "click NextMap\nframes 1\n" + DumpLine("unlock") + "wait 1\nquit\n";
    const GameRun run = Play(script, {"--offscreen", "--strict"});
    ASSERT_EQ(run.exitCode, 0) << run.err;

    std::string problem;
    const std::optional<Recording> mix = ReadWave(Wave(), problem);
    if (!mix) {
        GTEST_SKIP() << "OpenAL Soft wrote no recording, so there is nothing to measure: " << problem
                     << " (its wave writer, 'drivers = wave' in ALSOFT_CONF, comes with libopenal1, which "
                        "./scripts/setup installs; this build of it may lack the writer, or could not open the file)";
    }
    const json bed = Feedback("bed");
    if (!bed.contains("outputClock")) {
        GTEST_SKIP() << "the sound output keeps no clock (OpenAL Soft's ALC_SOFT_device_clock), so the moments "
                        "cannot be found in the recording: "
                     << bed.dump();
    }

    // The bed: the music alone, from a second after the last sound of the start (the screens
    // coming up, the gates bought) to the first coin.
    double bedFrom = 1.0;
    for (const auto& [clip, at] : bed["lastStarted"].items()) {
        if (!kBed.contains(clip)) {
            bedFrom = std::max(bedFrom, at.get<double>() + 1.0);
        }
    }
    const double bedTo = bed["outputClock"].get<double>();
    ASSERT_GT(bedTo - bedFrom, 1.0) << bed.dump();
    const double music = RmsDb(*mix, bedFrom, bedTo);
    ASSERT_GT(music, -60.0) << "the music is heard";

    // Every start the dumps saw, by clip, to find gate passes that nothing else overlaps.
    std::vector<std::pair<std::string, double>> starts;
    for (const std::string& name : riding) {
        const json feedback = Feedback(name);
        for (const auto& [clip, at] : feedback["lastStarted"].items()) {
            starts.emplace_back(clip, at.get<double>());
        }
    }
    std::set<double> passes;
    for (const auto& [clip, at] : starts) {
        const bool alone = std::none_of(starts.begin(), starts.end(), [&](const auto& other) {
            return other.first != "Chime" && !kBed.contains(other.first) && other.second > at - 0.6 &&
                   other.second < at + kMomentSeconds;
        });
        if (clip == "Chime" && alone) {
            passes.insert(at);
        }
    }
    if (passes.empty()) {
        std::string seen;
        for (const auto& [clip, at] : starts) {
            seen += " " + clip + "@" + std::to_string(at);
        }
        FAIL() << "no gate pass came clear of the other sounds:" << seen;
    }

    struct Moment {
        std::string what;
        double at;
    };
    std::vector<Moment> moments{{"the purchase", Feedback("purchase")["lastStarted"].value("Cash", -1.0)},
                                {"the merge", Feedback("merge")["lastStarted"].value("Whoosh", -1.0)},
                                {"the map unlock", Feedback("unlock")["lastStarted"].value("Cash", -1.0)}};
    for (const double pass : passes) {
        moments.push_back({"a gate pass", pass});
    }
    for (const Moment& moment : moments) {
        ASSERT_GE(moment.at, bedTo) << moment.what << " was not heard at all";
        const double level = RmsDb(*mix, moment.at, moment.at + kMomentSeconds);
        EXPECT_GE(level - music, kAboveTheBedDb)
            << moment.what << " at " << moment.at << " s reads " << level << " dB, the music " << music << " dB";
    }
}

}  // namespace

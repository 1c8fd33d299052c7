/*
 * Settles how the autoplay bot behaves, from a built-in kind of player or from a JSON file laid
 * over the plain one. Find tries the built-in names first, then reads the file and passes its text
 * to Parse, which starts from "bot" and hands each member to ReadMember. Two tables tie JSON names
 * to fields through member pointers, and the reading loops run over them. A refusal at any depth
 * travels up as text in `error`, and the half-filled profile is dropped.
 */
#include "app/AutoplayProfile.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/storage/DurableFile.h"

namespace {

// Find hands this to ReadAll as the most bytes to take: 65,536, far more than a profile's few
// members need.
constexpr std::size_t kMostProfileBytes = 64 * 1024;

// A plain number of the profile. Both bounds are themselves allowed, and `field` is where
// ReadMember stores the value.
struct NumberMember {
    std::string_view name;
    double least;
    double most;
    double AutoplayProfile::*field;
};

// The bounds keep a profile to what a person could do, so a typo cannot stall the run.
constexpr std::array kNumbers{
    NumberMember{"tapsPerSecond", 0.0, 20.0, &AutoplayProfile::tapsPerSecond},
    NumberMember{"playMinutes", 0.0, 24.0 * 60.0, &AutoplayProfile::playMinutes},
    NumberMember{"awayHours", 0.0, 30.0 * 24.0, &AutoplayProfile::awayHours},
    NumberMember{"horizonSeconds", 1.0, 1.0e7, &AutoplayProfile::horizonSeconds},
};

// Needs no bounds of its own, since ReadChances holds every chance to 0 to 1.
struct ChanceMember {
    std::string_view name;
    double AutoplayProfile::Chances::*field;
};

// WatchesAds walks this table too, so a chance left out here would be refused in a file and
// overlooked there. The message in ReadChances spells the names out by hand and must be kept in
// step.
constexpr std::array kChances{
    ChanceMember{"boost", &AutoplayProfile::Chances::boost},
    ChanceMember{"rewardedUpgrade", &AutoplayProfile::Chances::rewardedUpgrade},
    ChanceMember{"newCoin", &AutoplayProfile::Chances::newCoin},
    ChanceMember{"chanceMeter", &AutoplayProfile::Chances::chanceMeter},
    ChanceMember{"welcomeBackDouble", &AutoplayProfile::Chances::welcomeBackDouble},
    ChanceMember{"interstitialReward", &AutoplayProfile::Chances::interstitialReward},
};

// Both ends are allowed: for tapsPerSecond, 20 reads and 20.5 gives none. A quoted "5" is a JSON
// string, not a number, and gives none as well.
std::optional<double> NumberIn(const nlohmann::json& value, double least, double most) {
    if (!value.is_number()) {
        return std::nullopt;
    }
    const double number = value.get<double>();
    if (!std::isfinite(number) || number < least || number > most) {
        return std::nullopt;
    }
    return number;
}

// %g keeps the bounds short: 0 and 20 give "a number from 0 to 20", while the highest
// horizonSeconds prints as 1e+07.
std::string Range(double least, double most) {
    char text[64];
    std::snprintf(text, sizeof text, "a number from %g to %g", least, most);
    return text;
}

// Empty when the chances read; else what is wrong.
std::string ReadChances(const nlohmann::json& take, AutoplayProfile::Chances& chances) {
    if (!take.is_object()) {
        return "\"take\" must be an object of chances from 0 to 1";
    }
    for (const auto& [key, value] : take.items()) {
        const ChanceMember* member = nullptr;
        for (const ChanceMember& known : kChances) {
            // The loop runs on after a match without losing it; the names differ, so at most one
            // fits.
            member = known.name == key ? &known : member;
        }
        if (member == nullptr) {
            return "\"take\" has no chance named \"" + key +
                   "\"; it knows boost, rewardedUpgrade, newCoin, chanceMeter, welcomeBackDouble, interstitialReward";
        }
        const std::optional<double> chance = NumberIn(value, 0.0, 1.0);
        if (!chance) {
            return "\"take\".\"" + key + "\" must be " + Range(0.0, 1.0);
        }
        // Stored at once, so a bad chance further on leaves the earlier ones changed. Parse then
        // gives up the whole profile.
        chances.*(member->field) = *chance;
    }
    return {};
}

// Empty when the member reads; else what is wrong.
std::string ReadMember(const std::string& key, const nlohmann::json& value, AutoplayProfile& profile) {
    if (key == "take") {
        return ReadChances(value, profile.take);
    }
    if (key == "revisitOldMaps") {
        if (!value.is_boolean()) {
            return "\"revisitOldMaps\" must be true or false";
        }
        profile.revisitOldMaps = value.get<bool>();
        return {};
    }
    for (const NumberMember& member : kNumbers) {
        if (member.name == key) {
            const std::optional<double> number = NumberIn(value, member.least, member.most);
            if (!number) {
                return "\"" + key + "\" must be " + Range(member.least, member.most);
            }
            profile.*(member.field) = *number;
            return {};
        }
    }
    return "there is no member \"" + key +
           "\"; a profile knows tapsPerSecond, playMinutes, awayHours, take, revisitOldMaps, horizonSeconds";
}

}  // namespace

// One chance above zero is enough: "idle" counts with its 0.05, while "bot", with all six at zero,
// does not.
bool AutoplayProfile::WatchesAds() const {
    for (const ChanceMember& member : kChances) {
        if (take.*(member.field) > 0.0) {
            return true;
        }
    }
    return false;
}

// Names match exactly, case included. "bot" is the struct's own defaults, so changing a default in
// the header also changes each file profile that leaves that member out.
std::optional<AutoplayProfile> AutoplayProfile::BuiltIn(std::string_view name) {
    AutoplayProfile profile;
    profile.name = std::string(name);
    if (name == "bot") {
        return profile;
    }
    if (name == "idle") {
        // Looks in a few times a day for a few minutes, taps a little, rarely watches.
        profile.tapsPerSecond = 0.3;
        profile.playMinutes = 5.0;
        profile.awayHours = 3.0;
        // Filled by position in the order Chances declares its fields: boost 0.1, rewardedUpgrade
        // 0.05 and so on. Reordering the fields would shift these values without a compile error.
        profile.take = {0.1, 0.05, 0.1, 0.1, 0.3, 0.05};
        profile.horizonSeconds = 120.0;
        return profile;
    }
    if (name == "engaged") {
        // Long sittings with short breaks, taps often, takes most offers, tends every map.
        profile.tapsPerSecond = 1.5;
        profile.playMinutes = 45.0;
        profile.awayHours = 1.0;
        profile.take = {0.8, 0.7, 0.8, 0.8, 0.9, 0.6};
        profile.revisitOldMaps = true;
        profile.horizonSeconds = 300.0;
        return profile;
    }
    return std::nullopt;
}

std::optional<AutoplayProfile> AutoplayProfile::Parse(std::string_view text, std::string name, std::string& error) {
    // The false turns exceptions off: malformed text comes back as a discarded value, which the
    // next check refuses.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        error = "a profile is a JSON object such as {\"tapsPerSecond\":1,\"take\":{\"boost\":0.5}}";
        return std::nullopt;
    }
    AutoplayProfile profile = *BuiltIn("bot");
    profile.name = std::move(name);
    for (const auto& [key, value] : document.items()) {
        error = ReadMember(key, value, profile);
        if (!error.empty()) {
            return std::nullopt;
        }
    }
    // Checked after the loop, when both members have been seen. 20 play minutes with no awayHours
    // is refused, while zero for both means one unbroken session.
    if ((profile.playMinutes > 0.0) != (profile.awayHours > 0.0)) {
        error = "\"playMinutes\" and \"awayHours\" make a session schedule together: give both, or neither";
        return std::nullopt;
    }
    return profile;
}

std::optional<AutoplayProfile> AutoplayProfile::Find(std::string_view nameOrFile, std::string& error) {
    // Built-in names win over files: a file called idle in the working folder is reached as
    // ./idle.
    if (std::optional<AutoplayProfile> builtIn = BuiltIn(nameOrFile)) {
        return builtIn;
    }
    const std::filesystem::path file(nameOrFile);
    // With an error code the check answers false for a path it cannot examine, instead of
    // throwing.
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(file, ignored)) {
        error = "no built-in profile and no file named '" + std::string(nameOrFile) + "'; give bot, idle, engaged or a JSON file";
        return std::nullopt;
    }
    const Platform::DurableReadResult read = Platform::DurableFile::ReadAll(file, kMostProfileBytes);
    if (read.status != Platform::DurableReadStatus::Ok) {
        error = read.error;
        return std::nullopt;
    }
    // The profile is named after the file, so night.json gives "night". A "name" member inside the
    // JSON is refused as unknown.
    std::optional<AutoplayProfile> profile = Parse(read.bytes, file.stem().string(), error);
    if (!profile) {
        error = file.string() + ": " + error;
    }
    return profile;
}

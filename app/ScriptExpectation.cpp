/*
 * Turns the words of an expect line into a stored check, and later compares that check with the
 * running game. Parse refuses unknown quantities and operators, so the quantity check can look the
 * same names up again in the same tables. Button and state names are tested only when Check runs.
 * The quantity table holds functions instead of values: a check reads the game afresh, and a
 * source that does not exist yet gives an empty reading, which fails with a message.
 */
#include "app/ScriptExpectation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

#include "ads/AdsManager.h"
#include "data/PlayerData.h"
#include "flow/GameManager.h"
#include "platform/object/GameObject.h"
#include "platform/scene/Find.h"
#include "platform/ui/Selectable.h"
#include "track/MapController.h"
#include "track/MapManager.h"
#include "track/PlatformController.h"
#include "platform/math/NumberText.h"

namespace {

using Korvel::Data::Local::GameData;

// Null until the PlayerData singleton exists. The pointer leads into that object, so it is fetched
// for each reading and not kept.
const GameData* Record() {
    const Korvel::Data::PlayerData* player = Korvel::Data::PlayerData::Instance();
    return player != nullptr ? &player->m_Data : nullptr;
}

// The manager, its map and the map's track can each be absent; the result is null in all three
// cases, so callers need one test.
const Korvel::Track::PlatformController* ShownTrack() {
    const Korvel::Track::MapManager* maps = Korvel::Track::MapManager::Instance();
    const Korvel::Track::MapController* map = maps != nullptr ? maps->GetMap() : nullptr;
    return map != nullptr ? map->m_PlatformController.Get() : nullptr;
}

// None while the game has nothing to read it from (before the save is loaded, with no track).
using Reading = std::function<std::optional<double>()>;

// The cast to double lets whole indices and fractional amounts share one Reading type. The field
// reader is captured by copy, so the returned function outlives this call.
template <class F>
Reading FromRecord(F read) {
    return [read] {
        const GameData* data = Record();
        return data != nullptr ? std::optional<double>(static_cast<double>(read(*data))) : std::nullopt;
    };
}

// An empty track still reads as 0; only a missing track gives no reading. An expectation of
// "riding == 0" therefore fails before a track is there.
template <class F>
Reading FromTrack(F read) {
    return [read] {
        const Korvel::Track::PlatformController* track = ShownTrack();
        return track != nullptr ? std::optional<double>(static_cast<double>(read(*track))) : std::nullopt;
    };
}

// The name is a view, so it must point at text that lives as long as the table, as string literals
// do.
struct Quantity {
    std::string_view name;
    Reading read;
};

// Built on first use and kept until the program ends, so the pointers FindQuantity hands out stay
// valid. A name added here belongs in ScriptExpectation::kUsage too, which spells the list out as
// text.
const std::vector<Quantity>& Quantities() {
    static const std::vector<Quantity> quantities{
        {"money", FromRecord([](const GameData& d) { return d.m_Currencies.m_Coin.m_Value; })},
        {"runMoney", FromRecord([](const GameData& d) { return d.m_InGameCurrencies.m_Coin.m_Value; })},
        {"levelIndex", FromRecord([](const GameData& d) { return d.m_CurrentLevelIndex; })},
        {"activeMap", FromRecord([](const GameData& d) { return d.m_ActiveMapIndex; })},
        {"rate", FromRecord([](const GameData& d) {
             // The clamp comes before the cast: an index of -1 reads map 0, where a bare cast
             // would turn it into a huge number. An index past the last map reads as a rate of 0.
             const auto map = static_cast<std::size_t>(std::max(d.m_ActiveMapIndex, 0));
             return map < d.m_MapsData.size() ? d.m_MapsData[map].m_SecCoinValue : 0.0f;
         })},
        {"riding", FromTrack([](const Korvel::Track::PlatformController& t) { return t.m_ActiveCoins.size(); })},
        {"waiting", FromTrack([](const Korvel::Track::PlatformController& t) { return t.m_DeActiveCoins.size(); })},
        {"interstitialTimer", [] {
             const Korvel::Ads::AdsManager* ads = Korvel::Ads::AdsManager::Instance();
             return ads != nullptr ? std::optional<double>(ads->m_InterstitialTimer) : std::nullopt;
         }},
    };
    return quantities;
}

// The match is exact, case included: "Money" finds nothing. Parse uses the null result to refuse a
// line.
const Quantity* FindQuantity(std::string_view name) {
    const auto& quantities = Quantities();
    const auto found = std::ranges::find(quantities, name, &Quantity::name);
    return found != quantities.end() ? &*found : nullptr;
}

struct Comparison {
    std::string_view op;
    bool (*holds)(double, double);
};

// Both sides are compared exactly, with no tolerance: a sum of 0.1 and 0.2 is not == 0.3 in
// doubles. For fractional quantities a range is the steadier check.
constexpr std::array kComparisons{
    Comparison{"==", [](double a, double b) { return a == b; }}, Comparison{"!=", [](double a, double b) { return a != b; }},
    Comparison{"<=", [](double a, double b) { return a <= b; }}, Comparison{">=", [](double a, double b) { return a >= b; }},
    Comparison{"<", [](double a, double b) { return a < b; }},   Comparison{">", [](double a, double b) { return a > b; }},
};

const Comparison* FindComparison(std::string_view op) {
    const auto found = std::ranges::find(kComparisons, op, &Comparison::op);
    return found != kComparisons.end() ? &*found : nullptr;
}

// The words of the text, split at spaces and tabs.
std::vector<std::string_view> Words(std::string_view text) {
    // The words are views into the caller's text and must not outlive it; Parse copies the ones it
    // keeps.
    std::vector<std::string_view> words;
    while (!text.empty()) {
        const auto start = text.find_first_not_of(" \t");
        if (start == std::string_view::npos) {
            break;
        }
        text.remove_prefix(start);
        // The last word has no blank after it, so the search gives npos and min cuts that down to
        // the length left.
        const auto end = std::min(text.find_first_of(" \t"), text.size());
        words.push_back(text.substr(0, end));
        text.remove_prefix(end);
    }
    return words;
}

// Infinity and NaN are refused as limits, since against NaN every comparison but != is false
// whatever the game holds.
std::optional<double> Number(std::string_view text) {
    const std::optional<double> value = Platform::NumberText::ReadDouble(text);
    return value && std::isfinite(*value) ? value : std::nullopt;
}

// Whole amounts (money, counts) as whole numbers with every digit; others in the shortest form
// that reads back to the same number, so a printed expectation can be pasted into a script.
std::string Shown(double value) {
    char text[48];
    // The bound keeps the cast within a 64-bit integer, whose largest value is about 9.22e18. So
    // 250.0 prints as "250", while 1e19 and 0.5 go on to to_chars.
    if (value == std::trunc(value) && std::fabs(value) < 9.0e18) {
        std::snprintf(text, sizeof text, "%lld", static_cast<long long>(value));
        return text;
    }
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return std::string(text, error == std::errc() ? end : text);
}

}  // namespace

std::optional<ScriptExpectation> ScriptExpectation::Parse(std::string_view text) {
    const std::vector<std::string_view> words = Words(text);
    if (words.size() != 2 && words.size() != 3) {
        return std::nullopt;
    }
    ScriptExpectation expectation;
    // Right for a button or a state, whose name is the second word; a quantity's name comes first
    // and replaces this below.
    expectation.m_Name = std::string(words[1]);
    if (words[0] == "state" && words.size() == 2) {
        expectation.m_Subject = Subject::State;
        return expectation;
    }
    // Two-word state lines have already returned, so any other two-word text is refused here,
    // before the third word is read.
    if (words.size() != 3) {
        return std::nullopt;
    }
    if (words[0] == "button") {
        expectation.m_Subject = Subject::Button;
        expectation.m_Comparison = std::string(words[2]);
        return words[2] == "shown" || words[2] == "hidden" ? std::optional(expectation) : std::nullopt;
    }
    // A state line with a third word also ends here, because no quantity is called "state".
    const std::optional<double> number = Number(words[2]);
    if (FindQuantity(words[0]) == nullptr || FindComparison(words[1]) == nullptr || !number) {
        return std::nullopt;
    }
    expectation.m_Subject = Subject::Quantity;
    expectation.m_Name = std::string(words[0]);
    expectation.m_Comparison = std::string(words[1]);
    expectation.m_Number = *number;
    return expectation;
}

std::optional<std::string> ScriptExpectation::Check() const {
    switch (m_Subject) {
        case Subject::Quantity: return CheckQuantity();
        case Subject::Button: return CheckButton();
        case Subject::State: return CheckState();
    }
    return std::nullopt;
}

// The number is printed from its value, not from the script's spelling: a limit of 100.0 comes
// back as "100".
std::string ScriptExpectation::Text() const {
    switch (m_Subject) {
        case Subject::Quantity: return m_Name + " " + m_Comparison + " " + Shown(m_Number);
        case Subject::Button: return "button " + m_Name + " " + m_Comparison;
        case Subject::State: return "state " + m_Name;
    }
    return {};
}

// Relies on Parse having found both the quantity and the operator; neither lookup is tested for
// null here.
std::optional<std::string> ScriptExpectation::CheckQuantity() const {
    const std::optional<double> value = FindQuantity(m_Name)->read();
    if (!value) {
        return "the game has no " + m_Name + " yet";
    }
    // The game's value stands on the left. With 40 coins, "money >= 100" tests 40 >= 100 and the
    // answer is "money is 40".
    if (FindComparison(m_Comparison)->holds(*value, m_Number)) {
        return std::nullopt;
    }
    return m_Name + " is " + Shown(*value);
}

std::optional<std::string> ScriptExpectation::CheckButton() const {
    bool exists = false;
    bool shown = false;
    for (const Platform::Selectable* button : Platform::Find::ObjectsOfType<Platform::Selectable>(true)) {
        if (button->GetGameObject().GetName() == m_Name) {
            exists = true;
            // Several buttons may share a name. One that is active and enabled is enough for
            // "shown"; "hidden" holds only when none of them is.
            shown = shown || button->IsActiveAndEnabled();
        }
    }
    // A name that matches nothing fails either way, so a typo never passes as "hidden".
    if (!exists) {
        return "no button named " + m_Name + " is loaded";
    }
    // Holds when both sides agree: for "hidden" the right side is false, so it passes when no
    // match was shown.
    if (shown == (m_Comparison == "shown")) {
        return std::nullopt;
    }
    return "the button is " + std::string(shown ? "shown" : "hidden");
}

std::optional<std::string> ScriptExpectation::CheckState() const {
    const Korvel::Flow::GameManager* game = Korvel::Flow::GameManager::Instance();
    // Without a game manager the state is the word "none", so "expect state none" holds at that
    // point.
    const std::string_view state = game != nullptr ? Korvel::Flow::GameManager::ToString(game->m_State) : "none";
    if (state == m_Name) {
        return std::nullopt;
    }
    return "the state is " + std::string(state);
}

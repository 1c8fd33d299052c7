#include "app/Autoplay.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <sstream>
#include <tuple>

#include "app/BaseRates.h"
#include "data/LastSeen.h"
#include "flow/PrestigeStartOver.h"
#include "data/PlayerData.h"
#include "data/PrestigeProgress.h"
#include "economy/IncrementalManager.h"
#include "economy/MapMastery.h"
#include "flow/TimeAway.h"
#include "platform/input/EventSystem.h"
#include "platform/loop/Time.h"
#include "platform/loop/WallTime.h"
#include "platform/object/GameObject.h"
#include "platform/scene/Find.h"
#include "platform/services/SimulatedAdNetwork.h"
#include "track/MapController.h"
#include "track/MapManager.h"
#include "track/PlatformController.h"
#include "ui/CoreButton.h"
#include "ui/HudBinding.h"
#include "ui/NextMapBtn.h"
#include "ui/PropertyBtn_new.h"

namespace {

using Chances = AutoplayProfile::Chances;

// The offers that come as pop-ups, in the order they are answered: boosts, the new coin, the
// reward pop-up, the level reward, the welcome back.
constexpr std::array<std::tuple<const char*, const char*, double Chances::*>, 5> kPopUps{{
    {"OfferYes", "OfferNo", &Chances::boost},
    {"UnlockYes", "UnlockNo", &Chances::newCoin},
    {"AdsPopUpYes", "AdsPopUpNo", &Chances::interstitialReward},
    {"Claim", "Collect", &Chances::chanceMeter},
    {"WelcomeBackDouble", "WelcomeBackCollect", &Chances::welcomeBackDouble},
}};
// Offers waiting on the game screen, taken or left alone.
constexpr std::array<std::tuple<const char*, const char*, double Chances::*>, 4> kButtons{{
    {"SpeedBoost", nullptr, &Chances::boost},
    {"IncomeBoost", nullptr, &Chances::boost},
    {"SpecialCoin", nullptr, &Chances::boost},
    {"MergeCoinAdd", nullptr, &Chances::newCoin},
}};
// What the player buys, in order of preference; one purchase a decision.
constexpr const char* kPurchases[] = {"Merge", "AddCoin", "Income"};
// The date the bot's wall clock starts from when it goes away between sessions: fixed, so a
// seed's run repeats to the last coin of its time-away pay.
constexpr double kAwayEpoch = 1.8e9;

// For example, 90 seconds gives "90 s (1.5 min)"; snprintf cuts longer text to fit the buffer.
std::string Minutes(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f s (%.1f min)", seconds, seconds / 60.0);
    return text;
}

std::int64_t Money() {
    const auto* player = Korvel::Data::PlayerData::Instance();
    return player != nullptr ? player->m_Data.m_Currencies.m_Coin.m_Value : 0;
}

double Sum(const std::vector<double>& values) {
    double sum = 0.0;
    for (const double value : values) {
        sum += value;
    }
    return sum;
}

int LevelOf(std::string_view property) {
    const auto* economy = Korvel::Economy::IncrementalManager::Instance();
    const auto* found = economy != nullptr ? economy->GetProperty(property) : nullptr;
    return found != nullptr ? found->m_CurrentValueIndex : 0;
}

Korvel::UI::PropertyBtn_new* PropertyButton(const Platform::Selectable* face) {
    return face != nullptr && face->GetGameObject().IsActiveInHierarchy()
               ? face->GetGameObject().GetComponent<Korvel::UI::PropertyBtn_new>()
               : nullptr;
}

int BoostsRunning() {
    int running = 0;
    if (const auto* maps = Korvel::Track::MapManager::Instance()) {
        for (const auto& map : maps->m_MapList) {
            const Korvel::Track::MapController* shown = map.Get();
            if (const Korvel::Track::PlatformController* track = shown != nullptr ? shown->m_PlatformController.Get() : nullptr) {
                running += int{track->m_SpeedBoost} + int{track->m_IncomeBoost} + int{track->m_SpecialCoinBoost};
            }
        }
    }
    return running;
}

}  // namespace

Autoplay::Autoplay(Platform::EventSystem& events, Setup setup)
    : m_Events(events), m_Profile(std::move(setup.profile)), m_PlayerLimit(setup.playerLimit), m_Random(setup.seed), m_Ads(setup.ads), m_Log(setup.every),
      m_TapSeconds(m_Profile.tapsPerSecond > 0.0 ? 1.0 / m_Profile.tapsPerSecond : 0.0),
      m_SessionEnd(m_Profile.playMinutes * 60.0) {
    if (m_Profile.HasSessions()) {
        Platform::WallTime::Install([this] { return kAwayEpoch + PlayerSeconds(); });
    }
}

Autoplay::~Autoplay() {
    if (m_Profile.HasSessions()) {
        Platform::WallTime::Install({});
    }
}

double Autoplay::PlayerSeconds() const { return PlayerTime(Platform::Time::TimeSinceStart()); }

void Autoplay::Step() {
    const double now = Platform::Time::TimeSinceStart();
    Record(now);
    if (now < m_NextThink) {
        return;
    }
    m_NextThink = now + kThinkSeconds;
    if (m_Profile.HasSessions() && now >= m_SessionEnd) {
        GoAway();
        m_SessionEnd = now + m_Profile.playMinutes * 60.0;
        return;
    }
    if (AnswerOffers() || StartOver() || TakeRewardedUpgrade() || Buy() || MoveBetweenMaps()) {
        return;
    }
    if (m_TapSeconds > 0.0 && now >= m_NextTap) {
        m_NextTap = now + m_TapSeconds;
        Tap();
    }
}

const std::vector<Platform::Ref<Platform::Selectable>>& Autoplay::ButtonsNamed(std::string_view name) {
    const auto known = m_Buttons.find(name);
    // An empty list counts as stale too, so a name without buttons is searched for again on each
    // call until one turns up.
    const bool stale = known == m_Buttons.end() || known->second.empty() ||
                       std::ranges::any_of(known->second, [](const auto& button) { return !button; });
    if (!stale) {
        return known->second;
    }
    std::vector<Platform::Ref<Platform::Selectable>> found;
    for (Platform::Selectable* button : Platform::Find::ObjectsOfType<Platform::Selectable>(true)) {
        if (button->GetGameObject().GetName() == name) {
            found.emplace_back(button);
        }
    }
    return m_Buttons.insert_or_assign(std::string(name), std::move(found)).first->second;
}

bool Autoplay::Shown(std::string_view name) {
    return std::ranges::any_of(ButtonsNamed(name), [](const auto& button) {
        const Platform::Selectable* shown = button.Get();
        return shown != nullptr && shown->IsActiveAndEnabled();
    });
}

bool Autoplay::Click(std::string_view name) {
    for (const auto& button : ButtonsNamed(name)) {
        if (Platform::Selectable* shown = button.Get(); shown != nullptr && shown->IsActiveAndEnabled() &&
                                                        m_Events.Click(*shown) == Platform::EventSystem::ClickOutcome::Clicked) {
            ++m_Clicks;
            Account();
            return true;
        }
    }
    return false;
}

bool Autoplay::Draw(double chance) {
    if (chance <= 0.0 || chance >= 1.0) {
        return chance >= 1.0;
    }
    return std::uniform_real_distribution<double>(0.0, 1.0)(m_Random) < chance;
}

// An offer is decided once when it shows, and the answer holds until it goes: a player does not
// think again about a boost button left waiting.
bool Autoplay::Answer(const Offer& offer) {
    const bool shown = Shown(offer.yes) || (offer.no != nullptr && Shown(offer.no));
    if (!shown) {
        m_Decisions.erase(offer.yes);
        return false;
    }
    if ((Decide(offer.yes, 0, m_Profile.take.*(offer.chance)) || NoWayOn(offer)) && Click(offer.yes)) {
        TookOffer();
        // Taken once: an offer that stays after it (a pop-up whose reward is on its way) is not taken again.
        m_Decisions[offer.yes].take = false;
        return true;
    }
    return offer.no != nullptr && Click(offer.no);
}

// Once a new coin has been taken for an advertisement the game hides that pop-up's "no" for good,
// and the pop-up pauses the game until it is answered.
bool Autoplay::NoWayOn(const Offer& offer) {
    if (offer.no == nullptr || Shown(offer.no)) {
        m_YesAlone.erase(offer.yes);
        return false;
    }
    const double now = Platform::Time::TimeSinceStart();
    return now - m_YesAlone.try_emplace(offer.yes, now).first->second >= kNoWayOnSeconds;
}

bool Autoplay::Decide(const char* name, int level, double chance) {
    if (chance > 0.0 && Platform::Time::TimeSinceStart() < m_NextAd) {
        return false;
    }
    auto decision = m_Decisions.find(name);
    if (decision == m_Decisions.end() || decision->second.level != level) {
        decision = m_Decisions.insert_or_assign(name, Decision{level, Draw(chance)}).first;
        m_Log.OfferShown();
    }
    return decision->second.take;
}

bool Autoplay::AnswerOffers() {
    for (const auto& [yes, no, chance] : kPopUps) {
        if (Answer({yes, no, chance})) {
            return true;
        }
    }
    for (const auto& [yes, no, chance] : kButtons) {
        // Offers the player never takes are not looked at at all: the plain bot stays as fast as it was.
        if (m_Profile.take.*chance > 0.0 && Answer({yes, no, chance})) {
            return true;
        }
    }
    return false;
}

bool Autoplay::TakeRewardedUpgrade() {
    if (m_Profile.take.rewardedUpgrade <= 0.0) {
        return false;
    }
    for (const char* name : kPurchases) {
        const auto& found = ButtonsNamed(name);
        const auto* button = PropertyButton(found.empty() ? nullptr : found.front().Get());
        if (button == nullptr || !button->IsRewardedFaceShown() || button->m_isMax) {
            m_Decisions.erase(name);
            continue;
        }
        const std::int64_t before = Money();
        if (Decide(name, LevelOf(name), m_Profile.take.rewardedUpgrade) && Click(name)) {
            TookOffer();
            NotePurchase(Platform::Time::TimeSinceStart(), std::string(name) + " (ad)", before);
            return true;
        }
    }
    return false;
}

// Every profile starts over as soon as the offer stands: the tuned least gain is what makes it pay.
bool Autoplay::StartOver() {
    if (!Korvel::Flow::PrestigeStartOver::Stands() || !Click("PrestigeOffer")) {
        return false;
    }
    const std::int64_t before = Money();
    const bool accepted = Click("PrestigeAccept");
    Click("PrestigeClose");
    if (accepted) {
        NotePurchase(Platform::Time::TimeSinceStart(), "StartOver", before);
        m_Log.Add(AutoplayLog::Novelty{Platform::Time::TimeSinceStart(), "start over"});
    }
    return accepted;
}

bool Autoplay::Buy() {
    // A new map first, as soon as the money is there: it is better spent there. On the last map
    // the button still reads as payable once the money passes the table's last entry, but there
    // is nothing to unlock.
    const auto* maps = Korvel::Track::MapManager::Instance();
    const auto* player = Korvel::Data::PlayerData::Instance();
    const bool mapToUnlock = maps != nullptr && player != nullptr &&
                             player->m_Data.m_ActiveMapIndex == player->m_Data.m_LastMapIndex &&
                             static_cast<std::size_t>(player->m_Data.m_LastMapIndex) + 1 < maps->m_MapList.size();
    const auto& next = ButtonsNamed("NextMap");
    const auto* nextMap = next.empty() || !next.front() ? nullptr : next.front()->GetGameObject().GetComponent<Korvel::UI::NextMapBtn>();
    const std::int64_t before = Money();
    if (mapToUnlock && nextMap != nullptr && nextMap->m_FullLocked && !nextMap->m_FullLocked->IsActiveSelf() &&
        Click("NextMap")) {
        NotePurchase(Platform::Time::TimeSinceStart(), "Map", before);
        return true;
    }
    return std::ranges::any_of(kPurchases, [this](const char* name) { return ClickIfPayable(name); });
}

// A player who tends every map looks back at the older ones when the newest has nothing to buy
// for a while, buys what is worth it there, and goes forward again once nothing is.
bool Autoplay::MoveBetweenMaps() {
    const auto* player = Korvel::Data::PlayerData::Instance();
    if (!m_Profile.revisitOldMaps || player == nullptr || player->m_Data.m_LastMapIndex == 0) {
        return false;
    }
    const double now = Platform::Time::TimeSinceStart();
    if (player->m_Data.m_ActiveMapIndex < player->m_Data.m_LastMapIndex) {
        return Click("NextMap");
    }
    if (now - m_LastProgress < kRevisitSeconds) {
        return false;
    }
    m_LastProgress = now;
    return Click("PrevMap");
}

double Autoplay::IncomePerSecond() {
    const auto* player = Korvel::Data::PlayerData::Instance();
    // Stays zero without a player record, which leaves kCheapPrice as the limit in ClickIfPayable.
    double income = 0.0;
    if (player != nullptr) {
        for (const auto& map : player->m_Data.m_MapsData) {
            income += map.m_SecCoinValue;
        }
    }
    return income;
}

bool Autoplay::ClickIfPayable(const char* name) {
    const auto& found = ButtonsNamed(name);
    const auto* button = PropertyButton(found.empty() ? nullptr : found.front().Get());
    if (button == nullptr || button->IsRewardedFaceShown() || button->m_isMax) {
        return false;
    }
    // A player saves for the next map rather than pay long for little: an upgrade must pay for
    // itself within the player's horizon.
    const auto* economy = Korvel::Economy::IncrementalManager::Instance();
    const std::optional<std::int64_t> price = economy != nullptr ? economy->PriceOfNext(name) : std::nullopt;
    if (!price || static_cast<double>(*price) > std::max(kCheapPrice, m_Profile.horizonSeconds * IncomePerSecond())) {
        return false;
    }
    const std::int64_t before = Money();
    const int level = LevelOf(name);
    // A click that took no money and raised no level bought nothing (a merge with nothing to merge).
    if (!Click(name) || (Money() == before && LevelOf(name) == level)) {
        return false;
    }
    NotePurchase(Platform::Time::TimeSinceStart(), name, before);
    return true;
}

void Autoplay::NotePurchase(double now, const std::string& upgrade, std::int64_t moneyBefore) {
    m_Purchases.push_back(now);
    m_LastProgress = now;
    const auto* player = Korvel::Data::PlayerData::Instance();
    const int map = player != nullptr ? player->m_Data.m_ActiveMapIndex + 1 : 0;
    // A map's row gives the map, a start over's the count of start overs, an upgrade's its new level.
    const auto* progress = Korvel::Data::PrestigeProgress::Instance();
    const int level = upgrade == "Map"         ? map
                      : upgrade == "StartOver" ? (progress != nullptr ? progress->Progress().m_Prestiges : 0)
                                               : LevelOf(upgrade.substr(0, upgrade.find(' ')));
    // A coin bought rides only after its way up the stock, so the rate now is still the one the price was weighed against.
    const double base = Sum(BaseRatesOfMaps());
    m_Log.Add(AutoplayLog::Purchase{PlayerTime(now), now, map, upgrade, level, moneyBefore - Money(), base});
}

void Autoplay::GoAway() {
    // Until the game has read when it was last seen, there is nothing to pay for.
    const Korvel::Data::LastSeen* seen = Korvel::Data::LastSeen::Instance();
    const bool started = seen != nullptr && seen->IsLoaded();
    if (started) {
        Korvel::Flow::TimeAway::OnPause();
    }
    double away = m_Profile.awayHours * kHour;
    if (m_PlayerLimit) {
        away = std::clamp(*m_PlayerLimit - PlayerSeconds(), 0.0, away);
    }
    m_AwaySeconds += away;
    ++m_Absences;
    if (started) {
        Korvel::Flow::TimeAway::OnResume();
    }
    // The hours passed while away are marked now, so a run that ends on the return has them.
    Record(Platform::Time::TimeSinceStart());
}

void Autoplay::Tap() {
    if (m_Events.PressTouchArea() == Platform::EventSystem::ClickOutcome::Clicked) {
        // The release follows at the press position in the same step, so the pointer is not left
        // held down; a press that missed needs no release.
        m_Events.PointerUp(m_Events.GetPressPosition());
        ++m_Taps;
    }
}

void Autoplay::TookOffer() {
    m_Log.OfferTaken();
    m_NextAd = Platform::Time::TimeSinceStart() + kAdSeconds;
}

void Autoplay::Account() { m_Log.Account(Money()); }

void Autoplay::Sample(double now) {
    AutoplayLog::Sample sample;
    sample.time = PlayerTime(now);
    sample.gameTime = now;
    sample.money = Money();
    sample.baseRate = Sum(BaseRatesOfMaps());
    sample.shownRate = IncomePerSecond();
    if (const auto* player = Korvel::Data::PlayerData::Instance()) {
        const auto& maps = player->m_Data.m_MapsData;
        for (std::size_t map = 0; map < maps.size() && static_cast<int>(map) <= player->m_Data.m_LastMapIndex; ++map) {
            sample.mapRates.push_back(maps[map].m_SecCoinValue);
        }
        sample.activeMap = player->m_Data.m_ActiveMapIndex + 1;
    }
    sample.boostsRunning = BoostsRunning();
    sample.adsWatched = m_Ads != nullptr ? m_Ads->RewardedShown() + m_Ads->InterstitialsShown() : 0;
    m_Log.Add(std::move(sample));
}

void Autoplay::Record(double now) {
    const auto* player = Korvel::Data::PlayerData::Instance();
    if (player == nullptr) {
        return;
    }
    Account();
    const auto& record = player->m_Data;
    if (!m_FirstMerge) {
        for (const auto& map : record.m_MapsData) {
            if (map.m_MergeLevelIndex > 2 ||
                (map.m_CoinListWithCount.size() > 1 && map.m_CoinListWithCount[1] > 0)) {
                m_FirstMerge = now;
            }
        }
    }
    while (static_cast<int>(m_MapUnlocks.size()) < record.m_LastMapIndex) {
        m_MapUnlocks.push_back(now);
    }
    NoteNovelties(now);
    while (now >= kHour * static_cast<double>(m_HourlyIncome.size() + 1)) {
        m_HourlyIncome.push_back(IncomePerSecond());
    }
    const double time = PlayerTime(now);
    if (m_Log.WantsHour(time)) {
        m_Log.PassHours(time, Sum(BaseRatesOfMaps()));
    }
    if (m_Log.WantsSample(time)) {
        Sample(now);
    }
}

void Autoplay::NoteNovelties(double now) {
    const auto& record = Korvel::Data::PlayerData::Instance()->m_Data;
    const std::int64_t steps = Korvel::Economy::MapMastery::CurrentSteps();
    int highest = 0;
    for (const auto& map : record.m_MapsData) {
        const auto& counts = map.m_CoinListWithCount;
        for (std::size_t level = counts.size(); level > static_cast<std::size_t>(highest); --level) {
            if (counts[level - 1] > 0) {
                highest = static_cast<int>(level);
                break;
            }
        }
    }
    // What a run starts with is not news: only what comes after its first look is.
    if (m_LastMapSeen) {
        for (int map = *m_LastMapSeen + 1; map <= record.m_LastMapIndex; ++map) {
            m_Log.Add(AutoplayLog::Novelty{now, "map " + std::to_string(map + 1)});
        }
        if (highest > m_HighestCoinSeen) {
            m_Log.Add(AutoplayLog::Novelty{now, "coin level " + std::to_string(highest)});
        }
        if (steps > m_MasteryStepsSeen) {
            m_Log.Add(AutoplayLog::Novelty{now, "mastery " + Korvel::UI::HudBinding::MasteryPercent(Korvel::Economy::MapMastery::Current())});
        }
    }
    m_LastMapSeen = record.m_LastMapIndex;
    m_HighestCoinSeen = std::max(m_HighestCoinSeen, highest);
    m_MasteryStepsSeen = steps;
}

std::string Autoplay::Novelties(double played) const {
    std::ostringstream out;
    std::vector<double> novelties;
    for (const AutoplayLog::Novelty& novelty : m_Log.Novelties()) {
        out << "  something new: " << novelty.what << " at " << Minutes(novelty.gameTime) << " of game time\n";
        novelties.push_back(novelty.gameTime);
    }
    char wait[96];
    std::snprintf(wait, sizeof wait, "  longest wait for something new, first 3 h: %.1f min",
                  AutoplayLog::LongestWait(novelties, played) / 60.0);
    out << wait << (played < AutoplayLog::kNoveltyWindow ? " (of " + Minutes(played) + " played)\n" : std::string("\n"));
    return out.str();
}

std::string Autoplay::Summary(bool steady) const {
    std::ostringstream out;
    out << "autoplay summary after " << Minutes(Platform::Time::TimeSinceStart()) << " of game time\n";
    const auto* player = Korvel::Data::PlayerData::Instance();
    if (player == nullptr) {
        out << "  no player record\n";
        return out.str();
    }
    const auto& record = player->m_Data;
    out << "  money: " << record.m_Currencies.m_Coin.m_Value << "\n";
    out << "  maps unlocked: " << record.m_LastMapIndex + 1 << " of " << record.m_MapsData.size() << "\n";
    for (std::size_t map = 0; map < record.m_MapsData.size() && static_cast<int>(map) <= record.m_LastMapIndex; ++map) {
        out << "  map " << map + 1 << " coins by level:";
        for (const std::int32_t count : record.m_MapsData[map].m_CoinListWithCount) {
            out << " " << count;
        }
        out << "  (income " << record.m_MapsData[map].m_SecCoinValue << "/s)\n";
    }
    out << "  first merge: " << (m_FirstMerge ? Minutes(*m_FirstMerge) : std::string("none")) << "\n";
    for (std::size_t i = 0; i < m_MapUnlocks.size(); ++i) {
        out << "  map " << i + 2 << " unlocked: " << Minutes(m_MapUnlocks[i]) << "\n";
    }
    for (std::size_t hour = 0; hour < m_HourlyIncome.size(); ++hour) {
        out << "  income at " << hour + 1 << " h: " << m_HourlyIncome[hour] << "/s\n";
    }
    out << "  last purchase: " << (m_Purchases.empty() ? std::string("none") : Minutes(m_Purchases.back())) << "\n";
    out << "  purchases in each 10 min of the last hour:";
    const double end = Platform::Time::TimeSinceStart();
    for (double from = std::max(0.0, end - kHour); from + kPurchaseWindow <= end + 1e-6; from += kPurchaseWindow) {
        out << " " << std::ranges::count_if(m_Purchases, [&](double at) { return at >= from && at < from + kPurchaseWindow; });
    }
    out << "\n";
    out << "  taps: " << m_Taps << ", clicks: " << m_Clicks << "\n";
    if (steady) {
        out << "  profile: " << m_Profile.name << "; player time " << Minutes(PlayerTime(end)) << ", away " << m_Absences
            << " times; ads watched "
            << (m_Ads != nullptr ? m_Ads->RewardedShown() + m_Ads->InterstitialsShown() : 0) << "\n";
        out << m_Log.SteadyFigures(PlayerTime(end), end);
        out << Novelties(end);
    }
    return out.str();
}

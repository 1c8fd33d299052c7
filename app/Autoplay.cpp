#include "app/Autoplay.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "data/PlayerData.h"
#include "economy/IncrementalManager.h"
#include "platform/input/EventSystem.h"
#include "platform/loop/Time.h"
#include "platform/object/GameObject.h"
#include "platform/scene/Find.h"
#include "track/MapManager.h"
#include "ui/CoreButton.h"
#include "ui/NextMapBtn.h"
#include "ui/PropertyBtn_new.h"

namespace {

// Answers that decline whatever is offered: boosts, the new coin, the reward pop-up, the level
// reward, in that order.
constexpr const char* kDeclines[] = {"OfferNo", "UnlockNo", "AdsPopUpNo", "Collect"};
// What the player buys, in order of preference; one purchase a decision.
constexpr const char* kPurchases[] = {"Merge", "AddCoin", "Income"};

std::string Minutes(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f s (%.1f min)", seconds, seconds / 60.0);
    return text;
}

}  // namespace

void Autoplay::Step() {
    const double now = Platform::Time::TimeSinceStart();
    Record(now);
    if (now < m_NextThink) {
        return;
    }
    m_NextThink = now + kThinkSeconds;
    if (Decline()) {
        return;
    }
    if (Buy()) {
        m_Purchases.push_back(now);
        return;
    }
    if (now >= m_NextTap) {
        m_NextTap = now + kTapSeconds;
        Tap();
    }
}

const std::vector<Platform::Ref<Platform::Selectable>>& Autoplay::ButtonsNamed(std::string_view name) {
    const auto known = m_Buttons.find(name);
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

bool Autoplay::Click(std::string_view name) {
    for (const auto& button : ButtonsNamed(name)) {
        if (Platform::Selectable* shown = button.Get(); shown != nullptr && shown->IsActiveAndEnabled() &&
                                                        m_Events.Click(*shown) == Platform::EventSystem::ClickOutcome::Clicked) {
            ++m_Clicks;
            return true;
        }
    }
    return false;
}

bool Autoplay::Decline() {
    return std::ranges::any_of(kDeclines, [this](const char* name) { return Click(name); });
}

bool Autoplay::Buy() {
    // A new map first, as soon as the money is there: it is better spent there. On the last map
    // the button still reads as payable once the money passes the table's last entry, but there
    // is nothing to unlock.
    const auto* maps = Korvel::Track::MapManager::Instance();
    const auto* player = Korvel::Data::PlayerData::Instance();
    const bool mapToUnlock = maps != nullptr && player != nullptr &&
                             static_cast<std::size_t>(player->m_Data.m_LastMapIndex) + 1 < maps->m_MapList.size();
    const auto& next = ButtonsNamed("NextMap");
    const auto* nextMap = next.empty() || !next.front() ? nullptr : next.front()->GetGameObject().GetComponent<Korvel::UI::NextMapBtn>();
    if (mapToUnlock && nextMap != nullptr && nextMap->m_FullLocked && !nextMap->m_FullLocked->IsActiveSelf() &&
        Click("NextMap")) {
        return true;
    }
    for (const char* name : kPurchases) {
        if (ClickIfPayable(name)) {
            return true;
        }
    }
    return false;
}

double Autoplay::IncomePerSecond() {
    const auto* player = Korvel::Data::PlayerData::Instance();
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
    const Platform::Selectable* face = found.empty() ? nullptr : found.front().Get();
    const auto* button = face != nullptr && face->GetGameObject().IsActiveInHierarchy()
                             ? face->GetGameObject().GetComponent<Korvel::UI::PropertyBtn_new>()
                             : nullptr;
    if (button == nullptr || button->IsRewardedFaceShown() || button->m_isMax) {
        return false;
    }
    // A player saves for the next map rather than pay long for little: an upgrade must pay for
    // itself soon enough.
    const auto* economy = Korvel::Economy::IncrementalManager::Instance();
    const std::optional<std::int64_t> price = economy != nullptr ? economy->PriceOfNext(name) : std::nullopt;
    if (!price || static_cast<double>(*price) > std::max(kCheapPrice, kPaybackSeconds * IncomePerSecond())) {
        return false;
    }
    return Click(name);
}

void Autoplay::Tap() {
    if (m_Events.PressTouchArea() == Platform::EventSystem::ClickOutcome::Clicked) {
        m_Events.PointerUp(m_Events.GetPressPosition());
        ++m_Taps;
    }
}

void Autoplay::Record(double now) {
    const auto* player = Korvel::Data::PlayerData::Instance();
    if (player == nullptr) {
        return;
    }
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
    while (now >= kHour * static_cast<double>(m_HourlyIncome.size() + 1)) {
        m_HourlyIncome.push_back(IncomePerSecond());
    }
}

std::string Autoplay::Summary() const {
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
    return out.str();
}

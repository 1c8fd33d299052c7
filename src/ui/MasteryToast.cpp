/*
 * Announces an upgrade step for a short time. Checked compares the current shares with those of
 * the check before and, when a step was bought in between, calls Show, which fills the panel and
 * sets the time left; Update counts that down and switches the panel off.
 */
#include "ui/MasteryToast.h"

#include <cctype>

#include "ads/AnalyticsReporter.h"
#include "data/RemoteVariables.h"
#include "platform/loop/Time.h"
#include "ui/HudBinding.h"
#include "ui/OptionalUi.h"

namespace Korvel::UI {

namespace {

// An empty id, given without remote data or for an index past the list, becomes "UPGRADE" in
// UpgradeWords.
std::string_view PropertyIdAt(std::size_t _property) {
    const Data::RemoteVariables* remote = Data::RemoteVariables::Instance();
    if (remote == nullptr || _property >= remote->m_IncrementalData.m_List.size()) {
        return {};
    }
    return remote->m_IncrementalData.m_List[_property].m_Id;
}

}  // namespace

void MasteryToast::Checked(double _bonus) {
    std::vector<Economy::MapMastery::Share> shares = Economy::MapMastery::CurrentShares();
    // The first check has nothing to compare with and only fills m_Seen, so steps owned before it
    // are not announced.
    const std::optional<Economy::MapMastery::Share> bought =
        m_Seen ? Economy::MapMastery::StepBought(*m_Seen, shares) : std::nullopt;
    m_Seen = std::move(shares);
    if (!bought) {
        return;
    }
    Show(HudBinding::MasteryText(_bonus), DetailText(*bought, PropertyIdAt(bought->property)));
    Ads::AnalyticsReporter::SendCustomEvent(kEvent);
}

void MasteryToast::Show(const std::string& _title, const std::string& _detail) {
    SetText(m_Title, _title);
    SetText(m_Detail, _detail);
    SetActive(m_Panel, true);
    if (Platform::FeedbackPlayer* feedbacks = m_Feedbacks.Get()) {
        feedbacks->PlayFeedbacks();
    }
    m_Left = kShowSeconds;
}

bool MasteryToast::IsShowing() const { return m_Left > 0.0f && m_Panel && m_Panel->IsActiveSelf(); }

void MasteryToast::Update() {
    if (m_Left <= 0.0f) {
        return;
    }
    // Unscaled time lets the toast run out even while game time is slowed or stopped.
    m_Left -= Platform::Time::UnscaledDeltaTime();
    if (m_Left <= 0.0f) {
        SetActive(m_Panel, false);
    }
}

std::string MasteryToast::DetailText(const Economy::MapMastery::Share& _share, std::string_view _propertyId) {
    // Levels and maps count from 0, so level 4 on map 0 reads "MAP 1" and "LEVEL 5".
    const std::string reached = _share.last ? "MAXED" : "LEVEL " + std::to_string(_share.level + 1);
    return "MAP " + std::to_string(_share.map + 1) + " " + UpgradeWords(_propertyId) + " " + reached;
}

std::string MasteryToast::UpgradeWords(std::string_view _propertyId) {
    std::string words;
    for (const char c : _propertyId) {
        const auto letter = static_cast<unsigned char>(c);
        // A capital starts a new word except at the very beginning: "AddCoin" becomes "ADD COIN".
        if (std::isupper(letter) && !words.empty()) {
            words += ' ';
        }
        words += static_cast<char>(std::toupper(letter));
    }
    return words.empty() ? "UPGRADE" : words;
}

}  // namespace Korvel::UI

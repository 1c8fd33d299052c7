/*
 * Each LateUpdate counts the live references among the track's deactivated coins, 0 without a
 * track, and touches badge and label only when the count changes.
 */
#include "ui/StockCount.h"

#include <algorithm>
#include <string>

#include "track/PlatformController.h"

namespace Korvel::UI {

void StockCount::LateUpdate() {
    const Track::PlatformController* track = m_Track.Get();
    const std::size_t waiting =
        track != nullptr ? static_cast<std::size_t>(std::ranges::count_if(track->m_DeActiveCoins, [](const auto& coin) {
            return coin.Get() != nullptr;
        }))
                         : 0;
    if (waiting == m_Shown) {
        return;
    }
    // m_Shown starts at the largest size_t, so even a first count of 0 is written and hides the
    // badge.
    m_Shown = waiting;
    if (Platform::GameObject* badge = m_Badge.Get()) {
        badge->SetActive(waiting > 0);
    }
    if (Platform::Text* label = m_Label.Get()) {
        label->m_Text = "+" + std::to_string(waiting);
    }
}

}  // namespace Korvel::UI

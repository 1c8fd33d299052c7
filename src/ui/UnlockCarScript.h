#pragma once

#include <cstdint>
#include <vector>

#include "platform/feedback/AutoRotate.h"
#include "platform/feedback/FeedbackPlayer.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"

namespace Korvel::UI {

// The pop-up that greets the first coin of a new level a merge makes on a map, and offers one
// more coin of that level for a rewarded advertisement. Declined, the offer stays on the game
// screen's add button until the map changes.
class UnlockCarScript : public Platform::Component {
public:
    Platform::Ref<Platform::GameObject> m_MergeCarAddButton;
    Platform::Ref<Platform::GameObject> m_NoButton;
    Platform::Ref<Platform::GameObject> m_Container;
    Platform::Ref<Platform::AutoRotate> M_AutoRotate;
    Platform::Ref<Platform::FeedbackPlayer> m_ShowFeedback;
    Platform::Ref<Platform::FeedbackPlayer> m_HideFeedback;
    std::vector<Platform::Ref<Platform::GameObject>> m_CoinModels;
    std::vector<Platform::Ref<Platform::GameObject>> m_UICoinModels;
    std::int32_t _tempMergeLevel = 2;
    // Seconds from the merge that makes a new level until its card opens: the coins' flight and
    // the new coin's burst are seen first, not covered by the card.
    float m_ShowDelay = 0.0f;

    void ShowUnlock();
    // The card for the first coin of `_level`, opened m_ShowDelay from now.
    void ShowUnlockAfterMerge(std::int32_t _level);
    // Between a merge that makes a new level and its card: the card counts as open already.
    bool IsShowPending() const { return m_ShowPending; }
    void HideUnlock();
    void OnClickYes();
    void OnClickNo();
    void BoostClose();
    void BoostUpdate();

private:
    // In every group: all models off but the last; then the active map's model of `level` on.
    static void ShowModel(const std::vector<Platform::Ref<Platform::GameObject>>& groups, std::int32_t level);
    static void HideModels(const std::vector<Platform::Ref<Platform::GameObject>>& groups);
    static void SetTimeMultiplier(float value);

    bool m_ShowPending = false;
};

}  // namespace Korvel::UI

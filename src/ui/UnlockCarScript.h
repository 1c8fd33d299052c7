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

    void ShowUnlock();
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
};

}  // namespace Korvel::UI

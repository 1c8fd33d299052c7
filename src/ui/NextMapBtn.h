#pragma once

#include <optional>

#include "platform/feedback/FeedbackPlayer.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/CoreButton.h"
#include "ui/DisplayNumbers.h"

namespace Korvel::UI {

// The next-map button: a locked look with the next map's price while the next map is still to
// be bought, an unlocked look otherwise, and an overlay while the money is short of the price.
// A bar on the locked look fills as the money nears the price, so saving up shows.
class NextMapBtn : public Platform::Component {
public:
    Platform::Ref<Platform::GameObject> m_Lock;
    Platform::Ref<Platform::GameObject> m_UnLock;
    Platform::Ref<Platform::GameObject> m_FullLocked;
    Platform::Ref<Platform::Text> m_CostTxt;
    Platform::Ref<Platform::Image> m_ProgressBar;  // may be none
    Platform::Ref<UI::CoreButton> m_Btn;
    Platform::Ref<Platform::FeedbackPlayer> m_UnlockFeedbacks;  // played when money buys the next map

    void Lock();
    void UnLock();
    void CheckBuyable();
    // How far the money is toward the next map's price, 0 to 1; 1 with nothing left to buy.
    static float Progress();

    void LateUpdate() override;

private:
    static float NextCost();
    void WriteCost();

    std::optional<DisplayNumbers::Notation> m_CostNotation;  // none while unlocked
};

}  // namespace Korvel::UI

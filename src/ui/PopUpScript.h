#pragma once

#include "platform/feedback/FeedbackPlayer.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/Text.h"

namespace Korvel::UI {

// A boost offer that the game screen shows on its timer: while it is open the timer stands
// still; yes requests the boost, no shows the boost's button again at once.
class PopUpScript : public Platform::Component {
public:
    Platform::Ref<Platform::FeedbackPlayer> m_ShowFeedback;
    Platform::Ref<Platform::FeedbackPlayer> m_HideFeedback;
    // The pop-up's body, shown and hidden with it whatever its feedback holds; may be none.
    Platform::Ref<Platform::GameObject> m_Container;
    // The line that says what the offer gives, written as it opens; may be none.
    Platform::Ref<Platform::Text> m_LineText;

    // Whether the offer may come up now; the game screen's timer passes one that may not.
    virtual bool IsOffered() const { return true; }
    virtual void ShowUnlock();
    virtual void HideUnlock();
    virtual void OnClickYes();
    virtual void OnClickNo();
};

}  // namespace Korvel::UI

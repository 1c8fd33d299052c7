#pragma once

#include "platform/feedback/FeedbackPlayer.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "ui/CoreButton.h"

namespace Korvel::UI {

// One tab of the shop: its content and the button that opens it.
class ShopTab : public Platform::Component {
public:
    Platform::Ref<Platform::GameObject> m_Container;
    Platform::Ref<UI::CoreButton> m_Button;
    Platform::Ref<Platform::FeedbackPlayer> m_BtnShowFeedback;  // optional
    Platform::Ref<Platform::FeedbackPlayer> m_BtnHideFeedback;  // optional

    // Whether the content exists and is active.
    bool m_IsActive() const;

    virtual void Show();
    virtual void Hide();
};

}  // namespace Korvel::UI

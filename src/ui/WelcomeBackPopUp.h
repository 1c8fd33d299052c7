#pragma once

#include <cstdint>

#include "core/SingletonComponent.h"
#include "platform/feedback/FeedbackPlayer.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/ui/Text.h"

namespace Korvel::UI {

// "Welcome back": how long the player was away and what it paid. The pay is the player's before
// the pop-up shows, so Collect only closes it; the doubling button shows a rewarded advertisement
// and, once it has been watched, pays the same amount once more and closes.
class WelcomeBackPopUp : public Core::SingletonComponent<WelcomeBackPopUp> {
public:
    Platform::Ref<Platform::GameObject> m_Container;  // shown while the pop-up is open
    Platform::Ref<Platform::Text> m_TimeText;
    Platform::Ref<Platform::Text> m_AmountText;
    Platform::Ref<Platform::FeedbackPlayer> m_ShowFeedbacks;  // played as the pop-up opens

    void Show(double _seconds, std::int64_t _amount);
    void OnClickCollect();
    void OnClickDouble();

    bool IsShown() const;
    // What the open pop-up may still double; 0 once doubled or closed.
    std::int64_t DoubleLeft() const { return m_DoubleLeft; }

private:
    void Hide();

    std::int64_t m_DoubleLeft = 0;
};

}  // namespace Korvel::UI

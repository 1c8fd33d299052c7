#pragma once

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"

namespace Korvel::Ads {

// Tells the player that no rewarded advertisement is available right now, for m_HideDelay
// seconds of game time. Showing it again while it shows starts the delay over.
class RewardedStatePopUp : public Platform::Component {
public:
    Platform::Ref<Platform::GameObject> m_Container;
    float m_HideDelay = 2.0f;
    float m_Time = 0.0f;

    void Show();

    // Past the delay the pop-up is closed again every frame, which changes nothing once closed.
    void Update() override;

private:
    void Hide();
};

}  // namespace Korvel::Ads

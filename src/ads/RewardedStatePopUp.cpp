/*
 * Switches the container on and counts frame time up to m_HideDelay before switching it off; a
 * missing container only skips the switching.
 */
#include "ads/RewardedStatePopUp.h"

#include "platform/loop/Time.h"

namespace Korvel::Ads {

void RewardedStatePopUp::Show() {
    m_Time = 0.0f;
    if (m_Container) {
        m_Container->SetActive(true);
    }
}

void RewardedStatePopUp::Update() {
    m_Time += Platform::Time::DeltaTime();
    if (m_Time >= m_HideDelay) {
        Hide();
    }
}

void RewardedStatePopUp::Hide() {
    if (m_Container) {
        m_Container->SetActive(false);
    }
}

}  // namespace Korvel::Ads

/*
 * Switches the spline follower on and sets its speed: by default 2.0 x 1.5 = 3.0, or 1.5 without a
 * PlayerController.
 */
#include "track/SpecialCoin.h"

#include "track/PlayerController.h"

namespace Korvel::Track {

void SpecialCoin::Setup() {
    Platform::SplineFollower* follower = m_SplineController.Get();
    if (follower == nullptr) {
        return;
    }
    follower->SetEnabled(true);
    const PlayerController* player = PlayerController::Instance();
    follower->m_Speed = (player != nullptr ? player->m_CoinDefaultSpeed : 1.0f) * m_SpeedMultiplier;
}

}  // namespace Korvel::Track

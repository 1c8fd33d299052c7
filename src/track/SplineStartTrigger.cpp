/*
 * Calls SplineStart on the coin that a colliding body belongs to; bodies without one are ignored.
 */
#include "track/SplineStartTrigger.h"

#include "platform/physics/Collider.h"
#include "track/CoinController.h"

namespace Korvel::Track {

void SplineStartTrigger::OnTriggerEnter(Platform::Collider& other) {
    if (CoinController* coin = CoinController::OfBody(other)) {
        coin->SplineStart();
    }
}

}  // namespace Korvel::Track

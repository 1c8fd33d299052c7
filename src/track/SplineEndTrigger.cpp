/*
 * Calls SplineEnd on the coin that a colliding body belongs to; bodies without one are ignored.
 */
#include "track/SplineEndTrigger.h"

#include "platform/physics/Collider.h"
#include "track/CoinController.h"

namespace Korvel::Track {

void SplineEndTrigger::OnTriggerEnter(Platform::Collider& other) {
    if (CoinController* coin = CoinController::OfBody(other)) {
        coin->SplineEnd();
    }
}

}  // namespace Korvel::Track

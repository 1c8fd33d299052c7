/*
 * Creates special coins from a template and gives their followers a speed of their own. Spawn
 * places the coin on the spiral and stores its worth; Setup enables the follower and sets its
 * speed.
 */
#include "track/SpecialCoin.h"

#include "platform/loop/Engine.h"
#include "platform/object/Transform.h"
#include "platform/scene/PrefabRegistry.h"
#include "platform/spline/SplineFollower.h"
#include "track/TapSpeed.h"

namespace Korvel::Track {

void SpecialCoin::Setup() {
    Platform::SplineFollower* follower = m_SplineController.Get();
    if (follower == nullptr) {
        return;
    }
    follower->SetEnabled(true);
    const TapSpeed* tapper = TapSpeed::Current();
    // With the default values this is 2.0 * 1.5 = 3.0, or 1.5 when no tapper is registered.
    follower->m_Speed = (tapper != nullptr ? tapper->DefaultSpeed() : 1.0f) * m_SpeedMultiplier;
}

SpecialCoin* SpecialCoin::Spawn(const std::string& _template, const Platform::Ref<Platform::GameObject>& _holder,
                                const Platform::Ref<Platform::SplinePath>& _spiral, std::int64_t _amount) {
    Platform::Transform* parent = _holder ? &_holder->GetTransform() : nullptr;
    Platform::GameObject* copy = Platform::Engine::Current().GetPrefabs().Instantiate(_template, parent);
    SpecialCoin* special = copy != nullptr ? copy->GetComponent<SpecialCoin>() : nullptr;
    if (special != nullptr) {
        // The coin keeps the follower's current distance while its path becomes the given spiral.
        if (const Platform::SplineFollower* follower = special->m_SplineController.Get()) {
            special->PlaceOn(_spiral, follower->GetAbsolutePosition());
        }
        special->m_CoinAmount = _amount;
    }
    return special;
}

}  // namespace Korvel::Track

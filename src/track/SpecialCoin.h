#pragma once

#include <cstdint>
#include <string>

#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/spline/SplinePath.h"
#include "track/CoinController.h"

namespace Korvel::Track {

// The special-coin boost's coin: rides the spiral at its own multiple of the default speed and
// earns the value the boost gave it; taps and the speed boost leave it alone.
class SpecialCoin : public CoinController {
public:
    float m_SpeedMultiplier = 1.5f;

    void Setup() override;

    // A special coin of the template under `_holder`, riding `_spiral` and worth `_amount`; none
    // when the template makes none.
    static SpecialCoin* Spawn(const std::string& _template, const Platform::Ref<Platform::GameObject>& _holder,
                              const Platform::Ref<Platform::SplinePath>& _spiral, std::int64_t _amount);
};

}  // namespace Korvel::Track

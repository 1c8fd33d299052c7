#pragma once

#include "track/CoinController.h"

namespace Korvel::Track {

// The special-coin boost's coin: rides the spiral at its own multiple of the default speed and
// earns the value the boost gave it; taps and the speed boost leave it alone.
class SpecialCoin : public CoinController {
public:
    float m_SpeedMultiplier = 1.5f;

    void Setup() override;
};

}  // namespace Korvel::Track

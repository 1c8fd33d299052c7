#pragma once

#include "platform/object/Ref.h"
#include "track/PlatformController.h"
#include "track/PopUpScript.h"
#include "ui/CoreButton.h"
#include "ui/GameScreen.h"

namespace Korvel::Track {

// The offer of one boost: yes requests it on the shown map's track, no shows its button.
// `Request` is the track's request and `Button` the game screen's button of that boost.
template <void (PlatformController::*Request)(), Platform::Ref<Core::UI::CoreButton> UI::GameScreen::*Button>
class BoostPopUp : public PopUpScript {
public:
    void OnClickYes() override;
    void OnClickNo() override;
};

}  // namespace Korvel::Track

namespace Korvel::Track {

class SpeedBoostPopUp final : public BoostPopUp<&PlatformController::SpeedBoost, &UI::GameScreen::m_SpeedBoostBtn> {};
class IncomeBoostPopUp final : public BoostPopUp<&PlatformController::IncomeBoost, &UI::GameScreen::m_IncomeBoostBtn> {};
class SpecialCoinBoostPopUp final
    : public BoostPopUp<&PlatformController::AddSpecialCoin, &UI::GameScreen::m_AddSpecialCoinBtn> {};

}  // namespace Korvel::Track

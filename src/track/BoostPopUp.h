#pragma once

#include "platform/object/Ref.h"
#include "track/PlatformController.h"
#include "track/PopUpScript.h"
#include "ui/CoreButton.h"
#include "ui/GameScreen.h"

namespace Korvel::Track {

// The offer of one boost: yes requests it on the shown map's track, no shows its button.
// `Request` is the track's request, `Button` the game screen's button of that boost and
// `Running` the track's flag of it. While the boost runs or cools down it is not offered, and an
// answer to an offer that was open before it started changes nothing.
template <void (PlatformController::*Request)(), Platform::Ref<Core::UI::CoreButton> UI::GameScreen::*Button,
          bool PlatformController::*Running>
class BoostPopUp : public PopUpScript {
public:
    bool IsOffered() const override;
    void OnClickYes() override;
    void OnClickNo() override;
};

}  // namespace Korvel::Track

namespace Korvel::Track {

class SpeedBoostPopUp final
    : public BoostPopUp<&PlatformController::SpeedBoost, &UI::GameScreen::m_SpeedBoostBtn,
                        &PlatformController::m_SpeedBoost> {};
class IncomeBoostPopUp final
    : public BoostPopUp<&PlatformController::IncomeBoost, &UI::GameScreen::m_IncomeBoostBtn,
                        &PlatformController::m_IncomeBoost> {};
class SpecialCoinBoostPopUp final
    : public BoostPopUp<&PlatformController::AddSpecialCoin, &UI::GameScreen::m_AddSpecialCoinBtn,
                        &PlatformController::m_SpecialCoinBoost> {};

}  // namespace Korvel::Track

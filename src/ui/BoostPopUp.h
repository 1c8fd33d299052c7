#pragma once

#include <string>

#include "platform/object/Ref.h"
#include "track/PlatformController.h"
#include "ui/CoreButton.h"
#include "ui/GameScreen.h"
#include "ui/PopUpScript.h"

namespace Korvel::UI {

// The offer of one boost: yes requests it on the shown map's track, no shows its button. Its line
// says what the boost does and for how long, as the tuning of the moment has it.
// `Request` is the track's request, `Button` the game screen's button of that boost and
// `Running` the track's flag of it. While the boost runs or cools down it is not offered, and an
// answer to an offer that was open before it started changes nothing.
template <void (Track::PlatformController::*Request)(), Platform::Ref<UI::CoreButton> UI::GameScreen::*Button,
          bool Track::PlatformController::*Running>
class BoostPopUp : public PopUpScript {
public:
    bool IsOffered() const override;
    void ShowUnlock() override;
    void OnClickYes() override;
    void OnClickNo() override;

private:
    static std::string OfferLine();
};

}  // namespace Korvel::UI

namespace Korvel::UI {

class SpeedBoostPopUp final
    : public BoostPopUp<&Track::PlatformController::SpeedBoost, &UI::GameScreen::m_SpeedBoostBtn,
                        &Track::PlatformController::m_SpeedBoost> {};
class IncomeBoostPopUp final
    : public BoostPopUp<&Track::PlatformController::IncomeBoost, &UI::GameScreen::m_IncomeBoostBtn,
                        &Track::PlatformController::m_IncomeBoost> {};
class SpecialCoinBoostPopUp final
    : public BoostPopUp<&Track::PlatformController::AddSpecialCoin, &UI::GameScreen::m_AddSpecialCoinBtn,
                        &Track::PlatformController::m_SpecialCoinBoost> {};

}  // namespace Korvel::UI

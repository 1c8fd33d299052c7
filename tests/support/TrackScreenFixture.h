#pragma once

#include <cstddef>
#include <string>

#include "scenes/ui/UISceneParts.h"
#include "support/TrackFixture.h"
#include "ui/BoostPopUp.h"
#include "ui/CoinSec.h"
#include "ui/CoreButton.h"
#include "ui/GameScreen.h"
#include "ui/NextMapBtn.h"
#include "ui/PropertyBtn_new.h"
#include "ui/TutorialManager.h"
#include "ui/UnlockCarScript.h"

namespace TestSupport {

// The tracks of TrackTest under the game screen as the game builds it, for the tests of what
// the player sees: every HUD object the track's announcements drive (the upgrade buttons, the
// map buttons, the boost buttons, panels and offers, the rate labels, the tap hint, the new-coin
// pop-up) and the tutorial manager with the tap hint's id "0". It comes up in Begin(). In place
// of their sounds and tweens the screen's feedbacks write "Icon", "BoostStart", "BoostEnd",
// "<id>Purchase" and "MapUnlock" to the journal.
class TrackScreenTest : public TrackTest {
protected:
    TrackScreenTest() {
        Content::UIScene::BuildGameScreen();
        screen = Korvel::UI::GameScreen::Instance();
        tutorials = Korvel::UI::TutorialManager::Instance();
        unlock = screen->m_UnlockCarScript.Get();
        hud = &screen->GetGameObject();
        hud->SetActive(false);
        // The HUD stands in the screen's content root, which the level loop's show and hide
        // reveal and conceal: here it stays revealed, so a test reads the HUD without running the
        // loop (whose show would also start the offers' timer).
        screen->m_ShowFeedback = nullptr;
        screen->m_HideFeedback = nullptr;
        screen->GetTransform().GetChild(0).GetGameObject().SetActive(true);
        Platform::Transform& frame = screen->GetTransform();
        screen->m_IconFeedbacks = &Recorded("Icon", &frame);
        screen->m_BoostStartFeedbacks = &Recorded("BoostStart", &frame);
        screen->m_BoostEndFeedbacks = &Recorded("BoostEnd", &frame);
        for (auto* button : {screen->m_AddCoinProperty.Get(), screen->m_MergeProperty.Get(), screen->m_IncomeProperty.Get()}) {
            button->m_PurchaseFeedbacks = &Recorded(button->m_PropertyId + "Purchase", &frame);
        }
        screen->m_NextMapBtn->m_UnlockFeedbacks = &Recorded("MapUnlock", &frame);
        // The new-coin card waits out the merge's flight and burst in the game; here it opens at
        // once, and the tests of that wait set their own delay.
        unlock->m_ShowDelay = 0.0f;
    }

    template <class C>
    static bool ObjectShown(const Platform::Ref<C>& component) {
        return component && component->GetGameObject().IsActiveSelf();
    }
    const std::string& RateText(int map = 0) const {
        return screen->m_CoinSecList[static_cast<std::size_t>(map)]->m_CoinSecTxt->m_Text;
    }
    // Shows the pay face or the rewarded face of the upgrade buttons as the money stands now.
    void RefreshButtons() {
        for (auto* button : {screen->m_AddCoinProperty.Get(), screen->m_MergeProperty.Get(), screen->m_IncomeProperty.Get()}) {
            button->UpdateState();
        }
    }

    Korvel::UI::TutorialManager* tutorials = nullptr;
    Korvel::UI::GameScreen* screen = nullptr;
    Korvel::UI::UnlockCarScript* unlock = nullptr;
};

}  // namespace TestSupport

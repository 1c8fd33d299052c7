#pragma once

#include <cstddef>
#include <string>

#include "platform/feedback/AutoRotate.h"
#include "platform/input/TouchArea.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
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

// The tracks of TrackTest under the game screen, for the tests of what the player sees: the
// screen with every HUD object the track's announcements drive (the upgrade buttons, the map
// buttons, the boost buttons, panels and offers, the rate labels, the tap hint, the new-coin
// pop-up) and the tutorial manager with the tap hint's id "0". The screen's feedbacks write
// "Icon", "BoostStart", "BoostEnd", "<id>Purchase" and "MapUnlock" to the journal.
class TrackScreenTest : public TrackTest {
protected:
    TrackScreenTest() {
        tutorials = &Platform::GameObject::Create("TutorialManager").AddComponent<Korvel::UI::TutorialManager>();
        Korvel::UI::Tutorial hint;
        hint.m_Id = "0";
        tutorials->m_Tutorials.push_back(hint);
        MakeGameScreen();
        hud = &screen->GetGameObject();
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

private:
    void MakeGameScreen() {
        Platform::GameObject& object = Platform::GameObject::Create("GameScreen");
        object.SetActive(false);
        Platform::GameObject& content = Platform::GameObject::Create("Content", &object.GetTransform());
        content.SetActive(false);
        content.AddComponent<Platform::CanvasScaler>();
        Platform::GameObject::Create("Canvas", &content.GetTransform()).AddComponent<Platform::Canvas>();
        // The HUD stands beside the content root, so it works whether the screen shows or not.
        Platform::Transform& hud = Platform::GameObject::Create("Hud", &object.GetTransform()).GetTransform();
        screen = &object.AddComponent<Korvel::UI::GameScreen>();
        screen->m_TouchArea = &Platform::GameObject::Create("TouchArea", &hud).AddComponent<Platform::TouchArea>();
        screen->m_AddCoinProperty = &UpgradeButton("AddCoin", hud);
        screen->m_MergeProperty = &UpgradeButton("Merge", hud);
        screen->m_IncomeProperty = &UpgradeButton("Income", hud);
        MakeMapButtons(hud);
        MakeBoostControls(hud);
        for (int index = 0; index < kMapCount; ++index) {
            screen->m_CoinSecList.emplace_back(&RateLabel(index, hud));
        }
        screen->m_IconFeedbacks = &Recorded("Icon", &hud);
        screen->m_BoostStartFeedbacks = &Recorded("BoostStart", &hud);
        screen->m_BoostEndFeedbacks = &Recorded("BoostEnd", &hud);
        for (auto* button : {screen->m_AddCoinProperty.Get(), screen->m_MergeProperty.Get(), screen->m_IncomeProperty.Get()}) {
            button->m_PurchaseFeedbacks = &Recorded(button->m_PropertyId + "Purchase", &hud);
        }
        screen->m_Tutorial = &Platform::GameObject::Create("TapHint", &hud);
        screen->m_PopUpScripts = {&OfferPopUp<Korvel::UI::SpeedBoostPopUp>("SpeedOffer", hud),
                                  &OfferPopUp<Korvel::UI::IncomeBoostPopUp>("IncomeOffer", hud),
                                  &OfferPopUp<Korvel::UI::SpecialCoinBoostPopUp>("SpecialOffer", hud)};
        unlock = &MakeUnlockPopUp(hud);
        screen->m_UnlockCarScript = unlock;
        screen->m_AddCoinValueTxt = &Label("AddCoinValue", hud);
    }

    static Korvel::UI::CoreButton& Button(const std::string& name, Platform::Transform& parent) {
        Platform::GameObject& object = Platform::GameObject::Create(name, &parent);
        object.AddComponent<Platform::Image>();
        return object.AddComponent<Korvel::UI::CoreButton>();
    }

    static Korvel::UI::PropertyBtn_new& UpgradeButton(const std::string& id, Platform::Transform& parent) {
        Platform::GameObject& object = Platform::GameObject::Create(id + "Button", &parent);
        auto& button = object.AddComponent<Korvel::UI::PropertyBtn_new>();
        Platform::Transform& inside = object.GetTransform();
        button.m_PropertyId = id;
        button.m_Btn = &Button("Btn", inside);
        button.m_LevelText = &Label("Level", inside);
        button.m_CostText = &Label("Cost", inside);
        button.m_ValueText = &Label("Value", inside);
        button.m_TitleText = &Label("Title", inside);
        button.m_RewardedContainer = &Platform::GameObject::Create("Rewarded", &inside);
        button.m_CostContainer = &Platform::GameObject::Create("Pay", &inside);
        button.m_FreeBG = &Platform::GameObject::Create("FreeBG", &inside);
        return button;
    }

    void MakeMapButtons(Platform::Transform& hud) {
        Platform::GameObject& container = Platform::GameObject::Create("MapButtons", &hud);
        screen->m_MapBtnsContainer = &container;
        Platform::GameObject& nextObject = Platform::GameObject::Create("NextMap", &container.GetTransform());
        auto& next = nextObject.AddComponent<Korvel::UI::NextMapBtn>();
        next.m_Lock = &Platform::GameObject::Create("Lock", &nextObject.GetTransform());
        next.m_UnLock = &Platform::GameObject::Create("UnLock", &nextObject.GetTransform());
        next.m_FullLocked = &Platform::GameObject::Create("FullLocked", &nextObject.GetTransform());
        next.m_CostTxt = &Label("Cost", nextObject.GetTransform());
        next.m_Btn = &Button("Btn", nextObject.GetTransform());
        next.m_UnlockFeedbacks = &Recorded("MapUnlock", &hud);
        screen->m_NextMapBtn = &next;
        screen->m_PrevMapBtn = &Button("PrevMap", container.GetTransform());
    }

    void MakeBoostControls(Platform::Transform& hud) {
        struct Boost {
            const char* name;
            Platform::Ref<Korvel::UI::CoreButton>& button;
            Platform::Ref<Platform::GameObject>& panel;
            Platform::Ref<Platform::Text>& countdown;
        };
        const Boost boosts[] = {
            {"SpeedBoost", screen->m_SpeedBoostBtn, screen->m_SpeedBoostPanel, screen->m_SpeedBoostCountDownTxt},
            {"IncomeBoost", screen->m_IncomeBoostBtn, screen->m_IncomeBoostPanel, screen->m_IncomeBoostCountDownTxt},
            {"SpecialCoin", screen->m_AddSpecialCoinBtn, screen->m_AddSpecialCoinPanel, screen->m_AddSpecialCoinCountDownTxt},
        };
        for (const Boost& boost : boosts) {
            boost.button = &Button(std::string(boost.name) + "Btn", hud);
            Platform::GameObject& panel = Platform::GameObject::Create(std::string(boost.name) + "Panel", &hud);
            panel.SetActive(false);
            boost.panel = &panel;
            boost.countdown = &Label("CountDown", panel.GetTransform());
        }
    }

    // Hidden until its map is unlocked.
    static Korvel::UI::CoinSec& RateLabel(int index, Platform::Transform& hud) {
        Platform::GameObject& object = Platform::GameObject::Create("CoinSec" + std::to_string(index), &hud);
        auto& label = object.AddComponent<Korvel::UI::CoinSec>();
        label.m_Bg = &object.AddComponent<Platform::Image>();
        label.m_CoinSecTxt = &Label("Rate", object.GetTransform());
        object.SetActive(false);
        return label;
    }

    template <class P>
    static P& OfferPopUp(const std::string& name, Platform::Transform& hud) {
        Platform::GameObject& object = Platform::GameObject::Create(name, &hud);
        auto& popUp = object.AddComponent<P>();
        Platform::GameObject& body = Platform::GameObject::Create("Container", &object.GetTransform());
        body.SetActive(false);
        popUp.m_Container = &body;
        return popUp;
    }

    // In each map's group of models: ten coin levels and a last child the pop-up leaves alone.
    static Platform::GameObject& ModelGroup(const std::string& name, Platform::Transform& parent) {
        Platform::GameObject& group = Platform::GameObject::Create(name, &parent);
        for (int level = 1; level <= Korvel::Track::CoinController::kMaxLevel; ++level) {
            Platform::GameObject::Create("Level" + std::to_string(level), &group.GetTransform()).SetActive(false);
        }
        Platform::GameObject::Create("Frame", &group.GetTransform());
        return group;
    }

    Korvel::UI::UnlockCarScript& MakeUnlockPopUp(Platform::Transform& hud) {
        Platform::GameObject& object = Platform::GameObject::Create("UnlockPopUp", &hud);
        auto& popUp = object.AddComponent<Korvel::UI::UnlockCarScript>();
        Platform::Transform& inside = object.GetTransform();
        popUp.m_Container = &Platform::GameObject::Create("Container", &inside);
        popUp.m_Container->SetActive(false);
        popUp.m_NoButton = &Platform::GameObject::Create("No", &popUp.m_Container->GetTransform());
        popUp.m_MergeCarAddButton = &Platform::GameObject::Create("MergeCarAdd", &hud);
        popUp.m_MergeCarAddButton->SetActive(false);
        popUp.M_AutoRotate = &Platform::GameObject::Create("Spin", &inside).AddComponent<Platform::AutoRotate>();
        for (int index = 0; index < kMapCount; ++index) {
            const std::string map = std::to_string(index);
            popUp.m_CoinModels.emplace_back(&ModelGroup("Models" + map, inside));
            popUp.m_UICoinModels.emplace_back(&ModelGroup("UIModels" + map, popUp.m_MergeCarAddButton->GetTransform()));
        }
        return popUp;
    }
};

}  // namespace TestSupport

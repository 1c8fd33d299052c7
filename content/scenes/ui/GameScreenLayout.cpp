#include "ui/PropertyBtn_new.h"
#include "effects/FeedbackBuilder.h"
#include "platform/feedback/FeedbackPlayer.h"
#include "platform/input/TouchArea.h"
#include "scenes/ui/UISceneParts.h"
#include "sounds/FeedbackSounds.h"
#include "track/BoostController.h"
#include "ui/CoreButton.h"
#include "ui/GameScreen.h"
#include "ui/ScreenBuilder.h"
#include "ui/TutorialManager.h"

namespace Content::UIScene {

namespace {

using Placement = UiBuilder::Placement;

constexpr float kButtonWidth = 320.0f;
constexpr float kButtonGap = 30.0f;
constexpr float kSaleVolume = 0.6f;
constexpr float kSalePitchSpread = 0.03f;
constexpr float kSalePunch = 1.25f;
constexpr float kSalePunchSeconds = 0.3f;
constexpr glm::vec4 kHintPill{0.10f, 0.23f, 0.20f, 0.82f};

struct Upgrade {
    const char* id;     // the property id, and the button's object name
    const char* title;
    void (Korvel::UI::GameScreen::*sell)();
    Platform::Ref<Korvel::UI::PropertyBtn_new> Korvel::UI::GameScreen::*slot;
};

// One upgrade button: title, level, what the next level adds, and two faces for the price:
// pay (the cost) or watch an advertisement (shown while the player cannot pay).
Korvel::UI::PropertyBtn_new& BuildUpgradeButton(Korvel::UI::GameScreen& screen, Platform::Transform& frame,
                                                     const Upgrade& upgrade, float x) {
    const Placement place{{0.5f, 0.0f}, {0.5f, 0.0f}, {x, kUpgradeRowBottom + kUpgradeRowHeight / 2}, {kButtonWidth, kUpgradeRowHeight}};
    auto& button = UiBuilder::MakeButton<Korvel::UI::CoreButton>(
        upgrade.id, frame, place, "", kAffordable, [&screen, sell = upgrade.sell] { (screen.*sell)(); });
    Platform::GameObject& face = button.GetGameObject();
    Platform::Transform& root = face.GetTransform();
    auto& property = face.AddComponent<Korvel::UI::PropertyBtn_new>();
    property.m_Btn = button;
    property.m_PropertyId = upgrade.id;

    Platform::Image& freeBackground =
        UiBuilder::MakePanel(std::string(upgrade.id) + "FreeBG", root, UiBuilder::Stretch(), kMuted, UiBuilder::kButtonCornerRadius);
    freeBackground.m_Lip = UiBuilder::kButtonLip;
    property.m_FreeBG = freeBackground.GetGameObject();
    property.m_TitleText = UiBuilder::MakeText(std::string(upgrade.id) + "Title", root,
                                               {{0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -45.0f}, {300.0f, 60.0f}},
                                               upgrade.title, 40.0f, kDeepGreen);
    property.m_LevelText = UiBuilder::MakeText(std::string(upgrade.id) + "Level", root,
                                               {{0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -100.0f}, {300.0f, 50.0f}},
                                               "LEVEL 1", 32.0f, kDeepGreen);
    property.m_ValueText = UiBuilder::MakeText(std::string(upgrade.id) + "Value", root,
                                               {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {300.0f, 60.0f}}, "", 44.0f,
                                               kDeepGreen);

    const Placement facePlace{{0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 60.0f}, {280.0f, 90.0f}};
    Platform::Image& pay = UiBuilder::MakePanel(std::string(upgrade.id) + "CostContainer", root, facePlace, kButtonGreen, 24.0f);
    pay.m_RaycastTarget = false;
    property.m_CostContainer = pay.GetGameObject();
    property.m_CostText = UiBuilder::MakeText(std::string(upgrade.id) + "Cost", pay.GetTransform(), UiBuilder::Stretch(),
                                              "", 46.0f, kWhite);

    Platform::Image& rewarded = UiBuilder::MakePanel(std::string(upgrade.id) + "RewardedContainer", root, facePlace,
                                                     kDeepGreen, 24.0f);
    rewarded.m_RaycastTarget = false;
    property.m_RewardedContainer = rewarded.GetGameObject();
    // Clear of the badge on the pill's corner, on either side so the word stays centred.
    UiBuilder::MakeText(std::string(upgrade.id) + "AdLabel", rewarded.GetTransform(),
                        {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {-2.0f * kAdBadgeSize.x, 0.0f}}, "FREE", 40.0f, kWhite);
    BuildAdBadge(rewarded.GetTransform(), std::string(upgrade.id) + "AdBadge");
    rewarded.GetGameObject().SetActive(false);
    freeBackground.GetGameObject().SetActive(false);

    // A sale rings the till and the price face jumps; the click's own press plays on the button.
    // Beside the button, not on it: the merge button hides itself as it sells.
    Platform::FeedbackPlayer& sale = FeedbackBuilder::MakePlayer(frame.GetGameObject(), std::string(upgrade.id) + "Purchase");
    FeedbackBuilder::AddSound(sale, {CashSound(), kSaleVolume, 1.0f, kSalePitchSpread});
    FeedbackBuilder::AddHaptic(sale, Platform::HapticTypes::MediumImpact);
    FeedbackBuilder::AddPunch(sale, pay.GetGameObject(), kSalePunch, kSalePunchSeconds);
    property.m_PurchaseFeedbacks = sale;
    return property;
}

// The play field's touch surface over the whole screen. It must be the frame's first child, so
// that every button of the screen lies above it and keeps its own presses.
Platform::TouchArea& BuildTouchArea(Platform::Transform& frame) {
    auto& area = UiBuilder::MakeRect("TouchArea", frame, UiBuilder::Stretch()).AddComponent<Platform::TouchArea>();
    FeedbackBuilder::AddTouchRipple(area);
    return area;
}

}  // namespace

void BuildAdBadge(Platform::Transform& parent, const std::string& name) {
    const Placement corner{{1.0f, 1.0f}, {1.0f, 1.0f}, {8.0f, 14.0f}, kAdBadgeSize, {1.0f, 1.0f}};
    Platform::Image& badge = UiBuilder::MakePanel(name, parent, corner, kAdOrange, kAdBadgeSize.y / 2.0f);
    badge.m_RaycastTarget = false;
    Platform::Text& label = UiBuilder::MakeText(name + "Label", badge.GetTransform(), UiBuilder::Stretch(), "AD", 32.0f, kWhite);
    label.m_RaycastTarget = false;
}

void BuildGameScreen() {
    Platform::Transform* frame = nullptr;
    auto& screen = ScreenBuilder::MakeScreen<Korvel::UI::GameScreen>("GameScreen", kGameOrder, frame);
    screen.m_TouchArea = BuildTouchArea(*frame);
    // Which boost offers were shown, and the remote cooldowns, for whoever wants to read them.
    screen.GetGameObject().AddComponent<Korvel::Track::BoostController>();

    const Upgrade upgrades[] = {
        {"AddCoin", "ADD COIN", &Korvel::UI::GameScreen::AddCoin, &Korvel::UI::GameScreen::m_AddCoinProperty},
        {"Merge", "MERGE", &Korvel::UI::GameScreen::Merge, &Korvel::UI::GameScreen::m_MergeProperty},
        {"Income", "INCOME", &Korvel::UI::GameScreen::Income, &Korvel::UI::GameScreen::m_IncomeProperty},
    };
    float x = -(kButtonWidth + kButtonGap);
    for (const Upgrade& upgrade : upgrades) {
        screen.*upgrade.slot = BuildUpgradeButton(screen, *frame, upgrade, x);
        x += kButtonWidth + kButtonGap;
    }
    // The rewarded add-coin offer says how many coins it gives, where the pay face says what the
    // next level adds: it rides with the rewarded face, just above it.
    Platform::Transform& addCoinAd = screen.m_AddCoinProperty->m_RewardedContainer->GetTransform();
    screen.m_AddCoinValueTxt = UiBuilder::MakeText("AddCoinValue", addCoinAd,
                                                   {{0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, 45.0f}, {300.0f, 60.0f}}, "X3",
                                                   44.0f, kDeepGreen);
    screen.m_AddCoinProperty->m_RewardedValueText = screen.m_AddCoinValueTxt;

    // The tap hint, shown and hidden by id "0": white on a dark pill, readable over every map's
    // colours; under the offers, which are laid after it.
    Platform::Image& hint = UiBuilder::MakePanel("TapHint", *frame, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -300.0f}, {820.0f, 96.0f}},
                                                 kHintPill, 48.0f);
    hint.m_RaycastTarget = false;
    UiBuilder::MakeText("TapHintText", hint.GetTransform(), UiBuilder::Stretch(), "Tap to speed the coins up!", 48.0f, kWhite)
        .m_RaycastTarget = false;
    hint.GetGameObject().SetActive(false);
    screen.m_Tutorial = hint.GetGameObject();
    BuildTrackHud(screen, *frame);
    BuildOfferPopUps(screen, *frame);

    Platform::GameObject& tutorials = Platform::GameObject::Create("Tutorials");
    auto& manager = tutorials.AddComponent<Korvel::UI::TutorialManager>();
    manager.m_Tutorials.push_back({"0", hint.GetGameObject()});
}

}  // namespace Content::UIScene

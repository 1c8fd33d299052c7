/*
 * Lays out the welcome-back pop-up once, as a hidden tree: canvas, dimming shade, then a card with
 * texts and two buttons. The layout only builds and wires; the clicks go to the pop-up component
 * on the canvas, which is also handed the texts, the container and the show feedbacks. Its order
 * comes to 42, over the prompts at 40 and under the failed screen at 45.
 */
#include "effects/FeedbackBuilder.h"
#include "platform/feedback/FeedbackPlayer.h"
#include "platform/ui/Canvas.h"
#include "scenes/ui/UISceneParts.h"
#include "sounds/FeedbackSounds.h"
#include "ui/CoreButton.h"
#include "ui/UiBuilder.h"
#include "ui/WelcomeBackPopUp.h"

namespace Content::UIScene {

namespace {

using Placement = UiBuilder::Placement;
using Korvel::UI::CoreButton;

// Over the game and the HUD, under the advertisements that the doubling shows.
constexpr int kWelcomeBackOrder = kPromptOrder + 2;
const Placement kCardPlace{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 80.0f}, {820.0f, 700.0f}};
// The texts hang from the card's top and the buttons stand on its bottom, so a change of card
// height moves only the gap between them: at 700, the amount sits 400 above the bottom, 190 over
// the doubling button's 210.
const Placement kTitle{{0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -80.0f}, {760.0f, 90.0f}};
const Placement kTime{{0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -190.0f}, {760.0f, 60.0f}};
const Placement kAmount{{0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -300.0f}, {760.0f, 110.0f}};
const Placement kDouble{{0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 210.0f}, {560.0f, 130.0f}};
const Placement kCollect{{0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 70.0f}, {400.0f, 100.0f}};
// The cash clip already peaks at 0.6 of full scale; as a plain gain this takes it to about 0.36.
constexpr float kPaidVolume = 0.6f;
constexpr float kCardPunch = 1.06f;
constexpr float kCardPunchSeconds = 0.25f;

}  // namespace

void BuildWelcomeBack() {
    Platform::Canvas& canvas = UiBuilder::MakeCanvas("WelcomeBack", kWelcomeBackOrder);
    auto& popUp = canvas.GetGameObject().AddComponent<Korvel::UI::WelcomeBackPopUp>();
    Platform::Image& shade = UiBuilder::MakePanel("WelcomeBackShade", canvas.GetTransform(), UiBuilder::Stretch(), kShade);
    Platform::Transform& card = UiBuilder::MakePanel("WelcomeBackCard", shade.GetTransform(), kCardPlace, kCard, 48.0f).GetTransform();
    UiBuilder::MakeText("WelcomeBackTitle", card, kTitle, "WELCOME BACK!", 64.0f, kDeepGreen);
    popUp.m_TimeText = UiBuilder::MakeText("WelcomeBackTime", card, kTime, "", 40.0f, kDeepGreen);
    popUp.m_AmountText = UiBuilder::MakeText("WelcomeBackAmount", card, kAmount, "", 88.0f, kButtonGreen);
    // The capture refers to the component itself, not to this function's local name, so it stays
    // valid after the build returns for as long as the component lives.
    UiBuilder::MakeButton<CoreButton>("WelcomeBackDouble", card, kDouble, "X2 WATCH AD", kAdOrange,
                                      [&popUp] { popUp.OnClickDouble(); });
    UiBuilder::MakeButton<CoreButton>("WelcomeBackCollect", card, kCollect, "COLLECT", kButtonGreen,
                                      [&popUp] { popUp.OnClickCollect(); });
    // The shade, not the canvas, is the container: the card is its child and hides with it, while
    // the object holding the pop-up and its feedbacks stays active.
    popUp.m_Container = shade.GetGameObject();
    // The money came in while the player was away: it is heard and felt as it is shown.
    Platform::FeedbackPlayer& shown = FeedbackBuilder::MakePlayer(canvas.GetGameObject(), "WelcomeBackShow");
    FeedbackBuilder::AddRevealSound(shown);
    FeedbackBuilder::AddSound(shown, {CashSound(), kPaidVolume});
    FeedbackBuilder::AddHaptic(shown, Platform::HapticTypes::Success);
    // Only the card is punched, so the dimming behind it holds still.
    FeedbackBuilder::AddPunch(shown, card.GetGameObject(), kCardPunch, kCardPunchSeconds);
    popUp.m_ShowFeedbacks = shown;
    shade.GetGameObject().SetActive(false);
}

}  // namespace Content::UIScene

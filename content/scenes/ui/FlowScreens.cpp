/*
 * Builds the screens that frame the game's flow: the splash with its loading bar, three prompts
 * and the bare joystick screen. The prompts share one template, which lays out a shade, a headline
 * and a button and ties the button to a method of the screen class it is given. ScreenBuilder
 * makes each screen and hands back the frame that its parts are placed in, so that call comes
 * before any layout.
 */
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "scenes/ui/UISceneParts.h"
#include "ui/CoreButton.h"
#include "ui/FailedScreen.h"
#include "ui/IconBuilder.h"
#include "ui/JoystickScreen.h"
#include "ui/ScreenBuilder.h"
#include "ui/SplashScreen.h"
#include "ui/TapToPlayScreen.h"
#include "ui/WaitPlayerActScreen.h"

namespace Content::UIScene {

namespace {

using Placement = UiBuilder::Placement;

constexpr float kSplashHideDelay = 0.4f;
// The splash title and the headline of every prompt use this one placement, so moving it moves
// them all.
const Placement kTitle{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 260.0f}, {900.0f, 200.0f}};
const Placement kSubtitle{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 100.0f}, {900.0f, 120.0f}};
const Placement kBigButton{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -120.0f}, {620.0f, 170.0f}};

void BuildSplash() {
    Platform::Transform* frame = nullptr;
    auto& splash = ScreenBuilder::MakeScreen<Korvel::UI::SplashScreen>("SplashScreen", kSplashOrder, frame);
    splash.m_HideDelay = kSplashHideDelay;
    UiBuilder::MakePanel("SplashBackground", *frame, UiBuilder::Stretch(), kMint);
    UiBuilder::MakeText("SplashTitle", *frame, kTitle, "Spiral Mint", 140.0f, kDeepGreen);
    UiBuilder::MakeText("SplashTagline", *frame, kSubtitle, "ride, merge, earn", 56.0f, kDeepGreen);
    IconBuilder::MakeIcon(IconBuilder::Icon::GoldCoin, "SplashCoin", *frame, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -200.0f}, {260.0f, 260.0f}});

    const Placement bar{{0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 360.0f}, {760.0f, 44.0f}};
    // The bar's radius of 22 is half its height of 44, which gives it round ends; the fill uses
    // the same radius to match.
    Platform::Image& track = UiBuilder::MakePanel("LoadingBar", *frame, bar, kCard, 22.0f);
    auto& slider = track.GetGameObject().AddComponent<Platform::Slider>();
    Platform::Image& fill = UiBuilder::MakePanel("LoadingFill", track.GetTransform(), UiBuilder::Stretch(), kButtonGreen, 22.0f);
    // The slider sits on the bar and is given the fill's rectangle to drive. The fill starts
    // stretched over the whole bar.
    slider.m_FillRect = fill.GetGameObject().GetComponent<Platform::RectTransform>();
    splash.m_LoadingSlider = slider;
}

// A full-screen shade with a headline and one button, as the prompts between states are.
template <class S>
void BuildPrompt(const std::string& name, int order, const std::string& headline, const std::string& buttonName,
                 const std::string& buttonLabel, void (S::*onClick)()) {
    // Filled in by MakeScreen on the next line, and valid only after it.
    Platform::Transform* frame = nullptr;
    S& screen = ScreenBuilder::MakeScreen<S>(name, order, frame);
    UiBuilder::MakePanel(name + "Shade", *frame, UiBuilder::Stretch(), kShade);
    UiBuilder::MakeText(name + "Headline", *frame, kTitle, headline, 110.0f, kWhite);
    // The method pointer is captured by value because the parameter is gone once this function
    // returns, long before a click. The screen is captured by reference and must outlive its
    // button.
    UiBuilder::MakeButton<Korvel::UI::CoreButton>(buttonName, *frame, kBigButton, buttonLabel, kButtonGreen,
                                                        [&screen, onClick] { (screen.*onClick)(); });
}

}  // namespace

void BuildFlowScreens() {
    BuildSplash();
    // This prompt and the next share one order, so neither is set to lie over the other; the
    // failed screen has an order of its own.
    BuildPrompt<Korvel::UI::TapToPlayScreen>("TapToPlayScreen", kPromptOrder, "Ready to spin?", "PlayButton",
                                             "TAP TO PLAY", &Korvel::UI::TapToPlayScreen::OnClickPlayBtn);
    BuildPrompt<Korvel::UI::WaitPlayerActScreen>("WaitPlayerActScreen", kPromptOrder, "Your move", "ReadyButton",
                                                 "GO", &Korvel::UI::WaitPlayerActScreen::OnClickPlayBtn);
    BuildPrompt<Korvel::UI::FailedScreen>("FailedScreen", kFailedOrder, "Level failed", "RestartButton", "RESTART",
                                          &Korvel::UI::FailedScreen::OnClickRestartBtn);
    // The joystick screen has no look of its own: it only frames play.
    Platform::Transform* frame = nullptr;
    // The frame is passed because MakeScreen requires it; nothing is placed in it.
    ScreenBuilder::MakeScreen<Korvel::UI::JoystickScreen>("JoystickScreen", kJoystickOrder, frame);
}

}  // namespace Content::UIScene

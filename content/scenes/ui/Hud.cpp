/*
 * Builds the heads-up display on one canvas: the money card, the level name with the loop state
 * under it, and the settings button with its panel. BuildHud makes the canvas and hands its
 * transform to the three builders, which hang their widgets on it and store the texts and marks in
 * the components that update them later. Clicks run the other way: the settings buttons capture
 * the SettingsBar and call its handlers.
 */
#include "scenes/ui/UISceneParts.h"
#include "ui/CoreButton.h"
#include "ui/CurrencyBar.h"
#include "ui/IconBuilder.h"
#include "ui/LevelBar.h"
#include "ui/LoopStateLabel.h"
#include "ui/ScreenBuilder.h"
#include "ui/SettingsBar.h"

namespace Content::UIScene {

namespace {

using Placement = UiBuilder::Placement;

constexpr float kCurrencySpeed = 6.0f;  // of the remaining way per second
constexpr float kNotationFontSize = 34.0f;
// A placement reads: lower anchor, upper anchor, offset from the anchor, size, pivot. With the
// pivot in the same corner as the anchor, the offset is the margin from that corner: here 40 in
// from the left and 40 down from the top.
const Placement kTopLeft{{0.0f, 1.0f}, {0.0f, 1.0f}, {40.0f, -40.0f}, {310.0f, 110.0f}, {0.0f, 1.0f}};
const Placement kTopCentre{{0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -60.0f}, {360.0f, 80.0f}, {0.5f, 1.0f}};
// Starts where the level's box ends: that one hangs 60 below the top and is 80 high, so its foot
// is at -140. Moving or resizing the one means moving the other.
const Placement kUnderTopCentre{{0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -140.0f}, {460.0f, 50.0f}, {0.5f, 1.0f}};
const Placement kTopRight{{1.0f, 1.0f}, {1.0f, 1.0f}, {-40.0f, -40.0f}, {110.0f, 110.0f}, {1.0f, 1.0f}};

void BuildMoney(Platform::Transform& hud) {
    Platform::Image& card = UiBuilder::MakePanel("CurrencyBar", hud, kTopLeft, kCard, 55.0f);
    card.m_RaycastTarget = false;
    IconBuilder::MakeIcon(IconBuilder::Icon::Money, "CoinIcon", card.GetTransform(),
                          {{0.0f, 0.5f}, {0.0f, 0.5f}, {55.0f, 0.0f}, {80.0f, 80.0f}});
    auto& bar = card.GetGameObject().AddComponent<Korvel::UI::CurrencyBar>();
    bar.m_IncreaseSpeed = kCurrencySpeed;
    // The text stretches with the card: 310 - 130 leaves it 180 wide, and the shift of 55 puts it
    // from 120 to 300, clear of the icon, which ends at 95.
    bar.m_CurrencyText = UiBuilder::MakeText("CurrencyText", card.GetTransform(),
                                             {{0.0f, 0.0f}, {1.0f, 1.0f}, {55.0f, 0.0f}, {-130.0f, 0.0f}}, "0", 48.0f,
                                             kDeepGreen, Platform::Text::Alignment::MiddleLeft);
}

void BuildLevelAndState(Platform::Transform& hud) {
    Platform::GameObject& levelObject = UiBuilder::MakeRect("LevelBar", hud, kTopCentre);
    auto& level = levelObject.AddComponent<Korvel::UI::LevelBar>();
    // White over a deep-green shadow, as the gates' amounts: readable on the light skies and on
    // the third map's night blue alike.
    level.m_LevelText = UiBuilder::MakeText("LevelText", levelObject.GetTransform(), UiBuilder::Stretch(), "Level 1", 64.0f,
                                            kWhite);
    level.m_LevelText->m_ShadowColor = kDeepGreen;
    auto& state = hud.GetGameObject().AddComponent<Korvel::UI::LoopStateLabel>();
    state.m_Label = UiBuilder::MakeText("LoopState", hud, kUnderTopCentre, "", 32.0f, kDeepGreen);
}

// The settings panel: down the middle under the level, clear of the rate labels on the left and
// of the boost buttons on the right.
constexpr float kPanelWidth = 400.0f;
constexpr float kToggleWidth = 360.0f;
constexpr float kToggleHeight = 100.0f;
constexpr float kToggleStep = 120.0f;
constexpr float kFirstToggle = -150.0f;
const Placement kPanelPlace{{0.5f, 1.0f}, {0.5f, 1.0f}, {40.0f, -200.0f}, {kPanelWidth, 590.0f}, {0.5f, 1.0f}};
const Placement kStateWord{{1.0f, 0.5f}, {1.0f, 0.5f}, {-50.0f, 0.0f}, {84.0f, 60.0f}};

// Rows count from 0 downwards, and the offset is to the toggle's centre. Row 0 is centred at -150
// and row 3 at -150 - 120 * 3 = -510, so its foot is at -560 and the panel's height of 590 leaves
// 30 below it. A fifth row needs a taller panel.
Placement TogglePlace(int row) {
    return {{0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, kFirstToggle - kToggleStep * static_cast<float>(row)}, {kToggleWidth, kToggleHeight}};
}

// A toggle of the settings panel: its icon, its label and the word of its state, "ON", which the
// returned "OFF" mark covers while it is switched off.
Platform::GameObject& BuildToggle(Platform::Transform& panel, const std::string& name, IconBuilder::Icon icon,
                                  const std::string& label, int row, std::function<void()> onClick) {
    auto& toggle =
        UiBuilder::MakeButton<Korvel::UI::CoreButton>(name, panel, TogglePlace(row), "", kButtonGreen, std::move(onClick));
    IconBuilder::MakeIcon(icon, name + "Icon", toggle.GetTransform(), {{0.0f, 0.5f}, {0.0f, 0.5f}, {50.0f, 0.0f}, {76.0f, 76.0f}});
    UiBuilder::MakeText(name + "Text", toggle.GetTransform(), {{0.0f, 0.0f}, {1.0f, 1.0f}, {10.0f, 0.0f}, {-180.0f, 0.0f}}, label,
                        38.0f, kWhite);
    Platform::Image& on = UiBuilder::MakePanel(name + "On", toggle.GetTransform(), kStateWord, kDeepGreen, 20.0f);
    on.m_RaycastTarget = false;
    UiBuilder::MakeText(name + "OnLabel", on.GetTransform(), UiBuilder::Stretch(), "ON", 32.0f, kWhite);
    // Made after the "ON" mark at the same place and size, so it lies over it. Both marks are
    // active when built, and switching this one alone brings up either word.
    Platform::Image& off = UiBuilder::MakePanel(name + "Off", toggle.GetTransform(), kStateWord, kOffRed, 20.0f);
    off.m_RaycastTarget = false;
    UiBuilder::MakeText(name + "OffLabel", off.GetTransform(), UiBuilder::Stretch(), "OFF", 32.0f, kWhite);
    return off.GetGameObject();
}

void BuildSettings(Platform::Transform& hud) {
    // The component gets an object of its own beside the panel, so it and the feedbacks built on
    // it stay active while the panel is switched off.
    Platform::GameObject& barObject = Platform::GameObject::Create("SettingsBar", &hud);
    auto& bar = barObject.AddComponent<Korvel::UI::SettingsBar>();
    // The lambda holds a reference to the component, so the bar must live as long as the button.
    // This button and the panel's X call the same handler, which has to tell opening from closing
    // itself.
    UiBuilder::MakeButton<Korvel::UI::CoreButton>("Settings", hud, kTopRight, "\u275A\u275A", kButtonGreen,
                                                        [&bar] { bar.OnClickBtn(); });
    Platform::Image& panel = UiBuilder::MakePanel("SettingsPanel", hud, kPanelPlace, kCard, 30.0f);
    Platform::Transform& face = panel.GetTransform();
    UiBuilder::MakeText("SettingsTitle", face, {{0.0f, 1.0f}, {0.0f, 1.0f}, {30.0f, -45.0f}, {260.0f, 60.0f}, {0.0f, 0.5f}}, "SETTINGS",
                        40.0f, kDeepGreen, Platform::Text::Alignment::MiddleLeft);
    UiBuilder::MakeButton<Korvel::UI::CoreButton>("SettingsClose", face,
                                                        {{1.0f, 1.0f}, {1.0f, 1.0f}, {-20.0f, -15.0f}, {70.0f, 60.0f}, {1.0f, 1.0f}},
                                                        "X", kDeepGreen, [&bar] { bar.OnClickBtn(); });
    bar.m_HapticDisableIcon = BuildToggle(face, "Haptic", IconBuilder::Icon::Haptic, "HAPTIC", 0, [&bar] { bar.OnClickBtnHaptic(); });
    bar.m_SoundDisableIcon = BuildToggle(face, "Sound", IconBuilder::Icon::Sound, "SOUND", 1, [&bar] { bar.OnClickBtnSound(); });
    bar.m_BatteryDisableIcon = BuildToggle(face, "Battery", IconBuilder::Icon::Battery, "30 FPS", 2, [&bar] { bar.OnClickBtnBattery(); });
    auto& notation = UiBuilder::MakeButton<Korvel::UI::CoreButton>("Notation", face, TogglePlace(3), "NUMBERS 1.5K", kButtonGreen,
                                                                         [&bar] { bar.OnClickBtnNotation(); });
    // The button's caption is a child found by name, so renaming the button breaks this lookup.
    // Without a match the bar gets no notation text and the font size stays as built.
    if (Platform::Transform* label = notation.GetTransform().Find("NotationLabel")) {
        bar.m_NotationText = label->GetGameObject().GetComponent<Platform::Text>();
        bar.m_NotationText->m_FontSize = kNotationFontSize;  // "NUMBERS 1.5e3" on one line
    }
    bar.m_ShowFeedback = ScreenBuilder::MakeReveal(barObject, panel.GetGameObject(), panel.GetGameObject());
    bar.m_HideFeedback = ScreenBuilder::MakeConceal(barObject, panel.GetGameObject());
    panel.GetGameObject().SetActive(false);  // the panel starts closed
}

}  // namespace

void BuildHud() {
    Platform::Canvas& canvas = UiBuilder::MakeCanvas("HUD", kHudOrder);
    Platform::Transform& hud = canvas.GetTransform();
    BuildMoney(hud);
    BuildLevelAndState(hud);
    BuildSettings(hud);
}

}  // namespace Content::UIScene

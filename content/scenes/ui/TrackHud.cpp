#include <string>

#include "effects/FeedbackBuilder.h"
#include "platform/feedback/FeedbackPlayer.h"
#include "platform/feedback/FeedbackTween.h"
#include "platform/object/Transform.h"
#include "scenes/track/MapBuilder.h"
#include "scenes/ui/UISceneParts.h"
#include "sounds/FeedbackSounds.h"
#include "ui/CoinSec.h"
#include "ui/CoreButton.h"
#include "ui/GameScreen.h"
#include "ui/MasteryToast.h"
#include "ui/IconBuilder.h"
#include "ui/NextMapBtn.h"
#include "ui/UiBuilder.h"

namespace Content::UIScene {

namespace {

using Placement = UiBuilder::Placement;
using Korvel::UI::CoreButton;

const glm::vec2 kMapButtonSize{300.0f, kMapRowHeight};
constexpr float kMapButtonsCentre = kMapRowBottom + kMapRowHeight / 2.0f;
const glm::vec2 kBoostButtonSize{230.0f, 150.0f};
constexpr float kBoostTop = -330.0f;
constexpr float kBoostGap = 175.0f;
constexpr float kBoostLabelSize = 30.0f;  // "GOLD COIN" with room to spare on either side
const Placement kBoostIconPlace{{0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -48.0f}, {72.0f, 72.0f}};
const Placement kBoostLabelPlace{{0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 30.0f}, {210.0f, 40.0f}};
const glm::vec2 kRateLabelSize{340.0f, kRateHeight};
constexpr float kRateNameWidth = 120.0f;  // "MAP 1" at the pill's left, the rate beside it
const glm::vec4 kBoostBlue{0.25f, 0.55f, 0.92f, 1.0f};
const glm::vec4 kCoolingGrey{0.55f, 0.60f, 0.66f, 1.0f};
const glm::vec4 kRateSelected{1.0f, 0.86f, 0.35f, 1.0f};
constexpr float kUnlockVolume = 0.7f;
constexpr float kUnlockPitch = 0.85f;
constexpr float kUnlockPunch = 1.3f;
constexpr float kUnlockPunchSeconds = 0.35f;
constexpr float kBoostStartVolume = 0.5f;
constexpr float kBoostStartPitch = 1.2f;
constexpr float kBoostStartPunch = 1.15f;
constexpr float kBoostStartPunchSeconds = 0.3f;
constexpr float kBoostEndVolume = 0.4f;
constexpr float kGatePassHapticCooldown = 0.25f;  // at most four light taps a second

constexpr glm::vec4 kShortOfMoneyVeil{0.05f, 0.12f, 0.10f, 0.3f};
// A map that way has something worth buying: a round mark over the button's outer top corner.
constexpr float kBadgeSize = 64.0f;
constexpr float kBadgeInset = 12.0f;
constexpr glm::vec4 kBadgeGold{1.0f, 0.78f, 0.16f, 1.0f};
constexpr float kBonusLabelSize = 32.0f;
// A mastery step told for a moment: between the rates' column and the boosts, under the level's
// name and over the spiral's top. The level's fanfare, quicker and higher, well under the start
// over's chord.
const Placement kToastPlace{{0.5f, 1.0f}, {0.5f, 1.0f}, {60.0f, -250.0f}, {420.0f, 150.0f}, {0.5f, 1.0f}};
constexpr float kToastVolume = 0.45f;
constexpr float kToastPitch = 1.25f;
constexpr float kToastPunch = 1.25f;
constexpr float kToastPunchSeconds = 0.35f;
// A bonus pill is not a map: mint where the rates are white.
constexpr glm::vec4 kBonusMint{0.78f, 0.95f, 0.88f, 1.0f};

Platform::GameObject& MakeBadge(const std::string& name, Platform::Transform& button, float corner) {
    const Placement place{{corner, 1.0f}, {corner, 1.0f}, {corner == 0.0f ? kBadgeInset : -kBadgeInset, -kBadgeInset},
                          {kBadgeSize, kBadgeSize}, {0.5f, 0.5f}};
    Platform::Image& badge = UiBuilder::MakePanel(name, button, place, kBadgeGold, kBadgeSize / 2.0f);
    badge.m_RaycastTarget = false;
    UiBuilder::MakeText(name + "Mark", badge.GetTransform(), UiBuilder::Stretch(), "!", 46.0f, kDeepGreen);
    badge.GetGameObject().SetActive(false);
    return badge.GetGameObject();
}
constexpr glm::vec4 kProgressTrack{0.0f, 0.0f, 0.0f, 0.28f};

void BuildMapButtons(Korvel::UI::GameScreen& screen, Platform::Transform& frame) {
    Platform::GameObject& container = UiBuilder::MakeRect("MapButtons", frame, UiBuilder::Stretch());
    screen.m_MapBtnsContainer = container;
    Platform::Transform& row = container.GetTransform();

    const Placement previous{{0.0f, 0.0f}, {0.0f, 0.0f}, {40.0f + kMapButtonSize.x / 2, kMapButtonsCentre}, kMapButtonSize};
    screen.m_PrevMapBtn = UiBuilder::MakeButton<CoreButton>("PrevMap", row, previous, "< MAP", kButtonGreen, {});
    screen.m_PrevMapBadge = MakeBadge("PrevMapBadge", screen.m_PrevMapBtn->GetTransform(), 0.0f);

    const Placement next{{1.0f, 0.0f}, {1.0f, 0.0f}, {-40.0f - kMapButtonSize.x / 2, kMapButtonsCentre}, kMapButtonSize};
    auto& button = UiBuilder::MakeButton<CoreButton>("NextMap", row, next, "", kButtonGreen, {});
    Platform::Transform& face = button.GetTransform();
    auto& nextMap = button.GetGameObject().AddComponent<Korvel::UI::NextMapBtn>();
    nextMap.m_Btn = button;
    Platform::Image& unlocked = UiBuilder::MakePanel("NextMapUnlocked", face, UiBuilder::Stretch(), kButtonGreen, 28.0f);
    unlocked.m_RaycastTarget = false;
    unlocked.m_Lip = UiBuilder::kButtonLip;
    UiBuilder::MakeText("NextMapUnlockedLabel", unlocked.GetTransform(), UiBuilder::Stretch(), "MAP >", 44.0f, kWhite);
    nextMap.m_UnLock = unlocked.GetGameObject();
    Platform::Image& locked = UiBuilder::MakePanel("NextMapLocked", face, UiBuilder::Stretch(), kAdOrange, 28.0f);
    locked.m_RaycastTarget = false;
    locked.m_Lip = UiBuilder::kButtonLip;
    UiBuilder::MakeText("NextMapLockedLabel", locked.GetTransform(), {{0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -30.0f}, {280.0f, 50.0f}},
                        "NEW MAP", 34.0f, kWhite);
    nextMap.m_CostTxt = UiBuilder::MakeText("NextMapCost", locked.GetTransform(),
                                            {{0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 42.0f}, {280.0f, 52.0f}}, "", 44.0f, kWhite);
    // Along the card's foot, how far the money is toward the price.
    const Placement track{{0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 12.0f}, {kMapButtonSize.x - 60.0f, 12.0f}};
    Platform::Image& barTrack = UiBuilder::MakePanel("NextMapProgressTrack", locked.GetTransform(), track, kProgressTrack, 6.0f);
    barTrack.m_RaycastTarget = false;
    Platform::Image& bar = UiBuilder::MakePanel("NextMapProgress", barTrack.GetTransform(), UiBuilder::Stretch(), kWhite, 6.0f);
    bar.m_RaycastTarget = false;
    bar.m_FillAmount = 0.0f;
    nextMap.m_ProgressBar = bar;
    nextMap.m_Lock = locked.GetGameObject();
    // Short of money: a light veil, so the price the player saves up for stays readable.
    Platform::Image& shortOfMoney = UiBuilder::MakePanel("NextMapFullLocked", face, UiBuilder::Stretch(), kShortOfMoneyVeil, 28.0f);
    shortOfMoney.m_RaycastTarget = false;
    shortOfMoney.m_Lip = UiBuilder::kButtonLip;
    nextMap.m_FullLocked = shortOfMoney.GetGameObject();
    // Buying a map is the biggest sale: a deeper till, and the new "MAP >" face jumps out. Beside
    // the buttons: buying the last map hides them.
    Platform::FeedbackPlayer& unlock = FeedbackBuilder::MakePlayer(frame.GetGameObject(), "NextMapUnlockFeedback");
    FeedbackBuilder::AddSound(unlock, {CashSound(), kUnlockVolume, kUnlockPitch});
    FeedbackBuilder::AddHaptic(unlock, Platform::HapticTypes::MediumImpact);
    FeedbackBuilder::AddPunch(unlock, unlocked.GetGameObject(), kUnlockPunch, kUnlockPunchSeconds);
    nextMap.m_UnlockFeedbacks = unlock;
    screen.m_NextMapBtn = nextMap;
    // Over the faces, so the mark shows on the unlocked and the locked face alike.
    screen.m_NextMapBadge = MakeBadge("NextMapBadge", face, 1.0f);
}

struct Boost {
    const char* name;
    const char* label;
    IconBuilder::Icon icon;
    Platform::Ref<CoreButton> Korvel::UI::GameScreen::*button;
    Platform::Ref<Platform::GameObject> Korvel::UI::GameScreen::*panel;
    Platform::Ref<Platform::Text> Korvel::UI::GameScreen::*countdown;
    Platform::Ref<Platform::Text> Korvel::UI::GameScreen::*buttonLabel;
};

// A boost's button and, in its place while the boost runs, its panel with the seconds left.
// The track listens to the button; the track hides it when the boost starts.
void BuildBoost(Korvel::UI::GameScreen& screen, Platform::Transform& frame, const Boost& boost, float top) {
    const Placement place{{1.0f, 1.0f}, {1.0f, 1.0f}, {-30.0f - kBoostButtonSize.x / 2, top}, kBoostButtonSize};
    auto& button = UiBuilder::MakeButton<CoreButton>(boost.name, frame, place, "", kBoostBlue, {});
    // Cooling down it stays solid and greyed, so the seconds on it read well.
    button.m_Colors.m_DisabledColor = kCoolingGrey;
    IconBuilder::MakeIcon(boost.icon, std::string(boost.name) + "Icon", button.GetTransform(), kBoostIconPlace);
    BuildAdBadge(button.GetTransform(), std::string(boost.name) + "AdBadge");
    screen.*boost.buttonLabel = UiBuilder::MakeText(std::string(boost.name) + "Text", button.GetTransform(), kBoostLabelPlace,
                                                    boost.label, kBoostLabelSize, kWhite);
    screen.*boost.button = button;
    Platform::Image& panel = UiBuilder::MakePanel(std::string(boost.name) + "Panel", frame, place, kAdOrange, 28.0f);
    panel.m_RaycastTarget = false;
    panel.m_Lip = UiBuilder::kButtonLip;
    IconBuilder::MakeIcon(boost.icon, std::string(boost.name) + "PanelIcon", panel.GetTransform(),
                          {{0.0f, 0.5f}, {0.0f, 0.5f}, {50.0f, 0.0f}, {64.0f, 64.0f}});
    screen.*boost.countdown = UiBuilder::MakeText(std::string(boost.name) + "CountDown", panel.GetTransform(),
                                                  {{0.0f, 0.0f}, {1.0f, 1.0f}, {40.0f, 0.0f}, {-90.0f, 0.0f}}, "", 48.0f, kWhite);
    screen.*boost.panel = panel.GetGameObject();
    // The panel swells into place whenever it is shown; the rush of the start is the track's to play.
    Platform::FeedbackPlayer& popIn = FeedbackBuilder::MakePlayer(panel.GetGameObject(), std::string(boost.name) + "PopIn");
    popIn.m_PlayWhenEnabled = true;
    FeedbackBuilder::AddPunch(popIn, panel.GetGameObject(), kBoostStartPunch, kBoostStartPunchSeconds);
    panel.GetGameObject().SetActive(false);
}

// Any boost starting: a rising rush and a firm tap; running out: the rush backwards, a soft tap.
void BuildBoostStartAndEnd(Korvel::UI::GameScreen& screen, Platform::Transform& frame) {
    // Both players sit on the frame, so hiding a boost's button or panel does not cut them off.
    // The three boosts share them.
    Platform::FeedbackPlayer& start = FeedbackBuilder::MakePlayer(frame.GetGameObject(), "BoostStartFeedback");
    FeedbackBuilder::AddSound(start, {WhooshSound(), kBoostStartVolume, kBoostStartPitch});
    FeedbackBuilder::AddHaptic(start, Platform::HapticTypes::MediumImpact);
    screen.m_BoostStartFeedbacks = start;
    Platform::FeedbackPlayer& end = FeedbackBuilder::MakePlayer(frame.GetGameObject(), "BoostEndFeedback");
    // The 0.0 is the pitch spread, written out only to reach the last value, which plays the sound
    // backwards.
    FeedbackBuilder::AddSound(end, {WhooshSound(), kBoostEndVolume, kBoostStartPitch, 0.0f, true});
    FeedbackBuilder::AddHaptic(end, Platform::HapticTypes::SoftImpact);
    screen.m_BoostEndFeedbacks = end;
}

void BuildBonusPill(const std::string& name, Platform::Transform& frame, int line, Platform::Ref<Platform::GameObject>& pill,
                    Platform::Ref<Platform::Text>& text) {
    const Placement place{{0.0f, 1.0f}, {0.0f, 1.0f}, {40.0f, kRateTop - kRateGap * static_cast<float>(MapBuilder::kMapCount + line)},
                          kRateLabelSize, {0.0f, 1.0f}};
    Platform::Image& background = UiBuilder::MakePanel(name, frame, place, kBonusMint, 35.0f);
    background.m_RaycastTarget = false;
    text = UiBuilder::MakeText(name + "Text", background.GetTransform(), UiBuilder::Stretch(), "", kBonusLabelSize, kDeepGreen);
    background.GetGameObject().SetActive(false);
    pill = background.GetGameObject();
}

void BuildRateLabels(Korvel::UI::GameScreen& screen, Platform::Transform& frame) {
    for (int map = 0; map < MapBuilder::kMapCount; ++map) {
        const std::string name = "CoinSec" + std::to_string(map + 1);
        const Placement place{{0.0f, 1.0f}, {0.0f, 1.0f}, {40.0f, kRateTop - kRateGap * static_cast<float>(map)}, kRateLabelSize,
                              {0.0f, 1.0f}};
        Platform::Image& background = UiBuilder::MakePanel(name, frame, place, kWhite, 35.0f);
        background.m_RaycastTarget = false;
        auto& label = background.GetGameObject().AddComponent<Korvel::UI::CoinSec>();
        label.m_Bg = background;
        label.m_SelectColor = kRateSelected;
        UiBuilder::MakeText(name + "Map", background.GetTransform(),
                            {{0.0f, 0.0f}, {0.0f, 1.0f}, {kRateNameWidth / 2.0f + 4.0f, 0.0f}, {kRateNameWidth - 12.0f, 0.0f}},
                            "MAP " + std::to_string(map + 1), 28.0f, kDeepGreen);
        label.m_CoinSecTxt = UiBuilder::MakeText(name + "Text", background.GetTransform(),
                                                 {{0.0f, 0.0f}, {1.0f, 1.0f}, {kRateNameWidth / 2.0f, 0.0f}, {-kRateNameWidth, 0.0f}},
                                                 "$0.0/S", 38.0f, kDeepGreen);
        background.GetGameObject().SetActive(false);  // shown once its map is unlocked
        screen.m_CoinSecList.emplace_back(label);
    }
    // Under the rates (the HUD moves them under the last one shown), the lasting bonuses on all
    // income: the start overs' multiplier, and what the upgrades of every unlocked map add.
    BuildBonusPill("LifetimeBonus", frame, 0, screen.m_LifetimePill, screen.m_LifetimeTxt);
    BuildBonusPill("MasteryBonus", frame, 1, screen.m_MasteryPill, screen.m_MasteryTxt);
}

void BuildMasteryToast(Korvel::UI::GameScreen& screen, Platform::Transform& frame) {
    Platform::GameObject& host = Platform::GameObject::Create("MasteryToast", &frame);
    auto& toast = host.AddComponent<Korvel::UI::MasteryToast>();
    Platform::Image& panel = UiBuilder::MakePanel("MasteryToastPanel", frame, kToastPlace, kDeepGreen, 36.0f);
    panel.m_RaycastTarget = false;
    Platform::Transform& face = panel.GetTransform();
    toast.m_Title = UiBuilder::MakeText("MasteryToastTitle", face, {{0.0f, 0.5f}, {1.0f, 1.0f}, {0.0f, -8.0f}, {-24.0f, 0.0f}}, "",
                                        46.0f, kBonusMint);
    toast.m_Detail = UiBuilder::MakeText("MasteryToastDetail", face, {{0.0f, 0.0f}, {1.0f, 0.5f}, {0.0f, 10.0f}, {-24.0f, 0.0f}}, "",
                                         26.0f, kWhite);
    toast.m_Title->m_RaycastTarget = false;
    toast.m_Detail->m_RaycastTarget = false;
    panel.GetGameObject().SetActive(false);
    toast.m_Panel = panel.GetGameObject();

    Platform::FeedbackPlayer& feedbacks = FeedbackBuilder::MakePlayer(host, "MasteryToastFeedback");
    FeedbackBuilder::AddSound(feedbacks, {FanfareSound(), kToastVolume, kToastPitch});
    FeedbackBuilder::AddHaptic(feedbacks, Platform::HapticTypes::Success);
    if (Platform::GameObject* pill = screen.m_MasteryPill.Get()) {
        FeedbackBuilder::AddPunch(feedbacks, *pill, kToastPunch, kToastPunchSeconds);
    }
    toast.m_Feedbacks = feedbacks;
    screen.m_MasteryToast = toast;
}

// A small bounce of a coin icon beside the money, at every gate pass.
void BuildIncomeIcon(Korvel::UI::GameScreen& screen, Platform::Transform& frame) {
    // Sits level with the money card of the HUD: that card covers 40 to 350 with its centre 95
    // below the top, and this icon covers 360 to 410 at the same height. The two are built
    // separately, so moving the card means changing these numbers as well.
    Platform::GameObject& icon = IconBuilder::MakeIcon(IconBuilder::Icon::Money, "IncomeIcon", frame,
                                                       {{0.0f, 1.0f}, {0.0f, 1.0f}, {385.0f, -95.0f}, {50.0f, 50.0f}});
    Platform::GameObject& host = Platform::GameObject::Create("IncomeIconFeedback", &icon.GetTransform());
    auto& player = host.AddComponent<Platform::FeedbackPlayer>();
    auto& bounce = host.AddComponent<Platform::FeedbackTween>();
    bounce.m_Target = icon;
    bounce.m_Property = Platform::FeedbackTween::Properties::LocalScale;
    // The icon jumps to 1.35 times its size at once and shrinks back within 0.15 seconds. Both
    // ends are fixed values, not steps from the current scale, so gate passes in quick succession
    // cannot make it grow further, and a finished bounce leaves it at its normal size.
    bounce.m_From = glm::vec3(1.35f);
    bounce.m_To = glm::vec3(1.0f);
    bounce.m_Duration = 0.15f;
    // A tween made by hand has to be added to the player's list; sharing an object with the player
    // is not relied on here.
    player.m_Feedbacks.emplace_back(bounce);
    // Every gate pass plays this one player, so one cooldown keeps a full track from buzzing.
    FeedbackBuilder::AddHaptic(player, Platform::HapticTypes::LightImpact, kGatePassHapticCooldown);
    screen.m_IconFeedbacks = player;
}

}  // namespace

void BuildTrackHud(Korvel::UI::GameScreen& screen, Platform::Transform& frame) {
    BuildMapButtons(screen, frame);
    const Boost boosts[] = {
        {"SpeedBoost", "SPEED UP", IconBuilder::Icon::Speed, &Korvel::UI::GameScreen::m_SpeedBoostBtn, &Korvel::UI::GameScreen::m_SpeedBoostPanel,
         &Korvel::UI::GameScreen::m_SpeedBoostCountDownTxt, &Korvel::UI::GameScreen::m_SpeedBoostBtnTxt},
        {"IncomeBoost", "INCOME x2", IconBuilder::Icon::Income, &Korvel::UI::GameScreen::m_IncomeBoostBtn, &Korvel::UI::GameScreen::m_IncomeBoostPanel,
         &Korvel::UI::GameScreen::m_IncomeBoostCountDownTxt, &Korvel::UI::GameScreen::m_IncomeBoostBtnTxt},
        {"SpecialCoin", "GOLD COIN", IconBuilder::Icon::GoldCoin, &Korvel::UI::GameScreen::m_AddSpecialCoinBtn, &Korvel::UI::GameScreen::m_AddSpecialCoinPanel,
         &Korvel::UI::GameScreen::m_AddSpecialCoinCountDownTxt, &Korvel::UI::GameScreen::m_AddSpecialCoinBtnTxt},
    };
    float top = kBoostTop;
    for (const Boost& boost : boosts) {
        BuildBoost(screen, frame, boost, top);
        top -= kBoostGap;
    }
    BuildBoostStartAndEnd(screen, frame);
    BuildRateLabels(screen, frame);
    BuildMasteryToast(screen, frame);
    BuildIncomeIcon(screen, frame);
}

}  // namespace Content::UIScene

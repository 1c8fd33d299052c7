/*
 * Builds the level-complete screen: a card with a headline, a chance meter, a hidden reward box
 * and the points between which the currency burst flies. The meter is a row of coloured zones,
 * each with a trigger and a multiplier, and an indicator whose thin selector trigger sweeps across
 * them. The builders here only lay out objects and fill the fields of CompletedScreen and
 * ChanceMeter; those components run the sweep, the payout and the burst. The currency icon is
 * registered as a prefab under the same name that the screen is given, so both must use the one
 * constant.
 */
#include "scenes/ui/CompletedLayout.h"

#include <array>
#include <functional>
#include <string>

#include "core/CollisionEmitter.h"
#include "effects/FeedbackBuilder.h"
#include "platform/feedback/FeedbackPlayer.h"
#include "platform/feedback/FeedbackTween.h"
#include "platform/loop/Engine.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/scene/PrefabRegistry.h"
#include "platform/ui/RectTransform.h"
#include "scenes/ui/UISceneParts.h"
#include "sounds/FeedbackSounds.h"
#include "ui/ChanceMeter.h"
#include "ui/CompletedScreen.h"
#include "ui/CoreButton.h"
#include "ui/ScreenBuilder.h"

namespace Content::UIScene {

namespace {

using Placement = UiBuilder::Placement;
using Korvel::UI::ChanceMeter;
using Korvel::UI::CompletedScreen;

constexpr int kCompletedOrder = 45;  // over play and the HUD, as the failed screen

// The zones of the meter, left to right: the middle pays most.
struct Zone {
    // Kept as a whole number because it serves twice: as the label, such as "x2", and as the
    // multiplier stored beside the zone's trigger.
    std::int32_t value;
    glm::vec4 color;
};
constexpr std::array<Zone, 5> kZones{{
    {2, kMint},
    {3, kButtonGreen},
    {5, kAdOrange},
    {3, kButtonGreen},
    {2, kMint},
}};
// Five zones of 160 make a row 800 wide, from -400 to 400, inside the 940 wide card. The sweep's
// ends at 380 either way lie 20 inside that row, so a change to the width or the number of zones
// needs kSweepHalfWidth changed too.
constexpr glm::vec2 kZoneSize{160.0f, 120.0f};
constexpr float kZoneRowY = 40.0f;
// The sweep's ends stand inside the end zones, so the selector always stands in a zone.
constexpr float kSweepHalfWidth = 380.0f;
// The indicator hops a little as it sweeps: its height over the sweep parameter.
constexpr float kIndicatorHop = 18.0f;
// Taller than the 120 high zones by 25 at each end. Even at the top of an 18 hop its lower end
// still reaches below the row.
constexpr glm::vec2 kIndicatorSize{14.0f, 170.0f};
// The part of the indicator that selects: its thin middle.
constexpr glm::vec2 kSelectorSize{6.0f, 40.0f};

constexpr float kChangePopScale = 1.3f;
constexpr float kChangePopSeconds = 0.15f;
constexpr glm::vec2 kCurrencySize{70.0f};
constexpr float kMeterTickVolume = 0.25f;
constexpr float kMeterTickPitch = 1.3f;
constexpr float kFanfareVolume = 0.55f;
constexpr float kCurrencySpawnVolume = 0.5f;
constexpr float kCurrencySpawnPunch = 1.04f;
constexpr float kCurrencySpawnPunchSeconds = 0.3f;
constexpr float kCurrencyMoveVolume = 0.25f;
constexpr float kCurrencyMovePitch = 1.6f;
constexpr float kCurrencyMovePitchSpread = 0.1f;
constexpr float kCurrencyMoveHapticCooldown = 0.06f;  // the settling burst comes ten at once

// Where the money bar's coin icon sits in the HUD: the burst flies there.
const Placement kMoneyIcon{{0.0f, 1.0f}, {0.0f, 1.0f}, {95.0f, -95.0f}, {10.0f, 10.0f}};
const Placement kCardPlace{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 40.0f}, {940.0f, 1180.0f}};
const Placement kHeadline{{0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -110.0f}, {880.0f, 130.0f}};
const Placement kMultiplierCaption{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 330.0f}, {600.0f, 60.0f}};
const Placement kMultiplierLabel{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 230.0f}, {300.0f, 130.0f}};
const Placement kClaimButton{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -170.0f}, {560.0f, 160.0f}};
const Placement kCollectButton{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -400.0f}, {420.0f, 130.0f}};
const Placement kRewardBox{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 100.0f}, {520.0f, 320.0f}};
// The halves come from the anchors alone, with no offset and no extra size, so they fit a parent
// of any size: the button faces and the reward box share them.
const Placement kUpperHalf{{0.0f, 0.5f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}};
const Placement kLowerHalf{{0.0f, 0.0f}, {1.0f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f}};

Placement At(glm::vec2 position, glm::vec2 size) { return {{0.5f, 0.5f}, {0.5f, 0.5f}, position, size}; }

// The recipe for the currency prefab: it fills an object it is given and creates no root itself.
void BuildCurrencyIcon(Platform::GameObject& root) {
    auto& rect = root.AddComponent<Platform::RectTransform>();
    rect.SetSizeDelta(kCurrencySize);
    auto& coin = root.AddComponent<Platform::Image>();
    coin.m_Color = kAdOrange;
    // Half of the 70 wide square, which makes the icon a disc.
    coin.m_CornerRadius = kCurrencySize.x / 2;
    // Icons fly across the screen, so they must not catch presses meant for the buttons below
    // them.
    coin.m_RaycastTarget = false;
    UiBuilder::MakeText("CurrencySign", root.GetTransform(), UiBuilder::Stretch(), "$", 44.0f, kWhite);
}

// A 2D trigger over the whole rectangle of `object`.
Platform::BoxCollider2D& AddTrigger(Platform::GameObject& object, glm::vec2 size) {
    // The size is passed in, not read from the object, so the caller must give the same size it
    // laid the rectangle out with.
    auto& collider = object.AddComponent<Platform::BoxCollider2D>();
    collider.m_Size = size;
    collider.m_IsTrigger = true;
    return collider;
}

// A button whose face carries a title over an amount; the amount's label is returned.
Platform::Text& MakeAmountButton(Platform::Ref<Korvel::UI::CoreButton>& slot, const std::string& name,
                                 Platform::Transform& parent, const Placement& placement, const std::string& title,
                                 const glm::vec4& color, std::function<void()> onClick) {
    auto& button = UiBuilder::MakeButton<Korvel::UI::CoreButton>(name, parent, placement, "", color, std::move(onClick));
    // The button goes out through the slot and the amount label through the return value, so one
    // call fills both of the meter's fields.
    slot = button;
    Platform::Transform& face = button.GetTransform();
    UiBuilder::MakeText(name + "Title", face, kUpperHalf, title, 46.0f, kWhite);
    return UiBuilder::MakeText(name + "Amount", face, kLowerHalf, "+0", 50.0f, kWhite);
}

void BuildZones(ChanceMeter& meter, Platform::Transform& container) {
    // The centre of the leftmost zone, with the row centred on the container: for five zones of
    // 160 it is -160 * 4 / 2 = -320, and the steps then give -160, 0, 160 and 320.
    float x = -kZoneSize.x * (static_cast<float>(kZones.size()) - 1.0f) / 2.0f;
    for (std::size_t i = 0; i < kZones.size(); ++i) {
        const std::string name = "Zone" + std::to_string(i + 1);
        Platform::Image& zone = UiBuilder::MakePanel(name, container, At({x, kZoneRowY}, kZoneSize), kZones[i].color);
        // The position is the zone's centre, so neighbours touch edge to edge and the selector
        // meets no gap between them.
        zone.m_RaycastTarget = false;
        UiBuilder::MakeText(name + "Label", zone.GetTransform(), UiBuilder::Stretch(), "x" + std::to_string(kZones[i].value),
                            48.0f, kDeepGreen);
        // Ties the trigger to its payout. The list runs left to right in the order of kZones, and
        // the label above is made from the same value, so what the player reads is what is stored.
        meter.m_Multipliers.push_back({AddTrigger(zone.GetGameObject(), kZoneSize), kZones[i].value});
        x += kZoneSize.x;
    }
}

void BuildSweep(ChanceMeter& meter, Platform::Transform& container) {
    // The two ends are empty rectangles of no size: they serve as positions for the meter. They
    // share the container with the indicator, so all three are measured from the same centre.
    meter.m_StartPos = UiBuilder::MakeRect("SweepStart", container, At({-kSweepHalfWidth, kZoneRowY}, glm::vec2(0.0f)));
    meter.m_EndPos = UiBuilder::MakeRect("SweepEnd", container, At({kSweepHalfWidth, kZoneRowY}, glm::vec2(0.0f)));
    // Three keys with flat slopes: 0 at the start, 18 halfway, 0 at the end. The hop thus eases in
    // and out and leaves the indicator level at both ends.
    meter.m_IndicatorCurve = Platform::AnimationCurve({{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, kIndicatorHop, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}});

    // Starts exactly on the sweep's left end, and is made after the zones so that it is drawn over
    // them.
    Platform::Image& indicator =
        UiBuilder::MakePanel("Indicator", container, At({-kSweepHalfWidth, kZoneRowY}, kIndicatorSize), kDeepGreen, 7.0f);
    indicator.m_RaycastTarget = false;
    meter.m_Indicator = indicator.GetGameObject();
    // A child of the indicator, so it travels and hops with it. It reaches 20 above and below its
    // centre, which with a hop of 18 makes 38 and stays within the 60 half height of a zone.
    Platform::GameObject& selector = UiBuilder::MakeRect("Selector", indicator.GetTransform(), At({0.0f, 0.0f}, kSelectorSize));
    AddTrigger(selector, kSelectorSize);
    // The emitter shares the object of the selector's trigger, not that of the indicator, which is
    // wider and has no collider.
    meter.m_SelectorCollisionEmitter = selector.AddComponent<Korvel::Core::CollisionEmitter>();
}

void BuildMultiplierLabel(ChanceMeter& meter, Platform::Transform& container) {
    UiBuilder::MakeText("MultiplierCaption", container, kMultiplierCaption, "MULTIPLIER", 44.0f, kDeepGreen);
    // Starts at 2, the value of the leftmost zone, where the indicator begins.
    Platform::Text& label = UiBuilder::MakeText("MultiplierValue", container, kMultiplierLabel, "2", 120.0f, kAdOrange);
    meter.m_RewardMultiplierText = label;

    Platform::GameObject& popObject = Platform::GameObject::Create("MultiplierChanged", &meter.GetTransform());
    auto& player = popObject.AddComponent<Platform::FeedbackPlayer>();
    auto& pop = popObject.AddComponent<Platform::FeedbackTween>();
    pop.m_Target = label.GetGameObject();
    pop.m_Property = Platform::FeedbackTween::Properties::LocalScale;
    // The label jumps to 1.3 at once and settles to its own size. Both ends are fixed values, so a
    // pop that cuts off an earlier one cannot leave the label enlarged.
    pop.m_From = glm::vec3(kChangePopScale);
    pop.m_To = glm::vec3(1.0f);
    pop.m_Duration = kChangePopSeconds;
    // The tween is entered in the player's list by hand; the sound below is added through a helper
    // that takes the player.
    player.m_Feedbacks.emplace_back(pop);
    // A ratchet's tick as the indicator crosses into another zone.
    FeedbackBuilder::AddSound(player, {ClickSound(), kMeterTickVolume, kMeterTickPitch});
    meter.m_OnChangeValueFeedback = player;
}

// Everything that belongs to the sweep and the claim goes into the container, while the collect
// button hangs on the meter's own object. Hiding the container therefore leaves collecting
// possible.
ChanceMeter& BuildChanceMeter(Platform::Transform& card) {
    Platform::GameObject& meterObject = UiBuilder::MakeRect("ChanceMeter", card, UiBuilder::Stretch());
    auto& meter = meterObject.AddComponent<ChanceMeter>();
    Platform::GameObject& container = UiBuilder::MakeRect("ChanceMeterContainer", meterObject.GetTransform(), UiBuilder::Stretch());
    meter.m_Container = container;
    // The zones come before the sweep so that the indicator lies in front of them.
    BuildMultiplierLabel(meter, container.GetTransform());
    BuildZones(meter, container.GetTransform());
    BuildSweep(meter, container.GetTransform());
    // The click handlers hold the meter by reference, which the hierarchy allows: both buttons are
    // descendants of the meter's object.
    meter.m_BonusRewardText = MakeAmountButton(meter.m_BtnClaim, "Claim", container.GetTransform(), kClaimButton,
                                               "CLAIM (AD)", kAdOrange, [&meter] { meter.OnBtnClickRewardClaim(); });
    // Outside the container: prototype builds collect from their reward box.
    meter.m_RewardText = MakeAmountButton(meter.m_BtnCollect, "Collect", meterObject.GetTransform(), kCollectButton,
                                          "COLLECT", kButtonGreen, [&meter] { meter.OnBtnClickRewardCollect(); });
    return meter;
}

// The box spans -60 to 260 of the card's height, across the zone row and into the multiplier
// label, so it is meant to stand in for the meter's container and not beside it. The collect
// button at -400 stays clear of it.
Platform::GameObject& BuildRewardBox(Platform::Transform& card) {
    Platform::Image& box = UiBuilder::MakePanel("RewardBox", card, kRewardBox, kMint, 40.0f);
    box.m_RaycastTarget = false;
    UiBuilder::MakeText("RewardBoxCaption", box.GetTransform(), kUpperHalf, "YOUR REWARD", 52.0f, kDeepGreen);
    // Centred 90 above the bottom edge and 110 high, the coin covers 35 to 145, within the lower
    // half of the 320 high box and clear of the caption.
    Platform::Image& coin = UiBuilder::MakePanel("RewardBoxCoin", box.GetTransform(),
                                                 {{0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 90.0f}, {110.0f, 110.0f}}, kAdOrange, 55.0f);
    coin.m_RaycastTarget = false;
    box.GetGameObject().SetActive(false);  // the screen shows it in prototype builds
    return box.GetGameObject();
}

// The level's fanfare as the screen comes up; the burst of currency lands with a thud, and
// each icon arriving at the money ticks and taps, so the reward is counted by hand.
void BuildCompletedFeedback(CompletedScreen& screen, Platform::GameObject& card) {
    // The show player is not made here but taken from the screen. If the reference is empty, the
    // fanfare and its haptic are left out and the two currency players are still built.
    if (Platform::FeedbackPlayer* show = screen.m_ShowFeedback.Get()) {
        FeedbackBuilder::AddSound(*show, {FanfareSound(), kFanfareVolume});
        FeedbackBuilder::AddHaptic(*show, Platform::HapticTypes::Success);
    }
    // These two players are new and have to be assigned to the screen's fields, unlike the show
    // player, which the screen already holds.
    Platform::FeedbackPlayer& spawn = FeedbackBuilder::MakePlayer(screen.GetGameObject(), "CurrencySpawnHaptic");
    FeedbackBuilder::AddSound(spawn, {CashSound(), kCurrencySpawnVolume});
    FeedbackBuilder::AddHaptic(spawn, Platform::HapticTypes::HeavyImpact);
    FeedbackBuilder::AddPunch(spawn, card, kCurrencySpawnPunch, kCurrencySpawnPunchSeconds);
    screen.m_CurrencySpawnHaptic = spawn;
    Platform::FeedbackPlayer& move = FeedbackBuilder::MakePlayer(screen.GetGameObject(), "CurrencyMoveHaptic");
    FeedbackBuilder::AddSound(move, {ClickSound(), kCurrencyMoveVolume, kCurrencyMovePitch, kCurrencyMovePitchSpread});
    FeedbackBuilder::AddHaptic(move, Platform::HapticTypes::LightImpact, kCurrencyMoveHapticCooldown);
    screen.m_CurrencyMoveHaptic = move;
}

}  // namespace

void BuildCompletedScreen() {
    // Registered before the screen is built, so the name the screen receives further down already
    // has a recipe behind it.
    Platform::Engine::Current().GetPrefabs().Register(std::string(kCompletedCurrencyPrefab), BuildCurrencyIcon);

    // MakeScreen sets this pointer. It is null until then, so nothing may be laid out before that
    // call.
    Platform::Transform* frame = nullptr;
    auto& screen = ScreenBuilder::MakeScreen<CompletedScreen>("CompletedScreen", kCompletedOrder, frame);
    UiBuilder::MakePanel("CompletedShade", *frame, UiBuilder::Stretch(), kShade);
    Platform::Image& card = UiBuilder::MakePanel("CompletedCard", *frame, kCardPlace, kCard, 48.0f);
    Platform::Transform& cardTransform = card.GetTransform();

    // The headline's text sits inside a rectangle of its own, which is the object the screen gets
    // as its container, so both show and hide as one.
    Platform::GameObject& unlock = UiBuilder::MakeRect("ProgressiveUnlock", cardTransform, kHeadline);
    UiBuilder::MakeText("CompletedHeadline", unlock.GetTransform(), UiBuilder::Stretch(), "LEVEL COMPLETE!", 96.0f, kDeepGreen);
    screen.m_ProgressiveUnlockContainer = unlock;
    screen.m_RewardBox = BuildRewardBox(cardTransform);
    screen.m_ChanceMeter = BuildChanceMeter(cardTransform);

    screen.m_CurrencyPrefab = std::string(kCompletedCurrencyPrefab);
    // Starts at the centre of the reward box, 100 above the card's centre, and moves with the
    // card.
    screen.m_CurrencySpawnPoint = UiBuilder::MakeRect("CurrencySpawnPoint", cardTransform, At({0.0f, 100.0f}, glm::vec2(10.0f)));
    // A child of the frame, not of the card: its placement counts from the top left corner of the
    // screen, where the money bar is. Under the card it would land at the card's corner.
    screen.m_CurrencyTargetPoint = UiBuilder::MakeRect("CurrencyTargetPoint", *frame, kMoneyIcon);
    // Comes last because it adds to the screen's show player and punches the finished card.
    BuildCompletedFeedback(screen, card.GetGameObject());
}

}  // namespace Content::UIScene

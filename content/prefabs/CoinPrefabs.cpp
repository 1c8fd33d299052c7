#include "prefabs/CoinPrefabs.h"

#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "effects/FeedbackBuilder.h"
#include "feedback/KorvelFeedbackScale.h"
#include "platform/audio/AudioSource.h"
#include "platform/feedback/FeedbackPlayer.h"
#include "platform/feedback/FeedbackTween.h"
#include "platform/object/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshShapes.h"
#include "platform/scene/PrefabRegistry.h"
#include "platform/spline/SplineFollower.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/WorldAnchor.h"
#include "prefabs/CoinMeshes.h"
#include "scenes/track/Look.h"
#include "prefabs/MergeBurstPrefabs.h"
#include "sounds/CoinSounds.h"
#include "sounds/FeedbackSounds.h"
#include "track/CoinController.h"
#include "track/InComeGateController.h"
#include "track/IncomeTxtController.h"
#include "track/SpecialCoin.h"
#include "ui/IconBuilder.h"
#include "ui/UiBuilder.h"

namespace Content {

namespace {

constexpr float kBodyRadius = 0.3f;
constexpr float kLaneDepth = 0.05f;  // the lane lies this far below the path's points
constexpr float kShadowLift = 0.012f;  // over the lane, so the two never fight over a pixel
constexpr float kShadowRadius = 0.62f;
constexpr float kGlowRadius = 1.5f;
constexpr float kMergeShrinkTime = 0.6f;
constexpr float kSpawnPopTime = 0.35f;
constexpr float kSpecialCoinSpeedMultiplier = 1.5f;
constexpr int kIncomeTextCopies = 4;
// Dozens of coins hum at once; each stays well in the background.
constexpr float kRidingVolume = 0.2f;
// Narrower than the gap between two turns of the spiral, so a gate sees only its own lane.
const glm::vec3 kGateSize{1.0f, 1.1f, 0.12f};
const glm::vec3 kModelTurn{0.0f, 0.0f, 90.0f};  // a coin rolls on its edge
constexpr int kIncomeTextOrder = 2;              // under every screen
const glm::vec2 kIncomeTextSize{320.0f, 80.0f};
constexpr float kIncomeTextFontSize = 46.0f;
const glm::vec4 kIncomeTextColor{1.0f, 0.86f, 0.28f, 1.0f};
const glm::vec4 kIncomeTextShadow{0.30f, 0.14f, 0.0f, 0.9f};
// Over every gate, the money it pays out, so a gate reads as a pay gate before a coin passes.
const glm::vec2 kPayBadgeSize{56.0f, 56.0f};
const glm::vec3 kPayBadgeOffset{0.0f, 0.5f, 0.0f};
const glm::vec3 kIncomeTextOffset{0.0f, 1.4f, 0.0f};
constexpr float kIncomeTextRiseSpeed = 2.0f;  // world units a second, while it shows
constexpr float kMergeWhooshVolume = 0.35f;
constexpr float kMergeWhooshPitchSpread = 0.1f;
constexpr float kMergePopVolume = 0.7f;
constexpr float kSpecialArrivalVolume = 0.5f;
constexpr float kSpecialArrivalPitch = 1.5f;
constexpr float kSpecialArrivalPunch = 1.4f;
constexpr float kSpecialArrivalPunchSeconds = 0.4f;
constexpr float kGatePunch = 1.35f;
constexpr float kGatePunchSeconds = 0.25f;
// A pass is the game's steady reward and must be heard over the music (a few dB above it in the
// moment after); many gates pay every second, so one gate chimes at most every 60 ms and the
// sound listener lets one clip play only so many times at once.
constexpr float kChimeVolume = 0.5f;
constexpr float kChimePitchSpread = 0.01f;
constexpr float kChimeCooldown = 0.06f;

// A soft disc lying on the lane under the models (whose x is up once they turn), shrinking with them.
void AddDisc(const std::string& name, Platform::GameObject& models, std::shared_ptr<const Platform::Mesh> mesh,
             std::string_view material) {
    Platform::GameObject& disc =
        Look::MakeSolid(name, models.GetTransform(), std::move(mesh), material, {kShadowLift - kLaneDepth, 0.0f, 0.0f});
    disc.GetTransform().SetLocalEulerAngles(-kModelTurn);
}

Platform::FeedbackPlayer& MakeScaleFeedback(Platform::GameObject& host, const std::string& name, Platform::GameObject& target,
                                            const glm::vec3& from, const glm::vec3& to, float duration) {
    Platform::GameObject& object = Platform::GameObject::Create(name, &host.GetTransform());
    auto& player = object.AddComponent<Platform::FeedbackPlayer>();
    auto& tween = object.AddComponent<Platform::FeedbackTween>();
    tween.m_Target = target;
    tween.m_Property = Platform::FeedbackTween::Properties::LocalScale;
    tween.m_From = from;
    tween.m_To = to;
    tween.m_Duration = duration;
    player.m_Feedbacks.emplace_back(tween);
    return player;
}

// The parts every coin has: a body the gates see, a follower, and the ten level models.
template <class C>
C& BuildCoinBody(Platform::GameObject& root) {
    root.SetTag("Coin");
    root.SetLayer(kCoinLayer);
    auto& body = root.AddComponent<Platform::SphereCollider>();
    body.m_Radius = kBodyRadius;
    body.m_IsTrigger = true;
    auto& follower = root.AddComponent<Platform::SplineFollower>();
    follower.m_EndBehaviour = Platform::SplineEndBehaviour::Loop;
    auto& coin = root.AddComponent<C>();
    coin.m_SplineController = follower;
    Platform::GameObject& models = Platform::GameObject::Create("Models", &root.GetTransform());
    models.GetTransform().SetLocalEulerAngles(kModelTurn);
    coin.m_MeshPlaceHolder = models;
    return coin;
}

void BuildCoin(Platform::GameObject& root) {
    auto& coin = BuildCoinBody<Korvel::Track::CoinController>(root);
    Platform::GameObject& models = *coin.m_MeshPlaceHolder;
    for (int level = 1; level <= Korvel::Track::CoinController::kMaxLevel; ++level) {
        // Rolling on its edge on the lane: raised by its radius (x is up once the models turn).
        Platform::GameObject& model =
            Look::MakeSolid("Level" + std::to_string(level), models.GetTransform(), CoinMeshes::Level(level),
                            "CoinLevel" + std::to_string(level), {CoinMeshes::RadiusOf(level) - kLaneDepth, 0.0f, 0.0f});
        model.SetActive(false);
    }
    static const auto shadow = CoinMeshes::SoftDisc(kShadowRadius);
    AddDisc("Shadow", models, shadow, "CoinShadow");
    // Merging: the coin flies into the merge point as it shrinks.
    Platform::FeedbackPlayer& merge =
        MakeScaleFeedback(root, "MergeFeedback", models, glm::vec3(1.0f), glm::vec3(0.1f), kMergeShrinkTime);
    auto& flight = merge.GetGameObject().AddComponent<Platform::FeedbackTween>();
    flight.m_Target = root;
    flight.m_Property = Platform::FeedbackTween::Properties::LocalPosition;
    flight.m_FromCurrent = true;
    flight.m_To = glm::vec3(0.0f);
    flight.m_Duration = kMergeShrinkTime;
    merge.m_Feedbacks.emplace_back(flight);
    // Three coins fly at once: each its own pitch, so their rushes blend rather than stack.
    FeedbackBuilder::AddSound(merge, {WhooshSound(), kMergeWhooshVolume, 1.0f, kMergeWhooshPitchSpread});
    coin.m_MergeFeedbacks = merge;
    Platform::FeedbackPlayer& spawn =
        MakeScaleFeedback(root, "MergeSpawnFeedback", models, glm::vec3(0.2f), glm::vec3(1.4f), kSpawnPopTime);
    FeedbackBuilder::AddSound(spawn, {PopSound(), kMergePopVolume});
    FeedbackBuilder::AddHaptic(spawn, Platform::HapticTypes::HeavyImpact);
    AddMergeBurst(spawn);
    coin.m_MergeSpawnFeedbacks = spawn;
    // Silent until the track starts it on the platform.
    auto& sound = root.AddComponent<Platform::AudioSource>();
    sound.SetClip(RidingSound());
    sound.SetLoop(true);
    sound.SetVolume(kRidingVolume);
    coin.m_AudioSource = sound;
}

void BuildSpecialCoin(Platform::GameObject& root) {
    auto& coin = BuildCoinBody<Korvel::Track::SpecialCoin>(root);
    coin.m_SpeedMultiplier = kSpecialCoinSpeedMultiplier;
    coin.m_SplineController->SetEnabled(false);  // its set-up starts it, from the spiral's entry
    Platform::GameObject& model =
        Look::MakeSolid("Model", coin.m_MeshPlaceHolder->GetTransform(), CoinMeshes::Special(), "SpecialCoin",
                        {CoinMeshes::kSpecialRadius - kLaneDepth, 0.0f, 0.0f});
    model.SetActive(true);
    static const auto glow = CoinMeshes::SoftDisc(kGlowRadius);
    AddDisc("Glow", *coin.m_MeshPlaceHolder, glow, "SpecialCoinGlow");
    // Its arrival: a bright chime, a firm tap, and the coin swelling as it lands on the spiral.
    Platform::FeedbackPlayer& arrival = FeedbackBuilder::MakePlayer(root, "ArrivalFeedback");
    arrival.m_PlayWhenEnabled = true;
    FeedbackBuilder::AddSound(arrival, {ChimeSound(), kSpecialArrivalVolume, kSpecialArrivalPitch});
    FeedbackBuilder::AddHaptic(arrival, Platform::HapticTypes::RigidImpact);
    FeedbackBuilder::AddPunch(arrival, model, kSpecialArrivalPunch, kSpecialArrivalPunchSeconds);
}

// The amount over a gate: a label on its own screen canvas, kept over the gate's place.
void BuildIncomeText(Platform::GameObject& root) {
    auto& controller = root.AddComponent<Korvel::Track::IncomeTxtController>();
    controller.m_Canvas = root;
    Platform::Canvas& canvas = UiBuilder::MakeCanvas("IncomeTextCanvas", kIncomeTextOrder, &root.GetTransform());
    Platform::Text& amount = UiBuilder::MakeText("Amount", canvas.GetTransform(), {{0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, kIncomeTextSize},
                                                 "", kIncomeTextFontSize, kIncomeTextColor);
    amount.m_ShadowColor = kIncomeTextShadow;
    controller.m_TextMesh = amount;
    auto& anchor = root.AddComponent<Platform::WorldAnchor>();
    anchor.m_Element = amount.GetGameObject().GetComponent<Platform::RectTransform>();
    anchor.m_Offset = kIncomeTextOffset;
    anchor.m_RiseSpeed = kIncomeTextRiseSpeed;
    anchor.m_KeepApart = true;
}

// A pass chimes a semitone higher for each coin level, so a richer coin sounds richer. The
// players share one object: only their sound differs.
void BuildGateChimes(Platform::GameObject& root, Korvel::Track::InComeGateController& gate) {
    Platform::GameObject& chimes = Platform::GameObject::Create("LevelChimes", &root.GetTransform());
    for (int level = 1; level <= Korvel::Track::CoinController::kMaxLevel; ++level) {
        auto& player = chimes.AddComponent<Platform::FeedbackPlayer>();
        const float pitch = std::exp2(static_cast<float>(level - 1) / 12.0f);
        FeedbackBuilder::AddSound(player, {ChimeSound(), kChimeVolume, pitch, kChimePitchSpread, false, kChimeCooldown});
        gate.m_LevelFeedbacks.emplace_back(player);
    }
}

void BuildIncomeGate(Platform::GameObject& root) {
    auto& body = root.AddComponent<Platform::BoxCollider>();
    body.m_Size = kGateSize;
    body.m_Center = {0.0f, kGateSize.y / 2.0f, 0.0f};
    body.m_IsTrigger = true;
    auto& gate = root.AddComponent<Korvel::Track::InComeGateController>();
    gate.m_Pools.push_back({{}, std::string(kIncomeTextPrefab), kIncomeTextCopies});
    // Every gate shares its meshes, so all of them are drawn in one call per part.
    static const auto post = Platform::MeshShapes::Box({0.12f, kGateSize.y, 0.12f});
    static const auto bar = Platform::MeshShapes::Box({kGateSize.x + 0.12f, 0.16f, 0.16f});
    Platform::Transform& frame = root.GetTransform();
    Look::MakeSolid("PostLeft", frame, post, "Gate", {-kGateSize.x / 2.0f, kGateSize.y / 2.0f, 0.0f});
    Look::MakeSolid("PostRight", frame, post, "Gate", {kGateSize.x / 2.0f, kGateSize.y / 2.0f, 0.0f});
    Platform::GameObject& barObject = Look::MakeSolid("Bar", frame, bar, "Gate", {0.0f, kGateSize.y, 0.0f});
    Platform::Canvas& canvas = UiBuilder::MakeCanvas("PayBadgeCanvas", kIncomeTextOrder, &frame);
    Platform::GameObject& badge = IconBuilder::MakeIcon(IconBuilder::Icon::Money, "PayBadge", canvas.GetTransform(),
                                                        {{0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, kPayBadgeSize});
    Platform::GameObject& top = Platform::GameObject::Create("PayBadgeAnchor", &frame);
    top.GetTransform().SetLocalPosition({0.0f, kGateSize.y, 0.0f});
    auto& anchor = top.AddComponent<Platform::WorldAnchor>();
    anchor.m_Element = badge.GetComponent<Platform::RectTransform>();
    anchor.m_Offset = kPayBadgeOffset;
    // The gate's own reaction: its bar jumps as the coin pays.
    Platform::FeedbackPlayer& reaction = FeedbackBuilder::MakePlayer(root, "InteractFeedback");
    // Thicker, not longer: the bar spans the posts along x and must not poke past them.
    FeedbackBuilder::AddPunch(reaction, barObject, kGatePunch, kGatePunchSeconds).AnimateX = false;
    gate.m_InteractFeedbacks = reaction;
    BuildGateChimes(root, gate);
}

}  // namespace

void RegisterTrackPrefabs(Platform::PrefabRegistry& prefabs) {
    prefabs.Register(std::string(kCoinPrefab), BuildCoin);
    prefabs.Register(std::string(kSpecialCoinPrefab), BuildSpecialCoin);
    prefabs.Register(std::string(kIncomeTextPrefab), BuildIncomeText);
    prefabs.Register(std::string(kIncomeGatePrefab), BuildIncomeGate);
    RegisterMergeBurstPrefabs(prefabs);
}

}  // namespace Content

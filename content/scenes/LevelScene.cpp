#include "scenes/LevelScene.h"

#include "effects/FeedbackBuilder.h"
#include "platform/feedback/FeedbackPlayer.h"
#include "platform/object/GameObject.h"
#include "platform/physics/Physics.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/Scene.h"
#include "prefabs/CoinPrefabs.h"
#include "scenes/track/MapBuilder.h"
#include "sounds/FeedbackSounds.h"
#include "track/MapController.h"
#include "track/MapManager.h"
#include "track/PlayerController.h"

namespace Content {

namespace {

constexpr float kTapSpeedFactor = 2.0f;
constexpr float kSlowDownDelay = 1.0f;
constexpr float kHintDelay = 4.0f;
constexpr float kSwipeDegreesPerPixel = 0.25f;
const glm::vec3 kSunAngles{50.0f, -35.0f, 0.0f};
// A warm sun from the upper left over a cool sky light: lit faces and shaded ones tell apart.
const glm::vec3 kSunColor{1.0f, 0.95f, 0.86f};
constexpr float kSunIntensity = 0.78f;
const glm::vec4 kAmbient{0.44f, 0.48f, 0.54f, 1.0f};
// The haze takes the horizon colour of each map's sky; the platform's far edge is about 24
// units from the camera, so only what lies beyond it fades.
const glm::vec4 kFogColor{0.80f, 0.92f, 0.90f, 1.0f};
constexpr float kFogStart = 20.0f;
constexpr float kFogEnd = 52.0f;
constexpr float kTapVolume = 0.35f;
constexpr float kTapPitch = 0.8f;  // lower than a button's tick: the field is not a button
constexpr float kTapPitchSpread = 0.05f;
constexpr float kMapChangeVolume = 0.5f;
constexpr float kMapChangePitch = 0.8f;

void BuildPlayer() {
    Platform::GameObject& object = Platform::GameObject::Create("PlayerController");
    auto& player = object.AddComponent<Korvel::Track::PlayerController>();
    player.m_CoinDefaultSpeed = MapBuilder::kCoinDefaultSpeed;
    player.m_CoinTapMultiplierSpeed = kTapSpeedFactor;
    player.m_DelayDefaultSpeed = kSlowDownDelay;
    player.m_DelayTutorial = kHintDelay;
    player.m_CameraSwipeSpeed = kSwipeDegreesPerPixel;
    // At most once per slow-down delay (the controller's own throttle), so a fast tapper hears
    // and feels the first tap of a burst, not a buzz.
    Platform::FeedbackPlayer& tap = FeedbackBuilder::MakePlayer(object, "TapFeedback");
    FeedbackBuilder::AddSound(tap, {ClickSound(), kTapVolume, kTapPitch, kTapPitchSpread});
    FeedbackBuilder::AddHaptic(tap, Platform::HapticTypes::Selection);
    player.m_TapFeedbacks = tap;
}

void BuildLight() {
    Platform::GameObject& sun = Platform::GameObject::Create("Sun");
    sun.GetTransform().SetLocalEulerAngles(kSunAngles);
    auto& light = sun.AddComponent<Platform::Light>();
    light.m_Color = kSunColor;
    light.m_Intensity = kSunIntensity;
    Platform::RenderSettings::SetAmbientLight(kAmbient);
    Platform::RenderSettings::SetFog(true);
    Platform::RenderSettings::SetFogColor(kFogColor);
    Platform::RenderSettings::SetFogTakesSkyColor(true);
    Platform::RenderSettings::SetFogStart(kFogStart);
    Platform::RenderSettings::SetFogEnd(kFogEnd);
}

}  // namespace

// Every level plays on the same three maps; the map manager shows the one the save names.
void BuildLevelScene(Platform::Scene& scene) {
    Platform::GameObject& root = Platform::GameObject::Create(scene.GetName() + " Root");
    root.SetTag("Level");
    BuildLight();
    BuildPlayer();
    // Coins waiting in the stock stand close together; they have nothing to say to each other.
    Platform::Physics::IgnoreLayerCollision(kCoinLayer, kCoinLayer);
    Platform::GameObject& maps = Platform::GameObject::Create("Maps");
    auto& manager = maps.AddComponent<Korvel::Track::MapManager>();
    // The track itself is the motion of a map change; it is heard and felt as a soft sweep.
    Platform::FeedbackPlayer& change = FeedbackBuilder::MakePlayer(maps, "MapChangeFeedback");
    FeedbackBuilder::AddSound(change, {WhooshSound(), kMapChangeVolume, kMapChangePitch});
    FeedbackBuilder::AddHaptic(change, Platform::HapticTypes::SoftImpact);
    manager.m_MapChangeFeedbacks = change;
    for (int index = 0; index < MapBuilder::kMapCount; ++index) {
        manager.m_MapList.emplace_back(MapBuilder::BuildMap(index));
    }
}

}  // namespace Content

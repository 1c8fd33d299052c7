#include "scenes/track/MapBuilder.h"

#include <cmath>
#include <algorithm>
#include <numbers>
#include <string>
#include <vector>

#include "platform/loop/Engine.h"
#include "platform/object/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshShapes.h"
#include "platform/render/PathMeshes.h"
#include "platform/scene/PrefabRegistry.h"
#include "platform/spline/SplinePath.h"
#include "prefabs/CoinPrefabs.h"
#include "scenes/track/Look.h"
#include "track/HoleController.h"
#include "track/MapController.h"
#include "track/PlatformController.h"
#include "track/SplineEndTrigger.h"
#include "track/SplineStartTrigger.h"
#include "ui/StockCount.h"
#include "ui/UiBuilder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/WorldAnchor.h"

namespace Content::MapBuilder {

namespace {

// The spiral: three turns inwards over the platform, then down through the hole in the middle
// and back under the platform to the rim, so a lap ends where it began.
constexpr float kOuterRadius = 5.0f;
// Half a lane's width (0.4) more than the hole's radius, so at its innermost point the lane's
// inner edge just meets the hole at 1.0.
constexpr float kInnerRadius = 1.4f;
// The half turn makes the spiral end on the opposite side from its start: it begins at x 5 and
// stops at x -1.4, from where the path crosses the middle.
constexpr float kTurns = 2.5f;
constexpr int kPointsPerTurn = 16;
constexpr float kTrackHeight = 0.2f;
constexpr float kUnderHeight = -1.4f;
constexpr float kTrackWidth = 0.8f;
constexpr float kPlatformHeight = 0.4f;
constexpr float kHoleRadius = 1.0f;
constexpr float kLaneDepth = 0.05f;      // under the path's points, where the coins roll
constexpr float kRailRadius = 0.055f;    // the raised edges either side of a lane
constexpr float kRimRadius = 0.14f;      // the round edge of the platform and of the hole
constexpr float kDeckWidth = kTrackWidth + 0.7f;  // the stock lane's base, off the platform
constexpr float kDeckDepth = 0.16f;

// The stock: a short lane from a dispenser at the front right, on a deck of its own, ending just
// before the spiral's entry. Its start stays on screen on every phone, and the coins queued past
// its length wait inside the dispenser.
const glm::vec3 kStockPoints[] = {{4.7f, kTrackHeight, -4.6f}, {5.6f, kTrackHeight, -3.4f}, {5.9f, kTrackHeight, -2.0f},
                                  {5.3f, kTrackHeight, -0.8f}};
const glm::vec3 kDispenserSize{1.3f, 1.0f, 1.1f};

constexpr float kMinDistance = 1.0f;
constexpr float kIncomeBoostMultiplier = 2.0f;
constexpr float kGateFirst = 2.5f;  // gates stand from here along the spiral ...
constexpr float kGateMargin = 2.0f; // ... to this far before the dive into the hole

// The camera looks down at the platform from the front; a swipe turns its holder.
const glm::vec3 kCameraPosition{0.0f, 14.5f, -12.5f};
constexpr float kCameraPitch = 45.0f;
constexpr float kCameraFieldOfView = 58.0f;
constexpr float kCameraMinAcross = 36.0f;  // the platform's width, on the narrowest phones too

// Index 0 gives "Map1", or "Map1Track" with a part. Material names are built here too, so the
// assets must be numbered from 1 as well.
std::string MapName(int index, const char* part) { return "Map" + std::to_string(index + 1) + part; }

// Angle and radius both change evenly with each step, so neighbouring turns keep the same spacing:
// 3.6 units of radius over 2.5 turns is 1.44 per turn, which leaves 0.64 between lanes 0.8 wide.
// Halfway, at i = 20, the radius is 3.2 and the point is (0, 0.2, 3.2).
std::vector<glm::vec3> SpiralPoints() {
    std::vector<glm::vec3> points;
    const int count = static_cast<int>(kTurns * kPointsPerTurn);
    // Both ends are included: 40 steps give 41 points, the last at kInnerRadius.
    for (int i = 0; i <= count; ++i) {
        const float turn = static_cast<float>(i) / static_cast<float>(count);
        const float angle = turn * kTurns * 2.0f * std::numbers::pi_v<float>;
        const float radius = kOuterRadius + (kInnerRadius - kOuterRadius) * turn;
        points.push_back({radius * std::cos(angle), kTrackHeight, radius * std::sin(angle)});
    }
    return points;
}

// From the spiral's last point the path dives across the middle, runs outwards below the platform
// and climbs again outside the rim. The spiral's first point is not repeated here, because the
// closed path joins up with it by itself.
const glm::vec3 kReturnPoints[] = {{0.5f, -0.6f, 0.0f}, {1.5f, kUnderHeight, 0.2f}, {3.5f, kUnderHeight, -0.3f},
                                   {5.6f, kUnderHeight, -1.4f}, {6.0f, -0.6f, -1.2f}};

// The points reach the path only as child objects, created in the order of travel. The path object
// is not moved from where it is created under the root, so the points can be written in the map's
// own coordinates.
Platform::SplinePath& MakePath(const std::string& name, Platform::Transform& parent, const std::vector<glm::vec3>& points,
                               bool closed) {
    Platform::GameObject& object = Platform::GameObject::Create(name, &parent);
    auto& path = object.AddComponent<Platform::SplinePath>();
    path.m_Closed = closed;
    for (std::size_t i = 0; i < points.size(); ++i) {
        Platform::GameObject::Create("Point" + std::to_string(i), &object.GetTransform()).GetTransform().SetLocalPosition(points[i]);
    }
    return path;
}

// Samples every 0.25 units and then `to` itself, so the last gap may be shorter: 0 to 0.6 gives 0,
// 0.25, 0.5 and 0.6.
std::vector<glm::vec3> SamplePath(const Platform::SplinePath& path, float from, float to) {
    std::vector<glm::vec3> samples;
    constexpr float kStep = 0.25f;
    // Strictly below `to`, or the end could be sampled twice and leave Offset with a zero
    // direction there.
    for (float d = from; d < to; d += kStep) {
        samples.push_back(path.EvaluatePosition(d));
    }
    samples.push_back(path.EvaluatePosition(to));
    return samples;
}

// The line `samples` moved sideways by `side` (right of the way it runs) and up by `lift`.
std::vector<glm::vec3> Offset(const std::vector<glm::vec3>& samples, float side, float lift) {
    std::vector<glm::vec3> moved;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // The direction runs from the previous sample to the next, which evens out bends. At
        // either end the index is clamped and the sample itself stands in for the absent
        // neighbour, so at least two distinct samples are needed.
        const glm::vec3 along = samples[std::min(i + 1, samples.size() - 1)] - samples[i == 0 ? 0 : i - 1];
        // Crossing with the up axis keeps the sideways move level on any slope: a line running
        // along +z gets +x as its right. A vertical stretch has no such side, and normalizing its
        // zero vector would give no usable number.
        const glm::vec3 across = glm::normalize(glm::cross(glm::vec3(0.0f, 1.0f, 0.0f), along));
        moved.push_back(samples[i] + across * side + glm::vec3(0.0f, lift, 0.0f));
    }
    return moved;
}

// Returns 65 points, the last back on the first, so that a tube drawn along them closes into a
// ring.
std::vector<glm::vec3> Circle(float radius, float height) {
    std::vector<glm::vec3> points;
    constexpr int kPoints = 64;
    for (int i = 0; i <= kPoints; ++i) {
        const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kPoints;
        points.push_back({radius * std::cos(angle), height, radius * std::sin(angle)});
    }
    return points;
}

// The visible lane of a path, from `from` to `to` along it, with a rail along either edge, so
// the groove reads as a track the coins ride in.
void PaveLane(const std::string& name, Platform::Transform& parent, const Platform::SplinePath& path, float from, float to,
              const std::string& material) {
    const std::vector<glm::vec3> samples = SamplePath(path, from, to);
    const std::vector<glm::vec3> lane = Offset(samples, 0.0f, -kLaneDepth);
    Look::MakeSolid(name, parent, Platform::PathMeshes::Ribbon(lane, kTrackWidth), material, glm::vec3(0.0f));
    for (const float side : {-1.0f, 1.0f}) {
        // The rail's centre lies 0.4 to the side and 0.005 above the path. With a radius of 0.055
        // its underside rests on the lane, 0.05 below the path, and its top stands 0.06 above the
        // path.
        const std::vector<glm::vec3> rail = Offset(samples, side * kTrackWidth / 2.0f, kRailRadius - kLaneDepth);
        Look::MakeSolid(name + (side < 0.0f ? "RailLeft" : "RailRight"), parent, Platform::PathMeshes::Tube(rail, kRailRadius, 8),
                        "Rail", glm::vec3(0.0f));
    }
}

// The stock lane runs off the platform: a deck under it carries it in.
void LayStockDeck(Platform::Transform& parent, const Platform::SplinePath& stock) {
    // The extra 0.02 keeps the deck under the lane; two ribbons at one height would flicker where
    // they overlap.
    const std::vector<glm::vec3> deck = Offset(SamplePath(stock, 0.0f, stock.GetLength()), 0.0f, -kLaneDepth - 0.02f);
    Look::MakeSolid("StockDeck", parent, Platform::PathMeshes::Ribbon(deck, kDeckWidth), "StockDeck", glm::vec3(0.0f));
    const Platform::SplinePath::Pose start = stock.EvaluatePose(0.0f);
    // Raised by half its height less the deck's depth, 0.5 - 0.16 = 0.34, so the box reaches from
    // 0.16 below the path's start to 0.84 above it and hides where the lane begins.
    Platform::GameObject& dispenser = Look::MakeSolid("StockDispenser", parent, Platform::MeshShapes::Box(kDispenserSize), "Dispenser",
                                                      start.position + glm::vec3(0.0f, kDispenserSize.y / 2.0f - kDeckDepth, 0.0f));
    dispenser.GetTransform().SetRotation(start.rotation);
    for (const float side : {-1.0f, 1.0f}) {
        // Each tube has a radius of 0.08 and its centre 0.08 below the deck, so it is level with
        // the deck at the top and 0.16 deep, which makes the flat ribbon look like a slab.
        Look::MakeSolid(side < 0.0f ? "StockDeckEdgeLeft" : "StockDeckEdgeRight", parent,
                        Platform::PathMeshes::Tube(Offset(deck, side * kDeckWidth / 2.0f, -kDeckDepth / 2.0f), kDeckDepth / 2.0f, 8),
                        "StockDeck", glm::vec3(0.0f));
    }
}

// All stages of a map are built up front and left inactive under one placeholder. The track gets a
// spinner group and a sky for each stage, not the bodies themselves, which hang from the
// placeholder in stage order.
void BuildStages(int index, Platform::Transform& root, Korvel::Track::PlatformController& track) {
    Platform::GameObject& bodies = Platform::GameObject::Create("PlatformPlaceholder", &root);
    track.m_PlatformPlaceholder = bodies;
    for (int stage = 0; stage < kStages; ++stage) {
        // Stage 0 has a radius of 5.7, stage 1 of 6.05: even the smallest reaches past the outer
        // lane, whose edge is at 5.4.
        const float radius = kOuterRadius + 0.7f + 0.35f * static_cast<float>(stage);
        // The body is lowered by half its height. The rim and the bars are its children, so they
        // add that half back to sit at the map's zero height.
        Platform::GameObject& body =
            Look::MakeSolid("Stage" + std::to_string(stage), bodies.GetTransform(),
                            Platform::MeshShapes::Cylinder(radius, kPlatformHeight, 48),
                            MapName(index, ("Platform" + std::to_string(stage)).c_str()), {0.0f, -kPlatformHeight / 2.0f, 0.0f});
        body.SetActive(false);
        Look::MakeSolid("Rim", body.GetTransform(), Platform::PathMeshes::Tube(Circle(radius, 0.0f), kRimRadius, 10), "PlatformRim",
                        {0.0f, kPlatformHeight / 2.0f, 0.0f});
        // The spinning parts of the stage: bars turning in the hole, faster-looking on later stages.
        Platform::GameObject& spinners = Platform::GameObject::Create("Spinners", &body.GetTransform());
        // Built on first use and then shared by every bar of all stages and maps. At 1.8 long it
        // turns inside a hole 2 across.
        static const auto barMesh = Platform::MeshShapes::Box({kHoleRadius * 1.8f, 0.12f, 0.18f});
        // Bars reach across the centre, so spreading them over half a turn is enough: stage 0 has
        // two at 0 and 90 degrees, stage 1 three at 0, 60 and 120.
        for (int bar = 0; bar < stage + 2; ++bar) {
            Platform::GameObject& part =
                Look::MakeSolid("Bar" + std::to_string(bar), spinners.GetTransform(), barMesh, "Gate",
                                {0.0f, kPlatformHeight / 2.0f + 0.05f, 0.0f});
            // Each part turns about its own z axis: stood up so that z points up.
            part.GetTransform().SetLocalEulerAngles({-90.0f, 0.0f, 180.0f * static_cast<float>(bar) / static_cast<float>(stage + 2)});
        }
        // Both lists grow by one entry per stage, so the same index means the same stage in each.
        track.m_Platforms.emplace_back(spinners);
        track.m_Skyboxes.emplace_back(Look::MaterialNamed(MapName(index, ("Sky" + std::to_string(stage)).c_str())));
    }
    Platform::GameObject& hole = Look::MakeSolid("Hole", root, Platform::MeshShapes::Cylinder(kHoleRadius, 0.02f, 32), "Hole",
                                                 {0.0f, 0.01f, 0.0f});
    hole.AddComponent<Korvel::Track::HoleController>();
    Look::MakeSolid("HoleRim", hole.GetTransform(), Platform::PathMeshes::Tube(Circle(kHoleRadius, 0.0f), kRimRadius * 0.7f, 10),
                    "PlatformRim", glm::vec3(0.0f));
}

// Reads the spiral back from the track, so m_SpiralSpline must be set before this runs.
void BuildGateSlots(Platform::Transform& root, Korvel::Track::PlatformController& track, float spiralTop) {
    Platform::GameObject& slots = Platform::GameObject::Create("IncomeGates", &root);
    track.m_IncomeGatesPlaceholder = slots;
    Platform::PrefabRegistry& prefabs = Platform::Engine::Current().GetPrefabs();
    // Slots step through the positions by 5, wrapping round at kGateSlots, so early slots land far
    // apart. Each gets a place of its own only while kGateSlots is not a multiple of 5. The
    // fraction stays below 1, so no gate passes the end margin.
    const float span = spiralTop - kGateMargin - kGateFirst;
    for (int slot = 0; slot < kGateSlots; ++slot) {
        Platform::GameObject* gate = prefabs.Instantiate(kIncomeGatePrefab, &slots.GetTransform());
        // A slot without a template is skipped, but the others keep their own numbers and places.
        if (gate == nullptr) {
            continue;
        }
        gate->SetName("Gate" + std::to_string(slot + 1));
        // Slots in the order they open, spread over the whole spiral so every count looks even.
        const float at = kGateFirst + span * static_cast<float>((slot * 5) % kGateSlots) / static_cast<float>(kGateSlots);
        const Platform::SplinePath::Pose pose = track.m_SpiralSpline->EvaluatePose(at);
        // The path runs kTrackHeight above the platform; taking that off stands the gate on the
        // platform's surface.
        gate->GetTransform().SetPosition(pose.position - glm::vec3(0.0f, kTrackHeight, 0.0f));
        gate->GetTransform().SetRotation(pose.rotation);
        gate->SetActive(false);
    }
}

// A thin upright sheet as wide as the lane, turned to face along the path, so a coin passes
// through it. The collider and T share one object.
template <class T>
void MakeEdgeTrigger(const std::string& name, Platform::Transform& parent, const Platform::SplinePath::Pose& pose) {
    Platform::GameObject& object = Platform::GameObject::Create(name, &parent);
    object.GetTransform().SetPosition(pose.position);
    object.GetTransform().SetRotation(pose.rotation);
    auto& volume = object.AddComponent<Platform::BoxCollider>();
    volume.m_Size = {kTrackWidth, 1.0f, 0.1f};
    volume.m_IsTrigger = true;
    object.AddComponent<T>();
}

// The camera hangs from a holder at the map's centre, so turning the holder swings it round the
// platform. Pitched 45 degrees from 14.5 up and 12.5 back, it aims at the ground 2 units beyond
// the centre.
void BuildCamera(Platform::Transform& root, Korvel::Track::PlatformController& track) {
    Platform::GameObject& holder = Platform::GameObject::Create("CameraContainer", &root);
    track.m_CameraContainer = holder;
    Platform::GameObject& camera = Platform::GameObject::Create("Camera", &holder.GetTransform());
    camera.SetTag("MainCamera");
    camera.GetTransform().SetLocalPosition(kCameraPosition);
    camera.GetTransform().SetLocalEulerAngles({kCameraPitch, 0.0f, 0.0f});
    auto& lens = camera.AddComponent<Platform::Camera>();
    lens.m_FieldOfView = kCameraFieldOfView;
    lens.m_MinHorizontalFieldOfView = kCameraMinAcross;
}

// "+N" over the end of the stock lane while coins wait there or in the dispenser; kept whole on
// the screen, where a narrow phone shows little of the lane.
void BuildStockCount(Platform::Transform& root, Korvel::Track::PlatformController& track, const Platform::SplinePath& stock) {
    constexpr int kStockCountOrder = 3;  // over the gates' amounts, under every screen
    const glm::vec2 kPillSize{130.0f, 64.0f};
    const glm::vec4 kPill{0.10f, 0.23f, 0.20f, 0.85f};
    const glm::vec3 kOverLane{0.0f, 1.2f, 0.0f};
    Platform::GameObject& counter = Platform::GameObject::Create("StockCount", &root);
    counter.GetTransform().SetLocalPosition(stock.EvaluatePose(stock.GetLength()).position);
    Platform::GameObject& badge = Platform::GameObject::Create("StockCountBadge", &counter.GetTransform());
    Platform::Canvas& canvas = UiBuilder::MakeCanvas("StockCountCanvas", kStockCountOrder, &badge.GetTransform());
    Platform::Image& pill = UiBuilder::MakePanel("StockCountPill", canvas.GetTransform(),
                                                 {{0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, kPillSize}, kPill, kPillSize.y / 2.0f);
    pill.m_RaycastTarget = false;
    Platform::Text& label =
        UiBuilder::MakeText("StockCountText", pill.GetTransform(), UiBuilder::Stretch(), "", 40.0f, {1.0f, 1.0f, 1.0f, 1.0f});
    label.m_RaycastTarget = false;
    auto& anchor = badge.AddComponent<Platform::WorldAnchor>();
    anchor.m_Element = pill.GetGameObject().GetComponent<Platform::RectTransform>();
    anchor.m_Offset = kOverLane;
    anchor.m_KeepApart = true;
    auto& count = counter.AddComponent<Korvel::UI::StockCount>();
    count.m_Track = track;
    count.m_Badge = badge;
    count.m_Label = label;
    badge.SetActive(false);
}

}  // namespace

Korvel::Track::MapController& BuildMap(int index) {
    Platform::GameObject& map = Platform::GameObject::Create(MapName(index, ""));
    Platform::Transform& root = map.GetTransform();
    auto& controller = map.AddComponent<Korvel::Track::MapController>();
    Platform::GameObject& trackObject = Platform::GameObject::Create("Track", &root);
    auto& track = trackObject.AddComponent<Korvel::Track::PlatformController>();
    controller.m_PlatformController = track;

    std::vector<glm::vec3> spiralPoints = SpiralPoints();
    const std::size_t topPoints = spiralPoints.size();
    spiralPoints.insert(spiralPoints.end(), std::begin(kReturnPoints), std::end(kReturnPoints));
    Platform::SplinePath& spiral = MakePath("SpiralSpline", root, spiralPoints, true);
    Platform::SplinePath& stock = MakePath("StockSpline", root, {std::begin(kStockPoints), std::end(kStockPoints)}, false);
    track.m_SpiralSpline = spiral;
    track.m_StockSpline = stock;
    const float spiralTop = spiral.Project(spiralPoints[topPoints - 1]);

    track.m_CoinCurrentSpeed = kCoinDefaultSpeed;
    track.m_AddCoinAbolutePos = 0.0f;
    track.m_TourTime = spiral.GetLength() / kCoinDefaultSpeed;
    track.m_MinDistance = kMinDistance;
    track.m_StockSplineLastPos = stock.GetLength();
    track.m_StockPos = stock.GetLength() - 0.4f;
    track.m_IncomeBoostMultiplier = kIncomeBoostMultiplier;
    track.m_RefCoin = kCoinPrefab;
    track.m_RefSpecialCoin = kSpecialCoinPrefab;
    track.m_RefIncomeGate = kIncomeGatePrefab;

    BuildStages(index, root, track);
    PaveLane("SpiralLane", root, spiral, 0.0f, spiralTop, MapName(index, "Track"));
    PaveLane("StockLane", root, stock, 0.0f, stock.GetLength(), "StockTrack");
    LayStockDeck(root, stock);
    BuildStockCount(root, track, stock);
    BuildGateSlots(root, track, spiralTop);
    MakeEdgeTrigger<Korvel::Track::SplineStartTrigger>("SplineStart", root, spiral.EvaluatePose(0.3f));
    MakeEdgeTrigger<Korvel::Track::SplineEndTrigger>("SplineEnd", root, spiral.EvaluatePose(spiralTop + 0.3f));

    Platform::GameObject& merge = Platform::GameObject::Create("MergeTarget", &root);
    merge.GetTransform().SetLocalPosition({0.0f, 2.0f, 0.0f});
    track.m_MergeTarget = merge;
    track.m_MergeSpawnPoint = Platform::GameObject::Create("MergeSpawnPoint", &merge.GetTransform());
    track.m_CoinPlaceHolder = Platform::GameObject::Create("Coins", &root);
    BuildCamera(root, track);

    map.SetActive(false);
    return controller;
}

}  // namespace Content::MapBuilder

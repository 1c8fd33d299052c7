/*
 * Checks the camera by sending world points through its view and projection matrices and looking
 * at where they land in clip space. Small helpers build a tagged camera and do this arithmetic,
 * and the expected results follow from angles that can be worked out by hand. Other tests cover
 * what the camera remembers between calls, namely the matrix behind viewport points and the choice
 * of main camera. Those ask once, change something, and ask again, so that a stale answer would
 * show.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/loop/Screen.h"
#include "platform/object/GameObject.h"
#include "platform/render/Camera.h"
#include "support/EngineFixture.h"

namespace {

using Platform::Camera;

class CameraTest : public TestSupport::EngineTest {
protected:
    // The default tag makes the camera a candidate for Camera::Main(); tests of that choice pass
    // another tag to keep one out.
    static Camera& MakeCamera(const glm::vec3& position, const glm::vec3& euler, const std::string& tag = "MainCamera") {
        Platform::GameObject& object = Platform::GameObject::Create("Camera");
        object.SetTag(tag);
        object.GetTransform().SetPosition(position);
        object.GetTransform().SetEulerAngles(euler);
        return object.AddComponent<Camera>();
    }

    // Returns the point before the division by w, so that callers can still tell what lies behind
    // the camera.
    static glm::vec4 ToClip(const Camera& camera, const glm::vec3& world) {
        return camera.GetProjectionMatrix() * camera.GetWorldToCameraMatrix() * glm::vec4(world, 1.0f);
    }

    // In perspective w is the distance ahead, so a point 10 behind gives w = -10 and fails. In
    // orthographic w stays 1, and the z test rejects what lies behind.
    static bool InsideClip(const glm::vec4& clip) {
        return clip.w > 0.0f && glm::abs(clip.x) <= clip.w && glm::abs(clip.y) <= clip.w && glm::abs(clip.z) <= clip.w;
    }
};

TEST_F(CameraTest, WhatLiesInFrontIsInViewAndWhatLiesBehindIsNot) {
    struct Case {
        const char* name;
        glm::vec3 position;
        glm::vec3 euler;
        bool orthographic;
        glm::vec3 point;
        bool inView;
    };
    // The game's view: above and behind the platform, tilted down onto it.
    const glm::vec3 above{0.0f, 12.0f, -14.0f};
    // A positive x angle looks down. The origin lies 12 below and 14 ahead, about 40.6 degrees
    // down, so it falls almost on the view's axis; the far edge at z = 6 is about 31 degrees down,
    // some 9 off it.
    const glm::vec3 tilted{40.0f, 0.0f, 0.0f};
    const std::vector<Case> cases{
        {"ahead", {0, 0, 0}, {0, 0, 0}, false, {0, 0, 10}, true},
        {"behind", {0, 0, 0}, {0, 0, 0}, false, {0, 0, -10}, false},
        {"nearer than the near plane", {0, 0, 0}, {0, 0, 0}, false, {0, 0, 0.1f}, false},
        {"beyond the far plane", {0, 0, 0}, {0, 0, 0}, false, {0, 0, 2000}, false},
        {"wide of the field of view", {0, 0, 0}, {0, 0, 0}, false, {20, 0, 10}, false},
        {"the platform's centre", above, tilted, false, {0, 0, 0}, true},
        {"the platform's far edge", above, tilted, false, {0, 0, 6}, true},
        {"the sky straight above", above, tilted, false, {0, 40, -14}, false},
        {"turned round to face it", {0, 0, 0}, {0, 180, 0}, false, {0, 0, -10}, true},
        {"orthographic, ahead", {0, 0, 0}, {0, 0, 0}, true, {0, 4, 500}, true},
        {"orthographic, behind", {0, 0, 0}, {0, 0, 0}, true, {0, 0, -1}, false},
        {"orthographic, above its size", {0, 0, 0}, {0, 0, 0}, true, {0, 6, 10}, false},
    };
    for (const Case& c : cases) {
        Camera& camera = MakeCamera(c.position, c.euler);
        camera.m_Orthographic = c.orthographic;
        // A square view gives the same limits across and up, whatever size the screen has. The
        // point at x = 20, z = 10 is then 63 degrees off, far past half the field of view.
        camera.SetAspect(1.0f);
        EXPECT_EQ(InsideClip(ToClip(camera, c.point)), c.inView) << c.name;
    }
}

// A mirrored view would show the track turning the wrong way round.
TEST_F(CameraTest, TheCamerasRightUpAndForwardAreTheScreensRightUpAndDepth) {
    Camera& camera = MakeCamera({1, 2, 3}, {30, 50, 0});
    camera.SetAspect(1.0f);
    const Platform::Transform& transform = camera.GetTransform();
    const glm::quat rotation = transform.GetRotation();
    // The camera looks along its own +z, while its matrix yields GL's space, where the same point
    // lies at z = -10.
    const glm::vec3 ahead = transform.GetPosition() + rotation * glm::vec3(0, 0, 10);
    const glm::vec4 centre = ToClip(camera, ahead);
    EXPECT_NEAR(centre.x / centre.w, 0.0f, 1e-5f);
    EXPECT_NEAR(centre.y / centre.w, 0.0f, 1e-5f);
    const glm::vec4 right = ToClip(camera, ahead + rotation * glm::vec3(1, 0, 0));
    const glm::vec4 up = ToClip(camera, ahead + rotation * glm::vec3(0, 1, 0));
    // With a field of view of 60 degrees, one unit aside at depth 10 lands at 1 / (10 * tan 30),
    // about 0.17. A mirrored axis would give the same size with a minus sign.
    EXPECT_GT(right.x / right.w, 0.1f);
    EXPECT_NEAR(right.y / right.w, 0.0f, 1e-5f);
    EXPECT_GT(up.y / up.w, 0.1f);
    EXPECT_NEAR(up.x / up.w, 0.0f, 1e-5f);
    const glm::vec3 inCamera = camera.GetWorldToCameraMatrix() * glm::vec4(ahead, 1.0f);
    EXPECT_NEAR(glm::distance(inCamera, glm::vec3(0, 0, -10)), 0.0f, 1e-4f) << "GL's camera space looks down -z";
}

TEST_F(CameraTest, TheClipPlanesAreTheEdgesOfDepth) {
    for (const bool orthographic : {false, true}) {
        Camera& camera = MakeCamera({0, 0, 0}, {0, 0, 0});
        camera.m_Orthographic = orthographic;
        camera.m_NearClip = 0.5f;
        camera.m_FarClip = 50.0f;
        const glm::vec4 nearPoint = ToClip(camera, {0, 0, 0.5f});
        const glm::vec4 farPoint = ToClip(camera, {0, 0, 50.0f});
        // No aspect is set, because only depth is compared and the aspect scales x alone. Dividing
        // by w lets one check serve both projections.
        EXPECT_NEAR(nearPoint.z / nearPoint.w, -1.0f, 1e-4f) << orthographic;
        EXPECT_NEAR(farPoint.z / farPoint.w, 1.0f, 1e-4f) << orthographic;
    }
}

// The same point sits nearer the edge on a narrow screen than on a wide one.
TEST_F(CameraTest, TheAspectWidensTheViewAndFollowsTheScreenUnlessSet) {
    Camera& camera = MakeCamera({0, 0, 0}, {0, 0, 0});
    const glm::vec3 offToTheSide{7.0f, 0.0f, 10.0f};  // 35 degrees off, past half of 60
    // Half the width at depth 1 is the aspect times tan 30: about 0.29 here and 1.15 at an aspect
    // of 2, while the point needs 0.7.
    camera.SetAspect(0.5f);
    EXPECT_FALSE(InsideClip(ToClip(camera, offToTheSide)));
    camera.SetAspect(2.0f);
    EXPECT_TRUE(InsideClip(ToClip(camera, offToTheSide)));
    // Zero takes back the set aspect, so the camera follows the screen again.
    camera.SetAspect(0.0f);
    Platform::Screen::SetSize(1920, 1080);
    EXPECT_FLOAT_EQ(camera.GetAspect(), 1920.0f / 1080.0f);
    EXPECT_TRUE(InsideClip(ToClip(camera, offToTheSide)));
}

// A narrow screen widens the vertical view until the minimum across fits; a wide one keeps the
// field of view as set.
TEST_F(CameraTest, AMinimumAcrossWidensTheViewOnNarrowScreensOnly) {
    Camera& camera = MakeCamera({0, 0, 0}, {0, 0, 0});
    camera.m_FieldOfView = 60.0f;
    const glm::vec3 offToTheSide{7.0f, 0.0f, 10.0f};  // 35 degrees off
    const glm::vec3 overhead{0.0f, 7.0f, 10.0f};
    camera.SetAspect(0.5f);
    // Half of 72 degrees has a tangent of about 0.727, just over the 0.7 the point needs. At an
    // aspect of 0.5 this opens the vertical view to about 111 degrees.
    camera.m_MinHorizontalFieldOfView = 72.0f;
    EXPECT_TRUE(InsideClip(ToClip(camera, offToTheSide)));
    // A vertical view of 60 degrees already spans about 98 across here, more than the minimum, so
    // nothing is widened. The overhead point needs 0.7 and the view offers 0.577.
    camera.SetAspect(2.0f);
    EXPECT_FALSE(InsideClip(ToClip(camera, overhead))) << "the vertical view stays 60 degrees";
    // None of these is a usable angle, so the view stays as narrow as without a minimum, and the
    // point at the side remains outside.
    for (const float odd : {0.0f, -10.0f, 200.0f, std::numeric_limits<float>::quiet_NaN()}) {
        camera.m_MinHorizontalFieldOfView = odd;
        camera.SetAspect(0.5f);
        EXPECT_FALSE(InsideClip(ToClip(camera, offToTheSide))) << odd << " asks for nothing";
    }
}

// Where a point appears is worked out from a kept matrix; every change to the camera, its
// object or what lies above it must reach it, or a label would hang where the view was before.
TEST_F(CameraTest, ViewportPointsFollowEveryChangeToTheView) {
    Platform::GameObject& holder = Platform::GameObject::Create("Holder");
    Camera& camera = MakeCamera({0, 0, 0}, {0, 0, 0});
    camera.GetTransform().SetParent(&holder.GetTransform(), false);
    camera.GetTransform().SetLocalPosition({0, 3, -8});
    const glm::vec3 point{1.5f, 0.5f, 4.0f};
    // The changes pile up on one camera, so their order matters: the aspect is set before it is
    // handed back to the screen, and the orthographic size counts only once that projection is on.
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"nothing", [] {}},
        {"the holder turns", [&] { holder.GetTransform().SetEulerAngles({0, 25, 0}); }},
        {"the holder moves", [&] { holder.GetTransform().SetPosition({2, 0, 1}); }},
        {"the camera tilts", [&] { camera.GetTransform().SetLocalEulerAngles({20, 0, 0}); }},
        {"the camera moves", [&] { camera.GetTransform().SetLocalPosition({0, 4, -9}); }},
        {"the field of view", [&] { camera.m_FieldOfView = 45.0f; }},
        {"the minimum across", [&] { camera.m_MinHorizontalFieldOfView = 80.0f; }},
        {"the near plane", [&] { camera.m_NearClip = 1.0f; }},
        {"the far plane", [&] { camera.m_FarClip = 50.0f; }},
        {"the set aspect", [&] { camera.SetAspect(0.5f); }},
        {"the screen, once the aspect follows it", [&] {
             camera.SetAspect(0.0f);
             Platform::Screen::SetSize(1920, 1080);
         }},
        {"orthographic", [&] { camera.m_Orthographic = true; }},
        {"the orthographic size", [&] { camera.m_OrthographicSize = 2.5f; }},
        {"the holder under another object", [&] {
             // Puts a new object two levels above the camera, so the change must be noticed
             // through the whole chain of parents.
             Platform::GameObject& base = Platform::GameObject::Create("Base");
             base.GetTransform().SetPosition({0, -2, 0});
             holder.GetTransform().SetParent(&base.GetTransform(), false);
         }},
    };
    // Each change follows an ask by the previous pass, so there is already a kept matrix that it
    // must make stale.
    for (const auto& [name, change] : changes) {
        change();
        const glm::vec4 clip = ToClip(camera, point);
        const std::optional<glm::vec2> seen = camera.WorldToViewportPoint(point);
        ASSERT_TRUE(seen.has_value()) << name;
        // Maps -1 to 1 onto 0 to 1, so the middle of the view is 0.5. The values must match
        // exactly, as both sides should do the same arithmetic on the same matrices.
        EXPECT_EQ(*seen, glm::vec2(clip.x, clip.y) / clip.w * 0.5f + 0.5f) << name;
    }
}

TEST_F(CameraTest, TheMainCameraIsTheFirstEnabledOneTaggedSo) {
    EXPECT_EQ(Camera::Main(), nullptr);
    MakeCamera({0, 0, 0}, {0, 0, 0}, "UICamera");
    Camera& off = MakeCamera({0, 0, 0}, {0, 0, 0});
    off.SetEnabled(false);
    Camera& hidden = MakeCamera({0, 0, 0}, {0, 0, 0});
    hidden.GetGameObject().SetActive(false);
    // None of the three qualifies: one has another tag, one is disabled, and one sits on an
    // inactive object.
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera& main = MakeCamera({0, 0, 0}, {0, 0, 0});
    MakeCamera({0, 0, 0}, {0, 0, 0});
    EXPECT_EQ(Camera::Main(), &main);
    // This camera was made before the current main one, so enabling it takes the place over, even
    // though an answer was already given.
    off.SetEnabled(true);
    EXPECT_EQ(Camera::Main(), &off) << "scene order decides";
}

// The main camera is remembered between asks; a tag given anywhere since must still be heard.
TEST_F(CameraTest, TheMainCameraStopsBeingMainWhenItsTagGoes) {
    Camera& main = MakeCamera({0, 0, 0}, {0, 0, 0});
    Camera& second = MakeCamera({0, 0, 0}, {0, 0, 0});
    ASSERT_EQ(Camera::Main(), &main);
    // With the second camera untagged, no candidate is left to step in, so the main camera's own
    // loss of its tag must yield null.
    second.GetGameObject().SetTag("Untagged");
    EXPECT_EQ(Camera::Main(), &main) << "another camera's tag changes nothing";
    main.GetGameObject().SetTag("Untagged");
    EXPECT_EQ(Camera::Main(), nullptr);
    main.GetGameObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), &main);
}

}  // namespace

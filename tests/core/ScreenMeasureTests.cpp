/*
 * Checks the screen scale factors and the size of the visible world. Scales depend on the screen
 * size alone, while world measures need a camera tagged as the main one.
 */
#include <gtest/gtest.h>

#include "core/Utilities.h"
#include "platform/loop/Screen.h"
#include "platform/object/GameObject.h"
#include "platform/render/Camera.h"
#include "support/EngineFixture.h"

namespace {

using Korvel::Core::Utilities;

class ScreenMeasureTest : public TestSupport::EngineTest {
protected:
    Platform::Camera& AddMainCamera() {
        Platform::GameObject& object = Platform::GameObject::Create("Main Camera");
        object.SetTag("MainCamera");
        auto& camera = object.AddComponent<Platform::Camera>();
        camera.m_Orthographic = true;
        camera.m_OrthographicSize = 5.0f;
        return camera;
    }
};

// The reference is 1080 by 1920: a width of 720 gives 720 / 1080, about 0.6667, and a height of
// 960 gives 0.5.
TEST_F(ScreenMeasureTest, ScalesAgainstTheReferenceLayout) {
    Platform::Screen::SetSize(720, 1920);
    EXPECT_NEAR(Utilities::XScale(), 0.6667f, 1e-4f);
    EXPECT_FLOAT_EQ(Utilities::YScale(), 1.0f);
    Platform::Screen::SetSize(1440, 960);
    EXPECT_FLOAT_EQ(Utilities::XScale(), 1440.0f / 1080.0f);
    EXPECT_FLOAT_EQ(Utilities::YScale(), 0.5f);
}

// The orthographic size is half the visible height, so 5 gives 10. Width is height times aspect:
// 5.625 at 1080 by 1920, and 20 once the aspect is set to 2.
TEST_F(ScreenMeasureTest, WorldMeasuresFollowTheMainCamera) {
    Platform::Camera& camera = AddMainCamera();
    EXPECT_FLOAT_EQ(Utilities::WorldHeight(), 10.0f);
    EXPECT_FLOAT_EQ(Utilities::WorldWidth(), 10.0f * 1080.0f / 1920.0f);
    camera.SetAspect(2.0f);
    EXPECT_FLOAT_EQ(Utilities::WorldWidth(), 20.0f);
}

TEST_F(ScreenMeasureTest, WithoutAMainCameraTheyAreZeroAndLogged) {
    EXPECT_EQ(Utilities::WorldWidth(), 0.0f);
    EXPECT_EQ(Utilities::WorldHeight(), 0.0f);
    // One error for each of the two calls above.
    EXPECT_EQ(log.Count(Platform::LogType::Error), 2);
    EXPECT_TRUE(log.Contains("[Utilities] WorldWidth needs a main camera"));
}

}  // namespace

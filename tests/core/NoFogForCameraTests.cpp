/*
 * Checks that a component beside a camera replaces the global fog setting for the length of that
 * camera's render and then puts it back. The setting is read inside the render callback and again
 * afterwards, for each mix of global and camera fog.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/NoFogForCamera.h"
#include "platform/object/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSettings.h"
#include "support/EngineFixture.h"

namespace {

using Platform::RenderSettings;

struct FogCase {
    bool globalFog;
    bool allowFog;
};

class NoFogForCameraTest : public TestSupport::EngineTest, public ::testing::WithParamInterface<FogCase> {
protected:
    Platform::GameObject& object = Platform::GameObject::Create("UICamera");
    Platform::Camera& camera = object.AddComponent<Platform::Camera>();
    // Sits on the same object as the camera and is added after it.
    NoFogForCamera& noFog = object.AddComponent<NoFogForCamera>();
};

TEST_P(NoFogForCameraTest, TheCameraRendersWithItsOwnFogAndTheGlobalSettingReturns) {
    RenderSettings::SetFog(GetParam().globalFog);
    noFog.AllowFog = GetParam().allowFog;
    // Starts as the opposite of the expected value, so the test also fails if the callback never
    // runs.
    bool fogWhileRendering = !GetParam().allowFog;
    camera.Render([&](Platform::Camera&) { fogWhileRendering = RenderSettings::Fog(); });
    EXPECT_EQ(fogWhileRendering, GetParam().allowFog);
    EXPECT_EQ(RenderSettings::Fog(), GetParam().globalFog);
    // FogOn holds the global value found before the render, the one that is put back.
    EXPECT_EQ(noFog.FogOn, GetParam().globalFog);
}

// The cases where both flags agree matter too: a component that simply inverted the setting would
// fail them.
INSTANTIATE_TEST_SUITE_P(Cases, NoFogForCameraTest,
                         ::testing::Values(FogCase{true, false}, FogCase{true, true}, FogCase{false, true},
                                           FogCase{false, false}),
                         [](const testing::TestParamInfo<FogCase>& info) {
                             return std::string(info.param.globalFog ? "GlobalFog" : "NoGlobalFog") +
                                    (info.param.allowFog ? "Allowed" : "NotAllowed");
                         });

}  // namespace

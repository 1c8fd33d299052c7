/*
 * Switches, destroys and adds components and watches which ones the current RenderRegistry lists.
 * The fixture puts one renderer and one light on a child object, so a list holds one entry or none
 * until a test makes more. A component is listed only while it is enabled and its object and the
 * parents above are active; destruction takes effect when Step ends the frame, and shutting the
 * engine down clears both lists.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/render/Light.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/Renderer.h"
#include "support/EngineFixture.h"

namespace {

using Platform::GameObject;
using Platform::Light;
using Platform::RenderRegistry;
using Platform::Renderer;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class RenderRegistryTest : public TestSupport::EngineTest {
protected:
    // Asks the registry anew at each call, so an expectation sees the list as it stands at that
    // moment.
    static const std::vector<Renderer*>& Renderers() { return RenderRegistry::Current().GetRenderers(); }
    static const std::vector<Light*>& Lights() { return RenderRegistry::Current().GetLights(); }

    // A coin under the track: a renderer and a light on one object, so both follow the same steps.
    GameObject& track = GameObject::Create("Track");
    // Members are initialised in the order they are declared: the track must come before the coin,
    // which takes its transform as parent, and the coin before its two components.
    GameObject& coin = GameObject::Create("Coin", &track.GetTransform());
    Renderer& renderer = coin.AddComponent<Renderer>();
    Light& light = coin.AddComponent<Light>();
};

TEST_F(RenderRegistryTest, RenderersAndLightsStandInItOnlyWhileEnabledOnActiveObjects) {
    struct Step {
        const char* name;
        std::function<void()> apply;
        bool listed;
    };
    // The steps build on each other and must stay in this order. In the fifth the renderer is
    // enabled but its parent is still inactive, so enabling alone must not list it; the sixth then
    // brings it back. A size of exactly 1 also shows that it was not listed twice.
    const std::vector<Step> steps{
        {"made on an active object", [] {}, true},
        {"components disabled", [this] { renderer.SetEnabled(false); light.SetEnabled(false); }, false},
        {"enabled again", [this] { renderer.SetEnabled(true); light.SetEnabled(true); }, true},
        {"its parent deactivated", [this] { track.SetActive(false); }, false},
        {"switched off and on while inactive",
         [this] {
             renderer.SetEnabled(false);
             renderer.SetEnabled(true);
         },
         false},
        {"its parent active again", [this] { track.SetActive(true); }, true},
    };
    for (const Step& step : steps) {
        step.apply();
        EXPECT_EQ(Renderers().size(), step.listed ? 1u : 0u) << step.name;
        EXPECT_EQ(Lights().size(), step.listed ? 1u : 0u) << step.name;
    }
}

TEST_F(RenderRegistryTest, ADestroyedObjectLeavesAtTheEndOfTheFrame) {
    Platform::Object::Destroy(&coin);
    EXPECT_THAT(Renderers(), ElementsAre(&renderer)) << "usable until the frame ends";
    Step();
    EXPECT_THAT(Renderers(), IsEmpty());
    EXPECT_THAT(Lights(), IsEmpty());
}

TEST_F(RenderRegistryTest, ADestroyedComponentLeavesAndTheOthersKeepTheirOrder) {
    Renderer& second = GameObject::Create("Second").AddComponent<Renderer>();
    Renderer& third = GameObject::Create("Third").AddComponent<Renderer>();
    // The component is destroyed here, not its object, and it too stays until the frame ends.
    Platform::Object::Destroy(&second);
    Step();
    EXPECT_THAT(Renderers(), ElementsAre(&renderer, &third));
}

TEST_F(RenderRegistryTest, AnObjectBuiltInactiveJoinsWhenActivated) {
    GameObject& stock = GameObject::Create("Stock");
    stock.SetActive(false);
    Renderer& waiting = stock.AddComponent<Renderer>();
    EXPECT_THAT(Renderers(), ElementsAre(&renderer));
    stock.SetActive(true);
    // It joins behind the coin's renderer, which was listed first.
    EXPECT_THAT(Renderers(), ElementsAre(&renderer, &waiting));
}

TEST_F(RenderRegistryTest, ShuttingTheEngineDownEmptiesIt) {
    engine.Shutdown();
    EXPECT_THAT(Renderers(), IsEmpty());
    EXPECT_THAT(Lights(), IsEmpty());
}

}  // namespace

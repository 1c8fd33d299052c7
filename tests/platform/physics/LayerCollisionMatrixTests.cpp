/*
 * Checks that two layers can be told to ignore each other, first on a bare matrix and then through
 * running physics, where trigger spheres sharing one spot count the enters they hear. The pair is
 * ignored before the balls are made and stepped, so the counts cover contacts under that setting.
 */
#include <gtest/gtest.h>

#include "platform/object/GameObject.h"
#include "platform/physics/LayerCollisionMatrix.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"
#include "support/EngineFixture.h"

namespace {

using Platform::LayerCollisionMatrix;

TEST(LayerCollisionMatrixTests, IgnoringIsMutualAndCanBeUndone) {
    LayerCollisionMatrix layers;
    EXPECT_FALSE(layers.Ignores(3, 5));
    layers.Ignore(3, 5);
    EXPECT_TRUE(layers.Ignores(3, 5));
    EXPECT_TRUE(layers.Ignores(5, 3));
    EXPECT_FALSE(layers.Ignores(3, 3));
    layers.Ignore(5, 3, false);
    EXPECT_FALSE(layers.Ignores(3, 5));
    layers.Ignore(-1, 40);  // outside the layers: nothing changes, nothing breaks
    // The pair 3 and 5 was undone above, so layer 3 has all 32 bits set again.
    EXPECT_EQ(layers.MaskOf(3), 0xffffffffu);
}

class LayerContactTest : public TestSupport::EngineTest {
protected:
    struct Counter : Platform::Component {
        int enters = 0;
        void OnTriggerEnter(Platform::Collider&) override { ++enters; }
    };

    Counter& MakeBall(const char* name, int layer) {
        Platform::GameObject& object = Platform::GameObject::Create(name);
        object.SetLayer(layer);
        object.AddComponent<Platform::SphereCollider>().m_IsTrigger = true;
        return object.AddComponent<Counter>();
    }
};

TEST_F(LayerContactTest, CollidersOfIgnoredLayersDoNotMeetOthersStill) {
    constexpr int kCoins = 8;
    Platform::Physics::IgnoreLayerCollision(kCoins, kCoins);
    Counter& first = MakeBall("CoinA", kCoins);
    Counter& second = MakeBall("CoinB", kCoins);
    // None of the balls is placed, so all three overlap: of three pairs, CoinA with CoinB drops
    // out and two remain, both with the gate.
    Counter& gate = MakeBall("Gate", 0);
    Step(3, 0.02f);
    EXPECT_EQ(first.enters, 1) << "the gate only";
    EXPECT_EQ(second.enters, 1) << "the gate only";
    EXPECT_EQ(gate.enters, 2);
}

}  // namespace

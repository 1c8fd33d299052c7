/*
 * Checks that the reward state pop-up hides its container once its delay has passed, counted from
 * the latest Show.
 */
#include <gtest/gtest.h>

#include "ads/RewardedStatePopUp.h"
#include "platform/object/GameObject.h"
#include "support/EngineFixture.h"

namespace {

class RewardedStatePopUpTest : public TestSupport::EngineTest {
protected:
    RewardedStatePopUpTest() {
        popUp.m_Container = &container;
        popUp.m_HideDelay = 1.0f;
        container.SetActive(false);
    }
    bool Shown() const { return container.IsActiveSelf(); }

    // The order of these members matters: container needs object as its parent, and popUp is added
    // to object.
    Platform::GameObject& object = Platform::GameObject::Create("RewardStatePopup");
    Platform::GameObject& container = Platform::GameObject::Create("Container", &object.GetTransform());
    Korvel::Ads::RewardedStatePopUp& popUp = object.AddComponent<Korvel::Ads::RewardedStatePopUp>();
};

TEST_F(RewardedStatePopUpTest, StaysForItsDelayAndShowingAgainStartsTheDelayOver) {
    popUp.Show();
    Step(3, 0.25f);
    EXPECT_TRUE(Shown());

    popUp.Show();
    // 1.5 s after the first Show but 0.75 s after the second, so the container is still visible;
    // one more step reaches the full second and hides it.
    Step(3, 0.25f);
    EXPECT_TRUE(Shown());
    Step(1, 0.25f);
    EXPECT_FALSE(Shown());
}

}  // namespace

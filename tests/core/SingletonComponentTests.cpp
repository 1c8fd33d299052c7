/*
 * Checks the life of a component singleton: adding the component to an object fills the slot, a
 * second one only warns, and destroying the holder's object empties it. Exists reports the slot as
 * it is, while Instance also searches the active objects when the slot is empty and keeps what it
 * finds. The order of these two calls therefore matters in the tests below.
 */
#include <gtest/gtest.h>

#include "core/SingletonComponent.h"
#include "platform/object/GameObject.h"
#include "support/EngineFixture.h"

using Platform::GameObject;

namespace CoreTests {

// Declared in a named namespace because the expected warning spells out the full type name.
class GameManagerLike : public Korvel::Core::SingletonComponent<GameManagerLike> {};

}  // namespace CoreTests

namespace {

using CoreTests::GameManagerLike;

constexpr const char* kDuplicateWarning =
    "[SingletonComponent] Instance already set for type CoreTests::GameManagerLike";

class SingletonComponentTest : public TestSupport::EngineTest {};

TEST_F(SingletonComponentTest, RegistersItselfWhenCreated) {
    auto& manager = GameObject::Create("GameManager").AddComponent<GameManagerLike>();
    EXPECT_TRUE(GameManagerLike::Exists());
    EXPECT_EQ(GameManagerLike::Instance(), &manager);
}

TEST_F(SingletonComponentTest, NoneWhenNoObjectHoldsOne) {
    EXPECT_EQ(GameManagerLike::Instance(), nullptr);
    EXPECT_FALSE(GameManagerLike::Exists());
}

TEST_F(SingletonComponentTest, ASecondOneWarnsAndDoesNotReplaceTheFirst) {
    auto& first = GameObject::Create("GameManager").AddComponent<GameManagerLike>();
    auto& second = GameObject::Create("GameManager (1)").AddComponent<GameManagerLike>();

    EXPECT_EQ(log.CountOf(kDuplicateWarning), 1);
    // The duplicate's warning must also be the newest line, so nothing is logged after it.
    EXPECT_EQ(log.Lines().back().type, Platform::LogType::Warning);
    EXPECT_EQ(GameManagerLike::Instance(), &first);
    // SetInstance returns false while another component holds the slot; for the holder itself it
    // returns true, as the next test shows.
    EXPECT_FALSE(second.SetInstance());
    // The duplicate is left alone: neither destroyed nor disabled.
    Step();
    EXPECT_TRUE(second.IsActiveAndEnabled());
    EXPECT_FALSE(second.GetGameObject().IsDestroyPending());
}

TEST_F(SingletonComponentTest, RegisteringAgainOnTheSameObjectIsNoDuplicate) {
    auto& manager = GameObject::Create("GameManager").AddComponent<GameManagerLike>();
    EXPECT_TRUE(manager.SetInstance());
    EXPECT_EQ(log.CountOf(kDuplicateWarning), 0);
}

TEST_F(SingletonComponentTest, TheSlotEmptiesWithItsObjectAndIsFoundAgainLazily) {
    auto& first = GameObject::Create("GameManager").AddComponent<GameManagerLike>();
    auto& second = GameObject::Create("GameManager (1)").AddComponent<GameManagerLike>();
    // The step after this lets the destruction take effect before the slot is looked at.
    Platform::Object::Destroy(&first.GetGameObject());
    Step();

    EXPECT_FALSE(GameManagerLike::Exists());  // Exists does not search
    // This call searches, finds the surviving duplicate and fills the slot, which is why Exists
    // turns true on the next line.
    EXPECT_EQ(GameManagerLike::Instance(), &second);
    EXPECT_TRUE(GameManagerLike::Exists());
}

TEST_F(SingletonComponentTest, TheSearchSkipsInactiveObjects) {
    auto& first = GameObject::Create("GameManager").AddComponent<GameManagerLike>();
    GameObject& spare = GameObject::Create("Spare");
    // Deactivated before the component is added, so the component never sits on an active object
    // and the search has nothing else to find.
    spare.SetActive(false);
    spare.AddComponent<GameManagerLike>();
    Platform::Object::Destroy(&first.GetGameObject());
    Step();

    EXPECT_EQ(GameManagerLike::Instance(), nullptr);
}

}  // namespace

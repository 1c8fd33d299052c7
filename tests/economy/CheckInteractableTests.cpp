/*
 * Checks how the level manager's CheckInteractable locks and frees a property button. The tests
 * lock the button first, then compare its two flags, its clickable state and its cost text, since
 * the text can lag behind the flags.
 */
#include <gtest/gtest.h>

#include "ui/PropertyButtonFixture.h"
#include "flow/LevelManager.h"

namespace {

// The level manager only as the owner of the gating operation: its object never activates, so
// it neither autosaves nor hears the low-memory warning here.
class CheckInteractableTest : public EconomyTests::PropertyButtonTest {
protected:
    CheckInteractableTest() {
        Platform::GameObject& holder = Platform::GameObject::Create("LevelManager");
        holder.SetActive(false);
        levelManager = &holder.AddComponent<Korvel::Flow::LevelManager>();
        // 1000 covers the $120 price shown later, so a shortage of coins is no reason for the
        // button to be locked here.
        Money() = 1000;
        object.SetActive(true);
        button->UpdateState();
    }

    Korvel::Flow::LevelManager* levelManager = nullptr;
};

TEST_F(CheckInteractableTest, NotAllowedLocksTheButtonAtMax) {
    levelManager->CheckInteractable(*button, false);

    EXPECT_FALSE(button->m_isInteractable);
    EXPECT_TRUE(button->m_isMax);
    EXPECT_FALSE(Interactable());
    EXPECT_EQ(Cost(), "MAX");
}

TEST_F(CheckInteractableTest, AllowedAgainFreesTheButtonButLeavesMaxUntilItsOwnUpdate) {
    levelManager->CheckInteractable(*button, false);

    levelManager->CheckInteractable(*button, true);

    EXPECT_TRUE(button->m_isInteractable);
    EXPECT_FALSE(button->m_isMax);
    EXPECT_TRUE(Interactable());
    EXPECT_EQ(Cost(), "MAX");

    button->UpdateState();
    EXPECT_EQ(Cost(), "$120");
}

TEST_F(CheckInteractableTest, ALockedButtonStaysAtMaxThroughItsFrames) {
    levelManager->CheckInteractable(*button, false);

    // No UpdateState call here: a lock that the button's own frames undid would bring the price
    // back.
    Step(5);

    EXPECT_EQ(Cost(), "MAX");
    EXPECT_FALSE(Interactable());
}

}  // namespace

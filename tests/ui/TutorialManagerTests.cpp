/*
 * Checks that the tutorial manager shows and hides hints by id, reports ids it does not know and
 * can hide every hint at once. The fixture fills the manager's list with hidden objects, and the
 * tests call the manager and then read which objects are active. Two entries share an id on
 * purpose, to show that a lookup stops at the first match.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/log/LogType.h"
#include "ui/TutorialManager.h"
#include "UiFixture.h"

using Korvel::UI::TutorialManager;
using Platform::GameObject;

namespace {

// Three hints, all hidden: "0", a second "0" and "1".
class TutorialManagerTest : public UiTests::UiTest {
protected:
    TutorialManagerTest() {
        manager = &GameObject::Create("Tutorials").AddComponent<TutorialManager>();
        for (const char* id : {"0", "0", "1"}) {
            GameObject& hint = GameObject::Create(std::string("Hint") + id);
            hint.SetActive(false);
            manager->m_Tutorials.push_back({id, &hint});
        }
    }

    // Takes a position in the list, not an id, because the id "0" would not tell the first two
    // entries apart.
    bool Shown(std::size_t entry) const { return manager->m_Tutorials[entry].m_TutorialObject->IsActiveSelf(); }

    TutorialManager* manager = nullptr;
};

TEST_F(TutorialManagerTest, OfTwoEntriesWithTheIdOnlyTheFirstIsShown) {
    manager->ShowTutorial("0");

    EXPECT_TRUE(Shown(0));
    EXPECT_FALSE(Shown(1));
    EXPECT_FALSE(Shown(2));
}

TEST_F(TutorialManagerTest, HideTutorialHidesTheFirstEntryWithTheId) {
    manager->ShowTutorial("0");
    manager->ShowTutorial("1");

    manager->HideTutorial("0");

    EXPECT_FALSE(Shown(0));
    EXPECT_TRUE(Shown(2));
}

TEST_F(TutorialManagerTest, AnUnknownIdIsLoggedUnderTheManagersNameAndChangesNothing) {
    // "00" must not match "0": ids are compared as whole text, neither as numbers nor by their
    // beginning.
    manager->ShowTutorial("00");
    manager->HideTutorial("7");

    EXPECT_TRUE(log.Contains("[Tutorials] Tutorial Not Found (00)"));
    EXPECT_TRUE(log.Contains("[Tutorials] Tutorial Not Found (7)"));
    EXPECT_EQ(log.Count(Platform::LogType::Error), 2);
    EXPECT_FALSE(Shown(0));
    EXPECT_FALSE(Shown(1));
    EXPECT_FALSE(Shown(2));
}

TEST_F(TutorialManagerTest, SetupHidesEveryHint) {
    // Shows the entries directly, since ShowTutorial("0") would never reach the second one.
    for (auto& tutorial : manager->m_Tutorials) {
        tutorial.Show();
    }

    manager->Setup();

    EXPECT_FALSE(Shown(0));
    EXPECT_FALSE(Shown(1));
    EXPECT_FALSE(Shown(2));
}

TEST_F(TutorialManagerTest, TheManagerIsTheSingleton) { EXPECT_EQ(TutorialManager::Instance(), manager); }

}  // namespace

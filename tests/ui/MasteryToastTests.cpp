/*
 * Checks when the mastery toast comes up and what it says. A table of cases writes levels to the
 * save, starts the game, changes the levels a second at a time, then counts events and feedback
 * plays and reads the text left at the end. Two more tests cover the toast's time on screen and
 * the wording of upgrade ids. The save has to be filled before Begin, since steps found at the
 * start bring no toast while steps reached in play do.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "support/TrackScreenFixture.h"
#include "ui/MasteryToast.h"

namespace UiTests {
namespace {

using Korvel::UI::MasteryToast;

// A saved level of one upgrade of one map.
struct Level {
    int map;
    std::size_t property;  // 0 AddCoin, 1 Merge, 2 Income; each table has 12 levels
    // Counted from 0 like the map, so map 0 at index 5 reads as MAP 1 and LEVEL 6, and index 11,
    // the last of 12, as MAXED.
    std::int32_t index;
};

struct ToastCase {
    const char* name;
    std::vector<Level> atLoad;                  // in the save the game starts from
    std::vector<std::vector<Level>> inPlay;     // each a second of play apart
    int toasts;                                 // mastery events sent
    const char* title;                          // the toast at the end; nullptr: none showing
    const char* detail;
};

std::ostream& operator<<(std::ostream& out, const ToastCase& c) { return out << c.name; }

// Maps 0 and 1 unlocked, a step every 5 levels.
class MasteryToastTest : public TestSupport::TrackScreenTest, public ::testing::WithParamInterface<ToastCase> {
protected:
    MasteryToastTest() {
        remote->m_PrestigeData.m_MasteryLevels = 5;
        remote->m_PrestigeData.m_MasteryBonus = 0.05f;
        player->m_Data.m_LastMapIndex = 1;
        toast = screen->m_MasteryToast.Get();
        // A recorder stands in for the toast's feedback, so that Plays can count how often the
        // toast set it off.
        toast->m_Feedbacks = &Recorded("Mastery", &screen->GetTransform());
    }
    void Set(const std::vector<Level>& levels) {
        for (const Level& level : levels) {
            SetSavedLevel(level.map, level.property, level.index);
        }
    }
    std::string Title() const { return toast->m_Title->m_Text; }
    std::string Detail() const { return toast->m_Detail->m_Text; }

    MasteryToast* toast = nullptr;
};

TEST_P(MasteryToastTest, AStepBoughtInPlayIsToldAndNoOtherChangeIs) {
    const ToastCase& c = GetParam();
    Set(c.atLoad);
    Begin();
    Run(1.1f);
    for (const auto& second : c.inPlay) {
        Set(second);
        Run(1.0f);
    }

    EXPECT_EQ(Events(MasteryToast::kEvent), c.toasts);
    EXPECT_EQ(Plays("Mastery"), c.toasts) << "the sound and the pill's punch come with each";
    ASSERT_EQ(toast->IsShowing(), c.title != nullptr);
    if (c.title != nullptr) {
        EXPECT_EQ(Title(), c.title);
        EXPECT_EQ(Detail(), c.detail);
        EXPECT_EQ(screen->m_MasteryTxt->m_Text, c.title) << "the pill says the same";
    }
}

// The title gives the bonus of all steps held, not of the new one. In TheLastLevelOnTheSecondMap
// the save holds one step; index 11 passes 5 and 10 and is also the last level, three more steps
// in a single toast: 4 x 5% = 20%. In LevelsShortOfAStep 4 + 3 levels are bought, but no table
// reaches 5 by itself.
INSTANTIATE_TEST_SUITE_P(
    Moments, MasteryToastTest,
    ::testing::Values(
        ToastCase{"AStepBought", {}, {{{0, 0, 5}}}, 1, "MASTERY +5%", "MAP 1 ADD COIN LEVEL 6"},
        ToastCase{"LevelsShortOfAStep", {}, {{{0, 0, 4}}, {{1, 1, 3}}}, 0, nullptr, nullptr},
        ToastCase{"TheLastLevelOnTheSecondMap", {{0, 0, 5}}, {{{1, 2, 11}}}, 1, "MASTERY +20%", "MAP 2 INCOME MAXED"},
        ToastCase{"ASaveWithStepsAlready", {{0, 0, 10}, {1, 1, 11}}, {{}, {}}, 0, nullptr, nullptr},
        ToastCase{"AStartOverTakesThemAway", {{0, 0, 10}, {1, 1, 7}}, {{{0, 0, 0}, {1, 1, 0}}}, 0, nullptr, nullptr},
        ToastCase{"AStepAfterAStartOver", {{0, 0, 10}}, {{{0, 0, 0}}, {{0, 1, 5}}}, 1, "MASTERY +5%", "MAP 1 MERGE LEVEL 6"},
        ToastCase{"ANewOneReplacesTheOneShowing", {}, {{{0, 0, 5}}, {{0, 1, 5}}}, 2, "MASTERY +10%", "MAP 1 MERGE LEVEL 6"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MasteryToastTest, TheToastIsGoneAfterItsTimeAndTheNextStepBringsItBack) {
    Begin();
    Run(1.1f);
    SetSavedLevel(0, 0, 5);
    Run(1.0f);
    ASSERT_TRUE(toast->IsShowing());

    Run(MasteryToast::kShowSeconds);
    EXPECT_FALSE(toast->IsShowing());
    EXPECT_FALSE(toast->m_Panel->IsActiveSelf());

    // The second step of the same upgrade: 2 x 5% = 10%.
    SetSavedLevel(0, 0, 10);
    Run(1.0f);
    EXPECT_TRUE(toast->IsShowing());
    EXPECT_EQ(Title(), "MASTERY +10%");
    EXPECT_EQ(Events(MasteryToast::kEvent), 2);
}

TEST(MasteryToastWords, AnUpgradesIdReadsAsItsButtonsWords) {
    EXPECT_EQ(MasteryToast::UpgradeWords("AddCoin"), "ADD COIN");
    EXPECT_EQ(MasteryToast::UpgradeWords("Income"), "INCOME");
    EXPECT_EQ(MasteryToast::UpgradeWords(""), "UPGRADE") << "a tuning without the upgrade's id";
}

}  // namespace
}  // namespace UiTests

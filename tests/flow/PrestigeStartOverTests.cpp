/*
 * Takes the start-over offer through one running game: refused before play, accepted in play, then
 * refused again. The fixture writes a prestige record to disk and loads it before the test body,
 * so the offer rests on known lifetime earnings. Accepting has to clear the coins, apply the
 * offered multiplier and send the flow back into level setup.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "data/PrestigeProgress.h"
#include "flow/FlowFixture.h"
#include "flow/PrestigeStartOver.h"

namespace FlowTests {
namespace {

using Korvel::Flow::PrestigeStartOver;

// A game whose lifetime earnings (4e10) are past the authored unlock.
class PrestigeStartOverTest : public FlowTest {
protected:
    PrestigeStartOverTest() : progress(&AddAsset<Korvel::Data::PrestigeProgress>("PrestigeProgress")) {
        std::ofstream(folder / "prestige.json") << R"({"m_LifetimeEarnings":4e10,"m_Prestiges":0,"m_Multiplier":1.0})";
        progress->LoadProgress();
    }

    Korvel::Data::PrestigeProgress* progress;
};

// The level is set up again from the fresh record only from play: elsewhere nothing may change.
TEST_F(PrestigeStartOverTest, IsOfferedOnlyInPlayAndThenPlaysTheLevelAgainFromANewGame) {
    player->m_Data.m_Currencies.m_Coin.m_Value = 5000;
    EXPECT_FALSE(PrestigeStartOver::Stands()) << "not before play";
    EXPECT_FALSE(PrestigeStartOver::Accept());
    EXPECT_EQ(player->m_Data.m_Currencies.m_Coin.m_Value, 5000);

    StartGameAndPlay();
    player->m_Data.m_Settings.m_IsSoundOn = false;
    ASSERT_TRUE(PrestigeStartOver::Stands());
    // Read before accepting, since afterwards the offer no longer stands and there is nothing left
    // to compare the new multiplier with.
    const double offered = PrestigeStartOver::Offered();
    ASSERT_TRUE(PrestigeStartOver::Accept());

    EXPECT_EQ(Manager().m_State, GameState::StartingOver);
    EXPECT_EQ(player->m_Data.m_Currencies.m_Coin.m_Value, 0);
    EXPECT_FALSE(player->m_Data.m_Settings.m_IsSoundOn) << "the player's settings are kept";
    EXPECT_EQ(progress->Progress().m_Prestiges, 1);
    EXPECT_DOUBLE_EQ(progress->Multiplier(), offered);
    EXPECT_FALSE(PrestigeStartOver::Stands()) << "the same lifetime is worth no second start over";
    // Event indices count from 0, so 1 asks for a second level setup.
    EXPECT_TRUE(StepUntilEvent("LevelSetupStart", 1));
}

}  // namespace
}  // namespace FlowTests

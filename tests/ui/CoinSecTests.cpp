/*
 * Drives a rate label through its text and its two selection calls, reading the results straight
 * off the label's fields. The fixture builds the label with a grey background and two recording
 * feedbacks, and a test adds a game manager or number settings when it needs them. The manager has
 * to stand in its state before the label is selected, because the feedback depends on that state.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include <glm/glm.hpp>

#include "UiFixture.h"
#include "data/GameSettings.h"
#include "flow/GameManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/CoinSec.h"

namespace UiTests {
namespace {

using GameState = Korvel::Flow::GameManager::State;

const glm::vec4 kSelectColor{1.0f, 0.8f, 0.2f, 1.0f};
const glm::vec4 kGrey{0.5f, 0.5f, 0.5f, 1.0f};

// One map's rate label, with a game manager whose loop never runs (when the test wants one).
class CoinSecTest : public UiTest {
protected:
    // The background starts grey, a colour that neither call sets, so both the select colour and
    // the white of a deselect show up as real changes.
    CoinSecTest() {
        Platform::GameObject& object = Platform::GameObject::Create("CoinSec");
        label = &object.AddComponent<Korvel::UI::CoinSec>();
        label->m_Bg = &object.AddComponent<Platform::Image>();
        label->m_Bg->m_Color = kGrey;
        label->m_CoinSecTxt = &Platform::GameObject::Create("Rate", &object.GetTransform()).AddComponent<Platform::Text>();
        label->m_SelectColor = kSelectColor;
        select = MakeFeedback("Select");
        deselect = MakeFeedback("DeSelect");
        label->m_SelectFeedback = select.player;
        label->m_DeSelectFeedback = deselect.player;
    }

    // Looked up (which registers it) before it is switched off, so its level loop never starts.
    static void AddGameManager(GameState state) {
        auto& game = Platform::GameObject::Create("GameManager").AddComponent<Korvel::Flow::GameManager>();
        EXPECT_EQ(Korvel::Flow::GameManager::Instance(), &game);
        game.SetEnabled(false);
        // The state is written straight into the field. With the component off, no loop runs that
        // could replace it before the test reads its results.
        game.m_State = state;
    }

    Korvel::UI::CoinSec* label = nullptr;
    RecordedFeedback select;
    RecordedFeedback deselect;
};

TEST_F(CoinSecTest, SetCoinTxtWritesTheLabel) {
    label->SetCoinTxt("$4.0/S");
    EXPECT_EQ(label->m_CoinSecTxt->m_Text, "$4.0/S");
}

// The colours change in any case; the feedback plays only in play and on a label that shows.
struct SelectCase {
    const char* name;
    GameState state;
    bool labelShown;
    bool plays;
};

void PrintTo(const SelectCase& c, std::ostream* os) { *os << c.name; }

class CoinSecSelectTest : public CoinSecTest, public ::testing::WithParamInterface<SelectCase> {};

TEST_P(CoinSecSelectTest, SelectingTintsTheBackgroundAndPlaysItsFeedbackOnlyWhileAShownLabelIsInPlay) {
    const SelectCase& c = GetParam();
    AddGameManager(c.state);
    label->GetGameObject().SetActive(c.labelShown);

    label->Select();
    EXPECT_EQ(label->m_Bg->m_Color, kSelectColor);
    label->DeSelect();
    // Deselecting sets plain white. It does not bring back the grey the background had before it
    // was selected.
    EXPECT_EQ(label->m_Bg->m_Color, glm::vec4(1.0f));

    EXPECT_EQ(select.Plays(), c.plays ? 1 : 0);
    EXPECT_EQ(deselect.Plays(), c.plays ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(States, CoinSecSelectTest,
                         ::testing::Values(SelectCase{"Playing", GameState::Playing, true, true},
                                           SelectCase{"PlayingButHidden", GameState::Playing, false, false},
                                           SelectCase{"WaitingForATap", GameState::WaitingTapToPlay, true, false}),
                         [](const ::testing::TestParamInfo<SelectCase>& info) { return std::string(info.param.name); });

TEST_F(CoinSecTest, WithoutAGameManagerDeselectingDoesNothing) {
    label->Select();
    EXPECT_EQ(label->m_Bg->m_Color, kSelectColor);

    // Selecting tints without a manager, but deselecting leaves the select colour in place, so the
    // two calls treat a missing manager differently.
    label->DeSelect();

    EXPECT_EQ(label->m_Bg->m_Color, kSelectColor);
    EXPECT_EQ(select.Plays() + deselect.Plays(), 0);
}

// A rate reads in the notation of the moment, and a switch reaches it at the next frame.
TEST_F(CoinSecTest, TheRateFollowsTheNotationAtOnce) {
    auto& settings = static_cast<Korvel::Data::GameSettings&>(
        engine.GetAssets().Add(std::make_unique<Korvel::Data::GameSettings>(), Korvel::Core::kAssetFolder));
    label->SetRate(4.0f);
    EXPECT_EQ(label->m_CoinSecTxt->m_Text, "$4.0/S");
    // 1482.97 is divided by 1000 and shown with two decimals and a suffix, giving 1.48K. The 4.0
    // above stays below that step and keeps one decimal.
    label->SetRate(1482.97f);
    EXPECT_EQ(label->m_CoinSecTxt->m_Text, "$1.48K/S");

    settings.SetNotation(Korvel::Data::GameSettings::Notation::Scientific);
    // No new rate is passed in after the switch. The label has to remember 1482.97 and write it
    // again during this frame, now as 1.48e3.
    Step();
    EXPECT_EQ(label->m_CoinSecTxt->m_Text, "$1.48e3/S");
}

}  // namespace
}  // namespace UiTests

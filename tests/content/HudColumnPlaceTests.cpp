/*
 * Prepares the files of a long game, opens them at several screen sizes and checks where the bonus
 * pills, the start over button and the mastery toast stand. A first session creates the save,
 * which is then edited, and a second session loads it and is measured. The other HUD parts are
 * gathered in one list, and a shared check compares a piece's screen rectangle with the screen,
 * the spiral and the active parts in that list. The list grows before the toast is checked, so
 * that the toast is also held against the column itself.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "../../bench/PlaySetUp.h"
#include "content/SpiralOnScreen.h"
#include "platform/ui/UiFrame.h"
#include "support/ScratchFolder.h"
#include "track/MapManager.h"
#include "track/PlatformController.h"
#include "ui/CoinSec.h"
#include "ui/GameScreen.h"
#include "ui/MasteryToast.h"
#include "ui/NextMapBtn.h"
#include "ui/PrestigePopUp.h"

namespace {

using ContentTests::Overlap;
using ContentTests::ScreenCase;
using ContentTests::SpiralOnScreen;

class HudColumnPlaceTest : public ::testing::TestWithParam<ScreenCase> {
protected:
    // A long game on the third map, started over once: the three maps' rates, the start over's
    // multiplier, a mastery bonus (map 1's add-coin at level 50) and lifetime earnings worth a
    // start over again.
    void PrepareLongGame() {
        {
            // The game writes its own save, so the edits below touch a few fields and leave the
            // others as the game made them. The block ends this session before its file is
            // changed.
            GameSession first(folder.Path(), 1);
            Step(first, 1.0);
            first.GetEngine().Shutdown();
        }
        const std::filesystem::path save = folder.Path() / "data.json";
        nlohmann::json record = nlohmann::json::parse(std::ifstream(save));
        // Map indices count from 0, so 2 is the third map. operator[] adds a key that does not
        // exist, so these names have to match the ones in the save.
        record["m_LastMapIndex"] = 2;
        record["m_ActiveMapIndex"] = 2;
        record["m_IncrementalData"]["m_Maps"][0]["m_Data"][0]["m_LevelIndex"] = 50;
        // The temporary stream is flushed and closed at the end of the statement, so the file is
        // complete before the next session reads it.
        std::ofstream(save, std::ios::trunc) << record.dump();
        std::ofstream(folder.Path() / "prestige.json", std::ios::trunc)
            << R"({"m_LifetimeEarnings":2e10,"m_Prestiges":1,"m_Multiplier":1.5})";
    }

    // Waits for the map manager to exist and then plays the given seconds. The wait ends after 600
    // frames, so a game that never gets there fails the assertions of the test and does not hang
    // it.
    static void Step(GameSession& session, double seconds) {
        for (int frame = 0; frame < 600 && Korvel::Track::MapManager::Instance() == nullptr; ++frame) {
            session.GetEngine().Frame(PlaySetUp::kFrame);
        }
        PlaySetUp::Step(session.GetEngine(), seconds);
    }

    // A member, so it outlives both sessions, which are local to the methods that use it.
    ScratchFolder folder{"spiralmint-hudcolumn"};
};

// A template because the HUD's references point to different component types, while the list needs
// just their game objects. An empty reference adds nothing.
template <class C>
void Add(std::vector<std::pair<std::string, const Platform::GameObject*>>& list, const std::string& name, const Platform::Ref<C>& part) {
    if (part) {
        list.emplace_back(name, &part->GetGameObject());
    }
}

// The bonus pills and the start over's button sit in the HUD's left column under the rates:
// on the screen, off the spiral the player taps and watches, and over no other part of the HUD.
TEST_P(HudColumnPlaceTest, TheBonusPillsAndTheStartOverStandUnderTheRatesClearOfTheSpiralAndTheHud) {
    const ScreenCase& c = GetParam();
    // Has to come before the session is made, which starts from the files in the folder.
    PrepareLongGame();
    GameSession session(folder.Path(), 1, GameSession::ScreenMetrics{c.size, c.dpi});
    Step(session, 2.0);
    const Korvel::UI::GameScreen* screen = Korvel::UI::GameScreen::Instance();
    const Korvel::UI::PrestigePopUp* prestige = Korvel::UI::PrestigePopUp::Instance();
    Korvel::Track::PlatformController* track = Korvel::Track::MapManager::ShownTrack();
    ASSERT_TRUE(screen != nullptr && prestige != nullptr && track != nullptr) << "the game reaches play";
    ASSERT_TRUE(screen->m_LifetimePill && screen->m_LifetimePill->IsActiveInHierarchy()) << "the multiplier is shown";
    ASSERT_TRUE(screen->m_MasteryPill && screen->m_MasteryPill->IsActiveInHierarchy()) << "the bonus is shown";
    ASSERT_TRUE(prestige->m_OfferButton && prestige->m_OfferButton->IsActiveInHierarchy()) << "the offer stands";

    std::vector<std::pair<std::string, const Platform::GameObject*>> hud;
    for (std::size_t map = 0; map < screen->m_CoinSecList.size(); ++map) {
        Add(hud, "rate of map " + std::to_string(map + 1), screen->m_CoinSecList[map]);
    }
    Add(hud, "speed boost", screen->m_SpeedBoostBtn);
    Add(hud, "income boost", screen->m_IncomeBoostBtn);
    Add(hud, "gold coin", screen->m_AddSpecialCoinBtn);
    Add(hud, "previous map", screen->m_PrevMapBtn);
    Add(hud, "add coin", screen->m_AddCoinProperty);
    Add(hud, "income", screen->m_IncomeProperty);
    // Added without the check that Add makes, so the pointer may be null; the loop in clear tests
    // for that.
    hud.emplace_back("tap hint", screen->m_Tutorial.Get());
    // Kept out of hud at first: these pieces are checked against the rest of the HUD here, and
    // against their neighbours at the end.
    const std::pair<std::string, const Platform::GameObject*> placed[] = {{"lifetime pill", screen->m_LifetimePill.Get()},
                                                                          {"mastery pill", screen->m_MasteryPill.Get()},
                                                                          {"start over", prestige->m_OfferButton.Get()}};

    const Platform::Rect field = SpiralOnScreen(*track->m_SpiralSpline, c.size);
    ASSERT_GT(field.size.x, 0.0f);
    const Platform::Rect screenRect{{0.0f, 0.0f}, glm::vec2{c.size}};
    // Captures hud by reference, so a call sees the list as it is at that moment, with entries
    // added after this point.
    const auto clear = [&](const std::string& name, const Platform::GameObject& object) {
        const Platform::Rect place = Platform::UiFrame::Of(object).GetScreenBounds();
        // With both corners inside the screen, the whole rectangle is inside.
        EXPECT_TRUE(screenRect.Contains(place.min) && screenRect.Contains(place.Max())) << name << " on the screen";
        EXPECT_FALSE(Overlap(place, field)) << name << " at " << place.min.x << "," << place.min.y << " " << place.size.x << "x"
                                            << place.size.y << ", spiral from y " << field.min.y;
        for (const auto& [other, part] : hud) {
            // Skips the piece itself, which would overlap its own rectangle, and parts that are
            // not showing.
            if (part != nullptr && part != &object && part->IsActiveInHierarchy()) {
                EXPECT_FALSE(Overlap(place, Platform::UiFrame::Of(*part).GetScreenBounds())) << name << " covers the " << other;
            }
        }
    };
    for (const auto& [name, object] : placed) {
        clear(name, *object);
    }
    // A mastery step's toast, shown for the look, covers neither the spiral nor the column.
    Platform::GameObject* toast = screen->m_MasteryToast ? screen->m_MasteryToast->m_Panel.Get() : nullptr;
    ASSERT_NE(toast, nullptr);
    toast->SetActive(true);
    // From here on the column counts as HUD, so the toast is checked against its three pieces too.
    hud.insert(hud.end(), std::begin(placed), std::end(placed));
    clear("mastery toast", *toast);
    // Compares an entry with the one before it, in the order of placed: the lifetime pill with the
    // mastery pill, then the mastery pill with the start over button.
    for (std::size_t line = 1; line < std::size(placed); ++line) {
        EXPECT_FALSE(Overlap(Platform::UiFrame::Of(*placed[line - 1].second).GetScreenBounds(),
                             Platform::UiFrame::Of(*placed[line].second).GetScreenBounds()))
            << placed[line - 1].first << " and " << placed[line].first << " are two lines";
    }
    session.GetEngine().Shutdown();
}

INSTANTIATE_TEST_SUITE_P(Screens, HudColumnPlaceTest, ::testing::ValuesIn(ContentTests::kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

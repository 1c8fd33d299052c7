/*
 * Builds small UI trees and checks what LayoutReport says about them: where buttons and texts are
 * drawn, and whether a press would reach them. The fixture sets up one canvas with one button; a
 * test may change the tree, then takes a Report and looks an element up with Named. The report is
 * a snapshot, so changes have to come first. The last test covers Write, which puts a report in a
 * file.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include "app/LayoutReport.h"
#include "platform/ui/Text.h"
#include "platform/ui/WorldAnchor.h"
#include "support/BrowserSkip.h"
#include "support/FaultyFileSystem.h"
#include "../platform/ui/UiTestTree.h"

namespace {

// The report a test of the real window reads to know where to press.
class LayoutReportTest : public UiTestTree::UiTest {
protected:
    // Parsing the text back makes each use also a check that it is valid JSON. Of the two sizes,
    // 1080 by 1920 is the space the element rectangles are given in, and 540 by 960 comes back as
    // the window.
    nlohmann::json Report() const {
        return nlohmann::json::parse(LayoutReport::ToJson({42, 2.5, 2.5, false, {1080, 1920}, {540, 960}}));
    }

    // Gives the first element that matches both name and kind, or null. The pointer leads into the
    // report passed in, so that report must be a variable that outlives it.
    static const nlohmann::json* Named(const nlohmann::json& report, const std::string& name, const std::string& kind) {
        for (const nlohmann::json& element : report["elements"]) {
            if (element["name"] == name && element["kind"] == kind) {
                return &element;
            }
        }
        return nullptr;
    }

    // Members are built in the order they are declared, and MakeButton uses both hud and clicks,
    // so the button has to stay last.
    Platform::Canvas& hud = MakeCanvas("HUD", 20);
    int clicks = 0;
    Platform::Button& addCoin = MakeButton(hud, "AddCoin", {300, 200}, {250, 120}, clicks);
};

}  // namespace

TEST_F(LayoutReportTest, AButtonIsReportedWhereThePointerMeetsItOnTheScreen) {
    const nlohmann::json report = Report();
    EXPECT_EQ(report["frame"], 42);
    EXPECT_EQ(report["window"], nlohmann::json::array({540, 960}));
    const nlohmann::json* button = Named(report, "AddCoin", "button");
    ASSERT_NE(button, nullptr) << report.dump();
    // Centred at (300, 200) from the bottom-left: 175..425 across, 1660..1780 down from the top.
    EXPECT_EQ((*button)["rect"], nlohmann::json::array({175.0, 1660.0, 250.0, 120.0}));
    EXPECT_EQ((*button)["canvas"], "HUD");
    EXPECT_EQ((*button)["order"], 20);
    EXPECT_TRUE((*button)["interactable"].get<bool>());
    EXPECT_TRUE((*button)["reachable"].get<bool>());
    EXPECT_FALSE((*button)["followsWorld"].get<bool>());
}

TEST_F(LayoutReportTest, AButtonUnderAPopUpIsShownButNotReachable) {
    Platform::Canvas& popup = MakeCanvas("Popup", 30);
    // The image is centred on the 1080 by 1920 screen and as large as it, and its canvas has order
    // 30 against the HUD's 20, so it covers the button.
    MakeImage(popup, "Backdrop", {540, 960}, {1080, 1920});
    const nlohmann::json report = Report();
    const nlohmann::json* button = Named(report, "AddCoin", "button");
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE((*button)["reachable"].get<bool>());
}

TEST_F(LayoutReportTest, HiddenObjectsAndDisabledButtonsAreLeftOut) {
    int otherClicks = 0;
    Platform::Button& income = MakeButton(hud, "Income", {700, 200}, {250, 120}, otherClicks);
    // Two ways to vanish: here just the button component is switched off, below the whole object
    // is.
    income.SetEnabled(false);
    addCoin.GetGameObject().SetActive(false);
    const nlohmann::json report = Report();
    EXPECT_EQ(Named(report, "AddCoin", "button"), nullptr);
    EXPECT_EQ(Named(report, "Income", "button"), nullptr);
}

TEST_F(LayoutReportTest, ATextReportsItsWordsAndItsLineHeightOnScreen) {
    auto& text = MakeRect(addCoin, "Title", {125, 60}, {200, 40}).GetGameObject().AddComponent<Platform::Text>();
    text.m_Text = "ADD COIN";
    text.m_FontSize = 30.0f;
    const nlohmann::json report = Report();
    const nlohmann::json* label = Named(report, "Title", "text");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ((*label)["text"], "ADD COIN");
    EXPECT_FLOAT_EQ((*label)["fontPixels"].get<float>(), 30.0f);
}

TEST_F(LayoutReportTest, ALabelKeptOverTheWorldSaysSo) {
    Platform::Canvas& gate = MakeCanvas("IncomeTextCanvas", 5);
    // The anchor sits on the canvas and not on the text, so the flag has to be taken from above
    // the element.
    gate.GetGameObject().AddComponent<Platform::WorldAnchor>();
    auto& amount = MakeRect(gate, "Amount", {100, 100}, {80, 40}).GetGameObject().AddComponent<Platform::Text>();
    amount.m_Text = "5$";
    const nlohmann::json report = Report();
    const nlohmann::json* label = Named(report, "Amount", "text");
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE((*label)["followsWorld"].get<bool>());
}

TEST_F(LayoutReportTest, TextThatIsNotUtf8IsReportedReplacedNotThrown) {
    auto& text = MakeRect(hud, "Remote", {500, 500}, {200, 40}).GetGameObject().AddComponent<Platform::Text>();
    // The byte 0xFF occurs nowhere in valid UTF-8, and nlohmann's dump throws on such text by
    // default. The expected bytes EF BF BD are U+FFFD, the replacement character.
    text.m_Text = "bad \xff byte";
    const nlohmann::json report = Report();
    const nlohmann::json* label = Named(report, "Remote", "text");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ((*label)["text"], "bad \xEF\xBF\xBD byte");
}

// The report is replaced whole or not at all, and only where a file or nothing is: a full disk
// leaves the last report whole and says why; a pipe or a device there is refused and left as it is.
TEST_F(LayoutReportTest, AReportThatCannotBeWrittenSaysWhyAndLeavesWhatWasThere) {
    char pattern[] = "/tmp/spiral-layout-XXXXXX";
    const std::filesystem::path folder = mkdtemp(pattern);
    const LayoutReport::Moment moment{1, 0.0, 0.0, false, {1080, 1920}, {540, 960}};
    const std::filesystem::path file = folder / "layout.json";
    ASSERT_EQ(LayoutReport::Write(file, moment), "");
    const std::string first = nlohmann::json::parse(std::ifstream(file)).dump();
    {
        TestSupport::FaultyFileSystem disk;
        disk.Fail(TestSupport::FaultyFileSystem::Call::Write, ENOSPC);
        EXPECT_THAT(LayoutReport::Write(file, {2, 1.0, 1.0, false, {1080, 1920}, {540, 960}}),
                    testing::HasSubstr("No space left on device"));
    }
    EXPECT_EQ(nlohmann::json::parse(std::ifstream(file)).dump(), first);

    SKIP_IN_THE_BROWSER("no fifos there");
    const std::filesystem::path pipe = folder / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    std::filesystem::create_symlink("/dev/null", folder / "device");
    // Opening a pipe for writing can block until someone reads from it, so the refusal has to come
    // before the open.
    EXPECT_THAT(LayoutReport::Write(pipe, moment), testing::HasSubstr("not a regular file"));
    EXPECT_THAT(LayoutReport::Write(folder / "device", moment), testing::HasSubstr("symbolic link"));
    // A rename over either name would have left a plain file in its place.
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "device"));
    std::filesystem::remove_all(folder);
}

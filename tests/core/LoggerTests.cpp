/*
 * Checks the logger that writes tagged lines to the engine log and mirrors them to an on-screen
 * text. Lines reach the text by two paths: the static log calls, and exceptions raised in the
 * engine log, to which the logger subscribes. The fixture's logger is the registered instance, and
 * the tests read both the captured log and the text to see what each path adds, trims or colours.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>

#include <glm/glm.hpp>

#include "core/Logger.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"
#include "support/ParamName.h"

namespace {

using Korvel::Core::Logger;
using Platform::GameObject;
using Platform::LogType;

constexpr glm::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr glm::vec4 kBlue{0.0f, 0.0f, 1.0f, 1.0f};

class LoggerTest : public TestSupport::EngineTest {
protected:
    Platform::Text& text = GameObject::Create("Console").AddComponent<Platform::Text>();
    // The lambda runs at once, so the logger has its text before any test logs. It uses text,
    // which therefore has to be declared first.
    Logger& logger = [this]() -> Logger& {
        auto& added = GameObject::Create("Logger").AddComponent<Logger>();
        added.logText = &text;
        return added;
    }();
};

// The line break that separates entries stands in front of each one and belongs to the screen
// only; the engine log gets the line without it.
TEST_F(LoggerTest, LogWritesTheTaggedLineToTheEngineLogAndTheScreen) {
    Logger::Log("PlayerData", "saved");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].condition, "[PlayerData] saved");
    EXPECT_EQ(log.Lines()[0].type, LogType::Info);
    EXPECT_EQ(text.m_Text, "\n[PlayerData] saved");
}

TEST_F(LoggerTest, TheOnScreenLogAddsEachLineAfterALineBreak) {
    Logger::Log("A", "one");
    Logger::LogWarning("B", "two");
    Logger::LogError("C", "three");
    EXPECT_EQ(text.m_Text, "\n[A] one\n[B] two\n[C] three");
    EXPECT_EQ(log.Count(LogType::Info), 1);
    EXPECT_EQ(log.Count(LogType::Warning), 1);
    EXPECT_EQ(log.Count(LogType::Error), 1);
}

// Hours of play must not grow the on-screen log without end: it keeps the newest entries whole,
// a coloured exception with its trace as much as a one-line entry.
TEST_F(LoggerTest, TheOnScreenLogKeepsABoundedTailOfWholeEntries) {
    logger.enableTextColor = true;
    logger.errorColor = kRed;
    // This entry spans several lines and carries colour tags, so trimming by lines or characters
    // would leave a piece of it behind.
    Platform::Log::Exception("first failure", "at Frame\n");
    // Exactly the limit of further entries: the exception is pushed out, and "1" becomes the
    // oldest one kept.
    for (std::size_t line = 1; line <= Logger::kMaxTextEntries; ++line) {
        Logger::Log("Tick", std::to_string(line));
    }

    EXPECT_EQ(text.m_Text.find("first failure"), std::string::npos) << "the oldest entry has gone";
    EXPECT_EQ(text.m_Text.find("</color>"), std::string::npos) << "and none of it is left behind";
    EXPECT_TRUE(text.m_Text.starts_with("\n[Tick] 1\n[Tick] 2\n"));
    EXPECT_TRUE(text.m_Text.ends_with("\n[Tick] " + std::to_string(Logger::kMaxTextEntries)));

    for (int more = 0; more < 1000; ++more) {
        Logger::Log("Tick", "again");
    }
    // Each entry here has one line break in front, so counting breaks counts entries.
    EXPECT_EQ(std::count(text.m_Text.begin(), text.m_Text.end(), '\n'), static_cast<std::ptrdiff_t>(Logger::kMaxTextEntries));
}

// A console that clears the text starts the tail afresh; what another writer left is one entry.
TEST_F(LoggerTest, TextWrittenByAnotherHandIsTrimmedAsOneEntry) {
    Logger::Log("Old", "line");
    text.m_Text = "cleared";
    // One line fewer than the limit, because the foreign text takes up a place itself and still
    // has to be there.
    for (std::size_t line = 1; line < Logger::kMaxTextEntries; ++line) {
        Logger::Log("Tick", std::to_string(line));
    }
    EXPECT_TRUE(text.m_Text.starts_with("cleared\n[Tick] 1"));

    // One entry over the limit drops "cleared" as a whole, and the text begins with the line break
    // of the next entry.
    Logger::Log("Tick", "last");
    EXPECT_TRUE(text.m_Text.starts_with("\n[Tick] 1\n")) << text.m_Text.substr(0, 40);
}

// The line break stays outside the colour tags, and ordinary lines get no tags even with colour
// enabled.
TEST_F(LoggerTest, WarningsAndErrorsAreColouredWhenEnabled) {
    logger.enableTextColor = true;
    logger.warningColor = kRed;
    logger.errorColor = kBlue;
    Logger::LogWarning("Tag", "Text");
    EXPECT_EQ(text.m_Text, "\n<color=#FF0000FF>[Tag] Text</color>");
    EXPECT_EQ(log.Lines().back().condition, "[Tag] Text");  // the engine log stays plain

    Logger::LogError("Tag", "Oops");
    Logger::Log("Tag", "Plain");
    EXPECT_EQ(text.m_Text, "\n<color=#FF0000FF>[Tag] Text</color>\n<color=#0000FFFF>[Tag] Oops</color>\n[Tag] Plain");
}

// The text is optional: without one the mirroring is skipped, but the engine log must not depend
// on it.
TEST_F(LoggerTest, WithoutATextNothingIsMirroredButTheEngineLogStillHearsIt) {
    logger.logText = nullptr;
    Logger::LogError("AdsManager", "no fill");
    EXPECT_EQ(text.m_Text, "");
    EXPECT_TRUE(log.Contains("[AdsManager] no fill"));
}

// The message and its trace are joined by a line break. Only the last break of the trace is
// dropped, as the next entry brings its own; the one between the two frames stays.
TEST_F(LoggerTest, ExceptionsAreMirroredWithoutTheTracesFinalLineBreak) {
    Platform::Log::Exception("NullReference", "at A()\nat B()\n");
    EXPECT_EQ(text.m_Text, "\nNullReference\nat A()\nat B()");
}

// With no trace there is no final break to drop, so the one after the message remains and ends up
// inside the colour tags.
TEST_F(LoggerTest, AnExceptionWithoutTraceKeepsItsLineBreak) {
    logger.enableTextColor = true;
    logger.errorColor = kRed;
    Platform::Log::Exception("Boom", "");
    EXPECT_EQ(text.m_Text, "\n<color=#FF0000FF>Boom\n</color>");
}

// The logger's own lines also pass through the engine log, so mirroring ordinary messages from
// there would show those lines twice.
TEST_F(LoggerTest, OtherEngineMessagesAreNotMirrored) {
    Platform::Log::Info("info");
    Platform::Log::Warning("warning");
    Platform::Log::Error("error");
    EXPECT_EQ(text.m_Text, "");
}

// The first logger stays the instance. The second must not subscribe to the engine log either,
// which is why its text stays empty when the exception arrives.
TEST_F(LoggerTest, ASecondLoggerWarnsAndStaysPassive) {
    Platform::Text& secondText = GameObject::Create("Console 2").AddComponent<Platform::Text>();
    GameObject::Create("Logger 2").AddComponent<Logger>().logText = &secondText;

    EXPECT_EQ(log.CountOf("[Logger] There is more than one Logger in the scene."), 1);
    EXPECT_EQ(log.Lines().back().type, LogType::Warning);
    EXPECT_EQ(Logger::Instance(), &logger);
    Platform::Log::Exception("Boom", "at A()\n");
    EXPECT_EQ(text.m_Text, "\nBoom\nat A()");
    EXPECT_EQ(secondText.m_Text, "");
}

// The static call works without an instance and still reaches the engine log. The text lives on
// another object, so its staying empty shows that the subscription has ended.
TEST_F(LoggerTest, ADestroyedLoggerStopsHearingTheEngineLog) {
    Platform::Object::Destroy(&logger.GetGameObject());
    Step();
    EXPECT_EQ(Logger::Instance(), nullptr);
    Platform::Log::Exception("Boom", "at A()\n");
    Logger::Log("Tag", "still logged");
    EXPECT_EQ(text.m_Text, "");
    EXPECT_TRUE(log.Contains("[Tag] still logged"));
}

struct ColorCase {
    glm::vec4 color;
    const char* hex;
};

class ColorTagTest : public ::testing::TestWithParam<ColorCase> {};

TEST_P(ColorTagTest, WritesEightUpperCaseHexDigitsInRgbaOrder) {
    EXPECT_EQ(Logger::AddColorTags("x", GetParam().color), std::string("<color=#") + GetParam().hex + ">x</color>");
}

INSTANTIATE_TEST_SUITE_P(
    Table, ColorTagTest,
    ::testing::Values(ColorCase{kRed, "FF0000FF"}, ColorCase{{0.0f, 1.0f, 0.0f, 0.5f}, "00FF0080"},
                      // channel x 255 lands exactly on 2.5, 3.5 and 127.5: halves go to the even byte
                      ColorCase{{2.5f / 255.0f, 3.5f / 255.0f, 0.5f, 1.0f}, "020480FF"},
                      ColorCase{{0.25f, 0.75f, 0.1f, 0.0f}, "40BF1A00"},
                      // out of range is clamped
                      ColorCase{{1.5f, -0.2f, 2.0f, -1.0f}, "FF00FF00"}),
                         [](const testing::TestParamInfo<ColorCase>& info) { return TestSupport::ParamName(info.param.hex, info.index); });

// A logger that is found through Instance before its own creation hook runs (a line logged
// while its scene is being built) registers and subscribes once, without the duplicate warning.
class LoggerFoundEarlyTest : public TestSupport::EngineTest {};

TEST_F(LoggerFoundEarlyTest, ItSubscribesOnceAndDoesNotWarn) {
    Platform::Text* text = nullptr;
    engine.GetSceneManager().Register("Main", [&](Platform::Scene&) {
        text = &GameObject::Create("Console").AddComponent<Platform::Text>();
        // The text has to be attached before the next line logs, or that line would not reach the
        // screen.
        GameObject::Create("Logger").AddComponent<Logger>().logText = text;
        Logger::Log("MainScene", "building");
    });
    engine.GetSceneManager().LoadScene("Main");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(log.CountOf("more than one Logger"), 0);
    Platform::Log::Exception("Boom", "");
    // "Boom" stands here once; a second subscription to the engine log would have added it twice.
    EXPECT_EQ(text->m_Text, "\n[MainScene] building\nBoom\n");
}

}  // namespace

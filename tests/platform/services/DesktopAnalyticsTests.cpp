/*
 * Sends events through the two desktop analytics services and reads back the file they append to,
 * one JSON object a line. The fixture makes a fresh folder, sets it as the application's data path
 * and removes it at the end; File and Lines look at the record inside it. Other tests make the
 * record impossible to write, by a missing folder, a pipe, a device or no data folder, and expect
 * one warning in the fixture's log.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/services/AnalyticsLogFile.h"
#include "platform/services/AppAnalyticsParameter.h"
#include "platform/services/DesktopAnalyticsService.h"
#include "platform/services/DesktopAppAnalytics.h"
#include "platform/loop/Application.h"
#include "support/BrowserSkip.h"
#include "support/EngineFixture.h"

using Platform::AnalyticsLogFile;
using Platform::AppAnalyticsParameter;
using Platform::DesktopAnalyticsService;
using Platform::DesktopAppAnalytics;
using Platform::LevelProgress;
using Platform::LogType;

namespace {

class DesktopAnalyticsTest : public TestSupport::EngineTest {
protected:
    DesktopAnalyticsTest() {
        char pattern[] = "/tmp/spiral-analytics-XXXXXX";
        folder = mkdtemp(pattern);
        // DefaultPath is derived from this setting, so it must be set before a test asks for the
        // path.
        Platform::Application::SetPersistentDataPath(folder);
    }
    ~DesktopAnalyticsTest() override { std::filesystem::remove_all(folder); }

    std::filesystem::path File() const { return folder / "analytics.jsonl"; }

    // Every line of the record, each parsed on its own; a line that does not parse fails the test.
    std::vector<nlohmann::ordered_json> Lines() const {
        // The ordered kind of JSON keeps the keys as they stand in the file, which lets tests
        // compare dump() with exact text. A missing file gives no lines.
        std::vector<nlohmann::ordered_json> lines;
        std::ifstream in(File(), std::ios::binary);
        std::string line;
        while (std::getline(in, line)) {
            // parse throws on malformed text, and the test framework reports the exception as a
            // failure.
            lines.push_back(nlohmann::ordered_json::parse(line));
        }
        return lines;
    }

    std::filesystem::path folder;
};

TEST_F(DesktopAnalyticsTest, TheRecordIsTheDataFoldersAnalyticsFile) {
    EXPECT_EQ(AnalyticsLogFile::DefaultPath(), File());
}

TEST_F(DesktopAnalyticsTest, EachEventIsOneJsonLineWithItsServiceLevelParametersAndGameTime) {
    DesktopAnalyticsService analytics(File());
    DesktopAppAnalytics app(File());
    // 40 steps of 0.125 seconds make 5.0. The step is exact in binary, so the sum has no rounding
    // error and the time is written as exactly 5.0.
    Step(40, 0.125f);

    analytics.CustomEvent("rw_speed_boost", 5, Platform::AnalyticsParameterSet().Set("MapID", 1));
    analytics.ReportLevel(LevelProgress::Completed, 5);
    const std::vector<AppAnalyticsParameter> parameters = {{"ad_platform", std::string("SimulatedAds")}, {"value", 0.25}};
    app.LogEvent("ad_impression", parameters);

    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 3u);
    // The whole text is compared, so the order of the keys counts as well. The app service's line
    // has no level, and an event without parameters still writes an empty object.
    EXPECT_EQ(lines[0].dump(), R"({"service":"analytics","event":"rw_speed_boost","level":5,"params":{"MapID":1},"time":5.0})");
    EXPECT_EQ(lines[1].dump(), R"({"service":"analytics","event":"level_completed","level":5,"params":{},"time":5.0})");
    EXPECT_EQ(lines[2].dump(),
              R"({"service":"app","event":"ad_impression","params":{"ad_platform":"SimulatedAds","value":0.25},"time":5.0})");
}

TEST_F(DesktopAnalyticsTest, EventsAreAppendedAcrossSinks) {
    // The first two services are temporaries, gone at the end of their statements, so each later
    // one meets a file that already has lines and must add to it, not start it again.
    DesktopAnalyticsService(File()).ReportLevel(LevelProgress::Started, 1);
    DesktopAnalyticsService(File()).ReportLevel(LevelProgress::Failed, 1);
    DesktopAnalyticsService second(File());
    second.CustomEvent("rw_unlock_merge", 1, Platform::AnalyticsParameterSet().Set("MapID", 3));

    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["event"], "level_started");
    EXPECT_EQ(lines[1]["event"], "level_failed");
    EXPECT_EQ(lines[2]["params"]["MapID"], 3);
}

TEST_F(DesktopAnalyticsTest, AFailedWriteWarnsOnceAndTheGameGoesOn) {
    DesktopAnalyticsService analytics(folder / "missing" / "analytics.jsonl");

    analytics.ReportLevel(LevelProgress::Started, 1);
    analytics.ReportLevel(LevelProgress::Completed, 1);

    // Two events failed, but only the first may warn.
    EXPECT_EQ(log.Count(LogType::Warning), 1);
    EXPECT_TRUE(log.Contains((folder / "missing" / "analytics.jsonl").string()));
    EXPECT_TRUE(log.Contains("The game goes on"));
}

// What sits at the record's name when it is no file: the game never waits on it, says so once,
// writes nothing into it and leaves it as it is.
TEST_F(DesktopAnalyticsTest, APipeOrADeviceAtTheRecordsNameIsRefusedAtOnce) {
    struct Case {
        const char* name;
        bool readerOpen;  // a pipe with a reader would take the lines without waiting
    };
    for (const Case& c : {Case{"pipe nobody reads", false}, Case{"pipe with a reader", true}, Case{"device", false}}) {
        if (TestSupport::kInTheBrowser && c.name != std::string_view("device")) {
            continue;  // no fifos there
        }
        SCOPED_TRACE(c.name);
        // Clears away what the case before left. Removing a symbolic link takes the link and not
        // the device it points to.
        std::filesystem::remove(File());
        if (std::string_view(c.name) == "device") {
            std::filesystem::create_symlink("/dev/null", File());
        } else {
            ASSERT_EQ(::mkfifo(File().c_str(), 0644), 0);
        }
        // O_NONBLOCK lets the reading end open at once; without it the open would wait for a
        // writer, and the test would hang. The other cases keep -1 and skip the read below.
        const int reader = c.readerOpen ? ::open(File().c_str(), O_RDONLY | O_NONBLOCK) : -1;
        // Each case must count only its own warnings, so those of the case before are dropped.
        log.Clear();
        DesktopAnalyticsService analytics(File());

        analytics.ReportLevel(LevelProgress::Started, 1);
        analytics.ReportLevel(LevelProgress::Completed, 1);

        EXPECT_EQ(log.Count(LogType::Warning), 1);
        EXPECT_TRUE(log.Contains("not a regular file"));
        if (reader >= 0) {
            char byte = 0;
            // 0 means end of file: no byte is waiting and no writer holds the pipe open. Had a
            // line gone in, this would read 1 byte.
            EXPECT_EQ(::read(reader, &byte, 1), 0) << "nothing went into the pipe";
            ::close(reader);
        }
        // symlink_status does not follow the link, so this also notices if the link or pipe had
        // been replaced by an ordinary file.
        EXPECT_FALSE(std::filesystem::is_regular_file(std::filesystem::symlink_status(File())));
    }
}

TEST_F(DesktopAnalyticsTest, WithoutADataFolderEventsAreDroppedWithAWarning) {
    // The fixture has already set a folder, so it has to be emptied again before DefaultPath is
    // asked.
    Platform::Application::SetPersistentDataPath({});
    DesktopAnalyticsService analytics(AnalyticsLogFile::DefaultPath());

    analytics.ReportLevel(LevelProgress::Started, 1);

    EXPECT_EQ(log.Count(LogType::Warning), 1);
    EXPECT_TRUE(log.Contains("no data folder is set"));
}

TEST_F(DesktopAnalyticsTest, TextThatIsNotUtf8IsWrittenWithReplacementCharacters) {
    DesktopAppAnalytics app(File());
    // The byte 0xff never occurs in valid UTF-8. It should come back as U+FFFD, which is EF BF BD
    // in UTF-8, and the line must still parse.
    const std::vector<AppAnalyticsParameter> parameters = {{"ad_source", std::string("Net\xff")}};

    app.LogEvent("ad_impression", parameters);

    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["params"]["ad_source"], "Net\xEF\xBF\xBD");
}

TEST_F(DesktopAnalyticsTest, TheGeneralServiceIsAvailableAtOnceAndDropsEventsWhileCollectionIsOff) {
    DesktopAppAnalytics app(File());
    std::vector<Platform::DependencyStatus> statuses;
    app.CheckAndFixDependencies([&](Platform::DependencyStatus status) { statuses.push_back(status); });
    // Compared straight after the call, without a step of the engine, so the callback must have
    // run exactly once before the call returned.
    EXPECT_EQ(statuses, std::vector<Platform::DependencyStatus>{Platform::DependencyStatus::Available});

    app.SetAnalyticsCollectionEnabled(false);
    app.LogEvent("ad_impression", {});
    // Turning collection on again must not bring back the event logged while it was off: only the
    // later one may be in the file.
    app.SetAnalyticsCollectionEnabled(true);
    app.LogEvent("custom_ad_impression", {});

    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], "custom_ad_impression");
}

}  // namespace

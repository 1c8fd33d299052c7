#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "e2e/ScriptedGameTest.h"

namespace {

using ::testing::ContainsRegex;
using ::testing::HasSubstr;

// The autoplay's lab outputs: time series, purchases, profiles and tunes, on short runs.
class BalanceLabTests : public ScriptedGameTest {
protected:
    using Row = std::map<std::string, std::string>;

    std::filesystem::path File(const std::string& name) const { return m_Scratch.Path() / name; }

    GameRun Autoplay(const std::string& seconds, std::vector<std::string> extra) {
        std::vector<std::string> args{"--autoplay", "--seconds", seconds, "--data-dir", DataDir().string()};
        args.insert(args.end(), extra.begin(), extra.end());
        std::filesystem::remove_all(DataDir());
        return m_Game.Run(args);
    }

    static std::string Text(const std::filesystem::path& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    static std::vector<Row> ReadCsv(const std::filesystem::path& path) {
        std::ifstream in(path);
        std::vector<std::string> header;
        std::vector<Row> rows;
        for (std::string line; std::getline(in, line);) {
            std::vector<std::string> cells;
            std::stringstream fields(line);
            for (std::string cell; std::getline(fields, cell, ',');) {
                cells.push_back(cell);
            }
            if (header.empty()) {
                header = cells;
                continue;
            }
            Row row;
            for (std::size_t i = 0; i < header.size() && i < cells.size(); ++i) {
                row[header[i]] = cells[i];
            }
            rows.push_back(row);
        }
        return rows;
    }

    static std::int64_t Whole(const Row& row, const std::string& column) { return std::stoll(row.at(column)); }
    static double Number(const Row& row, const std::string& column) { return std::stod(row.at(column)); }

    static std::int64_t Figure(const std::string& summary, const std::string& pattern) {
        std::smatch found;
        EXPECT_TRUE(std::regex_search(summary, found, std::regex(pattern))) << pattern << "\n" << summary;
        return found.size() > 1 ? std::stoll(found[1]) : -1;
    }
};

// Every row of the time series, and the summary, hold: money = money at the start + earned - spent;
// and what was spent is what the purchases cost.
TEST_F(BalanceLabTests, TheTimeSeriesSumsToTheSummary) {
    const GameRun run = Autoplay("240", {"--profile", "engaged", "--seed", "4", "--timeline", File("t.csv").string(), "--every", "5",
                                         "--purchases", File("p.csv").string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<Row> rows = ReadCsv(File("t.csv"));
    ASSERT_GE(rows.size(), 48u);
    const std::int64_t start = Whole(rows.front(), "money");
    for (const Row& row : rows) {
        EXPECT_EQ(Whole(row, "money"), start + Whole(row, "earned") - Whole(row, "spent")) << "at " << row.at("time");
    }
    const std::int64_t money = Figure(run.out, "money: ([0-9]+)");
    const std::int64_t earned = Figure(run.out, "earned ([0-9]+), spent");
    const std::int64_t spent = Figure(run.out, "spent ([0-9]+), purchases");
    EXPECT_EQ(money, start + earned - spent);
    EXPECT_GT(spent, 0);
    const std::vector<Row> purchases = ReadCsv(File("p.csv"));
    std::int64_t paid = 0;
    for (const Row& purchase : purchases) {
        paid += Whole(purchase, "price");
    }
    EXPECT_EQ(paid, spent);
    EXPECT_EQ(static_cast<std::int64_t>(purchases.size()), Figure(run.out, "purchases ([0-9]+)\n"));
    EXPECT_EQ(Whole(rows.back(), "purchases"), static_cast<std::int64_t>(purchases.size()) -
                  std::count_if(purchases.begin(), purchases.end(), [&](const Row& p) { return Number(p, "time") > Number(rows.back(), "time"); }));
    // The engaged player took offers and watched their advertisements.
    EXPECT_GT(Whole(rows.back(), "offers_taken"), 0);
    EXPECT_GT(Whole(rows.back(), "ads_watched"), 0);
}

// The profile's choices come from the seed: another seed plays another game, the same seed the same.
TEST_F(BalanceLabTests, TwoSeedsOfAProfileDifferAndOneSeedRepeatsByteForByte) {
    std::map<std::string, std::pair<std::string, std::string>> runs;
    for (const std::string name : {"first", "again", "other"}) {
        const std::string seed = name == "other" ? "2" : "1";
        const GameRun run =
            Autoplay("120", {"--profile", "engaged", "--seed", seed, "--timeline", File(name + ".csv").string(), "--every", "2"});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        runs[name] = {run.out, Text(File(name + ".csv"))};
    }
    EXPECT_EQ(runs["first"].first, runs["again"].first);
    EXPECT_EQ(runs["first"].second, runs["again"].second);
    EXPECT_NE(runs["first"].second, runs["other"].second);
}

// The bot without a lab option prints today's summary and nothing more.
TEST_F(BalanceLabTests, ThePlainBotKeepsItsSummaryAndALabRunAddsTheSteadyFigures) {
    const GameRun plain = Autoplay("60", {});
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    EXPECT_THAT(plain.out, ::testing::Not(HasSubstr("steady figures")));
    const GameRun lab = Autoplay("60", {"--profile", "bot"});
    ASSERT_EQ(lab.exitCode, 0) << lab.err;
    EXPECT_EQ(lab.out.substr(0, plain.out.size()), plain.out);
    EXPECT_THAT(lab.out, HasSubstr("steady figures"));
    EXPECT_THAT(lab.out, HasSubstr("content end: not reached"));
}

// A tap doubles the shown rate for a moment; the base rate the figures read does not move with it.
TEST_F(BalanceLabTests, TheBaseRateDoesNotSwingWithTheTapPhase) {
    const GameRun run = Autoplay("90", {"--timeline", File("t.csv").string(), "--every", "0.5"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    int tapped = 0;
    int untapped = 0;
    double previous = 0.0;
    for (const Row& row : ReadCsv(File("t.csv"))) {
        const double base = Number(row, "base_rate");
        const double shown = Number(row, "shown_rate");
        if (Number(row, "time") < 30.0 || Whole(row, "boosts_running") != 0 || base <= 0.0) {
            previous = base;
            continue;
        }
        tapped += std::abs(shown / base - 2.0) < 0.01 ? 1 : 0;
        untapped += std::abs(shown / base - 1.0) < 0.01 ? 1 : 0;
        const double step = previous > 0.0 ? base / previous : 1.0;
        EXPECT_FALSE(std::abs(step - 2.0) < 0.05 || std::abs(step - 0.5) < 0.05) << "the base rate swung at " << row.at("time");
        previous = base;
    }
    EXPECT_GT(tapped, 5);
    EXPECT_GT(untapped, 5);
}

TEST_F(BalanceLabTests, ATuneChangesItsValueAndSaysSo) {
    const GameRun run = Autoplay("30", {"--tune", "Parameters.m_MapCostValues[1]=10", "--purchases", File("p.csv").string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.out, HasSubstr("tuned Parameters.m_MapCostValues[1]: 90000.0 -> 10\n"));
    // Authored at 90000 (over ten minutes of play), the second map costs 10: it comes within seconds.
    EXPECT_THAT(run.out, HasSubstr("map 2 unlocked:"));
    const std::vector<Row> purchases = ReadCsv(File("p.csv"));
    const auto map = std::find_if(purchases.begin(), purchases.end(), [](const Row& p) { return p.at("upgrade") == "Map"; });
    ASSERT_NE(map, purchases.end());
    EXPECT_EQ(Whole(*map, "price"), 10);
}

// With a remote file of one member, the tune still starts from the authored values.
TEST_F(BalanceLabTests, ATuneOverAPartialRemoteTextTouchesOnlyItsMember) {
    const std::filesystem::path remote = RemoteParameters(R"({"m_InterstitialCooldown":45})");
    const GameRun run = Autoplay("30", {"--remote-config", remote.string(), "--tune", "Parameters.m_MapCostValues[1]=100"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.out, HasSubstr("tuned Parameters.m_MapCostValues[1]: 90000.0 -> 100\n"));
}

TEST_F(BalanceLabTests, ATuneThatNamesNothingEndsTheRunWithCodeTwo) {
    for (const std::string tune : {"Parameters.m_NoSuchMember=1", "Parameters.m_MapCostValues[40]=1", "Nothing.m_MapMultiply=1",
                                   "Parameters.m_MapMultiply=true"}) {
        const GameRun run = Autoplay("30", {"--tune", tune});
        EXPECT_EQ(run.exitCode, 2) << tune << "\n" << run.err;
        EXPECT_THAT(run.err, HasSubstr("--tune " + tune.substr(0, tune.find('=')))) << tune;
        EXPECT_THAT(run.out, ::testing::Not(HasSubstr("autoplay summary"))) << tune;
    }
}

// A pipe or a device named as an output is refused at once: never waited on, never replaced.
TEST_F(BalanceLabTests, AnOutputThatIsNotARegularFileIsRefused) {
    const std::filesystem::path fifo = File("pipe");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_directories(File("folder"));
    for (const auto& [option, target] : std::vector<std::pair<std::string, std::filesystem::path>>{
             {"--timeline", fifo}, {"--purchases", fifo}, {"--timeline", "/dev/null"}, {"--purchases", File("folder")},
             {"--timeline", File("missing/t.csv")}}) {
        const GameRun run = Autoplay("10", {option, target.string()});
        EXPECT_EQ(run.exitCode, 2) << option << " " << target << "\n" << run.err;
        EXPECT_THAT(run.err, HasSubstr(option + " '" + target.string() + "'")) << run.err;
    }
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
}

// A session profile goes away and comes back: the time away is paid and the clock of the rows jumps.
TEST_F(BalanceLabTests, AProfileWithSessionsIsPaidForItsTimeAway) {
    const std::filesystem::path profile = File("short.json");
    std::ofstream(profile) << R"({"playMinutes":1,"awayHours":1,"take":{"welcomeBackDouble":1}})";
    const GameRun run = Autoplay("7300", {"--profile", profile.string(), "--timeline", File("t.csv").string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.out, HasSubstr("profile: short; player time"));
    EXPECT_THAT(run.out, HasSubstr("away 2 times"));
    EXPECT_LT(Figure(run.out, "after ([0-9]+) s \\(.*of game time"), 200);
    const std::vector<Row> rows = ReadCsv(File("t.csv"));
    ASSERT_GE(rows.size(), 2u);
    EXPECT_GE(Number(rows.back(), "time"), 7200.0);
    // The return's X2 was taken: an advertisement was watched.
    EXPECT_GT(Whole(rows.back(), "ads_watched"), 0);
}

// The length asked for is the player's time: an absence that would pass it ends with the run.
// A minute of play, then the hour away is cut to the 29 minutes left.
TEST_F(BalanceLabTests, ASessionRunEndsAtItsLimitEvenWhileThePlayerIsAway) {
    const std::filesystem::path profile = File("short.json");
    std::ofstream(profile) << R"({"playMinutes":1,"awayHours":1})";
    const GameRun run = Autoplay("1800", {"--profile", profile.string(), "--timeline", File("t.csv").string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.out, HasSubstr("player time 1800 s"));
    EXPECT_THAT(run.err, ContainsRegex("\\[TimeAway\\] away 2[89] min")) << "the rest of the half hour";
    const std::vector<Row> rows = ReadCsv(File("t.csv"));
    ASSERT_FALSE(rows.empty());
    EXPECT_LE(Number(rows.back(), "time"), 1800.0);
}

TEST_F(BalanceLabTests, AnUnknownProfileIsRefusedWithCodeTwo) {
    const GameRun run = Autoplay("10", {"--profile", "casual"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_THAT(run.err, HasSubstr("--profile: no built-in profile and no file named 'casual'"));
}

}  // namespace

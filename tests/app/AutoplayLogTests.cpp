#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AutoplayLog.h"

namespace {

// Money seen at each change: rises are earned, falls spent, whatever comes between two looks.
TEST(AutoplayLogTests, MoneyIsTheStartPlusEarnedMinusSpent) {
    AutoplayLog log;
    const std::vector<std::int64_t> seen{50, 80, 80, 20, 1000, 999, 5000};
    for (const std::int64_t money : seen) {
        log.Account(money);
    }
    EXPECT_EQ(log.Earned(), 30 + 980 + 4001);
    EXPECT_EQ(log.Spent(), 60 + 1);
    EXPECT_EQ(seen.front() + log.Earned() - log.Spent(), seen.back());
}

// The hour's figure is what came in over the hour, not the rate at one instant.
TEST(AutoplayLogTests, TheHourlyFigureIsTheMoneyEarnedOverTheHour) {
    AutoplayLog log;
    log.Account(0);
    log.Account(3600 * 10);
    log.PassHours(3600.0, 12.0);
    log.Account(3600 * 10 + 3600 * 25);
    log.PassHours(7300.0, 30.0);
    const std::string figures = log.SteadyFigures(7300.0, 7300.0);
    EXPECT_NE(figures.find("hour 1: earned 10/s, base rate at the end 12/s"), std::string::npos) << figures;
    EXPECT_NE(figures.find("hour 2: earned 25/s, base rate at the end 30/s"), std::string::npos) << figures;
}

TEST(AutoplayLogTests, GapsAndTheContentEndComeFromThePurchases) {
    AutoplayLog log;
    // Gaps of 10, 20, 30 and 100 s in the first hour, then nothing for over an hour of play.
    for (const double at : {100.0, 110.0, 130.0, 160.0, 260.0}) {
        log.Add(AutoplayLog::Purchase{at, at, 1, "AddCoin", 1, 10, 1.0});
    }
    log.PassHours(3600.0, 1.0);
    const std::string stillBuying = log.SteadyFigures(3000.0, 3000.0);
    EXPECT_NE(stillBuying.find("purchase gaps median 20 s, p90 100 s, largest 100 s"), std::string::npos) << stillBuying;
    EXPECT_NE(stillBuying.find("content end: not reached"), std::string::npos) << stillBuying;
    const std::string ended = log.SteadyFigures(4000.0, 4000.0);
    EXPECT_NE(ended.find("content end: 260 s"), std::string::npos) << ended;
}

// The wait for something new counts from the start of play, between moments, and from the last
// moment to the end of the first three hours (or of the play, when shorter); what comes later
// does not shorten it.
TEST(AutoplayLogTests, TheLongestWaitForSomethingNewCoversTheFirstThreeHoursOfPlay) {
    constexpr double kWindow = AutoplayLog::kNoveltyWindow;
    struct Case {
        const char* name;
        std::vector<double> novelties;
        double played;
        double longest;
    };
    const std::vector<Case> cases{
        {"nothing new at all", {}, 5 * 3600.0, kWindow},
        {"nothing new in a short run", {}, 600.0, 600.0},
        {"the wait before the first", {1500.0, 1600.0, 2000.0, 3000.0, 4200.0, 5400.0, 6600.0, 7800.0, 9000.0, 10200.0}, kWindow, 1500.0},
        {"a wait between two", {60.0, 100.0, 1300.0, 1400.0}, 1500.0, 1200.0},
        {"the wait after the last, to the window's end", {60.0, 120.0}, 5 * 3600.0, kWindow - 120.0},
        {"the wait after the last, to the end of a short run", {60.0, 120.0}, 900.0, 780.0},
        {"later moments do not shorten the window's last wait", {100.0, 9000.0, 11000.0, 11100.0}, 4 * 3600.0, 8900.0},
        {"a moment just past the window", {3000.0, kWindow + 1.0}, kWindow + 60.0, kWindow - 3000.0},
        {"moments given out of order and twice", {900.0, 300.0, 300.0, 600.0}, 1000.0, 300.0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(AutoplayLog::LongestWait(c.novelties, c.played), c.longest) << c.name;
    }
}

TEST(AutoplayLogTests, TheTimeSeriesHasARowEveryStepAndAColumnPerMap) {
    AutoplayLog log(10.0);
    log.Account(0);
    for (double time = 0.0; time <= 25.0; time += 0.5) {
        if (log.WantsSample(time)) {
            AutoplayLog::Sample sample;
            sample.time = time;
            sample.mapRates = time < 15.0 ? std::vector<double>{1.0} : std::vector<double>{1.0, 2.0};
            log.Add(sample);
        }
    }
    const std::string csv = log.TimelineCsv();
    EXPECT_EQ(csv.substr(0, csv.find('\n')),
              "time,game_time,money,earned,spent,base_rate,shown_rate,map1_rate,map2_rate,active_map,boosts_running,"
              "offers_shown,offers_taken,ads_watched,purchases");
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 4);  // the header, 0, 10 and 20 s
    EXPECT_NE(csv.find("\n10.0,0.0,0,0,0,0,0,1,0,"), std::string::npos) << csv;
    EXPECT_NE(csv.find("\n20.0,0.0,0,0,0,0,0,1,2,"), std::string::npos) << csv;
}

// Days into a run the times keep their tenth of a second, so a gap under a second is not read as none.
TEST(AutoplayLogTests, ThePurchasesOfALongRunKeepTheirTenthsOfASecond) {
    AutoplayLog log(60.0);
    log.Add(AutoplayLog::Purchase{372041.3, 159641.3, 3, "AddCoin", 1252, 100, 10.0});
    log.Add(AutoplayLog::Purchase{372041.6, 159641.6, 3, "Merge", 600, 100, 10.0});

    const std::string csv = log.PurchasesCsv();

    EXPECT_NE(csv.find("\n372041.3,159641.3,3,AddCoin,"), std::string::npos) << csv;
    EXPECT_NE(csv.find("\n372041.6,159641.6,3,Merge,"), std::string::npos) << csv;
}

}  // namespace

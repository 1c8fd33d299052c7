#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "e2e/ScriptedGameTest.h"

namespace {

using nlohmann::json;

// A map holding all the coins it allows, every one of the last level: far more than fit on the
// spiral at once, so some wait in the stock for as long as the game runs.
class FullMapTests : public ScriptedGameTest {
protected:
    static constexpr int kMaxCoins = 80;  // the authored m_MaxCoins of a map

    void SaveFullMap() {
        PrepareSave([](json& save) {
            for (json& map : save["m_MapsData"]) {
                map["m_CoinListWithCount"] = std::vector<int>(10, 0);
            }
            save["m_MapsData"][0]["m_CoinListWithCount"][9] = kMaxCoins;
            save["m_MapsData"][0]["m_MaxCoins"] = kMaxCoins;
        });
    }

    std::string DumpLine(const std::string& name) const {
        return "dump " + (m_Scratch.Path() / (name + ".json")).string() + "\n";
    }
    json Dumped(const std::string& name) const { return ReadJson(m_Scratch.Path() / (name + ".json")); }

    // The label's "$234.5/S", "$1.77M/S" or "$1.23e21/S" as a number.
    static double LabelRate(const json& map) {
        static const std::string kSuffixes = "KMBTQ";
        std::string digits;
        double scale = 1.0;
        for (const char c : map.value("rateLabel", "")) {
            if ((c >= '0' && c <= '9') || c == '.' || c == 'e') {
                digits += c;
            } else if (const auto suffix = kSuffixes.find(c); suffix != std::string::npos) {
                scale = std::pow(1000.0, static_cast<double>(suffix + 1));
            }
        }
        return digits.empty() ? -1.0 : std::stod(digits) * scale;
    }
    // A label from a thousand on shows three significant digits.
    static double LabelPrecision(double shown) { return shown < 1000.0 ? 0.051 : shown * 0.005; }
};

// Fifteen seconds lets every coin that fits onto the spiral; the next minute is measured.
TEST_F(FullMapTests, TheShownRateOfAFullMapIsWhatItsMoneyRisesByOverAMinute) {
    SaveFullMap();
    const GameRun run = Play("wait 15\n" + DumpLine("start") + "wait 60\n" + DumpLine("end") + "quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const json start = Dumped("start");
    const json end = Dumped("end");
    const json map = end["maps"][0];
    ASSERT_GT(map.value("waiting", 0), 0) << "the spiral is full: some coins wait";
    const double shown = LabelRate(map);
    EXPECT_NEAR(shown, map.value("rate", 0.0), LabelPrecision(shown)) << map.value("rateLabel", "");
    EXPECT_NEAR(LabelRate(start["maps"][0]), shown, shown * 1e-6) << "the full spiral's rate holds";

    const std::int64_t earned = end.value("money", std::int64_t{0}) - start.value("money", std::int64_t{0});
    const double rise = static_cast<double>(earned) / 60.0;
    EXPECT_NEAR(rise, shown, 0.02 * shown) << "money rose by " << rise << "/s; the label read " << map.value("rateLabel", "");
}

}  // namespace

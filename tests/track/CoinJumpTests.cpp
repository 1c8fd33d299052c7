#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "support/TrackFixture.h"

namespace TrackTests {
namespace {

// The track puts coins on a path at once: a new coin on the stock, the head of the queue on
// the spiral, a merged coin into the queue, the special coin on the spiral. Each appears
// there: a gate standing between where it was and where it is put never counts it.
enum class Jump { NewCoinOntoTheStock, HeadOntoTheSpiral, MergedCoinIntoTheQueue, SpecialCoinOntoTheSpiral };

struct JumpCase {
    const char* name;
    Jump jump;
    // Where the coin stands before the jump and where it lands, in map 0's space. The head's run
    // to the end of the stock path happens within the jump.
    glm::vec3 from;
    glm::vec3 to;
};

void PrintTo(const JumpCase& c, std::ostream* os) { *os << c.name; }

class CoinJumpTest : public TestSupport::TrackTest, public ::testing::WithParamInterface<JumpCase> {
protected:
    // Gate slot 11, alone open, leaves the spiral for a place a quarter of the way along the
    // jump, across it.
    void PutTheOnlyGateInTheWay(const glm::vec3& from, const glm::vec3& to) {
        for (Platform::GameObject* gate : maps[0].gates) {
            gate->SetActive(false);
        }
        Platform::GameObject& gate = *maps[0].gates[kGateSlots - 1];
        gate.GetTransform().SetPosition(from + 0.25f * (to - from));
        gate.GetTransform().SetRotation(glm::quatLookAt(glm::normalize(to - from), glm::vec3(0.0f, 1.0f, 0.0f)));
        gate.SetActive(true);
    }

    void Perform(Jump jump) {
        switch (jump) {
            case Jump::NewCoinOntoTheStock:
                Track().m_MinDistance = 1000.0f;
                Track().AddCoin(1);
                break;
            case Jump::HeadOntoTheSpiral:
                Track().AddCoin(1);
                break;
            case Jump::MergedCoinIntoTheQueue:
                Track().m_MinDistance = 1000.0f;
                Track().Merge();
                Run(1.5f);
                break;
            case Jump::SpecialCoinOntoTheSpiral:
                Track().IEAddSpecialCoin();
                break;
        }
    }
};

TEST_P(CoinJumpTest, ACoinPutOnAPathIsNotCountedByAGateOnTheWay) {
    const JumpCase& c = GetParam();
    Counts() = {c.jump == Jump::MergedCoinIntoTheQueue ? 3 : 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    Begin();
    RunUntilAllRide();
    PutTheOnlyGateInTheWay(c.from, c.to);
    Step(1);
    Money() = 0;

    Perform(c.jump);
    Run(0.5f);

    EXPECT_EQ(Plays("Gate" + std::to_string(kGateSlots - 1)), 0);
    EXPECT_EQ(Money(), 0);
}

const glm::vec3 kCoinsPlace{0.0f, 0.0f, 0.0f};   // the coin placeholder, at the platform's centre
const glm::vec3 kFirstPlace{10.0f, 0.0f, -2.0f};  // the stock path at m_StockPos
const glm::vec3 kMergePoint{0.0f, 5.0f, 0.0f};
const glm::vec3 kSpiralStart{6.0f, 0.0f, 0.0f};
const glm::vec3 kSpiralEntry{6.0f, 0.0f, 1.0f};

INSTANTIATE_TEST_SUITE_P(
    Jumps, CoinJumpTest,
    ::testing::Values(JumpCase{"NewCoinOntoTheStock", Jump::NewCoinOntoTheStock, kCoinsPlace, kFirstPlace},
                      JumpCase{"HeadOntoTheSpiral", Jump::HeadOntoTheSpiral, kFirstPlace, kSpiralEntry},
                      JumpCase{"MergedCoinIntoTheQueue", Jump::MergedCoinIntoTheQueue, kMergePoint, kFirstPlace},
                      JumpCase{"SpecialCoinOntoTheSpiral", Jump::SpecialCoinOntoTheSpiral, kCoinsPlace, kSpiralStart}),
    [](const ::testing::TestParamInfo<JumpCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace TrackTests

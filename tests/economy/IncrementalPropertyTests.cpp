/*
 * Pins down two sides of a property: its JSON text and the way it steps through its level table.
 * The JSON tests need no engine, while the level tests run inside one because they count console
 * lines. GetCurrentValue, GetNextValue and IncrementValue work from m_CurrentValueIndex, so a test
 * reaches the edge cases by changing that index or the table.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "economy/IncrementalProperty.h"
#include "economy/StaminaValue.h"
#include "platform/json/Json.h"
#include "support/EngineFixture.h"

using Korvel::Economy::IncrementalProperty;

// The whole text is compared, so a renamed or reordered member fails here. Floats keep a decimal
// part (3.0) while integers have none (900), and a curve without keys is still written, as an
// empty list.
TEST(IncrementalPropertyTest, WritesItsMembersInOrderWithCurvesInTheirKeyedForm) {
    IncrementalProperty property;
    property.m_Id = "Income";
    property.m_MaxCost = 900;
    property.m_MaxValue = 3.0f;
    property.m_CostCurve.m_Curve = {{0.0f, 100.0f, 0.0f, 50.0f}, {1.0f, 900.0f, 1200.0f, 0.0f}};
    property.m_CurrentValueIndex = 1;
    property.m_Values = {{0, 1.0f}, {250, 2.0f}, {900, 3.0f}};

    EXPECT_EQ(Platform::Json::Write(property),
              R"({"m_Id":"Income","m_MaxCost":900,"m_MaxValue":3.0,)"
              R"("m_CostCurve":{"m_Curve":[{"time":0.0,"value":100.0,"inSlope":0.0,"outSlope":50.0},)"
              R"({"time":1.0,"value":900.0,"inSlope":1200.0,"outSlope":0.0}]},)"
              R"("m_ValueCurve":{"m_Curve":[]},"m_CurrentValueIndex":1,)"
              R"("m_Values":[{"m_Cost":0,"m_Value":1.0},{"m_Cost":250,"m_Value":2.0},{"m_Cost":900,"m_Value":3.0}]})");
}

TEST(IncrementalPropertyTest, ReadsBackWhatItWrote) {
    IncrementalProperty property;
    property.m_Id = "AddCoin";
    property.m_ValueCurve.m_Curve = {{0.5f, 1.25f, -2.0f, 3.5f}};
    // 5,000,000,000 is above 4,294,967,295, the largest unsigned 32-bit number, so a narrower cost
    // would come back changed.
    property.m_Values = {{0, 1.0f}, {5'000'000'000, 1.5f}};

    IncrementalProperty read;
    EXPECT_TRUE(Platform::Json::ReadText(Platform::Json::Write(property), read).Ok());

    // Comparing the two texts covers every member the writer puts out, without needing an equality
    // operator on the type.
    EXPECT_EQ(Platform::Json::Write(read), Platform::Json::Write(property));
    EXPECT_EQ(read.m_Values[1].m_Cost, 5'000'000'000) << "costs are 64-bit";
}

TEST(StaminaValueTest, AddsItsCapAfterTheLevelMembers) {
    Korvel::Economy::StaminaValue value;
    value.m_Cost = 10;
    value.m_Value = 2.0f;
    value.m_MaxStamina = 8.5f;

    EXPECT_EQ(Platform::Json::Write(value), R"({"m_Cost":10,"m_Value":2.0,"m_MaxStamina":8.5})");
}

namespace {

// Income with three levels, so the valid indices are 0 to 2 and each test starts at index 0.
class IncrementalPropertyLevelsTest : public TestSupport::EngineTest {
protected:
    IncrementalPropertyLevelsTest() {
        property.m_Id = "Income";
        property.m_Values = {{0, 1.0f}, {120, 2.0f}, {210, 3.0f}};
    }

    IncrementalProperty property;
};

}  // namespace

TEST_F(IncrementalPropertyLevelsTest, StepsThroughItsLevelsAndStopsAtTheLast) {
    EXPECT_EQ(property.GetCurrentValue().m_Value, 1.0f);
    // The result converts to false when there is no next level, so it has to be tested before it
    // is dereferenced.
    ASSERT_TRUE(property.GetNextValue());
    EXPECT_EQ(property.GetNextValue()->m_Cost, 120);

    EXPECT_TRUE(property.IncrementValue());
    EXPECT_TRUE(property.IncrementValue());
    EXPECT_EQ(property.m_CurrentValueIndex, 2);
    EXPECT_EQ(property.GetCurrentValue().m_Cost, 210);
    EXPECT_FALSE(property.GetNextValue());
    // Asking for the next level at the end of the table is silent; the console line comes only
    // from trying to step past it.
    EXPECT_EQ(log.Count(Platform::LogType::Info), 0);

    // A refused step returns false and leaves the index at 2, so repeating it does no harm.
    EXPECT_FALSE(property.IncrementValue());
    EXPECT_EQ(property.m_CurrentValueIndex, 2);
    EXPECT_TRUE(log.Contains("[Income] Value has reached max value"));
}

TEST_F(IncrementalPropertyLevelsTest, AnIndexOutsideTheTableAnswersTheNearestLevelWithAnError) {
    EXPECT_EQ(property.GetValue(1).m_Cost, 120);
    EXPECT_EQ(log.Count(Platform::LogType::Error), 0);

    // Index 3 is one past the last valid index and answers level 2, with cost 210; -1 answers
    // level 0. Each logs one error, which makes the two counted below.
    EXPECT_EQ(property.GetValue(3).m_Cost, 210);
    EXPECT_EQ(property.GetValue(-1).m_Cost, 0);
    EXPECT_EQ(log.Count(Platform::LogType::Error), 2);
    EXPECT_TRUE(log.Contains("[Income] level index 3 is outside the 3 levels of m_Values"));
}

TEST_F(IncrementalPropertyLevelsTest, AnEmptyTableAnswersAZeroLevelAndHasNoNext) {
    // With no level to fall back on, the answer is a level of cost 0 and value 0, so a caller
    // still gets something readable.
    property.m_Values.clear();

    EXPECT_EQ(property.GetCurrentValue().m_Cost, 0);
    EXPECT_EQ(property.GetCurrentValue().m_Value, 0.0f);
    EXPECT_FALSE(property.GetNextValue());
    EXPECT_FALSE(property.IncrementValue());
}

TEST_F(IncrementalPropertyLevelsTest, TheLargestIndexHasNoNextLevel) {
    // Adding 1 to this index would overflow a signed 32-bit integer, which is undefined in C++.
    // The step must be refused without that sum, and the property leaves the index as it found it.
    property.m_CurrentValueIndex = std::numeric_limits<std::int32_t>::max();

    EXPECT_FALSE(property.GetNextValue());
    EXPECT_FALSE(property.IncrementValue());
    EXPECT_EQ(property.m_CurrentValueIndex, std::numeric_limits<std::int32_t>::max());
}

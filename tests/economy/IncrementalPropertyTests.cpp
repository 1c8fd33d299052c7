#include <gtest/gtest.h>

#include "economy/IncrementalProperty.h"
#include "economy/StaminaValue.h"
#include "platform/json/Json.h"

using Korvel::Economy::IncrementalProperty;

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
    property.m_Values = {{0, 1.0f}, {5'000'000'000, 1.5f}};

    IncrementalProperty read;
    EXPECT_TRUE(Platform::Json::ReadText(Platform::Json::Write(property), read).Ok());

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

/*
 * Checks that a key and its payload survive JSON writing and reading; the payload is itself JSON
 * text but is kept as an escaped string, not a nested object.
 */
#include <gtest/gtest.h>

#include "core/RemoteOutPut.h"
#include "platform/json/Json.h"

TEST(RemoteOutPutTest, RoundTripsThroughJsonByFieldName) {
    Korvel::Core::RemoteOutPut entry{"Parameters", R"({"m_IsDebug":true})"};
    const std::string text = Platform::Json::Write(entry);
    EXPECT_EQ(text, R"({"m_Key":"Parameters","m_OutPut":"{\"m_IsDebug\":true}"})");

    Korvel::Core::RemoteOutPut read;
    EXPECT_TRUE(Platform::Json::ReadText(text, read).Ok());
    EXPECT_EQ(read.m_Key, "Parameters");
    EXPECT_EQ(read.m_OutPut, entry.m_OutPut);
}

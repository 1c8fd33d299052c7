/*
 * Checks how JSON is read into records that list their members through a Fields visitor. Most
 * tests start from a known record, read a text into it, and then compare both the record and the
 * returned report. The report tells apart a document rejected as a whole, members that failed and
 * kept their value, and members that were merely missing. Round trips through the writer show that
 * values survive unchanged, down to the bits of a float.
 */
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "JsonTestRecords.h"
#include "platform/json/Json.h"
#include "support/ParamName.h"

namespace Platform {
namespace {

using namespace JsonTestRecords;

// Compares floats by bit pattern, since == takes -0.0f and 0.0f as equal. The copy through memcpy
// avoids reading a float through an integer pointer, which the language leaves undefined.
std::uint32_t Bits(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Serves both as the value to write and as the "before" state of a failed read. Tests call it
// again to get the expected record, so it must return the same values each time.
Everything Filled() {
    Everything record;
    record.m_Bool = true;
    // The smallest 32-bit integer, written as a subtraction because 2147483648 does not fit an int
    // literal.
    record.m_Int = -2147483647 - 1;
    record.m_Long = 3'000'000'000'123;  // well above 2^31
    record.m_Unsigned = 4'294'967'295u;
    record.m_Float = 0.1f;
    // A third has no finite decimal form, so the writer must print enough digits to get the same
    // double back.
    record.m_Double = -1.0 / 3.0;
    // The nul is added as a string of length 1: inside the literal it would end the text there,
    // and the rest would be lost.
    record.m_Text = "quote \" slash \\ tab \t nul " + std::string(1, '\0') + " Münze";
    record.m_Mode = Mode::Boost;
    record.m_Counts = {1, -2, 3};
    record.m_Entries = {{"AddCoin", 4}, {"Income", 0}};
    // Rows of different lengths, one of them empty, must keep their places.
    record.m_Grid = {{0.5f, -1.25f}, {}, {3.0f}};
    record.m_Inner = {false, 123.456f};
    record.m_Position = {1.1f, -2.2f, 3.3f};
    return record;
}

void ExpectSame(const Everything& a, const Everything& b) {
    EXPECT_EQ(a.m_Bool, b.m_Bool);
    EXPECT_EQ(a.m_Int, b.m_Int);
    EXPECT_EQ(a.m_Long, b.m_Long);
    EXPECT_EQ(a.m_Unsigned, b.m_Unsigned);
    EXPECT_EQ(Bits(a.m_Float), Bits(b.m_Float));
    EXPECT_EQ(a.m_Double, b.m_Double);
    EXPECT_EQ(a.m_Text, b.m_Text);
    EXPECT_EQ(a.m_Mode, b.m_Mode);
    EXPECT_EQ(a.m_Counts, b.m_Counts);
    // Asserted rather than expected, because the loop below indexes both lists by the size of the
    // first.
    ASSERT_EQ(a.m_Entries.size(), b.m_Entries.size());
    for (std::size_t i = 0; i < a.m_Entries.size(); ++i) {
        EXPECT_EQ(a.m_Entries[i].m_Id, b.m_Entries[i].m_Id);
        EXPECT_EQ(a.m_Entries[i].m_LevelIndex, b.m_Entries[i].m_LevelIndex);
    }
    EXPECT_EQ(a.m_Grid, b.m_Grid);
    EXPECT_EQ(a.m_Inner.m_Flag, b.m_Inner.m_Flag);
    EXPECT_EQ(Bits(a.m_Inner.m_Rate), Bits(b.m_Inner.m_Rate));
    EXPECT_EQ(a.m_Position, b.m_Position);
    // Filled leaves this member alone, so a difference here means that reading or writing touched
    // it.
    EXPECT_EQ(a.m_NotListed, b.m_NotListed);
}

TEST(JsonReader, RoundTripsEveryFieldType) {
    const Everything written = Filled();
    Everything read;
    const auto report = Json::ReadText(Json::Write(written), read);
    EXPECT_TRUE(report.Ok()) << testing::PrintToString(report.messages);
    ExpectSame(written, read);
}

TEST(JsonReader, RoundTripsFloatsBitExact) {
    // A fixed seed gives the same values on each run, so a failure can be repeated.
    std::mt19937 random(12345);
    std::uniform_int_distribution<std::uint32_t> anyBits;
    // Chosen edges come first, among them negative zero, the smallest denormal (1e-45), the
    // smallest normal (1.17549435e-38) and the largest finite float.
    std::vector<float> values = {0.1f, 1.0f / 3.0f, -0.0f, 1e-45f, 1.17549435e-38f, 3.4028235e38f, 7.038531e-26f};
    while (values.size() < 5000) {
        const std::uint32_t bits = anyBits(random);
        float value = 0.0f;
        std::memcpy(&value, &bits, sizeof value);
        // JSON has no infinity or NaN, so such bit patterns are skipped and the loop draws on
        // until it has 5000 values.
        if (std::isfinite(value)) {
            values.push_back(value);
        }
    }
    Everything record;
    record.m_Grid = {values};
    Everything read;
    ASSERT_TRUE(Json::ReadText(Json::Write(record), read).Ok());
    ASSERT_EQ(read.m_Grid.size(), 1u);
    ASSERT_EQ(read.m_Grid[0].size(), values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        ASSERT_EQ(Bits(read.m_Grid[0][i]), Bits(values[i])) << values[i];
    }
}

TEST(JsonReader, MissingMembersKeepTheirValuesAndUnknownOnesAreIgnored) {
    Everything record = Filled();
    // The nested object is merged like the top one: m_Rate changes while m_Flag, absent here,
    // keeps its value. Unknown members are passed over at both levels.
    const auto report = Json::ReadText(R"({"m_Int":5,"m_Unknown":[1,2],"m_Inner":{"m_Rate":2.0,"m_Other":1}})", record);
    EXPECT_TRUE(report.Ok());
    Everything expected = Filled();
    expected.m_Int = 5;
    expected.m_Inner.m_Rate = 2.0f;
    ExpectSame(record, expected);
}

TEST(JsonReader, NamesTheMissingMembersByTheirPaths) {
    Everything record;
    const auto report = Json::ReadText(
        R"({"m_Bool":true,"m_Int":1,"m_Long":2,"m_Unsigned":3,"m_Float":4,"m_Double":5,"m_Text":"",)"
        R"("m_Mode":0,"m_Counts":[],"m_Entries":[{"m_Id":"AddCoin"}],"m_Inner":{"m_Flag":true}})",
        record);
    EXPECT_TRUE(report.Ok()) << "a missing member is no failure";
    // A member that is absent altogether is named once, without the parts inside it, as with
    // m_Grid and m_Position. Inside an object that is present, the single missing member is named
    // by its full path.
    EXPECT_EQ(report.missingMembers,
              (std::vector<std::string>{"m_Entries[0].m_LevelIndex", "m_Grid", "m_Inner.m_Rate", "m_Position"}));
    EXPECT_EQ(Json::ReadText(Json::Write(Filled()), record).missingMembers, std::vector<std::string>{})
        << "what the writer writes is whole";
}

TEST(JsonReader, AListReplacesTheCurrentListWhole) {
    Everything record;
    record.m_Entries = {{"a", 1}, {"b", 2}, {"c", 3}};
    record.m_Counts = {9, 9, 9};
    // Two entries take the place of three, and an empty array clears the three counts instead of
    // leaving them.
    ASSERT_TRUE(Json::ReadText(R"({"m_Entries":[{"m_Id":"x"},{"m_LevelIndex":7}],"m_Counts":[]})", record).Ok());
    ASSERT_EQ(record.m_Entries.size(), 2u);
    // An element's missing members take a new element's defaults, not those of the old list.
    EXPECT_EQ(record.m_Entries[0].m_Id, "x");
    EXPECT_EQ(record.m_Entries[0].m_LevelIndex, 0);
    EXPECT_EQ(record.m_Entries[1].m_Id, "");
    EXPECT_EQ(record.m_Entries[1].m_LevelIndex, 7);
    EXPECT_TRUE(record.m_Counts.empty());
}

TEST(JsonReader, AcceptsIntegralFloatsForIntegersAndIntegersForFloats) {
    Everything record;
    // 3.0 and 1e3 have no fraction, so they count as integers; 3.5 is refused in the cases further
    // down.
    ASSERT_TRUE(Json::ReadText(R"({"m_Int":3.0,"m_Long":-4e15,"m_Unsigned":1e3,"m_Float":2,"m_Double":-9007199254740993})",
                               record)
                    .Ok());
    EXPECT_EQ(record.m_Int, 3);
    EXPECT_EQ(record.m_Long, -4'000'000'000'000'000);
    EXPECT_EQ(record.m_Unsigned, 1000u);
    EXPECT_EQ(record.m_Float, 2.0f);
    // The text says ...993, which is 2^53 + 1 in size and lies halfway between two doubles;
    // rounding to the even one gives ...992.
    EXPECT_EQ(record.m_Double, -9007199254740992.0);
}

TEST(JsonReader, AcceptsTheEdgesOfEachRange) {
    Everything record;
    // The limits themselves are valid: -2147483648 is read, while -2147483649 is among the
    // mismatches below.
    ASSERT_TRUE(Json::ReadText(R"({"m_Int":-2147483648,"m_Long":9223372036854775807,"m_Unsigned":4294967295,)"
                               R"("m_Float":3.4028235e38,"m_Double":1.7976931348623157e308})",
                               record)
                    .Ok());
    EXPECT_EQ(record.m_Int, std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(record.m_Long, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(record.m_Unsigned, std::numeric_limits<std::uint32_t>::max());
    EXPECT_EQ(record.m_Float, std::numeric_limits<float>::max());
    EXPECT_EQ(record.m_Double, std::numeric_limits<double>::max());
}

// The message carries the full path of the bad value, but failedMember is the top-level member
// that holds it: a fault at m_Entries[1].m_LevelIndex fails m_Entries.
struct Mismatch {
    const char* text;
    const char* message;
    const char* failedMember;
};

class JsonReaderMismatch : public testing::TestWithParam<Mismatch> {};

TEST_P(JsonReaderMismatch, KeepsTheMemberAndReportsItsPath) {
    Everything record = Filled();
    const auto report = Json::ReadText(GetParam().text, record);
    // A wrong type fails its member only; rejected is kept for documents that could not be used at
    // all.
    EXPECT_FALSE(report.rejected);
    ASSERT_EQ(report.messages.size(), 1u);
    EXPECT_EQ(report.messages[0], GetParam().message);
    EXPECT_EQ(report.failedMembers, (std::set<std::string, std::less<>>{GetParam().failedMember}));
    ExpectSame(record, Filled());
}

// One bad element fails its whole list: [1,2,"x",4] leaves the old {1, -2, 3} in place, not a
// half-read list. Numbers out of range are refused, not wrapped or turned into infinity. The last
// case fixes how a long value is quoted: 40 characters, the opening quote included, then three
// dots.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonReaderMismatch,
    testing::Values(
        Mismatch{R"({"m_Int":"abc"})", R"(m_Int: expected a 32-bit integer, found "abc")", "m_Int"},
        Mismatch{R"({"m_Int":3.5})", "m_Int: expected a 32-bit integer, found 3.5", "m_Int"},
        Mismatch{R"({"m_Int":1099511627776})", "m_Int: expected a 32-bit integer, found 1099511627776", "m_Int"},
        Mismatch{R"({"m_Int":-2147483649})", "m_Int: expected a 32-bit integer, found -2147483649", "m_Int"},
        Mismatch{R"({"m_Int":null})", "m_Int: expected a 32-bit integer, found null", "m_Int"},
        Mismatch{R"({"m_Long":9223372036854775808})",
                 "m_Long: expected a 64-bit integer, found 9223372036854775808", "m_Long"},
        Mismatch{R"({"m_Long":1e19})", "m_Long: expected a 64-bit integer, found 1e+19", "m_Long"},
        Mismatch{R"({"m_Unsigned":-1})", "m_Unsigned: expected an unsigned 32-bit integer, found -1", "m_Unsigned"},
        Mismatch{R"({"m_Unsigned":4294967296})",
                 "m_Unsigned: expected an unsigned 32-bit integer, found 4294967296", "m_Unsigned"},
        Mismatch{R"({"m_Bool":1})", "m_Bool: expected true or false, found 1", "m_Bool"},
        Mismatch{R"({"m_Float":"1.5"})", R"(m_Float: expected a number, found "1.5")", "m_Float"},
        Mismatch{R"({"m_Float":1e39})", "m_Float: expected a number within float range, found 1e+39", "m_Float"},
        Mismatch{R"({"m_Float":-3.5e38})", "m_Float: expected a number within float range, found -3.5e+38",
                 "m_Float"},
        Mismatch{R"({"m_Double":true})", "m_Double: expected a number, found true", "m_Double"},
        Mismatch{R"({"m_Text":5})", "m_Text: expected a string, found 5", "m_Text"},
        Mismatch{R"({"m_Mode":"Run"})", R"(m_Mode: expected a 32-bit integer, found "Run")", "m_Mode"},
        Mismatch{R"({"m_Counts":{"0":1}})", "m_Counts: expected an array, found an object", "m_Counts"},
        Mismatch{R"({"m_Counts":[1,2,"x",4]})", R"(m_Counts[2]: expected a 32-bit integer, found "x")", "m_Counts"},
        Mismatch{R"({"m_Entries":[{"m_Id":"a"},{"m_LevelIndex":"abc"}]})",
                 R"(m_Entries[1].m_LevelIndex: expected a 32-bit integer, found "abc")", "m_Entries"},
        Mismatch{R"({"m_Entries":[{},7]})", "m_Entries[1]: expected an object, found 7", "m_Entries"},
        Mismatch{R"({"m_Grid":[[1.0],[2.0,[3.0]]]})", "m_Grid[1][1]: expected a number, found an array", "m_Grid"},
        Mismatch{R"({"m_Inner":[]})", "m_Inner: expected an object, found an array", "m_Inner"},
        Mismatch{R"({"m_Position":{"y":"up"}})", R"(m_Position.y: expected a number, found "up")",
                 "m_Position"},
        Mismatch{R"({"m_Text":["a very long value that is cut short in the message"]})",
                 "m_Text: expected a string, found an array", "m_Text"},
        Mismatch{R"({"m_Int":"a very long text value that is cut short in the message"})",
                 R"(m_Int: expected a 32-bit integer, found "a very long text value that is cut shor...)", "m_Int"}),
                         [](const testing::TestParamInfo<Mismatch>& info) { return TestSupport::ParamName(info.param.failedMember, info.index); });

// Unlike a list, a nested object is read member by member: m_Flag fails, yet the 9.0 beside it is
// taken. So a member reported as failed may still have changed in part.
TEST(JsonReader, ANestedMismatchKeepsOnlyThatMember) {
    Everything record = Filled();
    const auto report = Json::ReadText(R"({"m_Inner":{"m_Flag":"yes","m_Rate":9.0},"m_Int":1})", record);
    ASSERT_EQ(report.messages.size(), 1u);
    EXPECT_EQ(report.messages[0], R"(m_Inner.m_Flag: expected true or false, found "yes")");
    EXPECT_TRUE(report.Failed("m_Inner"));
    EXPECT_FALSE(report.Failed("m_Int"));
    EXPECT_FALSE(record.m_Inner.m_Flag);  // Filled()'s value
    EXPECT_EQ(record.m_Inner.m_Rate, 9.0f);
    EXPECT_EQ(record.m_Int, 1);
}

TEST(JsonReader, ReportsEveryFailedTopLevelMember) {
    Everything record;
    // The good m_Int stands between bad members, which shows that reading goes on after a failure.
    const auto report = Json::ReadText(R"({"m_Bool":0,"m_Int":2,"m_Text":null,"m_Entries":[[]]})", record);
    EXPECT_EQ(report.messages.size(), 3u);
    // A set is ordered by name, not by place in the document.
    EXPECT_EQ(report.failedMembers, (std::set<std::string, std::less<>>{"m_Bool", "m_Entries", "m_Text"}));
    EXPECT_EQ(record.m_Int, 2);
}

TEST(JsonReader, RefusesAValueThatIsNotAnObjectAndLeavesTheRecordUntouched) {
    // Each of these is valid JSON, so the refusal comes from the kind of the top value and not
    // from the parser.
    for (const char* text : {"[1,2]", "42", "\"m_Int\"", "null"}) {
        Everything record = Filled();
        const auto report = Json::ReadText(text, record);
        EXPECT_TRUE(report.rejected) << text;
        ASSERT_EQ(report.messages.size(), 1u);
        EXPECT_TRUE(report.messages[0].starts_with("expected a JSON object at the top, found ")) << report.messages[0];
        // No member was tried, so this set stays empty, and only the rejected flag and the message
        // tell of the failure.
        EXPECT_TRUE(report.failedMembers.empty());
        ExpectSame(record, Filled());
    }
}

TEST(JsonReader, RefusesTextThatDoesNotParseAndLeavesTheRecordUntouched) {
    Everything record = Filled();
    // The 5 stands before the syntax error and must still not reach the record, so the whole text
    // has to parse before a member is set.
    auto report = Json::ReadText(R"({"m_Int":5,)", record);
    EXPECT_TRUE(report.rejected);
    ASSERT_EQ(report.messages.size(), 1u);
    EXPECT_TRUE(report.messages[0].starts_with("JSON syntax error at byte")) << report.messages[0];
    ExpectSame(record, Filled());

    // The text itself is valid; its 11 bytes exceed the limit of 4, and that alone refuses it.
    report = Json::ReadText(R"({"m_Int":5})", record, {.maxBytes = 4});
    EXPECT_TRUE(report.rejected);
    EXPECT_EQ(report.messages[0], "JSON text is 11 bytes, more than the 4 allowed");
    EXPECT_EQ(record.m_Int, Filled().m_Int);
}

// With this base a derived struct is still an aggregate, and braces around nothing would call the
// protected constructor from outside. Code that makes new list elements must therefore use
// DerivedEntry(), not DerivedEntry{}.
class ProtectedBase {
protected:
    ProtectedBase() = default;
};

struct DerivedEntry : ProtectedBase {
    // A default other than 0 shows that an element made by the reader ran its member initialisers.
    std::int32_t m_Level = 5;
    // The visitor receives a name and a reference to the member; this one function serves both
    // reading and writing.
    template <class V>
    void Fields(V& v) {
        v("m_Level", m_Level);
    }
};

struct DerivedHolder : ProtectedBase {
    std::vector<DerivedEntry> m_List;
    template <class V>
    void Fields(V& v) {
        v("m_List", m_List);
    }
};

TEST(JsonReader, ReadsListsOfRecordsThatDeriveFromAProtectedBase) {
    DerivedHolder holder;
    ASSERT_TRUE(Json::ReadText(R"({"m_List":[{"m_Level":1},{}]})", holder).Ok());
    ASSERT_EQ(holder.m_List.size(), 2u);
    EXPECT_EQ(holder.m_List[0].m_Level, 1);
    EXPECT_EQ(holder.m_List[1].m_Level, 5);
    // The member missing from the second element is written out with its default, so the output is
    // longer than the input.
    EXPECT_EQ(Json::Write(holder), R"({"m_List":[{"m_Level":1},{"m_Level":5}]})");
}

TEST(JsonReader, ReadsADocumentBuiltInCode) {
    Everything record;
    // The byte 0xff is not valid UTF-8, which JSON text must be, so this value is built in code
    // and read without a parse.
    nlohmann::json value = {{"m_Text", "\xff"}, {"m_Counts", {1, 2}}, {"m_Float", 0.25}};
    const auto report = Json::Read(value, record);
    EXPECT_TRUE(report.Ok());
    EXPECT_EQ(record.m_Text, "\xff");
    EXPECT_EQ(record.m_Counts, (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(record.m_Float, 0.25f);
    value = {{"m_Int", "\xff"}};  // its message quotes the bad bytes without throwing
    // The three bytes are U+FFFD, the replacement character, standing in the message for the bad
    // byte.
    EXPECT_EQ(Json::Read(value, record).messages.at(0), "m_Int: expected a 32-bit integer, found \"\xEF\xBF\xBD\"");
}

}  // namespace
}  // namespace Platform

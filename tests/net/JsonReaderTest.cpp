#include "base/Failure.h"
#include "client/net/JSON.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

using Velk::JSON;
using Velk::JsonList;
using Velk::JsonTable;
using Velk::JsonValue;

namespace
{

struct NumberCase
{
    const char* text;
    JsonValue expected;
};

class JsonNumbers : public ::testing::TestWithParam<NumberCase>
{
};

TEST_P(JsonNumbers, ReadAsTheNarrowestType)
{
    const NumberCase& c = GetParam();
    JsonValue value = JSON::Parse(c.text);
    // Compares which alternative of the value is held, apart from the number itself: "5" has to be
    // an int32 and not merely equal to 5.
    EXPECT_EQ(value.data().index(), c.expected.data().index()) << c.text;
    EXPECT_EQ(value, c.expected) << c.text;
}

// Whole numbers take the first of int32, int64 and uint64 that fits: 2147483648 is one too many
// for int32 and becomes int64. A point or exponent gives a float, or a double where float would
// overflow, as for 1e39. Too large even for double reads as infinity, too small as 0. In "01" the
// number ends after the leading zero, and the rest counts as trailing text.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonNumbers,
    ::testing::Values(
        NumberCase{"5", std::int32_t{5}}, NumberCase{"-0", std::int32_t{0}},
        NumberCase{"2147483647", std::int32_t{2147483647}}, NumberCase{"2147483648", std::int64_t{2147483648}},
        NumberCase{"-2147483648", std::int32_t{-2147483647 - 1}}, NumberCase{"-2147483649", std::int64_t{-2147483649}},
        NumberCase{"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
        NumberCase{"9223372036854775808", std::uint64_t{9223372036854775808u}},
        NumberCase{"18446744073709551615", std::numeric_limits<std::uint64_t>::max()}, NumberCase{"0.1", 0.1f},
        NumberCase{"1e39", 1e39}, NumberCase{"-1e39", -1e39},
        NumberCase{"3.4028234663852886e38", 3.4028234663852886e38f}, NumberCase{"0e0", 0.0f}, NumberCase{"0E+2", 0.0f},
        NumberCase{"1.5e-3", 1.5e-3f}, NumberCase{".5", 0.5f}, NumberCase{"-.25", -0.25f}, NumberCase{"5.", 5.0f},
        NumberCase{"1e400", std::numeric_limits<double>::infinity()}, NumberCase{"1e-400", 0.0f},
        NumberCase{"01", std::int32_t{0}}));

TEST(JsonReader, NumbersThatAreNoNumbersFail)
{
    // "[1, -]" shows that the failure leaves the list instead of turning into a null element.
    // "1.2.3" fails as one number rather than reading as 1.2 with trailing text.
    for (const char* text : {"-", "-.x", ".", "[1, -]", "1e", "1.2.3"})
        EXPECT_THROW(JSON::Parse(text), Engine::FormatFailure) << text;
    // One past either end, 2^64 and -2^63 - 1. Whole numbers do not fall back to floating point.
    for (const char* text : {"18446744073709551616", "-9223372036854775809"})
        EXPECT_THROW(JSON::Parse(text), Engine::OverflowFailure) << text;
}

TEST(JsonReader, ReadsTheWholeTreeOfAValidText)
{
    JsonValue value = JSON::Parse(
        " \t\n{\"id\": 7, \"name\": \"Nord\\u00e9\", \"tags\": [\"a\", \"b\", []], \"ok\": true, \"no\": false,"
        " \"none\": null, \"sub\": {\"x\": -1.5, \"y\": {}}, \"id\": 8} trailing text");
    const JsonTable& table = value.Table();
    // Eight members are written but "id" comes twice, which leaves seven. The text behind the
    // closing brace is ignored.
    EXPECT_EQ(table.Count(), 7u);
    EXPECT_EQ(table["id"], std::int32_t{8}) << "a later duplicate replaces the earlier value";
    EXPECT_EQ(table["name"], "Nord\xC3\xA9");
    EXPECT_EQ(table["tags"].List().size(), 3u);
    EXPECT_EQ(table["tags"].List()[1], "b");
    EXPECT_TRUE(table["tags"].List()[2].List().empty());
    EXPECT_EQ(table["ok"], true);
    EXPECT_EQ(table["no"], false);
    EXPECT_TRUE(table["none"].IsNull());
    EXPECT_EQ(table["sub"].Table()["x"], -1.5f);
    EXPECT_EQ(table["sub"].Table()["y"].Table().Count(), 0u);
}

TEST(JsonReader, SkipsEveryKindOfWhitespace)
{
    // Most of these take two or three bytes in UTF-8 and have to be skipped as whole characters.
    // The loop puts each into every gap of a small list.
    const char* spaces[] = {"\v",           "\f",           "\r",           "\xC2\xA0",
                            "\xE1\x9A\x80", "\xE1\xA0\x8E", "\xE2\x80\x80", "\xE2\x80\x8A",
                            "\xE2\x80\xAF", "\xE2\x81\x9F", "\xE3\x80\x80", "\xEF\xBB\xBF"};
    for (const char* space : spaces)
    {
        std::string text = std::string(space) + "[" + space + "1" + space + "," + space + "2" + space + "]";
        JsonValue value = JSON::Parse(text);
        ASSERT_TRUE(value.Is<Engine::Ref<JsonList>>()) << text;
        EXPECT_EQ(value.List().size(), 2u) << text;
    }
    // The literal is split because a hex escape takes all hex digits that follow: written
    // together, the 1 would become part of the last escape.
    EXPECT_TRUE(JSON::Parse("\xE2\x80\x8B"
                            "1")
                    .IsNull())
        << "a zero-width space is no whitespace";
}

TEST(JsonReader, DamagedTextReadsAsNothing)
{
    struct Case
    {
        // A string_view because two texts contain a NUL, which would end a plain C string early;
        // the `sv` suffix keeps the full length.
        std::string_view text;
        const char* expected;
    };
    using namespace std::string_view_literals;
    // Each unreadable character in a list gives one null, so "tru" gives three, and a two-byte
    // character still gives one. Surplus commas are skipped. A list or table that is never closed
    // is lost with everything read so far, as "[0" shows. An unknown escape such as \x is dropped,
    // and half a surrogate pair becomes U+FFFD.
    const Case cases[] = {
        {"[0", "null"},
        {R"({"a":1,,"b":2,})", R"({"a":1,"b":2})"},
        {"{\"a\" 1}", "null"},
        {"[1, {\"a\" 1}, 2]", "[1,null,null,2]"},
        {"{\"a\":1", "null"},
        {"[tru, 1]", "[null,null,null,1]"},
        {"[x, 1]", "[null,1]"},
        {"[\xC3\xA9, 1]", "[null,1]"},
        {"[,,1,,]", "[1]"},
        {R"("\x")", "\"\""},
        {"\"ab", "null"},
        {"\"ab\\", "null"},
        {"\"\\u12", "null"},
        {R"("a\u00e9\/\b\f\n\r\t\"\\")", R"("a\u00e9/\b\f\n\r\t\"\\")"},
        {R"("\ud83d\ude00")", R"("\ud83d\ude00")"},
        {R"("\ud83d")", R"("\ufffd")"},
        {"", "null"},
        {"nul", "null"},
        {"[1, \0 2]"sv, "null"},
        {"[\"a\0b\"]"sv, R"(["a\u0000b"])"},
        {"{1:2}", "null"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JSON::Stringify(JSON::Parse(c.text)), c.expected) << c.text;
    // Wrong hex digits throw, whereas an escape cut short by the end of the text, as in the table
    // above, reads as null.
    EXPECT_THROW(JSON::Parse("\"\\uzz12\""), Engine::FormatFailure);
}

TEST(JsonReader, ControlCharactersInsideTextAreKept)
{
    // Strict JSON forbids raw control characters inside strings; the reader takes them over
    // unchanged.
    EXPECT_EQ(JSON::Parse("\"a\tb\x01\"").As<std::string>(), "a\tb\x01");
}

TEST(JsonReader, DeepNestingReadsAsNothingWithoutOverflowingTheStack)
{
    std::string deep(100000, '[');
    EXPECT_TRUE(JSON::Parse(deep + std::string(100000, ']')).IsNull());
    EXPECT_TRUE(JSON::Parse("[1, " + std::string(100000, '{')).IsNull());

    // Exactly kMaxDepth nested lists still read. One more pair around them makes the whole result
    // null, not just the innermost part.
    std::string fits = std::string(JSON::kMaxDepth, '[') + std::string(JSON::kMaxDepth, ']');
    EXPECT_TRUE(JSON::Parse(fits).Is<Engine::Ref<JsonList>>());
    std::string over = "[" + fits + "]";
    EXPECT_TRUE(JSON::Parse(over).IsNull());
}

TEST(JsonReader, RevivesBottomUpWithKeysAndPositions)
{
    std::vector<std::string> calls;
    // Multiplies integers by ten and answers undefined for "drop". Members come before the table
    // or list that holds them, with positions as keys inside lists: "0" and "1" before "a", "c"
    // before "b", and the root last under an empty key.
    JSON::Reviver reviver = [&](const std::string& key, const JsonValue& value) -> JsonValue
    {
        calls.push_back(key);
        if (key == "drop")
            return JSON::undefined;
        if (value.Is<std::int32_t>())
            return value.As<std::int32_t>() * 10;
        return value;
    };
    JsonValue value = JSON::Parse(R"({"a": [1, 2], "drop": 3, "b": {"c": 4}})", reviver);
    EXPECT_EQ(calls, (std::vector<std::string>{"0", "1", "a", "drop", "c", "b", ""}));
    // Stringify leaves out a member whose value is undefined, so "drop" is missing here although
    // the table still holds it.
    EXPECT_EQ(JSON::Stringify(value), "{\"a\":[10,20],\"b\":{\"c\":40}}");
    EXPECT_TRUE(value.Table()["drop"].IsUndefined()) << "the reviver's undefined is stored as it is";
}

TEST(JsonReader, LargeTablesKeepTheirOrderAndReplaceDuplicates)
{
    std::string text = "{";
    for (int i = 0; i < 100; ++i)
        text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    // The second "k50" replaces the value in its old place: the count stays 100 and "k99" is still
    // last, which it would not be if the duplicate were appended.
    text += "\"k50\": -1}";
    JsonValue value = JSON::Parse(text);
    const JsonTable& table = value.Table();
    EXPECT_EQ(table.Count(), 100u);
    EXPECT_EQ(table["k50"], std::int32_t{-1});
    EXPECT_EQ(table.begin()->first, "k0");
    EXPECT_EQ(std::prev(table.end())->first, "k99");
}

} // namespace

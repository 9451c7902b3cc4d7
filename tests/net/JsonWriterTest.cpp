/*
 * Pins the exact text that JSON::Stringify produces: number formats, escapes, indentation, and the
 * effect of replacers and key filters. Trees are built directly with Table and List, so a failure
 * points at the writer; only the last test goes through JSON::Parse. Comparing whole strings works
 * because tables keep the order in which members were set. The writer throws on nesting beyond
 * kMaxDepth, where the reader answers null.
 */
#include "base/Failure.h"
#include "client/net/JSON.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

using Velk::JSON;
using Velk::JsonList;
using Velk::JsonTable;
using Velk::JsonValue;

namespace
{

JsonValue Table(std::initializer_list<std::pair<std::string, JsonValue>> entries)
{
    JsonValue value = JsonValue::NewTable();
    for (const auto& [key, member] : entries)
        value.Table().Set(key, member);
    return value;
}

JsonValue List(std::initializer_list<JsonValue> elements)
{
    return JsonValue(std::make_shared<JsonList>(elements));
}

TEST(JsonWriter, WritesEveryPlainValue)
{
    struct Case
    {
        JsonValue value;
        const char* expected;
    };
    // Floats get up to 7 significant digits and doubles 15, so 0.1f prints as 0.1. Exponents carry
    // a sign and at least two digits. Infinity and NaN have no JSON form and become null.
    // Characters beyond ASCII are escaped, above U+FFFF as a surrogate pair, while 0x7F and the
    // slash stay as they are. Invalid UTF-8 and a lone surrogate give U+FFFD. A char is text, but
    // an int8_t is a number.
    const Case cases[] = {
        {nullptr, "null"},
        {JSON::undefined, "null"},
        {true, "true"},
        {std::int32_t{-5}, "-5"},
        {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
        {std::numeric_limits<std::uint64_t>::max(), "18446744073709551615"},
        {0.1f, "0.1"},
        {1.0f / 3.0f, "0.3333333"},
        {1.0 / 3.0, "0.333333333333333"},
        {1e39, "1E+39"},
        {1e-7f, "1E-07"},
        {std::numeric_limits<double>::infinity(), "null"},
        {std::nanf(""), "null"},
        {"\xC3\xA9", R"("\u00e9")"},
        {"\t", R"("\t")"},
        {"a/\"\\\b\f\n\r", R"("a/\"\\\b\f\n\r")"},
        {"\x01\x1f\x7f", "\"\\u0001\\u001f\x7f\""},
        {"\xF0\x9F\x98\x80", R"("\ud83d\ude00")"},
        {"\xFF", R"("\ufffd")"},
        {'x', "\"x\""},
        {u'\u00e9', R"("\u00e9")"},
        {U'\U0001F600', R"("\ud83d\ude00")"},
        {char16_t{0xD800}, R"("\ufffd")"},
        {std::int8_t{-8}, "-8"},
        {std::uint16_t{65535}, "65535"},
        {std::numeric_limits<std::uint32_t>::max(), "4294967295"},
        {JsonValue::NewTable(), "{}"},
        {JsonValue::NewList(), "[]"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JSON::Stringify(c.value), c.expected);
}

TEST(JsonWriter, IndentsNestedTablesAndLists)
{
    JsonValue value = Table({{"a", List({std::int32_t{1}, "x"})}});
    // A number means that many spaces for each level, while a string is itself the unit, as with
    // the tab below. An empty list stays "[]" even when indenting.
    EXPECT_EQ(JSON::Stringify(value, 2), "{\n  \"a\": [\n    1,\n    \"x\"\n  ]\n}");
    EXPECT_EQ(JSON::Stringify(value), "{\"a\":[1,\"x\"]}");
    EXPECT_EQ(JSON::Stringify(value, "\t"), "{\n\t\"a\": [\n\t\t1,\n\t\t\"x\"\n\t]\n}");
    EXPECT_EQ(JSON::Stringify(Table({{"e", JsonValue::NewList()}}), 1), "{\n \"e\": []\n}");
}

TEST(JsonWriter, IndentationIsBoundedToTenCharacters)
{
    JsonValue value = List({std::int32_t{1}});
    // 20 is cut to 10 spaces and -3 counts as none, which gives the compact form. A string is cut
    // to its first ten characters, here "abcdefghij".
    EXPECT_EQ(JSON::Stringify(value, 20), "[\n" + std::string(10, ' ') + "1\n]");
    EXPECT_EQ(JSON::Stringify(value, -3), "[1]");
    EXPECT_EQ(JSON::Stringify(value, "abcdefghijklmno"), "[\nabcdefghij1\n]");
    EXPECT_EQ(JSON::Stringify(value, ""), "[1]");
    std::string wide;
    for (int i = 0; i < 12; ++i)
        wide += "\xC3\xA9";
    // Twelve two-byte characters make 24 bytes. The limit counts characters, so ten of them, 20
    // bytes, remain; a limit of ten bytes would leave five.
    EXPECT_EQ(JSON::Stringify(value, wide), "[\n" + wide.substr(0, 20) + "1\n]") << "cut after whole characters";
}

TEST(JsonWriter, ReplacerDropsMembersAndNullsElements)
{
    JsonValue value = Table({{"keep", std::int32_t{1}}, {"drop", std::int32_t{2}}, {"list", List({"a", "drop"})}});
    std::vector<std::string> keys;
    // Sees a parent before its members, starting with the root under an empty key, which is the
    // reverse of a reviver's order. Undefined removes a table's member, but in a list it becomes
    // null so that later elements keep their positions.
    JSON::Replacer replacer = [&](const std::string& key, const JsonValue& member) -> JsonValue
    {
        keys.push_back(key);
        if (key == "drop" || member == JsonValue("drop"))
            return JSON::undefined;
        return member;
    };
    EXPECT_EQ(JSON::Stringify(value, replacer), "{\"keep\":1,\"list\":[\"a\",null]}");
    EXPECT_EQ(keys, (std::vector<std::string>{"", "keep", "drop", "list", "0", "1"}));

    JSON::Replacer nothing = [](const std::string&, const JsonValue&) -> JsonValue
    {
        return JSON::undefined;
    };
    // The root has no parent to be dropped from, so undefined gives "null" here.
    EXPECT_EQ(JSON::Stringify(value, nothing), "null");
}

TEST(JsonWriter, KeyFilterOrdersMembersAtEveryLevel)
{
    JsonValue value = Table({{"a", std::int32_t{1}}, {"b", Table({{"a", true}, {"c", false}})}, {"c", "x"}});
    // The filter decides both which members are written and in which order, again inside "b": "c"
    // comes before "a" there too. Names that a table lacks are passed over.
    JSON::KeyFilter filter{"c", "b", "a", "missing"};
    EXPECT_EQ(JSON::Stringify(value, filter), "{\"c\":\"x\",\"b\":{\"c\":false,\"a\":true},\"a\":1}");
    EXPECT_EQ(JSON::Stringify(value, JSON::KeyFilter{"a"}, 1), "{\n \"a\": 1\n}");
    JSON::Replacer doubled = [](const std::string&, const JsonValue& member) -> JsonValue
    {
        return member.Is<std::int32_t>() ? JsonValue(member.As<std::int32_t>() * 2) : member;
    };
    // With both given, the filter picks the members and the replacer changes their values: only
    // "a" is left, and 1 becomes 2.
    EXPECT_EQ(JSON::Stringify(value, doubled, JSON::KeyFilter{"a"}, "  "), "{\n  \"a\": 2\n}");
}

TEST(JsonWriter, WritesObjectsByTheirMembers)
{
    struct Purchase : Velk::JsonWritable
    {
        // Stringify writes the object as a table of these members, in the order they were set.
        JsonTable Members() const override
        {
            JsonTable members;
            members.Set("sku", "gem_10");
            members.Set("count", std::int32_t{2});
            return members;
        }
    };
    JsonValue value(Engine::Ref<const Velk::JsonWritable>(std::make_shared<Purchase>()));
    EXPECT_EQ(JSON::Stringify(List({value})), "[{\"sku\":\"gem_10\",\"count\":2}]");
}

TEST(JsonWriter, ATableThatHoldsItselfFailsInsteadOfOverflowing)
{
    JsonValue table = JsonValue::NewTable();
    // The stored value shares the table instead of copying it, which closes the cycle.
    table.Table().Set("self", table);
    EXPECT_THROW(JSON::Stringify(table), Engine::InvalidOperationFailure);
    // Breaks the cycle; otherwise the table would keep itself alive and never be freed.
    table.Table().Remove("self");

    JsonValue deep = JsonValue::NewList();
    JsonValue inner = deep;
    // Starts at 1 because `deep` is already the first level, so the chain ends up exactly
    // kMaxDepth lists long and can still be written. The list pushed after that is one too many.
    for (int i = 1; i < JSON::kMaxDepth; ++i)
    {
        JsonValue next = JsonValue::NewList();
        inner.List().push_back(next);
        inner = next;
    }
    EXPECT_NO_THROW(JSON::Stringify(deep));
    inner.List().push_back(JsonValue::NewList());
    EXPECT_THROW(JSON::Stringify(deep), Engine::InvalidOperationFailure);
}

TEST(JsonWriter, OutputReadsBackToTheSameTree)
{
    // Written in the writer's own style, with no spaces, 1E+39 and lowercase escapes, so the
    // output can match byte for byte. The numbers cover int32, int64, uint64, float and double.
    const char* texts[] = {
        R"({"a":[1,2147483648,-2147483649,18446744073709551615,0.5,1E+39],"b":{"c":"\u0001\u00e9"}})",
        R"([true,false,null,"\ud83d\ude00",[],{}])",
    };
    for (const char* text : texts)
    {
        JsonValue value = JSON::Parse(text);
        EXPECT_EQ(JSON::Stringify(value), text);
        EXPECT_EQ(JSON::Parse(JSON::Stringify(value, 3)), value);
    }
}

} // namespace

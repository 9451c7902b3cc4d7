/*
 * Tests the list, dictionary and string classes that scripts get from the host. Most checks are
 * tables of Lua expressions whose result is compared as text; the rest look for a part of the
 * error message. The fixture starts the scripts and then defines the Lua helpers that build lists
 * and join them, so these are there for all of the tests. Indices count from 0, and string
 * positions count UTF-16 units.
 */
#include "ClientFixture.h"

#include <gtest/gtest.h>
#include <string>

namespace
{
class BaseLibrary : public Testing::ClientFixture
{
protected:
    BaseLibrary()
    {
        // The Lua helpers below can only be defined once the script state has been started.
        StartScripts();
        Lua(R"(
            -- Host lists answer Count and a 0-based getItem.
            function join(list, separator)
                local texts = {}
                for i = 0, list.Count - 1 do texts[#texts + 1] = tostring(list:getItem(i)) end
                return table.concat(texts, separator or ",")
            end
            function items(list) return join(list:ToArray()) end
            function listOf(...)
                local list = ListInt()
                for _, v in ipairs({...}) do list:Add(v) end
                return list
            end)");
    }
};

// One Lua expression and the text that its value must give.
struct Case
{
    const char* expression;
    const char* expected;
};

// Several rows join two results into one text. Find gives 9 for the first list and 0 when nothing
// matches, which reads as "90"; RemoveAll gives the number removed, 2, in front of what is left.
TEST_F(BaseLibrary, ListIntAnswersAsAGenericListDoes)
{
    // In 4, 5, 4 a search for 4 from index 1 finds index 2 going forward and 0 going back, hence
    // "20". BinarySearch for the missing 4 in 1, 3, 5 would insert at index 2 and returns the
    // complement of that, -3. FindIndex(2, 2, ...) looks at two elements from index 2 and still
    // answers with an index into the whole list, 3.
    const Case cases[] = {
        {"items(ListInt(listOf(1, 2)))", "1,2"},
        {"ListInt(16).Capacity .. '/' .. ListInt(16).Count", "16/0"},
        {"(function() local l = listOf(1, 3); l:Insert(1, 2); l:InsertRange(0, {7, 8}); return items(l) end)()",
         "7,8,1,2,3"},
        {"(function() local l = listOf(5, 6, 7, 8); l:RemoveRange(1, 2); return items(l) end)()", "5,8"},
        {"listOf(4, 5, 4):IndexOf(4, 1) .. listOf(4, 5, 4):LastIndexOf(4, 1)", "20"},
        {"listOf(1, 3, 5):BinarySearch(3) .. ',' .. listOf(1, 3, 5):BinarySearch(4)", "1,-3"},
        {"items(listOf(1, 2, 3, 4):GetRange(1, 2))", "2,3"},
        {"(function() local l = listOf(1, 2, 3, 4); l:Reverse(1, 3); return items(l) end)()", "1,4,3,2"},
        {"items(listOf(5, 2, 9):FindAll(function(v) return v > 3 end))", "5,9"},
        {"listOf(5, 2, 9):Find(function(v) return v > 7 end) .. listOf(5, 2):Find(function() return false end)", "90"},
        {"listOf(1, 8, 2, 8):FindLastIndex(function(v) return v == 8 end)", "3"},
        {"listOf(1, 8, 2, 8):FindIndex(2, 2, function(v) return v == 8 end)", "3"},
        {"(function() local l = listOf(1, 2, 3, 4); return l:RemoveAll(function(v) return v % 2 == 0 end) .. ':' .. "
         "items(l) end)()",
         "2:1,3"},
        {"tostring(listOf(2, 4):TrueForAll(function(v) return v % 2 == 0 end))", "true"},
        {"(function() local l = listOf(3, 1, 2); l:Sort(); local s = items(l); l:Sort(function(a, b) return b - a "
         "end); return s .. '|' .. items(l) end)()",
         "1,2,3|3,2,1"},
        {"(function() local l = listOf(1, 2); l:setItem(0, 9); return l:getItem(0) + l.Count end)()", "11"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Eval(c.expression), c.expected) << c.expression;
}

TEST_F(BaseLibrary, ListIntRefusesBadIndicesAndEditsDuringAWalk)
{
    // An index equal to Count is already out of range. A range that starts inside the list but
    // runs past its end gets a different exception, as the next check shows.
    EXPECT_NE(ErrorOf("listOf(1):getItem(1)").find("ArgumentOutOfRangeException"), std::string::npos);
    EXPECT_NE(ErrorOf("listOf(1):RemoveRange(0, 2)").find("ArgumentException"), std::string::npos);
    EXPECT_NE(ErrorOf("ListInt(-1)").find("capacity"), std::string::npos);
    // The number does not fit a 32-bit index and must be refused, not cut down to one that happens
    // to be valid.
    EXPECT_NE(ErrorOf("listOf(1):getItem(2^40)").find("getItem"), std::string::npos);

    Lua("walked = listOf(1, 2, 3)");
    const std::string modified = "Collection was modified";
    EXPECT_NE(ErrorOf("walked:ForEach(function(v) walked:Add(v) end)").find(modified), std::string::npos);
    EXPECT_NE(ErrorOf("walked:FindAll(function(v) walked:Clear() return true end)").find(modified), std::string::npos);
    // The failed walks do not undo the edits: the first left an added element and the second
    // emptied the list, so the count is 0.
    EXPECT_EQ(Eval("walked.Count"), "0");

    // The view is taken before the 4 is added and shows it all the same, so it reads the list
    // itself and not a copy.
    Lua("view = walked:AsReadOnly(); walked:Add(4)");
    EXPECT_EQ(Eval("view:getItem(0)"), "4");
    EXPECT_NE(ErrorOf("view:Add(5)").find("read-only"), std::string::npos);
}

TEST_F(BaseLibrary, SortSurvivesComparisonsThatLieOrEditTheList)
{
    // The comparison answers at random, so the final order means nothing. What must hold is that
    // no element is lost or doubled: 200 elements with the sum 200 * 201 / 2 = 20100. The fixed
    // seed repeats the same run.
    Lua(R"(
        math.randomseed(7)
        sorted = ListInt()
        for i = 1, 200 do sorted:Add(i) end
        sorted:Sort(function(a, b) return math.random(-1, 1) end)
        total = 0
        sorted:ForEach(function(v) total = total + v end))");
    EXPECT_EQ(Eval("sorted.Count .. ':' .. total"), "200:20100");
    // The flag limits the edit to the first comparison. The sort then fails, but the removal
    // stays, which leaves 199 of the 200 elements.
    Lua("edited = false");
    EXPECT_NE(ErrorOf("sorted:Sort(function(a, b) if not edited then edited = true sorted:RemoveAt(0) end return a - b "
                      "end)")
                  .find("Collection was modified"),
              std::string::npos);
    EXPECT_EQ(Eval("sorted.Count"), "199");
    // A comparison that fails is logged and fails the sort, which leaves the list as it was.
    log.Expect("boom");
    Lua("before = items(sorted)");
    // The script's own error goes to the log, while the caller of Sort sees a failure about the
    // comparison's result.
    EXPECT_NE(ErrorOf("sorted:Sort(function(a, b) error('boom') end)").find("bad result"), std::string::npos);
    EXPECT_EQ(Eval("items(sorted) == before"), "true");
    EXPECT_EQ(Eval("sorted.Count"), "199");
}

TEST_F(BaseLibrary, DictIntStrKeepsOrderAndReportsMissingKeys)
{
    // setItem adds 20 as a new key but only replaces the value of 10, which keeps its place. With
    // 30 removed, the order is 10, 20 and the values are A, b.
    Lua(R"(
        d = DictIntStr()
        d:Add(30, "c"); d:Add(10, "a"); d:setItem(20, "b"); d:setItem(10, "A")
        removed = d:Remove(30)
        found, value = d:TryGetValue(20)
        missing, none = d:TryGetValue(99))");
    EXPECT_EQ(Eval("join(d.Keys) .. '=' .. join(d.Values)"), "10,20=A,b");
    // For a missing key TryGetValue returns false and an empty text. With nil in its place the
    // concatenation would fail.
    EXPECT_EQ(Eval("tostring(removed) .. tostring(found) .. value .. tostring(missing) .. none"), "truetruebfalse");
    EXPECT_EQ(Eval("tostring(d:ContainsKey(10)) .. tostring(d:ContainsValue('b')) .. d.Count"), "truetrue2");
    // Add refuses a key that is already there, whereas setItem above replaced its value.
    EXPECT_NE(ErrorOf("d:Add(10, 'x')").find("same key"), std::string::npos);
    EXPECT_NE(ErrorOf("d:getItem(7)").find("KeyNotFoundException"), std::string::npos);

    // The saved data is enough to fill a new dictionary with both entries.
    Lua("saved = d:GetObjectData(); copy = DictIntStr(); copy:OnDeserialization(saved)");
    EXPECT_EQ(Eval("copy:getItem(10) .. copy:getItem(20) .. copy.Count"), "Ab2");
}

TEST_F(BaseLibrary, StringCountsUtf16UnitsAndReachesEveryText)
{
    // "a", an emoji (two units), "b".
    Lua(R"(emoji = "a\u{1F600}b")");
    // The emoji takes units 1 and 2, so "b" is at 3, and getItem(1) gives the first half of the
    // pair, 0xD83D or 55357; joined, they read "355357". Split keeps spaces and empty pieces, and
    // with a limit of 2 the last piece holds the rest. The three comparisons give -1, 1 and 1.
    // PadLeft and String(65, 3) take a character as its code, 48 for "0" and 65 for "A". Lua's own
    // upper and rep still work on the same strings.
    const Case cases[] = {
        {"emoji.Length", "4"},
        {"emoji:Substring(3)", "b"},
        {"String.Substring(emoji, 1, 2) == '\\u{1F600}'", "true"},
        {"emoji:IndexOf('b') .. emoji:getItem(1)", "355357"},
        {"join((' a, b ,,c'):Split(','), '|')", " a| b ||c"},
        {"join(('a b c'):Split(' ', 2), '|')", "a|b c"},
        {"('  x  '):Trim() .. '|' .. ('xxhixx'):TrimStart('x') .. '|' .. ('7'):PadLeft(3, 48)", "x|hixx|007"},
        {"('Hello'):Replace('l', 'L') .. ('abc'):Insert(1, '-') .. ('abcdef'):Remove(2, 3)", "HeLLoa-bcabf"},
        {"('\\u{E9}t\\u{E9}'):ToUpper() .. ('ABC'):ToLowerInvariant()", "\u00c9T\u00c9abc"},
        {"String.Compare('a', 'B', true) .. String.Compare('a', 'B') .. String.CompareOrdinal('b', 'a')", "-111"},
        {"String.Format('{0} has {1:D3} coins', 'Ann', 7)", "Ann has 007 coins"},
        {"String.Join(', ', {'a', 1, true}) .. String.Concat('x', nil, 2)", "a, 1, Truex2"},
        {"String('ab') .. String(65, 3) .. String('hello', 1, 3)", "abAAAell"},
        {"('e\\u{301}'):Normalize() == '\\u{E9}'", "true"},
        {"tostring(String.IsNullOrEmpty(nil)) .. tostring(String.IsNullOrEmpty('x')) .. String.Empty .. 'end'",
         "truefalseend"},
        {"('abc'):upper() .. ('a'):rep(2)", "ABCaa"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Eval(c.expression), c.expected) << c.expression;

    // The text has four units, so 5 is past its end.
    EXPECT_NE(ErrorOf("emoji:Substring(5)").find("ArgumentOutOfRangeException"), std::string::npos);
    // Placeholders count from 0, so {1} asks for a second argument that was not given.
    EXPECT_NE(ErrorOf("String.Format('{1}', 'only one')").find("FormatException"), std::string::npos);
    // When no constructor fits, the message names the type that was passed and lists the accepted
    // forms.
    EXPECT_NE(ErrorOf("String({})")
                  .find("New object failed. String(table) fits none of its forms: String(string), "
                        "String(integer, integer)"),
              std::string::npos);
    EXPECT_NE(ErrorOf("('x'):Replace('', 'y')").find("zero length"), std::string::npos);
}
} // namespace

// The three base-library types: an integer list, an integer-to-text dictionary and the text functions. Texts stay
// script strings: the class "String" makes and takes them, and its instance members are reached from any string
// value through the strings' own metatable (("a,b"):Split(",")), after the string library's own functions.

#include "client/bindings/BindCustom.h"
#include "client/core/DictIntStr.h"
#include "client/core/ListInt.h"
#include "client/core/String.h"
#include "client/ui/locale/CompositeFormat.h"
#include "lua/Class.h"
#include "lua/Dispatch.h"
#include "lua/Guard.h"

#include <climits>

namespace Velk::Bindings
{
namespace
{
using Engine::Lua::Extension;
using Engine::Lua::Overload;
using Text = std::string_view;

// The count handed to Split when the script gives none, so that the short form sets no practical
// limit on the pieces.
constexpr int kAll = INT_MAX;

int Length(Text text)
{
    // The defaults below are worked out from this length and not from the view's byte size, so
    // that they are in the same measure as the String functions they are passed to.
    return String::Length(text);
}

/// Rest-of-text counts for the members whose shorter forms run to the end.
int Rest(Text text, int start)
{
    // For a text of length 3, start 1 gives 2 and start 5 gives 0 instead of -2. Only the count is
    // clamped; the start itself goes on unchanged, so the called function still sees one that is
    // out of range. A negative start is not caught either: -1 gives 4.
    return std::max(0, Length(text) - start);
}

int LastIndex(Text text)
{
    // An empty text gives -1, which the backward searches then receive as their start together
    // with a count of 0.
    return Length(text) - 1;
}

// Arguments of String.Format, Concat and Join: script values as the composite format takes them.
FormatArgument Argument(lua_State* L, int index)
{
    // The switch goes by the actual type, so the text "12" stays a text and is not taken for a
    // number.
    switch (lua_type(L, index))
    {
    case LUA_TNUMBER:
        // The two number kinds are kept apart: 3 goes on as a 64-bit integer and 3.0 as a double,
        // so the formatter can tell them from each other.
        if (lua_isinteger(L, index))
            return static_cast<std::int64_t>(lua_tointeger(L, index));
        return lua_tonumber(L, index);
    case LUA_TNIL:
        // Nil becomes an empty text instead of an error, so a missing value in the middle of a
        // list leaves a gap and the rest still comes out.
        return std::string();
    case LUA_TBOOLEAN:
        return std::string(lua_toboolean(L, index) ? "True" : "False");
    default:
    {
        std::size_t size = 0;
        // This conversion honours a __tostring metamethod, so tables and objects can choose their
        // own text. It pushes the result on the stack, and the pointer is good only while it stays
        // there, hence the copy into a string before the pop.
        const char* text = luaL_tolstring(L, index, &size);
        std::string value(text, size);
        lua_pop(L, 1);
        return value;
    }
    }
}

std::string Plain(const FormatArgument& argument)
{
    // Going through the formatter makes Concat and Join write a number just as Format writes it
    // for a bare {0}.
    return CompositeFormat::Format("{0}", {argument});
}

/// The values from `first` on: the elements of a single list table, else the arguments themselves.
std::vector<FormatArgument> Values(lua_State* L, int first)
{
    std::vector<FormatArgument> values;
    const int top = lua_gettop(L);
    // A table counts as a list only when it is the sole value: Concat({1, 2}) sees two values,
    // while Concat({1}, {2}) sees two tables and writes each as text. An empty table gives no
    // values.
    if (top == first && lua_type(L, first) == LUA_TTABLE)
    {
        const auto count = static_cast<int>(luaL_len(L, first));
        for (int i = 1; i <= count; ++i)
        {
            // Each element is pushed, converted and popped before the next, so the stack does not
            // grow with the length of the list.
            lua_geti(L, first, i);
            values.push_back(Argument(L, -1));
            lua_pop(L, 1);
        }
        return values;
    }
    // With no arguments from first on, top is below first and the result is empty, as for a Format
    // call that has only a pattern.
    for (int i = first; i <= top; ++i)
        values.push_back(Argument(L, i));
    return values;
}

int Format(lua_State* L)
{
    return Engine::Lua::Guard(L,
                              [L]
                              {
                                  // The pattern is required: a missing one raises a script error
                                  // here, before any value is read.
                                  const std::string pattern(luaL_checkstring(L, 1));
                                  const std::string text = CompositeFormat::Format(pattern, Values(L, 2));
                                  lua_pushlstring(L, text.data(), text.size());
                                  return 1;
                              });
}

int Concat(lua_State* L)
{
    return Engine::Lua::Guard(L,
                              [L]
                              {
                                  std::string text;
                                  // Values are read from the first argument, since there is no
                                  // pattern or separator before them. Nil adds nothing, so
                                  // Concat("a", nil, "b") gives "ab".
                                  for (const FormatArgument& value : Values(L, 1))
                                      text += Plain(value);
                                  lua_pushlstring(L, text.data(), text.size());
                                  return 1;
                              });
}

int Join(lua_State* L)
{
    return Engine::Lua::Guard(L,
                              [L]
                              {
                                  // A missing or nil separator counts as empty, and the values
                                  // then run together.
                                  const std::string separator(luaL_optstring(L, 1, ""));
                                  std::string text;
                                  bool first = true;
                                  // The separator goes before each value but the first, so
                                  // Join(",", {1, 2, 3}) gives "1,2,3" and an empty list gives an
                                  // empty text. Nil still takes its place: Join(",", "a", nil,
                                  // "b") gives "a,,b".
                                  for (const FormatArgument& value : Values(L, 2))
                                  {
                                      text += first ? "" : separator;
                                      text += Plain(value);
                                      first = false;
                                  }
                                  lua_pushlstring(L, text.data(), text.size());
                                  return 1;
                              });
}

/// String(chars), String(char, count), String(chars, start, length): the class table is the first argument.
int Construct(lua_State* L)
{
    return Engine::Lua::Guard(
        L,
        [L]
        {
            // The class table that was called sits at index 1 and is not counted, so String("ab")
            // has a count of 1 and its text at index 2. The tests below are strict: a number is
            // not taken for a text, and a float such as 65.0 is not taken for an integer. Whatever
            // fits no form raises an error that lists the given arguments.
            const int count = lua_gettop(L) - 1;
            std::string text;
            if (count == 1 && lua_type(L, 2) == LUA_TSTRING)
                text = lua_tostring(L, 2);
            else if (count == 2 && lua_isinteger(L, 2) && lua_isinteger(L, 3))
                text = String::Repeat(static_cast<int>(lua_tointeger(L, 2)), static_cast<int>(lua_tointeger(L, 3)));
            else if (count == 3 && lua_type(L, 2) == LUA_TSTRING && lua_isinteger(L, 3) && lua_isinteger(L, 4))
                text = String::FromUnits(lua_tostring(L, 2), static_cast<int>(lua_tointeger(L, 3)),
                                         static_cast<int>(lua_tointeger(L, 4)));
            else
                Engine::Lua::RaiseScriptError(L, "New object failed. String(" +
                                                     Engine::Lua::Dispatch::GivenArguments(L, 2) +
                                                     ") fits none of its forms: String(string), String(integer, "
                                                     "integer), String(string, integer, integer)");
            lua_pushlstring(L, text.data(), text.size());
            return 1;
        });
}

/// The strings' __index: the string library first, then "Length", then the members of the class "String".
int StringIndex(lua_State* L)
{
    // Upvalue 1 is the __index the strings had before, and upvalue 2 is the class table;
    // ConnectStrings pushes them in that order. The key is copied first because the lookup
    // replaces it with the value found.
    lua_pushvalue(L, 2);
    lua_gettable(L, lua_upvalueindex(1));
    // A name found here wins, so the class cannot replace a function of the string library:
    // s:len() is still the library's, while s:Trim() goes on to the class.
    if (!lua_isnil(L, -1))
        return 1;
    // The type is tested before the text is read, because reading a number key as text would
    // convert it in place on the stack.
    if (lua_type(L, 2) == LUA_TSTRING && std::string_view(lua_tostring(L, 2)) == "Length")
    {
        // The length comes with the text, so a zero byte inside the string does not cut it short.
        // "Length" is answered with a number, not a function, so scripts write s.Length without a
        // call.
        std::size_t size = 0;
        const char* text = lua_tolstring(L, 1, &size);
        lua_pushinteger(L, Length(Text(text, size)));
        return 1;
    }
    lua_pushvalue(L, 2);
    lua_gettable(L, lua_upvalueindex(2));
    // When the class lacks the name too, this returns the nil on top. Values left below it do no
    // harm, as only one result is taken.
    return 1;
}

void SetField(lua_State* L, int table, const char* name, lua_CFunction function)
{
    // The table index must be absolute, since the two pushes would shift a relative one. The raw
    // set goes past any __newindex on the table.
    lua_pushstring(L, name);
    lua_pushcfunction(L, function);
    lua_rawset(L, table);
}

/// Gives the class table its constructor and variadic members, and every string value the class's members.
void ConnectStrings(lua_State* L, const Engine::Lua::ClassInfo& info)
{
    // The class table is fetched from the registry and its absolute index kept, as SetField needs.
    lua_rawgeti(L, LUA_REGISTRYINDEX, info.classTable);
    const int table = lua_gettop(L);
    // These three take any number of values of any type, so they are set as raw functions and not
    // through Method, which works from a fixed C++ signature.
    SetField(L, table, "Format", &Format);
    SetField(L, table, "Concat", &Concat);
    SetField(L, table, "Join", &Join);
    // The call handler belongs in the class table's metatable, because that is where Lua looks
    // when the table itself is called as String("ab").
    lua_getmetatable(L, table);
    SetField(L, lua_gettop(L), "__call", &Construct);
    lua_pop(L, 1);

    // All strings share one metatable, so any string will do to reach it. The string library must
    // be open already, as it is what sets that metatable. This must run once per state: a second
    // run would capture StringIndex itself as the earlier __index, and StringIndex cannot index a
    // function.
    lua_pushliteral(L, "");
    lua_getmetatable(L, -1);
    lua_getfield(L, -1, "__index");
    lua_pushvalue(L, table);
    lua_pushcclosure(L, &StringIndex, 2);
    lua_setfield(L, -2, "__index");
    // Drops the metatable, the text and the class table, which leaves the stack as it was on
    // entry.
    lua_pop(L, 3);
}
} // namespace

// Members with several C++ forms name each one by its exact parameter types, since a plain member
// pointer would be ambiguous. The alias therefore includes the const reference: without it the
// type would not match the declared parameter. AddRange and InsertRange accept another list as
// well as a plain array of integers. Items are read and written through getItem and setItem, which
// are ordinary methods here.
void BindListInt(Engine::Lua::State& state)
{
    using Predicate = const ListInt::Predicate&;
    Engine::Lua::Class<ListInt>(state, "ListInt")
        .Constructor<>()
        .Constructor<const ListInt&>()
        .Constructor<int>()
        .Property("Count", &ListInt::Count)
        .Property("Capacity", &ListInt::Capacity, &ListInt::SetCapacity)
        .Method("getItem", &ListInt::GetItem)
        .Method("setItem", &ListInt::SetItem)
        .Method("Add", &ListInt::Add)
        .Method("AddRange", Overload<const ListInt&>(&ListInt::AddRange),
                Overload<const std::vector<std::int32_t>&>(&ListInt::AddRange))
        .Method("AsReadOnly", &ListInt::AsReadOnly)
        .Method("BinarySearch", Overload<std::int32_t>(&ListInt::BinarySearch),
                Overload<int, int, std::int32_t>(&ListInt::BinarySearch))
        .Method("Clear", &ListInt::Clear)
        .Method("Contains", &ListInt::Contains)
        .Method("Exists", &ListInt::Exists)
        .Method("Find", &ListInt::Find)
        .Method("FindAll", &ListInt::FindAll)
        .Method("FindIndex", Overload<Predicate>(&ListInt::FindIndex), Overload<int, Predicate>(&ListInt::FindIndex),
                Overload<int, int, Predicate>(&ListInt::FindIndex))
        .Method("FindLast", &ListInt::FindLast)
        .Method("FindLastIndex", Overload<Predicate>(&ListInt::FindLastIndex),
                Overload<int, Predicate>(&ListInt::FindLastIndex),
                Overload<int, int, Predicate>(&ListInt::FindLastIndex))
        .Method("ForEach", &ListInt::ForEach)
        .Method("GetRange", &ListInt::GetRange)
        .Method("IndexOf", Overload<std::int32_t>(&ListInt::IndexOf), Overload<std::int32_t, int>(&ListInt::IndexOf),
                Overload<std::int32_t, int, int>(&ListInt::IndexOf))
        .Method("Insert", &ListInt::Insert)
        .Method("InsertRange", Overload<int, const ListInt&>(&ListInt::InsertRange),
                Overload<int, const std::vector<std::int32_t>&>(&ListInt::InsertRange))
        .Method("LastIndexOf", Overload<std::int32_t>(&ListInt::LastIndexOf),
                Overload<std::int32_t, int>(&ListInt::LastIndexOf),
                Overload<std::int32_t, int, int>(&ListInt::LastIndexOf))
        .Method("Remove", &ListInt::Remove)
        .Method("RemoveAll", &ListInt::RemoveAll)
        .Method("RemoveAt", &ListInt::RemoveAt)
        .Method("RemoveRange", &ListInt::RemoveRange)
        .Method("Reverse", Overload<>(&ListInt::Reverse), Overload<int, int>(&ListInt::Reverse))
        .Method("Sort", Overload<>(&ListInt::Sort), Overload<const ListInt::Comparison&>(&ListInt::Sort))
        .Method("ToArray", &ListInt::ToArray)
        .Method("TrimExcess", &ListInt::TrimExcess)
        .Method("TrueForAll", &ListInt::TrueForAll);
}

// None of these members is overloaded in the binding, so plain member pointers are enough. Count,
// Comparer, Keys and Values are given a getter and no setter; entries change through Add, Remove,
// Clear and setItem.
void BindDictIntStr(Engine::Lua::State& state)
{
    Engine::Lua::Class<DictIntStr>(state, "DictIntStr")
        .Constructor<>()
        .Property("Count", &DictIntStr::Count)
        .Property("Comparer", &DictIntStr::Comparer)
        .Property("Keys", &DictIntStr::Keys)
        .Property("Values", &DictIntStr::Values)
        .Method("Add", &DictIntStr::Add)
        .Method("Clear", &DictIntStr::Clear)
        .Method("ContainsKey", &DictIntStr::ContainsKey)
        .Method("ContainsValue", &DictIntStr::ContainsValue)
        .Method("GetObjectData", &DictIntStr::GetObjectData)
        .Method("OnDeserialization", &DictIntStr::OnDeserialization)
        .Method("Remove", &DictIntStr::Remove)
        .Method("TryGetValue", &DictIntStr::TryGetValue)
        .Method("getItem", &DictIntStr::GetItem)
        .Method("setItem", &DictIntStr::SetItem);
}

// The shorter forms fill in the missing arguments and call the same String function as the full
// form. On "abcd", Substring(1) passes a count of 3. A backward search from start passes start +
// 1, which covers the indexes from start down to 0: start 2 gives a count of 3. Replace with two
// integers first turns each into a text of one unit. Contains, op_Equality and op_Inequality
// compare bytes directly. Copy, Intern and IsInterned simply return the text, as no table of
// interned texts is kept here.
void BindString(Engine::Lua::State& state)
{
    // Instance members take the text first, so that both String.Trim(s) and s:Trim() work.
    const auto& info =
        Engine::Lua::Class<String>(state, "String")
            .Property(
                "Empty", +[] { return std::string(); })
            .Method(
                "GetTypeCode", +[](Text) { return 18; })
            .Method(
                "ToCharArray", +[](Text s) { return String::ToCharArray(s, 0, Length(s)); },
                +[](Text s, int start, int length) { return String::ToCharArray(s, start, length); })
            .Method(
                "Split", +[](Text s, Text separators) { return String::Split(s, separators, kAll); },
                +[](Text s, Text separators, int count) { return String::Split(s, separators, count); })
            .Method(
                "Substring", +[](Text s, int start) { return String::Substring(s, start, Rest(s, start)); },
                +[](Text s, int start, int length) { return String::Substring(s, start, length); })
            .Method(
                "Trim", +[](Text s) { return String::Trim(s, {}, true, true); },
                +[](Text s, Text chars) { return String::Trim(s, chars, true, true); })
            .Method(
                "TrimStart", +[](Text s) { return String::Trim(s, {}, true, false); },
                +[](Text s, Text chars) { return String::Trim(s, chars, true, false); })
            .Method(
                "TrimEnd", +[](Text s) { return String::Trim(s, {}, false, true); },
                +[](Text s, Text chars) { return String::Trim(s, chars, false, true); })
            .Method(
                "CompareTo", +[](Text s, Text other) { return String::Compare(s, other, false); })
            .Method("EndsWith", &String::EndsWith)
            .Method("StartsWith", &String::StartsWith)
            .Method(
                "IndexOfAny", +[](Text s, Text chars) { return String::IndexOfAny(s, chars, 0, Length(s)); },
                +[](Text s, Text chars, int start) { return String::IndexOfAny(s, chars, start, Rest(s, start)); },
                &String::IndexOfAny)
            .Method(
                "LastIndexOfAny",
                +[](Text s, Text chars) { return String::LastIndexOfAny(s, chars, LastIndex(s), Length(s)); },
                +[](Text s, Text chars, int start) { return String::LastIndexOfAny(s, chars, start, start + 1); },
                &String::LastIndexOfAny)
            .Method(
                "IndexOf", +[](Text s, Text value) { return String::IndexOf(s, value, 0, Length(s)); },
                +[](Text s, Text value, int start) { return String::IndexOf(s, value, start, Rest(s, start)); },
                &String::IndexOf)
            .Method(
                "LastIndexOf",
                +[](Text s, Text value) { return String::LastIndexOf(s, value, LastIndex(s), Length(s)); },
                +[](Text s, Text value, int start) { return String::LastIndexOf(s, value, start, start + 1); },
                &String::LastIndexOf)
            .Method(
                "Contains", +[](Text s, Text value) { return s.find(value) != Text::npos; })
            .Method(
                "Normalize", +[](Text s) { return String::Normalize(s, 1); }, &String::Normalize)
            .Method(
                "IsNormalized", +[](Text s) { return String::IsNormalized(s, 1); }, &String::IsNormalized)
            .Method(
                "Remove", +[](Text s, int start) { return String::Remove(s, start, Rest(s, start)); }, &String::Remove)
            .Method(
                "PadLeft", +[](Text s, int total) { return String::Pad(s, total, ' ', true); },
                +[](Text s, int total, int unit) { return String::Pad(s, total, unit, true); })
            .Method(
                "PadRight", +[](Text s, int total) { return String::Pad(s, total, ' ', false); },
                +[](Text s, int total, int unit) { return String::Pad(s, total, unit, false); })
            .Method(
                "Replace", &String::Replace,
                +[](Text s, int from, int to)
                { return String::Replace(s, String::Repeat(from, 1), String::Repeat(to, 1)); })
            .Method("ToLower", &String::ToLower)
            .Method("ToLowerInvariant", &String::ToLower)
            .Method("ToUpper", &String::ToUpper)
            .Method("ToUpperInvariant", &String::ToUpper)
            .Method("Insert", &String::Insert)
            .Method(
                "op_Equality", +[](Text a, Text b) { return a == b; })
            .Method(
                "op_Inequality", +[](Text a, Text b) { return a != b; })
            .Method("getItem", &String::UnitAt)
            .Method(
                "Compare", +[](Text a, Text b) { return String::Compare(a, b, false); }, &String::Compare)
            .Method("CompareOrdinal", &String::CompareOrdinal)
            .Method(
                "IsNullOrEmpty", +[](Text s) { return s.empty(); })
            .Method(
                "Copy", +[](Text s) { return std::string(s); })
            .Method(
                "Intern", +[](Text s) { return std::string(s); })
            .Method(
                "IsInterned", +[](Text s) { return std::string(s); })
            .Info();
    // Needs the class table that the chain above has made. It adds the constructor and the
    // variadic members, and from then on string values find the members bound above.
    ConnectStrings(state.L(), info);
}

} // namespace Velk::Bindings

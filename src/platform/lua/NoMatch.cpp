/*
 * Writes the message for a call that fits none of a member's signatures. NoMatchText joins the
 * caller's lead, the callee's name and the kinds of the arguments given, then has Reason add one
 * clause for each signature. Positions are Lua stack indexes, so selfOffset is taken off wherever
 * a number is shown to the script's author.
 */
#include "lua/Box.h"
#include "lua/Dispatch.h"

#include <fmt/format.h>

namespace Engine::Lua
{
namespace
{
std::string Given(lua_State* L, int index)
{
    if (const Box* box = ToBox(L, index))
        return box->cls->DisplayName();
    // Tests the exact type, not convertibility, so the string "5" is reported as a string and not
    // as a number.
    if (lua_type(L, index) == LUA_TNUMBER)
        return lua_isinteger(L, index) ? "integer" : "number";
    if (lua_type(L, index) == LUA_TNONE)
        return "no value";
    return luaL_typename(L, index);
}

std::string Callee(const MethodRecord& record)
{
    // The constructor record is recognised by its address within the owner, and its name stands
    // alone, without a class prefix.
    if (&record == &record.owner->constructors)
        return record.name;
    return record.owner->DisplayName() + (record.selfOffset ? ":" : ".") + record.name;
}

// One form of the member and why the call does not fit it.
std::string Reason(lua_State* L, const MethodRecord& record, const Signature& signature)
{
    const Signature::Fit fit = signature.explain(L);
    std::string form = fmt::format("{}({})", record.name, fit.parameters);
    // The stack count includes the object of an instance call, but the message leaves it out: argc
    // 3 with selfOffset 1 reads "takes 2 arguments".
    const int wanted = signature.argc - record.selfOffset;
    if (signature.argc != lua_gettop(L))
        return fmt::format("{} takes {} argument{}", form, wanted, wanted == 1 ? "" : "s");
    // Reached only when the count is right. A mismatch of 0 means none was found; otherwise, stack
    // position 3 with selfOffset 1 is shown as argument #2.
    if (fit.mismatch)
        return fmt::format("{}: argument #{} wants {}, got {}", form, fit.mismatch - record.selfOffset, fit.expected,
                           Given(L, fit.mismatch));
    return form;
}
} // namespace

std::string Dispatch::GivenArguments(lua_State* L, int first)
{
    std::string list;
    // When nothing was passed from `first` on, the loop does not run and the callee is shown with
    // empty parentheses.
    for (int index = first; index <= lua_gettop(L); ++index)
        list += (index == first ? "" : ", ") + Given(L, index);
    return list;
}

std::string Dispatch::NoMatchText(lua_State* L, const MethodRecord& record, std::string_view lead)
{
    // A lead that closes its sentence ("New object failed.") is followed by a space, any other by a colon.
    std::string text(lead);
    text += lead.ends_with('.') ? " " : ": ";
    text += fmt::format("{}({}) fits none of its forms: ", Callee(record), GivenArguments(L, record.selfOffset + 1));
    bool first = true;
    for (const Signature& signature : record.signatures)
    {
        text += (first ? "" : "; ") + Reason(L, record, signature);
        first = false;
    }
    return text;
}

} // namespace Engine::Lua

/*
 * Serves the metamethods and closures through which scripts reach host classes. A member name
 * resolves either to a plain value, returned as it is, or to light userdata pointing at a
 * `Member`, whose getter or setter then runs. Instance look-ups try a cache and then the instance
 * tables up the `__parent` chain; static ones walk the `ClassInfo` parents. Methods and
 * constructors share `Call`, which picks a signature. Getters, setters and calls run within
 * `Guard`, so their failures reach the script as Lua errors.
 */
#include "lua/Dispatch.h"

#include "lua/Box.h"
#include "lua/Guard.h"
#include "lua/State.h"

#include <cstdlib>

namespace Engine::Lua
{
namespace
{
// Bounds a `__parent` chain that a script made circular.
constexpr int kMaxAncestors = 64;

const ClassInfo& UpvalueClass(lua_State* L, int index)
{
    // Light userdata is a bare address that keeps nothing alive, so the class must outlive each
    // closure that carries it.
    return *static_cast<const ClassInfo*>(lua_touserdata(L, lua_upvalueindex(index)));
}

const char* KeyText(lua_State* L, int index)
{
    // `lua_tostring` would turn a number into a string in place, so other kinds go through
    // `luaL_tolstring`, whose pushed copy keeps the text alive on the stack.
    return lua_type(L, index) == LUA_TSTRING ? lua_tostring(L, index) : luaL_tolstring(L, index, nullptr);
}

// Pushes the member named at 2 from the class's instance table or an ancestor's (nil when none has it) and
// remembers it in the cache at upvalue 1, so that later look-ups of inherited members cost one table read.
int FindMember(lua_State* L, const ClassInfo& cls)
{
    lua_rawgeti(L, LUA_REGISTRYINDEX, cls.instanceTable);
    for (int depth = 0; depth < kMaxAncestors; ++depth)
    {
        lua_pushvalue(L, 2);
        const int type = lua_rawget(L, -2);
        if (type != LUA_TNIL)
        {
            lua_remove(L, -2);
            lua_pushvalue(L, 2);
            lua_pushvalue(L, -2);
            lua_rawset(L, lua_upvalueindex(1));
            cls.cacheUsed = true;
            return type;
        }
        lua_pop(L, 1);
        lua_pushliteral(L, "__parent");
        if (lua_rawget(L, -2) != LUA_TTABLE)
            break;
        lua_remove(L, -2);
    }
    lua_pop(L, 2);
    lua_pushnil(L);
    return LUA_TNIL;
}

int LookUp(lua_State* L)
{
    lua_pushvalue(L, 2);
    const int type = lua_rawget(L, lua_upvalueindex(1));
    if (type != LUA_TNIL)
        return type;
    lua_pop(L, 1);
    // A miss is not cached, so asking again for an unknown name walks the chain again.
    return FindMember(L, UpvalueClass(L, 2));
}

// A static member of the class at 1 or of an ancestor: raw fields of their class tables, then properties.
int FindStatic(lua_State* L, const ClassInfo& cls, const Member** member)
{
    *member = nullptr;
    int depth = 0;
    for (const ClassInfo* c = &cls; c && depth < kMaxAncestors; c = c->parent, ++depth)
    {
        // The class's own table is skipped: `__index` and `__newindex` run only once a raw look-up
        // there has found nothing.
        if (c != &cls && c->classTable != LUA_NOREF)
        {
            lua_rawgeti(L, LUA_REGISTRYINDEX, c->classTable);
            lua_pushvalue(L, 2);
            const int type = lua_rawget(L, -2);
            lua_remove(L, -2);
            if (type != LUA_TNIL)
                return type;
            lua_pop(L, 1);
        }
        if (c->classMeta == LUA_NOREF)
            continue;
        lua_rawgeti(L, LUA_REGISTRYINDEX, c->classMeta);
        lua_pushvalue(L, 2);
        const int type = lua_rawget(L, -2);
        if (type == LUA_TLIGHTUSERDATA)
        {
            *member = static_cast<const Member*>(lua_touserdata(L, -1));
            lua_pop(L, 2);
            return LUA_TLIGHTUSERDATA;
        }
        lua_pop(L, 2);
    }
    // Nothing is pushed here or for a property. Callers test `member` first, because a class table
    // may itself hold light userdata, which has the same type.
    return LUA_TNONE;
}

int Read(lua_State* L, const Member& member)
{
    if (!member.get)
        return luaL_error(L, "property %s is write only", member.name.c_str());
    return Guard(L, [&] { return member.get(L, member); });
}

int Write(lua_State* L, const Member& member)
{
    if (!member.set)
        return luaL_error(L, "property %s is read only", member.name.c_str());
    // The value lies at 3, so offset 2 makes an error call it argument 1.
    State::From(L).SetCallSite(member.name.c_str(), 2);
    Guard(L, [&] { return member.set(L, member); });
    return 0;
}
} // namespace

void RaiseScriptError(lua_State* L, const std::string& text)
{
    lua_pushlstring(L, text.data(), text.size());
    lua_error(L);
    std::abort(); // lua_error does not return
}

int Dispatch::InstanceIndex(lua_State* L)
{
    const int type = LookUp(L);
    if (type == LUA_TNIL)
        return luaL_error(L, "Can not find %s", KeyText(L, 2));
    if (type != LUA_TLIGHTUSERDATA)
        return 1;
    // The member stays below the value that the getter pushes, which is the one returned.
    return Read(L, *static_cast<const Member*>(lua_touserdata(L, -1)));
}

int Dispatch::InstanceNewIndex(lua_State* L)
{
    const int type = LookUp(L);
    if (type == LUA_TNIL)
        return luaL_error(L, "can not find %s", KeyText(L, 2));
    if (type != LUA_TLIGHTUSERDATA)
        return luaL_error(L, "property %s is read only", KeyText(L, 2));
    return Write(L, *static_cast<const Member*>(lua_touserdata(L, -1)));
}

int Dispatch::Collect(lua_State* L)
{
    if (Box* box = ToBox(L, 1))
        box->Release();
    return 0;
}

int Dispatch::Call(lua_State* L, const MethodRecord& record, const char* noMatch)
{
    const auto& signatures = record.signatures;
    // A lone signature is called unmatched: its converters refuse a bad argument, and an omitted
    // last list reads as empty. Overloads need the exact count, where `argc` includes the object
    // or class table: two parameters on an instance method make 3. The first match in order wins.
    if (signatures.size() == 1)
        return signatures.front().invoke(L, signatures.front(), *record.owner);
    const int count = lua_gettop(L);
    for (const Signature& signature : signatures)
        if (signature.argc == count && signature.match(L))
            return signature.invoke(L, signature, *record.owner);
    RaiseScriptError(L, NoMatchText(L, record, noMatch));
}

int Dispatch::Method(lua_State* L)
{
    const auto& record = *static_cast<const MethodRecord*>(lua_touserdata(L, lua_upvalueindex(1)));
    State::From(L).SetCallSite(record.name.c_str(), record.selfOffset);
    return Guard(L, [&] { return Call(L, record, "No matched override function to call"); });
}

int Dispatch::ClassIndex(lua_State* L)
{
    const Member* member = nullptr;
    const int type = FindStatic(L, UpvalueClass(L, 1), &member);
    if (member)
        return Read(L, *member);
    // An unknown static reads as nil, where an unknown instance member is an error.
    if (type == LUA_TNONE)
        lua_pushnil(L);
    return 1;
}

int Dispatch::ClassNewIndex(lua_State* L)
{
    const Member* member = nullptr;
    const int type = FindStatic(L, UpvalueClass(L, 1), &member);
    if (member)
        return Write(L, *member);
    if (type != LUA_TNONE)
        lua_pop(L, 1);
    // Scripts may add their own fields to a class table.
    lua_settop(L, 3);
    // Raw, because a plain assignment would enter this metamethod again. An ancestor's plain field
    // is thus hidden by the new one, not changed.
    lua_rawset(L, 1);
    return 0;
}

int Dispatch::Construct(lua_State* L)
{
    const ClassInfo& cls = UpvalueClass(L, 1);
    const MethodRecord& constructors = cls.constructors;
    if (constructors.signatures.empty())
        return luaL_error(L, "Can't new this object");
    // The class table is at 1, so the argument at 2 counts as the first.
    State::From(L).SetCallSite(constructors.name.c_str(), 1);
    return Guard(L, [&] { return Call(L, constructors, "New object failed."); });
}

} // namespace Engine::Lua

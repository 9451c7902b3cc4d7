/*
 * Turns C++ objects into Lua userdata and back into typed pointers for calls. Engine and shared
 * objects go through a cache keyed by identity, so pushing one again yields the same script value
 * while that value lives; value copies skip the cache. A hit counts only once its box has been
 * checked, and a miss leads through class resolution to a new box and cache entry. On the way back
 * the box's class is checked before its pointer is converted.
 */
#include "lua/Box.h"

#include "base/Failure.h"
#include "lua/ClassInfo.h"
#include "lua/ClassRegistry.h"
#include "lua/State.h"

#include <fmt/format.h>
#include <new>

namespace Engine::Lua
{
// Its address marks a live box; no foreign userdata can hold it.
const char kBoxMarker = 0;

namespace
{
Box* NewBox(lua_State* L, const ClassInfo& cls, const void* identity)
{
    void* memory = lua_newuserdata(L, sizeof(Box));
    // All fields are set before the metatable goes on, so no metamethod can meet a half-filled
    // box.
    Box* box = new (memory) Box{&kBoxMarker, &cls, nullptr, identity, {}, {}};
    lua_rawgeti(L, LUA_REGISTRYINDEX, cls.objectMeta);
    lua_setmetatable(L, -2);
    return box;
}

// Leaves the object cache at the top; true with the cached script value above it.
bool FindCached(lua_State* L, const void* identity)
{
    lua_rawgeti(L, LUA_REGISTRYINDEX, State::From(L).Classes().ObjectCache());
    if (lua_rawgetp(L, -1, identity) == LUA_TUSERDATA)
        return true;
    lua_pop(L, 1);
    return false;
}

// Expects the table that FindCached left just below the new box: [cache, box] becomes [box].
void Cache(lua_State* L, const void* identity)
{
    lua_pushvalue(L, -1);
    lua_rawsetp(L, -3, identity);
    lua_remove(L, -2);
}

// Runs each class's own step and stops before the target's: from C over B to A, C's conversion
// runs, then B's. Callers check IsA first, since otherwise the walk would convert all the way past
// the root.
void* CastUp(void* pointer, const ClassInfo* from, const ClassInfo& to)
{
    for (const ClassInfo* c = from; c && c != &to; c = c->parent)
        if (c->toParent)
            pointer = c->toParent(pointer);
    return pointer;
}
} // namespace

void Box::Release() noexcept
{
    // From here ToBox rejects the box, so a push that still finds it in the cache makes a new one.
    marker = nullptr;
    handle = nullptr;
    keep.reset();
}

void PushEngineObject(lua_State* L, Object* object, const ClassInfo& staticClass, std::shared_ptr<void> keep)
{
    if (!Object::IsAlive(object))
    {
        lua_pushnil(L);
        return;
    }
    // The address alone is not enough: a destroyed object's memory may hold a new one by now.
    if (FindCached(L, object))
    {
        Box* cached = ToBox(L, -1);
        if (cached && cached->cls->engine && cached->handle.TryGet() == object)
        {
            // A box first pushed without an owner takes this one over; an owner it already has
            // stays.
            if (keep && !cached->keep)
                cached->keep = std::move(keep);
            lua_remove(L, -2);
            return;
        }
        lua_pop(L, 1);
    }
    void* pointer = object;
    const ClassInfo& cls = State::From(L).Classes().Resolve(staticClass, typeid(*object), pointer);
    Box* box = NewBox(L, cls, object);
    box->handle = object;
    box->keep = std::move(keep);
    Cache(L, object);
}

void PushSharedObject(lua_State* L, std::shared_ptr<void> object, const ClassInfo& staticClass,
                      const std::type_info& dynamicType, const void* identity)
{
    if (!object)
    {
        lua_pushnil(L);
        return;
    }
    if (FindCached(L, identity))
    {
        // The cached value keeps the object alive, so its address still means this object.
        Box* cached = ToBox(L, -1);
        if (cached && !cached->cls->engine && cached->keep)
        {
            lua_remove(L, -2);
            return;
        }
        lua_pop(L, 1);
    }
    void* pointer = object.get();
    const ClassInfo& cls = State::From(L).Classes().Resolve(staticClass, dynamicType, pointer);
    Box* box = NewBox(L, cls, identity);
    // Resolve may have moved the pointer to cls's C++ type, the type CastUp starts from.
    box->pointer = pointer;
    box->keep = std::move(object);
    Cache(L, identity);
}

void PushValueCopy(lua_State* L, std::shared_ptr<void> copy, const ClassInfo& cls)
{
    Box* box = NewBox(L, cls, copy.get());
    box->pointer = copy.get();
    box->keep = std::move(copy);
}

void* ObjectAs(const Box& box, const ClassInfo& target, bool allowGone)
{
    if (!box.cls->IsA(target))
        throw InvalidCastFailure(fmt::format("Unable to cast object of type '{}' to type '{}'", box.cls->DisplayName(),
                                             target.DisplayName()));
    if (!box.cls->engine)
        return CastUp(box.pointer, box.cls, target);
    if (allowGone)
        return box.handle.TryGet();
    return &box.handle.Get();
}

void* SelfAsChecked(lua_State* L, const ClassInfo& owner)
{
    const Box* box = ToBox(L, 1);
    if (!box)
    {
        luaL_error(L, "expect self, but get null");
        return nullptr;
    }
    return ObjectAs(*box, owner);
}

} // namespace Engine::Lua

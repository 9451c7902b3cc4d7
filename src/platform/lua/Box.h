#pragma once

#include "base/Handle.h"
#include "base/Object.h"
#include "lua/ClassInfo.h"

#include <lua.hpp>
#include <memory>
#include <typeinfo>

namespace Engine::Lua
{

/// The userdata behind every host object. `cls` is the type tag that every call checks: no metatable look-up
/// tells a host object apart from foreign userdata, the tag and a marker do. Engine objects are held by handle
/// (optionally kept alive when they came as `Ref`); shared objects and value copies by `keep`.
struct Box
{
    const void* marker;
    const ClassInfo* cls;
    void* pointer; // shared objects and copies, as cls's C++ type
    const void* identity;
    Handle<Object> handle;
    std::shared_ptr<void> keep;

    /// Drops what the box holds; the box then no longer counts as a host object. Safe to repeat.
    void Release() noexcept;
};

extern const char kBoxMarker;

/// The host object at `index`, or null for anything else (foreign userdata included). Light userdata have no
/// length and strings or tables no block, so only a full userdata of a box's size is ever read.
inline Box* ToBox(lua_State* L, int index) noexcept
{
    auto* box = static_cast<Box*>(lua_touserdata(L, index));
    if (!box || lua_rawlen(L, index) != sizeof(Box))
        return nullptr;
    return box->marker == &kBoxMarker ? box : nullptr;
}

/// Pushes the one script value of an engine object (nil for null or destroyed ones). `keep` keeps it alive for
/// as long as the script value lives.
void PushEngineObject(lua_State* L, Object* object, const ClassInfo& staticClass, std::shared_ptr<void> keep = {});
/// Pushes the one script value of a shared object; `object` points at it as staticClass's C++ type.
void PushSharedObject(lua_State* L, std::shared_ptr<void> object, const ClassInfo& staticClass,
                      const std::type_info& dynamicType, const void* identity);
/// Pushes a new script value that owns `copy` (value records: each push is a copy of its own).
void PushValueCopy(lua_State* L, std::shared_ptr<void> copy, const ClassInfo& cls);

/// The object as `target`'s C++ type (Object* for engine classes). A cast failure when it is not one; for a
/// destroyed engine object a null-reference failure, or null when `allowGone`.
void* ObjectAs(const Box& box, const ClassInfo& target, bool allowGone = false);

/// The object at 1 as `owner`'s C++ type for an instance member: "expect self, but get null" when there is none.
void* SelfAsChecked(lua_State* L, const ClassInfo& owner);

inline void* SelfAs(lua_State* L, const ClassInfo& owner)
{
    // The common case inline: a live engine object of the member's class or of a subclass.
    const Box* box = ToBox(L, 1);
    if (box && box->cls->engine && box->cls->IsA(owner))
        if (Object* object = box->handle.TryGet())
            return object;
    return SelfAsChecked(L, owner);
}

} // namespace Engine::Lua

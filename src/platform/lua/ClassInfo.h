#pragma once

#include <cstddef>
#include <cstring>
#include <deque>
#include <lua.hpp>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace Engine::Lua
{

struct ClassInfo;

/// Scripts' view of a C++ type: a dense number for O(1) look-ups and the name its instance table is kept under.
std::size_t NextTypeIndex() noexcept;
std::string ReadableTypeName(const std::type_info& type);

template <class T>
std::size_t TypeIndex() noexcept
{
    static const std::size_t index = NextTypeIndex();
    return index;
}

/// The registry key of T's instance table: its C++ name, e.g. "Velk::Scheduler". Other code patches an engine
/// class through it.
template <class T>
const std::string& ClassKey()
{
    static const std::string key = ReadableTypeName(typeid(T));
    return key;
}

/// Room for what an accessor or a call binds (member pointers are two words), copied in and out as bytes.
template <std::size_t Size>
struct Payload
{
    alignas(std::max_align_t) unsigned char bytes[Size]{};

    template <class F>
    void Store(const F& value) noexcept
    {
        static_assert(std::is_trivially_copyable_v<F> && sizeof(F) <= Size);
        std::memcpy(bytes, &value, sizeof(F));
    }
    template <class F>
    F Load() const noexcept
    {
        F value;
        std::memcpy(&value, bytes, sizeof(F));
        return value;
    }
};

/// A property or an event field. Accessors run inside `__index`/`__newindex` with the object (or class table)
/// at 1, the name at 2 and, for writes, the value at 3; a getter pushes one value.
struct Member
{
    using Accessor = int (*)(lua_State* L, const Member& member);
    std::string name;
    const ClassInfo* owner = nullptr;
    Accessor get = nullptr; // none: write-only
    Accessor set = nullptr; // none: read-only
    Payload<32> bound;
};

/// One signature of a method or constructor. `argc` counts every value on the stack that it takes, the object or
/// class table included; `match` tests the argument types for overload choice.
struct Signature
{
    /// Why the arguments on the stack do not fit: the parameters as scripts name them, and the stack index of the
    /// first argument that does not fit with what its parameter takes (0 when every argument fits).
    struct Fit
    {
        std::string parameters;
        int mismatch = 0;
        std::string expected;
    };
    using Invoker = int (*)(lua_State* L, const Signature& signature, const ClassInfo& owner);
    using Matcher = bool (*)(lua_State* L);
    using Explainer = Fit (*)(lua_State* L);
    Invoker invoke = nullptr;
    Matcher match = nullptr;
    Explainer explain = nullptr;
    int argc = 0;
    Payload<16> function;
};

/// A method (or the constructors) with its signatures in declaration order.
struct MethodRecord
{
    std::string name;
    const ClassInfo* owner = nullptr;
    /// Leading stack values that are not arguments: 1 for instance methods and constructors.
    int selfOffset = 0;
    std::vector<Signature> signatures;
};

/// A registered class in one state. Its instance table (registry key `key`) holds the instance members and a
/// `__parent` link to the instance table of the nearest registered ancestor; its objects' metatable dispatches
/// to them.
struct ClassInfo
{
    std::string path; // empty for classes that scripts only meet as objects (lists, callbacks)
    std::string key;
    std::type_index type = typeid(void);
    std::size_t typeIndex = 0;
    bool engine = false; // an Engine::Object, held by handle; its pointers travel as Object*
    const ClassInfo* parent = nullptr;
    std::vector<const ClassInfo*> children;
    /// Pointer conversions to and from the parent's C++ type (null: the pointer stays as it is; `fromParent` null:
    /// not polymorphic, so no downcast is possible).
    void* (*toParent)(void*) = nullptr;
    void* (*fromParent)(void*) = nullptr;

    int instanceTable = LUA_NOREF; // registry references
    int objectMeta = LUA_NOREF;
    int cacheTable = LUA_NOREF;
    int classTable = LUA_NOREF;
    int classMeta = LUA_NOREF;
    mutable bool cacheUsed = false;

    std::deque<Member> members;
    std::deque<MethodRecord> methods;
    MethodRecord constructors;

    const std::string& DisplayName() const noexcept { return path.empty() ? key : path; }

    bool IsA(const ClassInfo& other) const noexcept
    {
        for (const ClassInfo* c = this; c; c = c->parent)
            if (c == &other)
                return true;
        return false;
    }
};

} // namespace Engine::Lua

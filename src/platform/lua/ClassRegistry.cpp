/*
 * Keeps the classes one Lua state knows and picks the class under which an object is shown to
 * scripts. Declare builds a class record, links it to its nearest registered ancestor and indexes
 * it by number and by C++ type. The Add functions then store records in that class and put raw
 * pointers to them into Lua tables, so the records must keep their addresses. Resolve walks the
 * same parent and child links to find the most derived registered class and convert the pointer to
 * it.
 */
#include "lua/ClassRegistry.h"

#include "base/Failure.h"
#include "base/Object.h"
#include "base/Reversed.h"
#include "lua/Dispatch.h"
#include "lua/TopGuard.h"

#include <fmt/format.h>

namespace Engine::Lua
{
namespace
{
void* EngineObjectItself(void* pointer)
{
    return pointer;
}
} // namespace

ClassRegistry::ClassRegistry(lua_State* L) : m_L(L)
{
    // Weak values: the cache finds a script value again without keeping it from being collected.
    lua_newtable(L);
    lua_createtable(L, 0, 1);
    lua_pushliteral(L, "v");
    lua_setfield(L, -2, "__mode");
    lua_setmetatable(L, -2);
    m_ObjectCache = luaL_ref(L, LUA_REGISTRYINDEX);

    lua_newtable(L);
    m_BaseTable = luaL_ref(L, LUA_REGISTRYINDEX);

    lua_newtable(L);
    m_ClassTables = luaL_ref(L, LUA_REGISTRYINDEX);

    const Declaration root{TypeIndex<Object>(), typeid(Object), ClassKey<Object>(), {}, true, &EngineObjectItself, {}};
    m_ObjectClass = &Declare(root);
}

ClassRegistry::~ClassRegistry() = default;

void ClassRegistry::NotRegistered(const std::string& key)
{
    throw InvalidOperationFailure(fmt::format("the type {} is not registered with the script state", key));
}

ClassInfo& ClassRegistry::Declare(const Declaration& declaration)
{
    // A repeated declaration can only attach another path; its ancestors and flags are ignored,
    // and the first parent stays.
    if (ClassInfo* existing = FindMutable(declaration.typeIndex))
    {
        if (!declaration.path.empty() && existing->path != declaration.path)
            AttachClassTable(*existing, declaration.path);
        return *existing;
    }

    auto info = std::make_unique<ClassInfo>();
    info->key = declaration.key;
    info->type = declaration.type;
    info->typeIndex = declaration.typeIndex;
    info->engine = declaration.engine;
    // Ancestors come nearest first, so unregistered ones are skipped and the first registered one
    // wins. Its conversions go directly between this type and that ancestor, whatever lies
    // between.
    for (const Ancestor& ancestor : declaration.ancestors)
    {
        if (ClassInfo* parent = FindMutable(ancestor.typeIndex))
        {
            info->parent = parent;
            info->toParent = ancestor.toParent;
            info->fromParent = ancestor.fromParent;
            break;
        }
    }
    if (declaration.engine)
    {
        // The root itself is declared before m_ObjectClass is set, so it stays without a parent.
        if (!info->parent && m_ObjectClass)
            info->parent = m_ObjectClass;
        // Engine pointers travel as Object*, so going up needs no conversion, and going down only
        // tests the type.
        info->toParent = nullptr;
        info->fromParent = declaration.engineDowncast;
    }

    ClassInfo& result = *info;
    CreateInstanceTable(result);
    // Type numbers are shared by all states, so gaps are normal: number 7 in an empty index makes
    // eight slots, seven of them null.
    if (declaration.typeIndex >= m_ByIndex.size())
        m_ByIndex.resize(declaration.typeIndex + 1, nullptr);
    m_ByIndex[declaration.typeIndex] = &result;
    m_ByType[result.type] = &result;
    if (result.parent)
        const_cast<ClassInfo*>(result.parent)->children.push_back(&result);
    m_Classes.push_back(std::move(info));
    // The new class may be a closer match for a dynamic type that was resolved earlier to one of
    // its ancestors.
    m_Resolved.clear();
    if (!declaration.path.empty())
        AttachClassTable(result, declaration.path);
    return result;
}

ClassInfo& ClassRegistry::Reopen(std::size_t typeIndex, const std::string& key)
{
    if (ClassInfo* existing = FindMutable(typeIndex))
        return *existing;
    NotRegistered(key);
}

void ClassRegistry::AddMethod(ClassInfo& info, std::string_view name, bool isStatic, std::vector<Signature> signatures)
{
    if (isStatic && info.classTable == LUA_NOREF)
        throw InvalidOperationFailure(
            fmt::format("the static member '{}' needs a class table, and {} has no script path", name, info.key));
    TopGuard guard(m_L);
    // Growing a deque at its end leaves existing elements in place, so the pointers held by
    // earlier closures stay valid.
    MethodRecord& record = info.methods.emplace_back();
    record.name = std::string(name);
    record.owner = &info;
    record.selfOffset = isStatic ? 0 : 1;
    record.signatures = std::move(signatures);

    lua_rawgeti(m_L, LUA_REGISTRYINDEX, isStatic ? info.classTable : info.instanceTable);
    lua_pushlstring(m_L, name.data(), name.size());
    lua_pushlightuserdata(m_L, &record);
    lua_pushcclosure(m_L, &Dispatch::Method, 1);
    // A second method of the same name replaces this entry; its signatures are not merged with the
    // earlier ones.
    lua_rawset(m_L, -3);
    if (!isStatic)
        InvalidateCaches();
}

void ClassRegistry::AddMember(ClassInfo& info, Member member, bool isStatic)
{
    if (isStatic && info.classMeta == LUA_NOREF)
        throw InvalidOperationFailure(fmt::format(
            "the static member '{}' needs a class table, and {} has no script path", member.name, info.key));
    TopGuard guard(m_L);
    member.owner = &info;
    Member& stored = info.members.emplace_back(std::move(member));
    // Static members go into the class table's metatable, because a value stored in the table
    // itself would bypass __index and __newindex. Methods are plain functions and can sit in the
    // table directly.
    lua_rawgeti(m_L, LUA_REGISTRYINDEX, isStatic ? info.classMeta : info.instanceTable);
    lua_pushstring(m_L, stored.name.c_str());
    lua_pushlightuserdata(m_L, &stored);
    lua_rawset(m_L, -3);
    if (!isStatic)
        InvalidateCaches();
}

void ClassRegistry::AddConstructor(ClassInfo& info, const Signature& signature)
{
    info.constructors.name = info.DisplayName();
    info.constructors.owner = &info;
    info.constructors.selfOffset = 1;
    // Unlike methods, constructors from separate calls gather in one record, in the order they
    // were added.
    info.constructors.signatures.push_back(signature);
}

// Finds the most derived registered class for dynamicType. The pointer changes only when a class
// below staticClass is returned; in every other case it keeps staticClass's type.
const ClassInfo& ClassRegistry::Resolve(const ClassInfo& staticClass, const std::type_info& dynamicType, void*& pointer)
{
    if (dynamicType == staticClass.type)
        return staticClass;
    const ClassInfo* target = nullptr;
    if (auto found = m_Resolved.find(dynamicType); found != m_Resolved.end())
        target = found->second;
    else if (auto exact = m_ByType.find(dynamicType); exact != m_ByType.end())
        target = exact->second;
    else
    {
        void* probe = pointer;
        target = Deepest(staticClass, probe);
    }
    // Only the class is remembered. The pointer conversion depends on the static class and is
    // worked out on each call.
    m_Resolved[dynamicType] = target;

    // PathDown may fail halfway, so it works on a copy. A remembered class can also lie outside
    // staticClass's branch, which IsA catches.
    void* converted = pointer;
    if (target == &staticClass || !target->IsA(staticClass) || !PathDown(staticClass, *target, converted))
        return staticClass;
    pointer = converted;
    return *target;
}

const ClassInfo* ClassRegistry::Deepest(const ClassInfo& from, void*& pointer)
{
    // The first child that accepts the pointer wins, in order of registration, and its siblings
    // are not tried. When none accepts it, the search ends at the current class.
    for (const ClassInfo* child : from.children)
    {
        if (!child->fromParent)
            continue;
        if (void* converted = child->fromParent(pointer))
        {
            pointer = converted;
            return Deepest(*child, pointer);
        }
    }
    return &from;
}

bool ClassRegistry::PathDown(const ClassInfo& from, const ClassInfo& to, void*& pointer)
{
    std::vector<const ClassInfo*> chain;
    // The chain is gathered from the target upwards but must run downwards: for A, B, C with C as
    // target it holds C, B, and B's fromParent runs first because C's expects a B pointer.
    for (const ClassInfo* c = &to; c && c != &from; c = c->parent)
        chain.push_back(c);
    for (auto& step : Reversed(chain))
    {
        if (!step->fromParent)
            return false;
        pointer = step->fromParent(pointer);
        if (!pointer)
            return false;
    }
    return true;
}

} // namespace Engine::Lua

#include "lua/ClassRegistry.h"

#include "base/Failure.h"
#include "base/Object.h"
#include "lua/Dispatch.h"

#include <atomic>
#include <cstdlib>
#include <cxxabi.h>
#include <fmt/format.h>

namespace Engine::Lua
{
namespace
{
// Keeps the stack as it was when a registration step fails half-way.
class TopGuard
{
public:
    explicit TopGuard(lua_State* L) : m_L(L), m_Top(lua_gettop(L)) {}
    ~TopGuard() { lua_settop(m_L, m_Top); }
    TopGuard(const TopGuard&) = delete;
    TopGuard& operator=(const TopGuard&) = delete;

private:
    lua_State* m_L;
    int m_Top;
};

void* EngineObjectItself(void* pointer)
{
    return pointer;
}

void SetClosure(lua_State* L, const char* name, lua_CFunction function, int upvalues)
{
    lua_pushcclosure(L, function, upvalues);
    lua_setfield(L, -2, name);
}
} // namespace

std::size_t NextTypeIndex() noexcept
{
    static std::atomic<std::size_t> next{0};
    return next++;
}

std::string ReadableTypeName(const std::type_info& type)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

ClassRegistry::ClassRegistry(lua_State* L) : m_L(L)
{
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
        if (!info->parent && m_ObjectClass)
            info->parent = m_ObjectClass;
        info->toParent = nullptr;
        info->fromParent = declaration.engineDowncast;
    }

    ClassInfo& result = *info;
    CreateInstanceTable(result);
    if (declaration.typeIndex >= m_ByIndex.size())
        m_ByIndex.resize(declaration.typeIndex + 1, nullptr);
    m_ByIndex[declaration.typeIndex] = &result;
    m_ByType[result.type] = &result;
    if (result.parent)
        const_cast<ClassInfo*>(result.parent)->children.push_back(&result);
    m_Classes.push_back(std::move(info));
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

void ClassRegistry::CreateInstanceTable(ClassInfo& info)
{
    TopGuard guard(m_L);
    lua_State* L = m_L;
    lua_newtable(L);
    const int cache = lua_gettop(L);
    lua_pushvalue(L, cache);
    info.cacheTable = luaL_ref(L, LUA_REGISTRYINDEX);

    // The members, kept apart from the objects' metatable so that finding __index stays a look-up in a
    // table of four entries.
    lua_newtable(L);
    if (info.parent)
        lua_rawgeti(L, LUA_REGISTRYINDEX, info.parent->instanceTable);
    else
        lua_rawgeti(L, LUA_REGISTRYINDEX, m_BaseTable);
    lua_setfield(L, -2, "__parent");
    lua_pushvalue(L, -1);
    lua_setfield(L, LUA_REGISTRYINDEX, info.key.c_str());
    info.instanceTable = luaL_ref(L, LUA_REGISTRYINDEX);

    lua_createtable(L, 0, 4);
    lua_pushvalue(L, cache);
    lua_pushlightuserdata(L, &info);
    SetClosure(L, "__index", &Dispatch::InstanceIndex, 2);
    lua_pushvalue(L, cache);
    lua_pushlightuserdata(L, &info);
    SetClosure(L, "__newindex", &Dispatch::InstanceNewIndex, 2);
    lua_pushcfunction(L, &Dispatch::Collect);
    lua_setfield(L, -2, "__gc");
    lua_pushstring(L, info.DisplayName().c_str());
    lua_setfield(L, -2, "__name");
    info.objectMeta = luaL_ref(L, LUA_REGISTRYINDEX);
}

void ClassRegistry::AttachClassTable(ClassInfo& info, std::string_view path)
{
    TopGuard guard(m_L);
    lua_State* L = m_L;
    if (info.path.empty())
    {
        info.path = std::string(path);
        lua_rawgeti(L, LUA_REGISTRYINDEX, info.objectMeta);
        lua_pushstring(L, info.path.c_str());
        lua_setfield(L, -2, "__name");
        lua_pop(L, 1);
    }
    if (info.classTable != LUA_NOREF)
    {
        // A second path for the same class: both reach the one class table.
        const std::size_t dot = path.rfind('.');
        if (dot == std::string_view::npos)
            lua_pushglobaltable(L);
        else
            PushTablePath(L, path.substr(0, dot));
        const std::string_view leaf = dot == std::string_view::npos ? path : path.substr(dot + 1);
        lua_pushlstring(L, leaf.data(), leaf.size());
        lua_rawgeti(L, LUA_REGISTRYINDEX, info.classTable);
        lua_rawset(L, -3);
        return;
    }

    PushTablePath(L, path);
    lua_newtable(L);
    lua_pushlightuserdata(L, &info);
    SetClosure(L, "__index", &Dispatch::ClassIndex, 1);
    lua_pushlightuserdata(L, &info);
    SetClosure(L, "__newindex", &Dispatch::ClassNewIndex, 1);
    lua_pushlightuserdata(L, &info);
    SetClosure(L, "__call", &Dispatch::Construct, 1);
    lua_pushvalue(L, -1);
    info.classMeta = luaL_ref(L, LUA_REGISTRYINDEX);
    lua_setmetatable(L, -2);
    // Kept out of the script's reach, so that no script can hand a forged class to a type parameter.
    lua_rawgeti(L, LUA_REGISTRYINDEX, m_ClassTables);
    lua_pushvalue(L, -2);
    lua_pushlightuserdata(L, &info);
    lua_rawset(L, -3);
    lua_pop(L, 1);
    info.classTable = luaL_ref(L, LUA_REGISTRYINDEX);
}

void ClassRegistry::PushTablePath(lua_State* L, std::string_view path)
{
    const int top = lua_gettop(L);
    lua_pushglobaltable(L);
    std::size_t start = 0;
    while (start <= path.size())
    {
        std::size_t end = path.find('.', start);
        if (end == std::string_view::npos)
            end = path.size();
        const std::string_view step = path.substr(start, end - start);
        if (step.empty())
        {
            lua_settop(L, top);
            throw ArgumentFailure(fmt::format("the script path '{}' has an empty step", path));
        }
        lua_pushlstring(L, step.data(), step.size());
        const int type = lua_rawget(L, -2);
        if (type == LUA_TNIL)
        {
            lua_pop(L, 1);
            lua_newtable(L);
            lua_pushlstring(L, step.data(), step.size());
            lua_pushvalue(L, -2);
            lua_rawset(L, -4);
        }
        else if (type != LUA_TTABLE)
        {
            lua_settop(L, top);
            throw ArgumentFailure(
                fmt::format("the script path '{}' runs through '{}', which is not a table", path, path.substr(0, end)));
        }
        lua_remove(L, -2);
        start = end + 1;
    }
}

void ClassRegistry::AddMethod(ClassInfo& info, std::string_view name, bool isStatic, std::vector<Signature> signatures)
{
    if (isStatic && info.classTable == LUA_NOREF)
        throw InvalidOperationFailure(
            fmt::format("the static member '{}' needs a class table, and {} has no script path", name, info.key));
    TopGuard guard(m_L);
    MethodRecord& record = info.methods.emplace_back();
    record.name = std::string(name);
    record.owner = &info;
    record.selfOffset = isStatic ? 0 : 1;
    record.signatures = std::move(signatures);

    lua_rawgeti(m_L, LUA_REGISTRYINDEX, isStatic ? info.classTable : info.instanceTable);
    lua_pushlstring(m_L, name.data(), name.size());
    lua_pushlightuserdata(m_L, &record);
    lua_pushcclosure(m_L, &Dispatch::Method, 1);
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
    info.constructors.signatures.push_back(signature);
}

void ClassRegistry::AddEnum(std::string_view path, std::initializer_list<std::pair<const char*, lua_Integer>> values)
{
    TopGuard guard(m_L);
    PushTablePath(m_L, path);
    for (const auto& [name, value] : values)
    {
        lua_pushinteger(m_L, value);
        lua_setfield(m_L, -2, name);
    }
}

void ClassRegistry::InvalidateCaches()
{
    for (const auto& info : m_Classes)
    {
        if (!info->cacheUsed)
            continue;
        info->cacheUsed = false;
        // Emptied in place: the table is an upvalue of the class's __index and __newindex.
        lua_rawgeti(m_L, LUA_REGISTRYINDEX, info->cacheTable);
        lua_pushnil(m_L);
        while (lua_next(m_L, -2) != 0)
        {
            lua_pop(m_L, 1);
            lua_pushvalue(m_L, -1);
            lua_pushnil(m_L);
            lua_rawset(m_L, -4);
        }
        lua_pop(m_L, 1);
    }
}

const ClassInfo* ClassRegistry::ClassOfTable(lua_State* L, int index) const
{
    if (lua_type(L, index) != LUA_TTABLE)
        return nullptr;
    lua_rawgeti(L, LUA_REGISTRYINDEX, m_ClassTables);
    lua_pushvalue(L, index);
    lua_rawget(L, -2);
    const auto* info = static_cast<const ClassInfo*>(lua_touserdata(L, -1));
    lua_pop(L, 2);
    return info;
}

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
    m_Resolved[dynamicType] = target;

    void* converted = pointer;
    if (target == &staticClass || !target->IsA(staticClass) || !PathDown(staticClass, *target, converted))
        return staticClass;
    pointer = converted;
    return *target;
}

const ClassInfo* ClassRegistry::Deepest(const ClassInfo& from, void*& pointer)
{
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
    for (const ClassInfo* c = &to; c && c != &from; c = c->parent)
        chain.push_back(c);
    for (auto step = chain.rbegin(); step != chain.rend(); ++step)
    {
        if (!(*step)->fromParent)
            return false;
        pointer = (*step)->fromParent(pointer);
        if (!pointer)
            return false;
    }
    return true;
}

} // namespace Engine::Lua

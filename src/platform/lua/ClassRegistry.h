#pragma once

#include "lua/ClassInfo.h"

#include <initializer_list>
#include <memory>
#include <span>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine::Lua
{

/// The registered classes of one state and the script tables behind them: class tables along dotted paths,
/// instance tables in the registry, the weak table that keeps one script value per host object, and the base
/// object table that ends every `__parent` chain. `Engine::Object` is always registered (without a path), so an
/// engine object of an unregistered class still answers as the nearest registered ancestor. Main thread only.
class ClassRegistry
{
public:
    /// A candidate parent: its type and the pointer conversions between it and the class being declared.
    struct Ancestor
    {
        std::size_t typeIndex;
        void* (*toParent)(void*);
        void* (*fromParent)(void*);
    };

    struct Declaration
    {
        std::size_t typeIndex;
        const std::type_info& type;
        const std::string& key;
        std::string_view path;
        bool engine;
        /// Engine classes: whether an Object* is one of this class (returns it, or null).
        void* (*engineDowncast)(void*);
        /// Nearest first; the first one registered becomes the parent.
        std::span<const Ancestor> ancestors;
    };

    explicit ClassRegistry(lua_State* L);
    ~ClassRegistry();
    ClassRegistry(const ClassRegistry&) = delete;
    ClassRegistry& operator=(const ClassRegistry&) = delete;

    /// Registers a class, or returns the registered one (giving it a class table at `path` if it had none).
    ClassInfo& Declare(const Declaration& declaration);
    /// A registered class, to add members to it; an invalid-operation failure when it is not registered.
    ClassInfo& Reopen(std::size_t typeIndex, const std::string& key);

    const ClassInfo* Find(std::size_t typeIndex) const noexcept
    {
        return typeIndex < m_ByIndex.size() ? m_ByIndex[typeIndex] : nullptr;
    }
    template <class T>
    const ClassInfo* Find() const noexcept
    {
        return Find(TypeIndex<T>());
    }
    /// An invalid-operation failure names the type when it is not registered.
    template <class T>
    const ClassInfo& Require() const
    {
        if (const ClassInfo* found = Find<T>())
            return *found;
        NotRegistered(ClassKey<T>());
    }
    const ClassInfo& ObjectClass() const noexcept { return *m_ObjectClass; }

    void AddMethod(ClassInfo& info, std::string_view name, bool isStatic, std::vector<Signature> signatures);
    void AddMember(ClassInfo& info, Member member, bool isStatic);
    void AddConstructor(ClassInfo& info, const Signature& signature);
    void AddEnum(std::string_view path, std::initializer_list<std::pair<const char*, lua_Integer>> values);

    /// The class an object answers as: `staticClass` unless its run-time type is (or derives from) a registered
    /// subclass. `pointer` (the object as staticClass's C++ type; Object* for engine classes) is converted to it.
    const ClassInfo& Resolve(const ClassInfo& staticClass, const std::type_info& dynamicType, void*& pointer);

    /// The class whose class table is at `index`, or null.
    const ClassInfo* ClassOfTable(lua_State* L, int index) const;

    /// Registry reference of the weak-valued table from object identity to its script value.
    int ObjectCache() const noexcept { return m_ObjectCache; }

    /// Pushes the table at `path`, making or reusing tables from the global table on. A step that holds something
    /// other than a table is an argument failure naming the path.
    static void PushTablePath(lua_State* L, std::string_view path);

private:
    [[noreturn]] static void NotRegistered(const std::string& key);
    ClassInfo* FindMutable(std::size_t typeIndex) const noexcept
    {
        return typeIndex < m_ByIndex.size() ? m_ByIndex[typeIndex] : nullptr;
    }
    void CreateInstanceTable(ClassInfo& info);
    void AttachClassTable(ClassInfo& info, std::string_view path);
    void InvalidateCaches();
    static const ClassInfo* Deepest(const ClassInfo& from, void*& pointer);
    static bool PathDown(const ClassInfo& from, const ClassInfo& to, void*& pointer);

    lua_State* m_L;
    int m_ObjectCache = LUA_NOREF;
    int m_BaseTable = LUA_NOREF;
    int m_ClassTables = LUA_NOREF;
    std::vector<std::unique_ptr<ClassInfo>> m_Classes;
    std::vector<ClassInfo*> m_ByIndex;
    std::unordered_map<std::type_index, const ClassInfo*> m_ByType;
    std::unordered_map<std::type_index, const ClassInfo*> m_Resolved;
    const ClassInfo* m_ObjectClass = nullptr;
};

} // namespace Engine::Lua

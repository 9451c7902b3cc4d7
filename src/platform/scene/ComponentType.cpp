/*
 * Keeps the process's registry of component classes, storing each entry once and indexing it by
 * name and by C++ class. Additions all pass through Insert, including the two transform classes
 * put in when the table is first used; the Find overloads only look up, and give null for an
 * unknown key.
 */
#include "scene/ComponentType.h"

#include "base/Failure.h"
#include "scene/RectTransform.h"

#include <deque>
#include <unordered_map>

namespace Engine
{

struct ComponentTypes::Table
{
    std::deque<ComponentType> types; // stable addresses
    std::unordered_map<std::string, const ComponentType*> byName;
    std::unordered_map<std::type_index, const ComponentType*> byType;

    const ComponentType& Insert(ComponentType type)
    {
        // Registering a class again under its first name returns the entry already stored and
        // drops the new one.
        if (auto found = byType.find(type.type); found != byType.end())
        {
            if (found->second->name != type.name)
                throw ArgumentFailure("component class registered under two names: " + found->second->name + ", " +
                                      type.name);
            return *found->second;
        }
        if (byName.contains(type.name))
            throw ArgumentFailure("two component classes named " + type.name);
        // The argument is moved from here, so the map keys below come from the stored entry.
        const ComponentType& stored = types.emplace_back(std::move(type));
        byName.emplace(stored.name, &stored);
        byType.emplace(stored.type, &stored);
        return stored;
    }
};

ComponentTypes::Table& ComponentTypes::TheTable()
{
    static Table table = []
    {
        // Filled through Insert directly, because Add would call TheTable again while its static
        // is still being initialised. Moving the deque out keeps the entries' addresses, so the
        // map pointers stay valid.
        Table builtins;
        builtins.Insert(Build<Transform>("Transform"));
        builtins.Insert(Build<RectTransform>("RectTransform"));
        return builtins;
    }();
    return table;
}

const ComponentType& ComponentTypes::Add(ComponentType type)
{
    return TheTable().Insert(std::move(type));
}

const ComponentType* ComponentTypes::Find(const std::string& name)
{
    const Table& table = TheTable();
    auto found = table.byName.find(name);
    return found == table.byName.end() ? nullptr : found->second;
}

const ComponentType* ComponentTypes::Find(std::type_index type)
{
    const Table& table = TheTable();
    auto found = table.byType.find(type);
    return found == table.byType.end() ? nullptr : found->second;
}

} // namespace Engine

#include "scene/ComponentType.h"

#include "base/Failure.h"

#include <deque>
#include <unordered_map>

namespace Engine
{
namespace
{
struct Table
{
    std::deque<ComponentType> types; // stable addresses
    std::unordered_map<std::string, const ComponentType*> byName;
    std::unordered_map<std::type_index, const ComponentType*> byType;
};

Table& TheTable()
{
    static Table table;
    return table;
}
} // namespace

const ComponentType& ComponentTypes::Add(ComponentType type)
{
    Table& table = TheTable();
    if (auto found = table.byType.find(type.type); found != table.byType.end())
    {
        if (found->second->name != type.name)
            throw ArgumentFailure("component class registered under two names: " + found->second->name + ", " +
                                  type.name);
        return *found->second;
    }
    if (table.byName.contains(type.name))
        throw ArgumentFailure("two component classes named " + type.name);
    const ComponentType& stored = table.types.emplace_back(std::move(type));
    table.byName.emplace(stored.name, &stored);
    table.byType.emplace(stored.type, &stored);
    return stored;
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

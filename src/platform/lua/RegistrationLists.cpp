/*
 * Stores registration lists in one shared service and joins their actions on request. Add only
 * keeps the list function; Collect is what calls it.
 */
#include "lua/RegistrationLists.h"

#include "base/Services.h"

#include <algorithm>
#include <utility>

namespace Engine::Lua
{
namespace
{
struct Lists
{
    std::vector<std::pair<int, RegistrationLists::List>> lists;
};
} // namespace

void RegistrationLists::Add(int order, List list)
{
    Service<Lists>().lists.emplace_back(order, std::move(list));
}

std::vector<RegistrationLists::Action> RegistrationLists::Collect()
{
    // Sorting a copy leaves the stored lists in the order they were added, and a list that calls
    // Add while running cannot disturb this loop.
    auto lists = Service<Lists>().lists;
    std::stable_sort(lists.begin(), lists.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Action> actions;
    for (const auto& [order, list] : lists)
    {
        std::vector<Action> part = list();
        actions.insert(actions.end(), std::make_move_iterator(part.begin()), std::make_move_iterator(part.end()));
    }
    return actions;
}

} // namespace Engine::Lua

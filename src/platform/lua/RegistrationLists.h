#pragma once

#include <functional>
#include <vector>

namespace Engine::Lua
{

class State;

/// The lists of registration actions, each under an order mark (the engine's classes first, then its UI
/// toolkit's, then the client's export list and its extensions). A list is a function that returns its actions
/// in the order they must run. The lists belong to the running player, like every static service. Main thread.
class RegistrationLists
{
public:
    using Action = std::function<void(State&)>;
    using List = std::function<std::vector<Action>()>;

    static void Add(int order, List list);

    /// Every action: lists by ascending order mark (lists with the same mark in the order they were added),
    /// each list's actions in its own order.
    static std::vector<Action> Collect();
};

} // namespace Engine::Lua

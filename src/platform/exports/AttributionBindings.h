#pragma once

namespace Engine::Lua
{
class State;
}

namespace Engine::Exports
{

/// The attribution SDK's script class, registered by the client's export list at its place in it, under its own
/// class name.
void BindAttributionTracker(Lua::State& state);

} // namespace Engine::Exports

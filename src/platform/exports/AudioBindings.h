#pragma once

namespace Engine::Lua
{
class State;
}

namespace Engine::Exports
{

/// The two sound classes, registered by the client's export list at their places in it: the cue-sheet manager
/// (with its sheet handles) and the cue source, each under its own class name.
void BindCueSheetManager(Lua::State& state);
void BindCueSource(Lua::State& state);

} // namespace Engine::Exports

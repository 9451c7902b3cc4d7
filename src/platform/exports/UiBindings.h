#pragma once

#include "lua/RegistrationLists.h"

#include <vector>

namespace Engine::Exports
{

/// The UI toolkit's registration list: canvases, graphics, layout, controls and pointer events, under "Engine."
/// and "Engine.UI.". Each call returns the same actions in the same order.
std::vector<Lua::RegistrationLists::Action> UiBindList();

void BindUiCore(Lua::State& state);
void BindUiText(Lua::State& state);
void BindUiEvents(Lua::State& state);
void BindUiControls(Lua::State& state);
void BindUiLayout(Lua::State& state);
void BindUiEffects(Lua::State& state);
void BindUiInput(Lua::State& state);

} // namespace Engine::Exports

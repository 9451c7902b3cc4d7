#pragma once

#include "lua/RegistrationLists.h"

#include <vector>

namespace Engine::Exports
{

/// The engine's registration list: scene objects, components, transforms, vectors, time, input, application,
/// scenes, drawing and animation components, under "Engine.". Each call returns the same actions in the same order.
std::vector<Lua::RegistrationLists::Action> EngineBindList();

void BindObjects(Lua::State& state);
void BindTransforms(Lua::State& state);
void BindVectors(Lua::State& state);
void BindServices(Lua::State& state);
void BindScenes(Lua::State& state);
void BindRendering(Lua::State& state);
void BindContent(Lua::State& state);
void BindDevice(Lua::State& state);
void BindTweens(Lua::State& state);

} // namespace Engine::Exports

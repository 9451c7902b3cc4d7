#pragma once

#include "base/Callback.h"

#include <functional>

namespace Engine
{
class SceneObject;
namespace Lua
{
class State;
}
} // namespace Engine

namespace Velk
{

/// Registers every script-visible class in `state`, the engine's lists first, then the client's export list and
/// its extensions. Without a progress callback everything, `onComplete` included, is done before the call returns;
/// with one, the run pauses a frame at each report and goes on from a routine on `holder`.
void RegisterScriptClasses(Engine::Lua::State& state, Engine::SceneObject& holder,
                           const Engine::Callback<void(int)>& onProgress, std::function<void()> onComplete);

} // namespace Velk

#pragma once

#include "lua/State.h"

namespace Engine::Exports
{

/// The engine's downsampled blur, "ImageEffects.DownsampleBlur"; registered by the client's export list at its
/// place there.
void BindDownsampleBlur(Lua::State& state);

} // namespace Engine::Exports

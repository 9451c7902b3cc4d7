#pragma once

#include "scene/Input.h"

#include <cstdint>

namespace Engine
{

/// The engine's key for a key code of the system's keyboard events; None for keys the engine does not report.
/// The Android back button is Escape, as games expect.
KeyCode KeyFromSystem(std::int32_t systemKey);

} // namespace Engine

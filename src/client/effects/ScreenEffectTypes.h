#pragma once

namespace Velk
{

/// Registers the screen effects and the camera transition's component classes for templates. Safe to call more
/// than once.
void RegisterScreenEffectTypes();

} // namespace Velk

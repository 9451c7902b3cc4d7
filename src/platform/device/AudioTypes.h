#pragma once

namespace Engine
{

/// Registers the sound components by name for templates and scripts. Once per process; later calls do nothing.
void RegisterAudioTypes();

} // namespace Engine

#pragma once

namespace Engine
{

/// Registers the toolkit's component classes by name for templates and scripts, and its enums' names. Once
/// per process; later calls do nothing.
void RegisterUiTypes();

} // namespace Engine

#pragma once

namespace Velk
{

/// Registers the developer tools' component classes by name for templates. Once per process; later calls do
/// nothing.
void RegisterDevToolsTypes();

} // namespace Velk

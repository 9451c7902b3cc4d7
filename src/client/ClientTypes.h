#pragma once

namespace Velk
{

/// Registers the component classes of the platform and the client under the names that templates and scripts
/// use. Once per process, before the first template is read; a second call does nothing.
void RegisterClientTypes();

} // namespace Velk

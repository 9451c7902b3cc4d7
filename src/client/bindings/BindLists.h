#pragma once

namespace Velk
{

/// Adds the registration lists of the running player: the engine's (order 0), the client's export list
/// `BindCustom` (order 3) and the accessors of `BindExtension` (order 4).
void AddBindLists();

} // namespace Velk

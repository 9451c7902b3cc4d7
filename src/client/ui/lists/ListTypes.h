#pragma once

namespace Velk
{

/// Registers the list views' component classes and their enums for templates. Safe to call more than once.
void RegisterListTypes();

} // namespace Velk

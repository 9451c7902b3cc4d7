#pragma once

#include <string>
#include <typeindex>
#include <typeinfo>

namespace Velk
{

/// The name of a type as its own code writes it, without namespaces or enclosing classes ("Proxy" for
/// `Velk::Scheduler::Proxy`, "Pool<int>" for a template). For messages that name a type.
std::string ShortTypeName(const std::type_info& type);
std::string ShortTypeName(std::type_index type);
/// The name of a type with its namespaces ("std::out_of_range"), for reports that must tell types apart.
std::string FullTypeName(const std::type_info& type);

} // namespace Velk

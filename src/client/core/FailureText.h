#pragma once

#include <exception>
#include <string>

namespace Velk
{

/// The text by which a caught failure is logged: "TypeName: message" for one of ours, `what()` for another
/// standard exception, and a fixed text for anything else.
std::string FailureText(const std::exception_ptr& failure);

} // namespace Velk

#pragma once

#include "lua/State.h"

#include <optional>
#include <string>

namespace Velk
{

/// The value at `index` of the main script stack as text, as the script's `tostring` gives it. A table's
/// __tostring is script code and may fail or answer with no text; that happens in protected mode, so the error
/// is logged and the answer is nothing, instead of an error raised into whatever called the host. The stack is
/// left as it was found.
std::optional<std::string> ScriptText(Engine::Lua::State& state, int index);

} // namespace Velk

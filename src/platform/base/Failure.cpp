/*
 * Builds the engine's exceptions: each kind's constructor hands a fixed type name and the caller's
 * message to the base, which joins them once, so reading the full text later builds nothing.
 */
#include "base/Failure.h"

#include <utility>

namespace Engine
{

// The full text is joined from the members because both parameters have been moved from by then.
// That relies on m_FullText being declared after the other two, as members are initialised in
// declaration order. "FormatException" and "bad byte" give "FormatException: bad byte".
Failure::Failure(std::string typeName, std::string message)
    : m_TypeName(std::move(typeName)), m_Message(std::move(message)), m_FullText(m_TypeName + ": " + m_Message)
{
}

NullReferenceFailure::NullReferenceFailure(std::string message) : Failure("NullReferenceException", std::move(message))
{
}

InvalidOperationFailure::InvalidOperationFailure(std::string message)
    : Failure("InvalidOperationException", std::move(message))
{
}

InvalidCastFailure::InvalidCastFailure(std::string message) : Failure("InvalidCastException", std::move(message))
{
}

ArgumentFailure::ArgumentFailure(std::string message) : Failure("ArgumentException", std::move(message))
{
}

ArgumentOutOfRangeFailure::ArgumentOutOfRangeFailure(std::string message)
    : Failure("ArgumentOutOfRangeException", std::move(message))
{
}

KeyNotFoundFailure::KeyNotFoundFailure(std::string message) : Failure("KeyNotFoundException", std::move(message))
{
}

IOFailure::IOFailure(std::string message) : Failure("IOException", std::move(message))
{
}

FormatFailure::FormatFailure(std::string message) : Failure("FormatException", std::move(message))
{
}

OverflowFailure::OverflowFailure(std::string message) : Failure("OverflowException", std::move(message))
{
}

ScriptFailure::ScriptFailure(std::string message) : Failure("LuaException", std::move(message))
{
}

} // namespace Engine

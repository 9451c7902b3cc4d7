#pragma once

#include <exception>
#include <string>

namespace Engine
{

/// The one kind of failure of the platform and the client: an exception that carries a type name beside its
/// message. Script errors, logs and crash reports show the full text, "TypeName: message".
class Failure : public std::exception
{
public:
    Failure(std::string typeName, std::string message);

    const std::string& TypeName() const noexcept { return m_TypeName; }
    const std::string& Message() const noexcept { return m_Message; }
    const std::string& FullText() const noexcept { return m_FullText; }
    const char* what() const noexcept override { return m_FullText.c_str(); }

private:
    std::string m_TypeName;
    std::string m_Message;
    std::string m_FullText;
};

/// A handle or reference was used after its target was destroyed, or none was given.
struct NullReferenceFailure : Failure
{
    explicit NullReferenceFailure(std::string message = "Object reference not set to an instance of an object");
};

/// The object is in a state in which the operation makes no sense (an empty heap, a closed archive).
struct InvalidOperationFailure : Failure
{
    explicit InvalidOperationFailure(
        std::string message = "Operation is not valid due to the current state of the object");
};

/// A value is not of the type that the receiver needs.
struct InvalidCastFailure : Failure
{
    explicit InvalidCastFailure(std::string message = "Specified cast is not valid");
};

/// An argument is unusable: missing, malformed or of the wrong kind.
struct ArgumentFailure : Failure
{
    explicit ArgumentFailure(std::string message);
};

/// A key that a dictionary does not hold was read.
struct KeyNotFoundFailure : Failure
{
    explicit KeyNotFoundFailure(std::string message);
};

/// An index or count lies outside the range that the receiver holds.
struct ArgumentOutOfRangeFailure : Failure
{
    explicit ArgumentOutOfRangeFailure(std::string message);
};

/// A file or stream could not be read or written.
struct IOFailure : Failure
{
    explicit IOFailure(std::string message);
};

/// Text or bytes that do not follow their format; the message names the source and the position.
struct FormatFailure : Failure
{
    explicit FormatFailure(std::string message);
};

/// A number does not fit the type that must hold it.
struct OverflowFailure : Failure
{
    explicit OverflowFailure(std::string message);
};

/// A script error that crossed into host code.
struct ScriptFailure : Failure
{
    explicit ScriptFailure(std::string message);
};

} // namespace Engine

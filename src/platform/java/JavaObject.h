#pragma once

#include "base/Failure.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine
{

struct JavaValue;
/// The boxed arguments of a call, in order.
using JavaArgs = std::vector<JavaValue>;

/// A Java exception that a call raised; its type name is the exception's class ("java.lang.IllegalStateException")
/// and its message the exception's.
struct JavaFailure : Failure
{
    JavaFailure(std::string className, std::string message);
};

/// A handle of a Java class or object (a global reference, shared by copies). An empty handle is a missing one:
/// calls through it make no Java call, and a typed call yields false, 0, an empty text or an empty handle.
/// Methods are found by name among the public ones, with the first signature to which every argument is
/// assignable (an exact primitive first, then a widened one, then a box); so `put` of a `java.util.HashMap`
/// takes two texts although its signature is (Object, Object). Every call releases the local references it
/// made. A Java exception becomes a `JavaFailure`; a name that matches nothing an `ArgumentFailure`.
/// Usable from any thread: a thread new to Java is attached at its first call and detached when it ends.
class JavaObject
{
public:
    JavaObject() = default;

    /// The class of that fully qualified name ("java.util.HashMap"); empty when Java is not running or there is
    /// no such class.
    static JavaObject ForClass(std::string_view className);
    /// A new object of the class, made by its first public constructor that takes the arguments; empty when the
    /// class is missing.
    static JavaObject New(std::string_view className, const JavaArgs& args);
    static JavaObject New(std::string_view className);

    explicit operator bool() const noexcept { return m_Ref != nullptr; }
    bool IsClass() const noexcept;
    /// The handle of the object's class (itself for a class handle).
    JavaObject Class() const;
    /// The class's name, for messages; empty for an empty handle.
    std::string ClassName() const;

    /// Instance call on an object handle. `R` is void, bool, int32, int64, float, double, std::string or
    /// JavaObject; a Java result that does not convert to it is an `InvalidCastFailure`.
    template <class R = void>
    R Call(std::string_view method, const JavaArgs& args) const;
    template <class R = void>
    R Call(std::string_view method) const;
    /// Static call on a class handle, or on the class of an object handle.
    template <class R = void>
    R CallStatic(std::string_view method, const JavaArgs& args) const;
    template <class R = void>
    R CallStatic(std::string_view method) const;

    template <class T>
    T Get(std::string_view field) const;
    template <class T>
    T GetStatic(std::string_view field) const;
    void Set(std::string_view field, const JavaValue& value) const;
    void SetStatic(std::string_view field, const JavaValue& value) const;

    /// The JNI reference (a jobject), for this folder's own use.
    void* Native() const noexcept;
    /// Takes a new global reference to a JNI local or global reference; null gives an empty handle.
    static JavaObject Adopt(void* reference);

private:
    struct Ref;
    JavaValue Invoke(bool isStatic, std::string_view method, const JavaArgs& args) const;
    JavaValue Read(bool isStatic, std::string_view field) const;
    void Write(bool isStatic, std::string_view field, const JavaValue& value) const;

    std::shared_ptr<Ref> m_Ref;
};

/// One argument or result: nothing (Java null), a boolean, a 16-, 32- or 64-bit integer, a float, a double, a
/// text or a handle.
struct JavaValue : std::variant<std::monostate, bool, std::int16_t, std::int32_t, std::int64_t, float, double,
                                std::string, JavaObject>
{
    using variant::variant;
    JavaValue(const char* text) : variant(std::string(text)) {}
    JavaValue(std::string_view text) : variant(std::string(text)) {}

    /// The value as `R`; a kind that does not convert is an `InvalidCastFailure` naming `what`.
    template <class R>
    R As(std::string_view what) const;
};

template <class R>
R JavaValue::As(std::string_view what) const
{
    if constexpr (std::is_void_v<R>)
        return;
    else
    {
        if constexpr (std::is_same_v<R, bool>)
        {
            if (auto* value = std::get_if<bool>(this))
                return *value;
        }
        else if constexpr (std::is_same_v<R, std::string>)
        {
            if (auto* value = std::get_if<std::string>(this))
                return *value;
        }
        else if constexpr (std::is_same_v<R, JavaObject>)
        {
            if (auto* value = std::get_if<JavaObject>(this))
                return *value;
        }
        else if constexpr (std::is_integral_v<R> || std::is_floating_point_v<R>)
        {
            if (auto* value = std::get_if<std::int16_t>(this))
                return static_cast<R>(*value);
            if (auto* value = std::get_if<std::int32_t>(this))
                return static_cast<R>(*value);
            if constexpr (sizeof(R) >= 8 || std::is_floating_point_v<R>)
                if (auto* value = std::get_if<std::int64_t>(this))
                    return static_cast<R>(*value);
            if constexpr (std::is_floating_point_v<R>)
            {
                if (auto* value = std::get_if<float>(this))
                    return static_cast<R>(*value);
                if (auto* value = std::get_if<double>(this); value && sizeof(R) == sizeof(double))
                    return static_cast<R>(*value);
            }
        }
        if (std::holds_alternative<std::monostate>(*this) && !std::is_same_v<R, bool> && !std::is_arithmetic_v<R>)
            return R{};
        throw InvalidCastFailure("Java result of " + std::string(what) + " does not convert to the type asked for");
    }
}

template <class R>
R JavaObject::Call(std::string_view method) const
{
    return Call<R>(method, JavaArgs{});
}

template <class R>
R JavaObject::CallStatic(std::string_view method) const
{
    return CallStatic<R>(method, JavaArgs{});
}

template <class R>
R JavaObject::Call(std::string_view method, const JavaArgs& args) const
{
    if (!m_Ref)
    {
        if constexpr (!std::is_void_v<R>)
            return R{};
        else
            return;
    }
    return Invoke(false, method, args).template As<R>(method);
}

template <class R>
R JavaObject::CallStatic(std::string_view method, const JavaArgs& args) const
{
    if (!m_Ref)
    {
        if constexpr (!std::is_void_v<R>)
            return R{};
        else
            return;
    }
    return Invoke(true, method, args).template As<R>(method);
}

template <class T>
T JavaObject::Get(std::string_view field) const
{
    return m_Ref ? Read(false, field).template As<T>(field) : T{};
}

template <class T>
T JavaObject::GetStatic(std::string_view field) const
{
    return m_Ref ? Read(true, field).template As<T>(field) : T{};
}

} // namespace Engine

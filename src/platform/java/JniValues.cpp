/*
 * Matches C++ values to Java parameter types and converts them both ways. KindOf classifies a Java
 * type, Fit scores a value against it, ToJava produces the JNI value and FromObject turns a
 * reference result back. ToJava does not repeat Fit's checks, so a value that does not fit is
 * converted silently, not refused.
 */
#include "java/JavaObject.h"
#include "java/JniScope.h"

#include <string_view>

namespace Engine::Jni
{
namespace
{
struct Box
{
    const char* className;
    const char* signature;
    Kind kind;
};

/// The box of each kind of argument, and the primitive it holds.
constexpr Box kBoxes[] = {
    {"java/lang/Boolean", "(Z)Ljava/lang/Boolean;", Kind::Boolean},
    {"java/lang/Short", "(S)Ljava/lang/Short;", Kind::Short},
    {"java/lang/Integer", "(I)Ljava/lang/Integer;", Kind::Int},
    {"java/lang/Long", "(J)Ljava/lang/Long;", Kind::Long},
    {"java/lang/Float", "(F)Ljava/lang/Float;", Kind::Float},
    {"java/lang/Double", "(D)Ljava/lang/Double;", Kind::Double},
};

/// The primitive kind of a value, or Object for texts, handles and nothing.
Kind ValueKind(const JavaValue& value)
{
    // Indexed by the variant's alternative, so the order must follow JavaValue's list exactly; a
    // new alternative needs an entry here.
    static constexpr Kind kinds[] = {Kind::Object, Kind::Boolean, Kind::Short,  Kind::Int,   Kind::Long,
                                     Kind::Float,  Kind::Double,  Kind::Object, Kind::Object};
    return kinds[value.index()];
}

const Box* BoxOf(Kind kind)
{
    for (const Box& box : kBoxes)
        if (box.kind == kind)
            return &box;
    // Byte, Char, Void and Object have no box here, so callers must pass a kind that ValueKind
    // gave for a primitive value.
    return nullptr;
}

/// Java's widening of primitives: short to int, long, float, double; int to long, float, double; and so on.
bool Widens(Kind from, Kind to)
{
    // A value widens only to a higher rank: int (2) fits long (3) but not short (1). Rank 0 covers
    // boolean, byte, char, void and objects, which neither widen nor are widened to.
    auto rank = [](Kind kind)
    {
        switch (kind)
        {
        case Kind::Short:
            return 1;
        case Kind::Int:
            return 2;
        case Kind::Long:
            return 3;
        case Kind::Float:
            return 4;
        case Kind::Double:
            return 5;
        default:
            return 0;
        }
    };
    return rank(from) > 0 && rank(to) > rank(from);
}

bool Assignable(JNIEnv& env, const char* className, jclass to)
{
    jclass from = env.FindClass(className);
    const bool result = env.IsAssignableFrom(from, to);
    env.DeleteLocalRef(from);
    return result;
}

// ToJava calls this for an Object parameter, and this calls ToJava again with the primitive kind,
// so the recursion ends after one step.
jobject MakeBox(JNIEnv& env, Kind kind, const JavaValue& value)
{
    const Box* box = BoxOf(kind);
    jclass type = env.FindClass(box->className);
    jmethodID valueOf = env.GetStaticMethodID(type, "valueOf", box->signature);
    jvalue primitive = ToJava(env, kind, value);
    jobject result = env.CallStaticObjectMethodA(type, valueOf, &primitive);
    // Released before ThrowPending, which may leave by exception; JNI allows this call while one
    // is pending.
    env.DeleteLocalRef(type);
    ThrowPending(env);
    return result;
}
} // namespace

Kind KindOf(JNIEnv& env, jclass type)
{
    static constexpr std::pair<std::string_view, Kind> kPrimitives[] = {
        {"void", Kind::Void}, {"boolean", Kind::Boolean}, {"byte", Kind::Byte},
        {"char", Kind::Char}, {"short", Kind::Short},     {"int", Kind::Int},
        {"long", Kind::Long}, {"float", Kind::Float},     {"double", Kind::Double}};
    // Java's primitive names are keywords, so no class can share them. Arrays have names such as
    // "[I" and count as Object.
    const std::string name = ClassName(env, type);
    for (const auto& [primitive, kind] : kPrimitives)
        if (name == primitive)
            return kind;
    return Kind::Object;
}

// For an int32 value, a parameter of int scores 0, long 1, and Integer or Object 2, while short
// gives -1. Text, handles and null never fit a primitive, because their kind is Object, which has
// rank 0.
int Fit(JNIEnv& env, jclass type, Kind kind, const JavaValue& value)
{
    const Kind from = ValueKind(value);
    if (kind != Kind::Object)
    {
        if (from == kind)
            return 0;
        return Widens(from, kind) ? 1 : -1;
    }
    // Null suits every reference type, so it cannot tell two overloads with object parameters
    // apart.
    if (std::holds_alternative<std::monostate>(value))
        return 0;
    if (std::holds_alternative<std::string>(value))
        return Assignable(env, "java/lang/String", type) ? 0 : -1;
    // An empty handle is passed as null and therefore fits too; a filled one is tested by its
    // actual object, not by a declared type.
    if (auto* handle = std::get_if<JavaObject>(&value))
        return !*handle || env.IsInstanceOf(static_cast<jobject>(handle->Native()), type) ? 0 : -1;
    // Only primitives reach this line, so BoxOf finds an entry. Object and Number accept an
    // Integer box as well.
    return Assignable(env, BoxOf(from)->className, type) ? 2 : -1;
}

jvalue ToJava(JNIEnv& env, Kind kind, const JavaValue& value)
{
    jvalue result{};
    const auto number = [&]() -> double
    {
        return std::visit(
            [](const auto& held) -> double
            {
                using T = std::decay_t<decltype(held)>;
                if constexpr (std::is_arithmetic_v<T>)
                    return static_cast<double>(held);
                else
                    return 0;
            },
            static_cast<const JavaValue::variant&>(value));
    };
    // Integers are carried without going through double, so that a 64-bit value keeps every bit.
    const auto integer = [&]() -> std::int64_t
    {
        if (auto* held = std::get_if<std::int64_t>(&value))
            return *held;
        if (auto* held = std::get_if<std::int32_t>(&value))
            return *held;
        if (auto* held = std::get_if<std::int16_t>(&value))
            return *held;
        // Reached by a boolean, which becomes 0 or 1, by a float or double, which loses its
        // fraction, and by values without a number, which give 0.
        return static_cast<std::int64_t>(number());
    };
    switch (kind)
    {
    case Kind::Boolean:
        result.z = std::get_if<bool>(&value) && *std::get_if<bool>(&value) ? JNI_TRUE : JNI_FALSE;
        break;
    case Kind::Byte:
        result.b = static_cast<jbyte>(integer());
        break;
    case Kind::Char:
        result.c = static_cast<jchar>(integer());
        break;
    case Kind::Short:
        // The narrowing casts do not check the range: an int32 of 70000 would become 4464. Fit
        // refuses such a pair, so ask it first.
        result.s = static_cast<jshort>(integer());
        break;
    case Kind::Int:
        result.i = static_cast<jint>(integer());
        break;
    case Kind::Long:
        result.j = integer();
        break;
    case Kind::Float:
        result.f = static_cast<jfloat>(number());
        break;
    case Kind::Double:
        result.d = number();
        break;
    case Kind::Void:
        break;
    case Kind::Object:
        if (auto* text = std::get_if<std::string>(&value))
            result.l = NewString(env, *text);
        else if (auto* handle = std::get_if<JavaObject>(&value))
            result.l = *handle ? env.NewLocalRef(static_cast<jobject>(handle->Native())) : nullptr;
        else if (ValueKind(value) != Kind::Object)
            result.l = MakeBox(env, ValueKind(value), value);
        break;
    }
    return result;
}

// Only strings are unpacked: an Integer box comes back as a handle, which JavaValue::As refuses to
// turn into a number. The caller keeps ownership of `object`.
JavaValue FromObject(JNIEnv& env, jobject object)
{
    if (!object)
        return {};
    jclass stringClass = env.FindClass("java/lang/String");
    const bool isString = env.IsInstanceOf(object, stringClass);
    env.DeleteLocalRef(stringClass);
    if (isString)
        return ToString(env, static_cast<jstring>(object));
    // Adopt takes a global reference of its own, so the handle stays valid after the caller's
    // local frame ends.
    return JavaObject::Adopt(object);
}

} // namespace Engine::Jni

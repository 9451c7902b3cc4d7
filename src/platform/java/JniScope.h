#pragma once

// Private to this folder: the only header that includes JNI's.
#include <jni.h>
#include <string>

namespace Engine
{
struct JavaValue;
}

namespace Engine::Jni
{

/// The calling thread's environment; an `InvalidOperationFailure` when Java is not running.
JNIEnv& Env();

/// A local frame for the length of one bridge operation: every local reference made inside is released when it
/// ends, so that a caller on a thread that never returns to Java (the main thread) leaks none.
class LocalFrame
{
public:
    explicit LocalFrame(JNIEnv& env, int capacity = 32);
    ~LocalFrame();
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

private:
    JNIEnv& m_Env;
};

/// Turns a pending Java exception into a `JavaFailure` (clearing it); nothing when none is pending.
void ThrowPending(JNIEnv& env);

jstring NewString(JNIEnv& env, const std::string& text);
/// The text of a Java string; an empty text for null.
std::string ToString(JNIEnv& env, jstring text);
/// The name of a class ("java.lang.String", "int").
std::string ClassName(JNIEnv& env, jclass type);

/// The Java type of a parameter, field or result.
enum class Kind
{
    Void,
    Boolean,
    Byte,
    Char,
    Short,
    Int,
    Long,
    Float,
    Double,
    Object,
};
Kind KindOf(JNIEnv& env, jclass type);

/// How well `value` fits a parameter of `type`: -1 not at all, 0 exactly, 1 widened, 2 boxed.
int Fit(JNIEnv& env, jclass type, Kind kind, const JavaValue& value);
/// The JNI value for a parameter or field of `kind`, a new local reference for objects (boxes made here).
jvalue ToJava(JNIEnv& env, Kind kind, const JavaValue& value);
/// A reference result as a value: null as nothing, a string as text, anything else as a handle.
JavaValue FromObject(JNIEnv& env, jobject object);

} // namespace Engine::Jni

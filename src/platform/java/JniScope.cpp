/*
 * Helpers over raw JNI calls: access to the environment, local frames, exceptions turned into C++
 * failures, and text conversion. They share no state and work on the environment passed in, which
 * belongs to one thread and must not be handed to another.
 */
#include "java/JniScope.h"

#include "base/Utf8Text.h"
#include "java/JavaObject.h"
#include "java/JavaVm.h"

namespace Engine::Jni
{

JNIEnv& Env()
{
    auto* env = static_cast<JNIEnv*>(JavaVm::Env());
    if (!env)
        throw InvalidOperationFailure("Java is not running");
    return *env;
}

LocalFrame::LocalFrame(JNIEnv& env, int capacity) : m_Env(env)
{
    // When this throws, the destructor does not run, so no frame is popped that was never pushed.
    if (env.PushLocalFrame(capacity) != JNI_OK)
    {
        env.ExceptionClear();
        throw InvalidOperationFailure("Java has no room for a local frame");
    }
}

LocalFrame::~LocalFrame()
{
    // Null carries no reference out of the frame: a result that must outlive it has to be copied
    // or made global first.
    m_Env.PopLocalFrame(nullptr);
}

void ThrowPending(JNIEnv& env)
{
    jthrowable thrown = env.ExceptionOccurred();
    if (!thrown)
        return;
    // Must come before the lookups below, since JNI forbids most calls while an exception is
    // pending.
    env.ExceptionClear();
    jclass type = env.GetObjectClass(thrown);
    std::string name = ClassName(env, type);
    jclass throwable = env.FindClass("java/lang/Throwable");
    jmethodID getMessage = env.GetMethodID(throwable, "getMessage", "()Ljava/lang/String;");
    auto message = static_cast<jstring>(env.CallObjectMethod(thrown, getMessage));
    // An exception while asking for the message leaves the message empty rather than hiding the first one.
    env.ExceptionClear();
    std::string text = ToString(env, message);
    env.DeleteLocalRef(message);
    env.DeleteLocalRef(throwable);
    env.DeleteLocalRef(type);
    env.DeleteLocalRef(thrown);
    throw JavaFailure(std::move(name), std::move(text));
}

jstring NewString(JNIEnv& env, const std::string& text)
{
    const std::u16string units = Utf8Text::ToUtf16(text);
    // The length counts UTF-16 units, not bytes or characters, so zero units inside the text
    // survive.
    jstring result = env.NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
    ThrowPending(env);
    return result;
}

std::string ToString(JNIEnv& env, jstring text)
{
    if (!text)
        return {};
    const jsize length = env.GetStringLength(text);
    std::u16string units(static_cast<std::size_t>(length), u'\0');
    env.GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    return Utf8Text::FromUtf16(units);
}

std::string ClassName(JNIEnv& env, jclass type)
{
    jclass classClass = env.FindClass("java/lang/Class");
    jmethodID getName = env.GetMethodID(classClass, "getName", "()Ljava/lang/String;");
    auto name = static_cast<jstring>(env.CallObjectMethod(type, getName));
    // Clears whatever is pending, so an exception the caller still needs must be handled before
    // this call.
    env.ExceptionClear();
    std::string result = ToString(env, name);
    env.DeleteLocalRef(name);
    env.DeleteLocalRef(classClass);
    return result;
}

} // namespace Engine::Jni

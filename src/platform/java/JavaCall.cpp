/*
 * Calls Java methods and constructors through JNI, choosing the overload at run time from the
 * arguments. ChooseMethod or ChooseConstructor lists the public candidates by Java reflection and
 * has Score rate each one. Arguments then converts the values to the parameter kinds of the
 * winner, and the call itself is made by the JNI function that suits the result. A Chosen record
 * carries the outcome of the choice to the later steps. Invoke and New open a local reference
 * frame around the whole sequence and check for a pending Java exception before returning.
 */
#include "java/JavaObject.h"
#include "java/JavaVm.h"
#include "java/JniScope.h"

#include <climits>

namespace Engine
{
namespace
{
/// The public method or constructor chosen for a call, with the kinds of its parameters and result.
struct Chosen
{
    // Stays null while no candidate has fitted. Both choosers throw in that case, so a Chosen they
    // return has an id.
    jmethodID id = nullptr;
    // One kind for each argument, in order; Arguments indexes it with the argument's position.
    std::vector<Jni::Kind> parameters;
    // Selects the JNI call function. It is set to Object for a constructor, where nothing reads
    // it.
    Jni::Kind result = Jni::Kind::Void;
};

// Method and Constructor each have their own getParameterTypes, and a method id belongs to one
// class, so both ids are kept.
struct Reflection
{
    jmethodID getName, getModifiers, getParameterTypes, getReturnType, constructorParameterTypes;
};

Reflection Reflect(JNIEnv& env)
{
    jclass method = env.FindClass("java/lang/reflect/Method");
    jclass constructor = env.FindClass("java/lang/reflect/Constructor");
    return {env.GetMethodID(method, "getName", "()Ljava/lang/String;"), env.GetMethodID(method, "getModifiers", "()I"),
            env.GetMethodID(method, "getParameterTypes", "()[Ljava/lang/Class;"),
            env.GetMethodID(method, "getReturnType", "()Ljava/lang/Class;"),
            env.GetMethodID(constructor, "getParameterTypes", "()[Ljava/lang/Class;")};
}

/// The total fit of the arguments to the parameter types, or -1; fills the parameter kinds.
int Score(JNIEnv& env, jobjectArray types, const JavaArgs& args, std::vector<Jni::Kind>& kinds)
{
    // The count must match exactly. A Java varargs method counts its trailing array as one
    // parameter, so String.format(String, Object...) needs two arguments here.
    if (env.GetArrayLength(types) != static_cast<jsize>(args.size()))
        return -1;
    int total = 0;
    // The caller reuses this vector for each candidate. After a result of -1 it may hold a partial
    // list, so read it only when the score is not negative.
    kinds.clear();
    for (std::size_t i = 0; i < args.size(); ++i)
    {
        auto type = static_cast<jclass>(env.GetObjectArrayElement(types, static_cast<jsize>(i)));
        const Jni::Kind kind = Jni::KindOf(env, type);
        const int fit = Jni::Fit(env, type, kind, args[i]);
        // Released before the fit is tested, so the early return leaves no reference behind, and a
        // long list of candidates does not fill the local reference table.
        env.DeleteLocalRef(type);
        if (fit < 0)
            return -1;
        kinds.push_back(kind);
        // Fits of 0 and 2 make a total of 2, which beats a candidate with a total of 3. A single
        // negative fit rules a candidate out however well the others match.
        total += fit;
    }
    return total;
}

// Describe("add", 1) gives "add with 1 argument"; counts of 0 and 2 take the plural.
std::string Describe(std::string_view what, std::size_t count)
{
    return std::string(what) + " with " + std::to_string(count) + " argument" + (count == 1 ? "" : "s");
}

/// The best public method of `type` named `name`: the least total fit wins, the first listed among equals.
Chosen ChooseMethod(JNIEnv& env, jclass type, std::string_view name, bool isStatic, const JavaArgs& args)
{
    const Reflection reflect = Reflect(env);
    jclass classClass = env.FindClass("java/lang/Class");
    // getMethods lists inherited public methods too, so a method of a superclass can be called
    // through its subclass.
    auto methods = static_cast<jobjectArray>(
        env.CallObjectMethod(type, env.GetMethodID(classClass, "getMethods", "()[Ljava/lang/reflect/Method;")));
    // Must come before the array is used: after an exception `methods` is null, and most JNI
    // functions may not be called while one is pending.
    Jni::ThrowPending(env);
    Chosen best;
    // Any real score is below this start value. The strict comparison further down keeps the
    // earlier of two equal candidates.
    int bestScore = INT_MAX;
    std::vector<Jni::Kind> kinds;
    const jsize count = env.GetArrayLength(methods);
    for (jsize i = 0; i < count; ++i)
    {
        jobject method = env.GetObjectArrayElement(methods, i);
        auto methodName = static_cast<jstring>(env.CallObjectMethod(method, reflect.getName));
        const bool named = Jni::ToString(env, methodName) == name;
        env.DeleteLocalRef(methodName);
        // The bit of value 8 is Java's Modifier.STATIC: a public static method has 1 + 8 = 9, and
        // 9 & 8 is not zero. Static methods are thus found by static calls alone, and instance
        // methods by instance calls alone.
        const bool staticMethod = (env.CallIntMethod(method, reflect.getModifiers) & 8) != 0;
        if (named && staticMethod == isStatic)
        {
            auto types = static_cast<jobjectArray>(env.CallObjectMethod(method, reflect.getParameterTypes));
            const int score = Score(env, types, args, kinds);
            env.DeleteLocalRef(types);
            if (score >= 0 && score < bestScore)
            {
                bestScore = score;
                auto result = static_cast<jclass>(env.CallObjectMethod(method, reflect.getReturnType));
                // `kinds` is copied, since the next candidate overwrites it. FromReflectedMethod
                // turns the reflected Method into the id that the call functions take.
                best = {env.FromReflectedMethod(method), kinds, Jni::KindOf(env, result)};
                env.DeleteLocalRef(result);
            }
        }
        env.DeleteLocalRef(method);
    }
    // An unknown name, a static/instance mismatch and arguments that fit no overload all end here
    // with the same message.
    if (!best.id)
        throw ArgumentFailure("Java class " + Jni::ClassName(env, type) + " has no public " +
                              (isStatic ? "static" : "instance") + " method " + Describe(name, args.size()) +
                              " of those types");
    return best;
}

// Selects as ChooseMethod does, but without a name or static test. getConstructors lists the
// public constructors of the class itself, as Java constructors are not inherited.
Chosen ChooseConstructor(JNIEnv& env, jclass type, const JavaArgs& args)
{
    const Reflection reflect = Reflect(env);
    jclass classClass = env.FindClass("java/lang/Class");
    auto constructors = static_cast<jobjectArray>(env.CallObjectMethod(
        type, env.GetMethodID(classClass, "getConstructors", "()[Ljava/lang/reflect/Constructor;")));
    Jni::ThrowPending(env);
    Chosen best;
    int bestScore = INT_MAX;
    std::vector<Jni::Kind> kinds;
    const jsize count = env.GetArrayLength(constructors);
    for (jsize i = 0; i < count; ++i)
    {
        jobject constructor = env.GetObjectArrayElement(constructors, i);
        auto types = static_cast<jobjectArray>(env.CallObjectMethod(constructor, reflect.constructorParameterTypes));
        const int score = Score(env, types, args, kinds);
        if (score >= 0 && score < bestScore)
        {
            bestScore = score;
            best = {env.FromReflectedMethod(constructor), kinds, Jni::Kind::Object};
        }
        env.DeleteLocalRef(types);
        env.DeleteLocalRef(constructor);
    }
    // Describe("", 2) gives " with 2 arguments"; substr(1) drops the leading space, because the
    // text before it already ends in one.
    if (!best.id)
        throw ArgumentFailure("Java class " + Jni::ClassName(env, type) + " has no public constructor " +
                              Describe("", args.size()).substr(1) + " of those types");
    return best;
}

// Relies on Score having accepted these same arguments, which makes both lists equally long.
// Object values are plain references, so the caller's frame must stay open until the call is done.
std::vector<jvalue> Arguments(JNIEnv& env, const Chosen& chosen, const JavaArgs& args)
{
    std::vector<jvalue> values;
    values.reserve(args.size());
    for (std::size_t i = 0; i < args.size(); ++i)
        values.push_back(Jni::ToJava(env, chosen.parameters[i], args[i]));
    return values;
}

// JNI has a separate call function for each result type, and using one that does not match the
// method's declared type is undefined. The switch therefore follows the reflected return type.
JavaValue CallInstance(JNIEnv& env, jobject object, const Chosen& chosen, const jvalue* values)
{
    using Jni::Kind;
    switch (chosen.result)
    {
    case Kind::Void:
        env.CallVoidMethodA(object, chosen.id, values);
        return {};
    case Kind::Boolean:
        return static_cast<bool>(env.CallBooleanMethodA(object, chosen.id, values));
    case Kind::Byte:
        return static_cast<std::int16_t>(env.CallByteMethodA(object, chosen.id, values));
    case Kind::Char:
        // A Java char is unsigned and reaches 65535, so it needs 32 bits here; 40000 would not fit
        // a signed 16-bit value. Byte and Short both fit std::int16_t.
        return static_cast<std::int32_t>(env.CallCharMethodA(object, chosen.id, values));
    case Kind::Short:
        return static_cast<std::int16_t>(env.CallShortMethodA(object, chosen.id, values));
    case Kind::Int:
        return static_cast<std::int32_t>(env.CallIntMethodA(object, chosen.id, values));
    case Kind::Long:
        return static_cast<std::int64_t>(env.CallLongMethodA(object, chosen.id, values));
    case Kind::Float:
        return env.CallFloatMethodA(object, chosen.id, values);
    case Kind::Double:
        return env.CallDoubleMethodA(object, chosen.id, values);
    case Kind::Object:
        break;
    }
    jobject result = env.CallObjectMethodA(object, chosen.id, values);
    // After a Java exception the result means nothing and must not be examined through JNI. An
    // empty value is returned, and Invoke deals with the exception.
    return env.ExceptionCheck() ? JavaValue() : Jni::FromObject(env, result);
}

JavaValue CallStaticMethod(JNIEnv& env, jclass type, const Chosen& chosen, const jvalue* values)
{
    using Jni::Kind;
    switch (chosen.result)
    {
    case Kind::Void:
        env.CallStaticVoidMethodA(type, chosen.id, values);
        return {};
    case Kind::Boolean:
        return static_cast<bool>(env.CallStaticBooleanMethodA(type, chosen.id, values));
    case Kind::Byte:
        return static_cast<std::int16_t>(env.CallStaticByteMethodA(type, chosen.id, values));
    case Kind::Char:
        return static_cast<std::int32_t>(env.CallStaticCharMethodA(type, chosen.id, values));
    case Kind::Short:
        return static_cast<std::int16_t>(env.CallStaticShortMethodA(type, chosen.id, values));
    case Kind::Int:
        return static_cast<std::int32_t>(env.CallStaticIntMethodA(type, chosen.id, values));
    case Kind::Long:
        return static_cast<std::int64_t>(env.CallStaticLongMethodA(type, chosen.id, values));
    case Kind::Float:
        return env.CallStaticFloatMethodA(type, chosen.id, values);
    case Kind::Double:
        return env.CallStaticDoubleMethodA(type, chosen.id, values);
    case Kind::Object:
        break;
    }
    jobject result = env.CallStaticObjectMethodA(type, chosen.id, values);
    return env.ExceptionCheck() ? JavaValue() : Jni::FromObject(env, result);
}
} // namespace

JavaValue JavaObject::Invoke(bool isStatic, std::string_view method, const JavaArgs& args) const
{
    JNIEnv& env = Jni::Env();
    Jni::LocalFrame frame(env, 64);
    auto* object = static_cast<jobject>(Native());
    // A static call on a class handle looks in that class. An instance call on the same handle
    // looks in java.lang.Class, so "getName" works on it.
    jclass type = isStatic && IsClass() ? static_cast<jclass>(object) : env.GetObjectClass(object);
    const Chosen chosen = ChooseMethod(env, type, method, isStatic, args);
    const std::vector<jvalue> values = Arguments(env, chosen, args);
    JavaValue result = isStatic ? CallStaticMethod(env, type, chosen, values.data())
                                : CallInstance(env, object, chosen, values.data());
    // The call helpers leave a Java exception pending, so this one check serves both.
    Jni::ThrowPending(env);
    return result;
}

JavaObject JavaObject::New(std::string_view className)
{
    return New(className, JavaArgs{});
}

JavaObject JavaObject::New(std::string_view className, const JavaArgs& args)
{
    const JavaObject type = ForClass(className);
    // An unknown class or a VM that is not running gives an empty handle, whereas a known class
    // without a fitting constructor throws.
    if (!type)
        return {};
    JNIEnv& env = Jni::Env();
    Jni::LocalFrame frame(env, 64);
    // Borrowed from `type`, which has to live until the object is made.
    auto* native = static_cast<jclass>(type.Native());
    const Chosen chosen = ChooseConstructor(env, native, args);
    const std::vector<jvalue> values = Arguments(env, chosen, args);
    jobject made = env.NewObjectA(native, chosen.id, values.data());
    Jni::ThrowPending(env);
    // Adopt takes a global reference of its own, so the new object outlives the frame that ends
    // here.
    return Adopt(made);
}

} // namespace Engine

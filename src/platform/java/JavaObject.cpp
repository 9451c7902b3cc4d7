/*
 * Holds Java objects and classes by global reference and reads and writes their public fields
 * through JNI. Adopt wraps a reference in a shared Ref, which copies of the handle share and which
 * releases the reference when the last copy goes. A handle without a Ref stands for a null
 * reference, a missing class or a VM that is not running. Read and Write find the field by
 * reflection on each access, then switch on its kind to reach the matching JNI accessor.
 */
#include "java/JavaObject.h"

#include "java/JavaVm.h"
#include "java/JniScope.h"

namespace Engine
{

JavaFailure::JavaFailure(std::string className, std::string message) : Failure(std::move(className), std::move(message))
{
}

struct JavaObject::Ref
{
    // Owned by this struct. Being global, it can be used on any thread and outlasts the local
    // frame in which it was made.
    jobject global = nullptr;
    // True when `global` is itself a java.lang.Class; static access then goes to that class rather
    // than to the class of the object.
    bool isClass = false;

    ~Ref()
    {
        // Without an environment there is nothing to delete the reference through, so it is left
        // alone.
        if (auto* env = static_cast<JNIEnv*>(JavaVm::Env()))
            env->DeleteGlobalRef(global);
    }
};

// Makes a new global reference; the one passed in stays the caller's to release.
JavaObject JavaObject::Adopt(void* reference)
{
    if (!reference)
        return {};
    JNIEnv& env = Jni::Env();
    JavaObject object;
    object.m_Ref = std::make_shared<Ref>();
    object.m_Ref->global = env.NewGlobalRef(static_cast<jobject>(reference));
    jclass classClass = env.FindClass("java/lang/Class");
    object.m_Ref->isClass = env.IsInstanceOf(object.m_Ref->global, classClass);
    // Deleted by hand because no frame is opened here, and a caller need not have one either.
    env.DeleteLocalRef(classClass);
    return object;
}

JavaObject JavaObject::ForClass(std::string_view className)
{
    if (!JavaVm::Running())
        return {};
    JNIEnv& env = Jni::Env();
    Jni::LocalFrame frame(env);
    // FindClass expects slashes: "java.lang.String" becomes "java/lang/String".
    std::string path(className);
    for (char& c : path)
        if (c == '.')
            c = '/';
    jclass type = env.FindClass(path.c_str());
    // FindClass also leaves a Java error pending, which must be cleared before further JNI calls
    // are made.
    if (!type)
    {
        // A missing class is a missing handle, as it is for a package without Java classes.
        env.ExceptionClear();
        return {};
    }
    return Adopt(type);
}

bool JavaObject::IsClass() const noexcept
{
    return m_Ref && m_Ref->isClass;
}

// A class handle returns itself, not java.lang.Class, and an empty handle stays empty.
JavaObject JavaObject::Class() const
{
    if (!m_Ref || m_Ref->isClass)
        return *this;
    JNIEnv& env = Jni::Env();
    Jni::LocalFrame frame(env);
    return Adopt(env.GetObjectClass(m_Ref->global));
}

std::string JavaObject::ClassName() const
{
    if (!m_Ref)
        return {};
    JNIEnv& env = Jni::Env();
    Jni::LocalFrame frame(env);
    // For a class handle this names the class it stands for, not java.lang.Class.
    jclass type = m_Ref->isClass ? static_cast<jclass>(m_Ref->global) : env.GetObjectClass(m_Ref->global);
    return Jni::ClassName(env, type);
}

// The pointer is borrowed and stays valid only while a handle sharing this Ref lives.
void* JavaObject::Native() const noexcept
{
    return m_Ref ? m_Ref->global : nullptr;
}

namespace
{
struct Field
{
    jfieldID id = nullptr;
    Jni::Kind kind = Jni::Kind::Object;
};

// Class.getField finds public fields, inherited ones included. The local references made here are
// left to the frame that Read or Write has opened.
Field FindField(JNIEnv& env, jclass type, std::string_view name, bool isStatic)
{
    jclass classClass = env.FindClass("java/lang/Class");
    jmethodID getField = env.GetMethodID(classClass, "getField", "(Ljava/lang/String;)Ljava/lang/reflect/Field;");
    jobject field = env.CallObjectMethod(type, getField, Jni::NewString(env, std::string(name)));
    // The exception is cleared first, because ClassName makes JNI calls to build the message.
    if (env.ExceptionCheck())
    {
        env.ExceptionClear();
        throw ArgumentFailure("Java class " + Jni::ClassName(env, type) + " has no public field " + std::string(name));
    }
    jclass fieldClass = env.FindClass("java/lang/reflect/Field");
    const jint modifiers = env.CallIntMethod(field, env.GetMethodID(fieldClass, "getModifiers", "()I"));
    // The static and instance accessors of JNI need ids of their own sort, so a mismatch has to
    // throw. For a public static field the modifiers contain 1 + 8 = 9, so the bit is set and an
    // instance access is refused.
    if (((modifiers & 8) != 0) != isStatic)
        throw ArgumentFailure("Java field " + std::string(name) + (isStatic ? " is not static" : " is static"));
    auto fieldType =
        static_cast<jclass>(env.CallObjectMethod(field, env.GetMethodID(fieldClass, "getType", "()Ljava/lang/Class;")));
    return {env.FromReflectedField(field), Jni::KindOf(env, fieldType)};
}

// A static access through an ordinary object uses that object's class; an instance access through
// a class handle looks for fields of java.lang.Class itself.
jclass TargetClass(JNIEnv& env, jobject object, bool isClass, bool isStatic)
{
    return isStatic && isClass ? static_cast<jclass>(object) : env.GetObjectClass(object);
}
} // namespace

// Needs a handle that is not empty, as m_Ref is used without a test.
JavaValue JavaObject::Read(bool isStatic, std::string_view name) const
{
    using Jni::Kind;
    JNIEnv& env = Jni::Env();
    Jni::LocalFrame frame(env);
    jobject object = m_Ref->global;
    jclass type = TargetClass(env, object, m_Ref->isClass, isStatic);
    const Field field = FindField(env, type, name, isStatic);
    JavaValue result;
    switch (field.kind)
    {
    case Kind::Boolean:
        result = static_cast<bool>(isStatic ? env.GetStaticBooleanField(type, field.id)
                                            : env.GetBooleanField(object, field.id));
        break;
    case Kind::Byte:
        result = static_cast<std::int16_t>(isStatic ? env.GetStaticByteField(type, field.id)
                                                    : env.GetByteField(object, field.id));
        break;
    case Kind::Char:
        // Widened to 32 bits, as a Java char is unsigned and reaches 65535.
        result = static_cast<std::int32_t>(isStatic ? env.GetStaticCharField(type, field.id)
                                                    : env.GetCharField(object, field.id));
        break;
    case Kind::Short:
        result = static_cast<std::int16_t>(isStatic ? env.GetStaticShortField(type, field.id)
                                                    : env.GetShortField(object, field.id));
        break;
    case Kind::Int:
        result = static_cast<std::int32_t>(isStatic ? env.GetStaticIntField(type, field.id)
                                                    : env.GetIntField(object, field.id));
        break;
    case Kind::Long:
        result = static_cast<std::int64_t>(isStatic ? env.GetStaticLongField(type, field.id)
                                                    : env.GetLongField(object, field.id));
        break;
    case Kind::Float:
        result = isStatic ? env.GetStaticFloatField(type, field.id) : env.GetFloatField(object, field.id);
        break;
    case Kind::Double:
        result = isStatic ? env.GetStaticDoubleField(type, field.id) : env.GetDoubleField(object, field.id);
        break;
    case Kind::Object:
    // No Java field has the type void; the label completes the switch.
    case Kind::Void:
        result = Jni::FromObject(env, isStatic ? env.GetStaticObjectField(type, field.id)
                                               : env.GetObjectField(object, field.id));
        break;
    }
    Jni::ThrowPending(env);
    return result;
}

void JavaObject::Write(bool isStatic, std::string_view name, const JavaValue& value) const
{
    using Jni::Kind;
    JNIEnv& env = Jni::Env();
    Jni::LocalFrame frame(env);
    jobject object = m_Ref->global;
    jclass type = TargetClass(env, object, m_Ref->isClass, isStatic);
    const Field field = FindField(env, type, name, isStatic);
    jclass fieldType = nullptr;
    // The declared class is fetched so that Fit can judge an object against it. For a primitive
    // field the kind is enough, and `fieldType` stays null.
    if (field.kind == Kind::Object)
    {
        jobject reflected = env.ToReflectedField(type, field.id, isStatic);
        jclass fieldClass = env.FindClass("java/lang/reflect/Field");
        fieldType = static_cast<jclass>(
            env.CallObjectMethod(reflected, env.GetMethodID(fieldClass, "getType", "()Ljava/lang/Class;")));
    }
    // This has to precede the store: JNI does not check that an object suits the field it is
    // written to.
    if (Jni::Fit(env, fieldType, field.kind, value) < 0)
        throw ArgumentFailure("a value of another type cannot be stored in Java field " + std::string(name));
    // jvalue is a union, so each case below must read the member that belongs to its kind: v.z for
    // a boolean, v.j for a long, v.l for an object.
    const jvalue v = Jni::ToJava(env, field.kind, value);
    switch (field.kind)
    {
    case Kind::Boolean:
        isStatic ? env.SetStaticBooleanField(type, field.id, v.z) : env.SetBooleanField(object, field.id, v.z);
        break;
    case Kind::Byte:
        isStatic ? env.SetStaticByteField(type, field.id, v.b) : env.SetByteField(object, field.id, v.b);
        break;
    case Kind::Char:
        isStatic ? env.SetStaticCharField(type, field.id, v.c) : env.SetCharField(object, field.id, v.c);
        break;
    case Kind::Short:
        isStatic ? env.SetStaticShortField(type, field.id, v.s) : env.SetShortField(object, field.id, v.s);
        break;
    case Kind::Int:
        isStatic ? env.SetStaticIntField(type, field.id, v.i) : env.SetIntField(object, field.id, v.i);
        break;
    case Kind::Long:
        isStatic ? env.SetStaticLongField(type, field.id, v.j) : env.SetLongField(object, field.id, v.j);
        break;
    case Kind::Float:
        isStatic ? env.SetStaticFloatField(type, field.id, v.f) : env.SetFloatField(object, field.id, v.f);
        break;
    case Kind::Double:
        isStatic ? env.SetStaticDoubleField(type, field.id, v.d) : env.SetDoubleField(object, field.id, v.d);
        break;
    case Kind::Object:
    case Kind::Void:
        isStatic ? env.SetStaticObjectField(type, field.id, v.l) : env.SetObjectField(object, field.id, v.l);
        break;
    }
    Jni::ThrowPending(env);
}

// On an empty handle this does nothing, without an error; on any other, an unknown field or an
// unsuitable value throws.
void JavaObject::Set(std::string_view field, const JavaValue& value) const
{
    if (m_Ref)
        Write(false, field, value);
}

// Accepts a class handle or any instance of the class, as TargetClass resolves both.
void JavaObject::SetStatic(std::string_view field, const JavaValue& value) const
{
    if (m_Ref)
        Write(true, field, value);
}

} // namespace Engine

#include "client/sdk/VelkSDKUtil.h"

namespace Velk::External
{
namespace
{
/// The static method's result, or `fallback` when the class is missing and no call can be made.
template <class R>
R StaticOf(const std::string& clazz, const std::string& method, const std::string& param, R fallback)
{
    const Engine::JavaObject type = Engine::JavaObject::ForClass(clazz);
    return type ? type.CallStatic<R>(method, {param}) : fallback;
}
} // namespace

void VelkSDKUtil::Call(const std::string& method, const Engine::JavaArgs& args)
{
    m_AndroidJavaObject().Call(method, args);
}
void VelkSDKUtil::Call(const Engine::JavaObject& handle, const std::string& method, const Engine::JavaArgs& args)
{
    handle.Call(method, args);
}
void VelkSDKUtil::CallStatic(const std::string& method, const Engine::JavaArgs& args)
{
    m_AndroidJavaObject().CallStatic(method, args);
}
void VelkSDKUtil::CallStatic(const Engine::JavaObject& handle, const std::string& method, const Engine::JavaArgs& args)
{
    handle.CallStatic(method, args);
}

void VelkSDKUtil::Set(const std::string& field, const Engine::JavaValue& value)
{
    m_AndroidJavaObject().Set(field, value);
}
void VelkSDKUtil::Set(const Engine::JavaObject& handle, const std::string& field, const Engine::JavaValue& value)
{
    handle.Set(field, value);
}
void VelkSDKUtil::SetStatic(const std::string& field, const Engine::JavaValue& value)
{
    m_AndroidJavaObject().SetStatic(field, value);
}
void VelkSDKUtil::SetStatic(const Engine::JavaObject& handle, const std::string& field, const Engine::JavaValue& value)
{
    handle.SetStatic(field, value);
}

Engine::JavaObject VelkSDKUtil::ConvertToJavaObject(const Engine::JavaValue& value)
{
    static constexpr const char* kBoxes[] = {"java.lang.Object",  "java.lang.Boolean", "java.lang.Short",
                                             "java.lang.Integer", "java.lang.Long",    "java.lang.Float",
                                             "java.lang.Double",  "java.lang.String"};
    if (auto* handle = std::get_if<Engine::JavaObject>(&value))
        return *handle;
    if (value.index() == 0)
        return Engine::JavaObject::New(kBoxes[0]);
    return Engine::JavaObject::New(kBoxes[value.index()], {value});
}

void VelkSDKUtil::CallStaticVoid(const std::string& clazz, const std::string& method, const std::string& param)
{
    Engine::JavaObject::ForClass(clazz).CallStatic(method, {param});
}
std::string VelkSDKUtil::CallStaticString(const std::string& clazz, const std::string& method, const std::string& param)
{
    return StaticOf<std::string>(clazz, method, param, {});
}
int VelkSDKUtil::CallStaticInt(const std::string& clazz, const std::string& method, const std::string& param)
{
    return StaticOf<int>(clazz, method, param, 0);
}
bool VelkSDKUtil::CallStaticBool(const std::string& clazz, const std::string& method, const std::string& param)
{
    return StaticOf<bool>(clazz, method, param, false);
}
std::int64_t VelkSDKUtil::CallStaticLong(const std::string& clazz, const std::string& method, const std::string& param)
{
    return StaticOf<std::int64_t>(clazz, method, param, 0);
}
float VelkSDKUtil::CallStaticFloat(const std::string& clazz, const std::string& method, const std::string& param)
{
    return StaticOf<float>(clazz, method, param, 0.0f);
}

std::string VelkSDKUtil::CallStaticStringDefault(const std::string& clazz, const std::string& method,
                                                 const std::string& param, const std::string& defaultValue)
{
    return StaticOf<std::string>(clazz, method, param, defaultValue);
}
int VelkSDKUtil::CallStaticIntDefault(const std::string& clazz, const std::string& method, const std::string& param,
                                      int defaultValue)
{
    return StaticOf<int>(clazz, method, param, defaultValue);
}
bool VelkSDKUtil::CallStaticBoolDefault(const std::string& clazz, const std::string& method, const std::string& param,
                                        bool defaultValue)
{
    return StaticOf<bool>(clazz, method, param, defaultValue);
}
std::int64_t VelkSDKUtil::CallStaticLongDefault(const std::string& clazz, const std::string& method,
                                                const std::string& param, std::int64_t defaultValue)
{
    return StaticOf<std::int64_t>(clazz, method, param, defaultValue);
}
float VelkSDKUtil::CallStaticFloatDefault(const std::string& clazz, const std::string& method, const std::string& param,
                                          float defaultValue)
{
    return StaticOf<float>(clazz, method, param, defaultValue);
}

} // namespace Velk::External

#include "client/sdk/VelkSDKUtil.h"

namespace Velk::External
{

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
    return Engine::JavaObject::ForClass(clazz).CallStatic<std::string>(method, {param});
}
int VelkSDKUtil::CallStaticInt(const std::string& clazz, const std::string& method, const std::string& param)
{
    return Engine::JavaObject::ForClass(clazz).CallStatic<int>(method, {param});
}
bool VelkSDKUtil::CallStaticBool(const std::string& clazz, const std::string& method, const std::string& param)
{
    return Engine::JavaObject::ForClass(clazz).CallStatic<bool>(method, {param});
}
std::int64_t VelkSDKUtil::CallStaticLong(const std::string& clazz, const std::string& method, const std::string& param)
{
    return Engine::JavaObject::ForClass(clazz).CallStatic<std::int64_t>(method, {param});
}
float VelkSDKUtil::CallStaticFloat(const std::string& clazz, const std::string& method, const std::string& param)
{
    return Engine::JavaObject::ForClass(clazz).CallStatic<float>(method, {param});
}

} // namespace Velk::External

#include "client/bindings/BindExtension.h"

#include "lua/Box.h"
#include "lua/ClassRegistry.h"
#include "lua/Convert.h"
#include "lua/State.h"
#include "render/Camera.h"
#include "scene/RectTransform.h"

namespace
{
using Engine::RectTransform;
using Engine::Transform;
using TransformCode = BindExtension::TransformExtension::Property;
using RectCode = BindExtension::RectTransformExtension::Property;

/// Runs a member body; any failure becomes the two results false and its text. A bad number is Lua's own
/// argument error, which passes through: each body takes its object first and then reads its numbers, all of
/// them before it assigns anything.
template <class Body>
int Guarded(lua_State* L, Body body)
{
    std::string failure;
    try
    {
        return body();
    }
    catch (const Engine::Failure& error)
    {
        failure = error.FullText();
    }
    catch (const std::exception& error)
    {
        failure = error.what();
    }
    lua_pushboolean(L, 0);
    lua_pushstring(L, failure.c_str());
    return 2;
}

template <class T>
T& Self(lua_State* L)
{
    const Engine::Lua::Box* box = Engine::Lua::ToBox(L, 1);
    if (!box)
        throw Engine::NullReferenceFailure("expect self, but get null");
    const auto& cls = Engine::Lua::State::From(L).Classes().Require<T>();
    auto* object = static_cast<Engine::Object*>(Engine::Lua::ObjectAs(*box, cls));
    return *static_cast<T*>(object);
}

int PushNumbers(lua_State* L, std::initializer_list<float> numbers)
{
    for (float number : numbers)
        lua_pushnumber(L, number);
    return static_cast<int>(numbers.size());
}

float Number(lua_State* L, int index)
{
    return static_cast<float>(luaL_checknumber(L, index));
}

glm::vec3 ReadVector3(lua_State* L)
{
    // Every number is read before anything is assigned, so a bad one changes nothing.
    return {Number(L, 2), Number(L, 3), Number(L, 4)};
}

glm::quat ReadQuaternion(lua_State* L)
{
    const float x = Number(L, 2), y = Number(L, 3), z = Number(L, 4), w = Number(L, 5);
    return {w, x, y, z};
}

template <TransformCode Code>
int GetVector(lua_State* L)
{
    return Guarded(L,
                   [L]
                   {
                       const Transform& t = Self<Transform>(L);
                       glm::vec3 v{};
                       switch (Code)
                       {
                       case TransformCode::Forward:
                           v = t.forward();
                           break;
                       case TransformCode::Position:
                           v = t.position();
                           break;
                       case TransformCode::LocalPosition:
                           v = t.localPosition();
                           break;
                       case TransformCode::EulerAngles:
                           v = t.eulerAngles();
                           break;
                       case TransformCode::LocalEulerAngles:
                           v = t.localEulerAngles();
                           break;
                       case TransformCode::LocalScale:
                           v = t.localScale();
                           break;
                       default:
                           break;
                       }
                       return PushNumbers(L, {v.x, v.y, v.z});
                   });
}

template <TransformCode Code>
int SetVector(lua_State* L)
{
    return Guarded(L,
                   [L]
                   {
                       auto& t = Self<Transform>(L);
                       const glm::vec3 v = ReadVector3(L);
                       switch (Code)
                       {
                       case TransformCode::Position:
                           t.SetPosition(v);
                           break;
                       case TransformCode::LocalPosition:
                           t.SetLocalPosition(v);
                           break;
                       case TransformCode::EulerAngles:
                           t.SetEulerAngles(v);
                           break;
                       case TransformCode::LocalEulerAngles:
                           t.SetLocalEulerAngles(v);
                           break;
                       case TransformCode::LocalScale:
                           t.SetLocalScale(v);
                           break;
                       default:
                           break;
                       }
                       return 0;
                   });
}

template <TransformCode Code>
int GetRotation(lua_State* L)
{
    return Guarded(L,
                   [L]
                   {
                       const Transform& t = Self<Transform>(L);
                       const glm::quat q = Code == TransformCode::Rotation ? t.rotation() : t.localRotation();
                       return PushNumbers(L, {q.x, q.y, q.z, q.w});
                   });
}

template <TransformCode Code>
int SetRotation(lua_State* L)
{
    return Guarded(L,
                   [L]
                   {
                       auto& t = Self<Transform>(L);
                       const glm::quat q = ReadQuaternion(L);
                       if (Code == TransformCode::Rotation)
                           t.SetRotation(q);
                       else
                           t.SetLocalRotation(q);
                       return 0;
                   });
}

int LookAtPoint(lua_State* L)
{
    return Guarded(L,
                   [L]
                   {
                       auto& t = Self<Transform>(L);
                       t.LookAt(ReadVector3(L));
                       return 0;
                   });
}

int FindChild(lua_State* L)
{
    return Guarded(L,
                   [L]
                   {
                       auto& t = Self<Transform>(L);
                       if (lua_type(L, 2) != LUA_TSTRING)
                           throw Engine::ArgumentFailure("FindChild needs a name path");
                       Transform* found = t.Find(lua_tostring(L, 2));
                       Engine::Lua::PushEngineObject(L, found, Engine::Lua::StaticClassOf<Transform>(L));
                       return 1;
                   });
}

template <RectCode Code>
int GetRect(lua_State* L)
{
    return Guarded(
        L,
        [L]
        {
            const RectTransform& r = Self<RectTransform>(L);
            switch (Code)
            {
            case RectCode::AnchoredPosition:
                return PushNumbers(L, {r.anchoredPosition().x, r.anchoredPosition().y});
            case RectCode::AnchoredPosition3D:
                return PushNumbers(L, {r.anchoredPosition3D().x, r.anchoredPosition3D().y, r.anchoredPosition3D().z});
            case RectCode::SizeDelta:
                return PushNumbers(L, {r.sizeDelta().x, r.sizeDelta().y});
            case RectCode::Pivot:
                return PushNumbers(L, {r.pivot().x, r.pivot().y});
            }
            return 0;
        });
}

template <RectCode Code>
int SetRect(lua_State* L)
{
    return Guarded(L,
                   [L]
                   {
                       auto& r = Self<RectTransform>(L);
                       const float x = Number(L, 2), y = Number(L, 3);
                       const float z = Code == RectCode::AnchoredPosition3D ? Number(L, 4) : 0.0f;
                       switch (Code)
                       {
                       case RectCode::AnchoredPosition:
                           r.SetAnchoredPosition({x, y});
                           break;
                       case RectCode::AnchoredPosition3D:
                           r.SetAnchoredPosition3D({x, y, z});
                           break;
                       case RectCode::SizeDelta:
                           r.SetSizeDelta({x, y});
                           break;
                       case RectCode::Pivot:
                           r.SetPivot({x, y});
                           break;
                       }
                       return 0;
                   });
}

using CameraCode = BindExtension::CameraExtension::Method;

template <CameraCode Code>
int Convert(lua_State* L)
{
    return Guarded(L,
                   [L]
                   {
                       const Engine::Camera& camera = Self<Engine::Camera>(L);
                       const glm::vec3 point = ReadVector3(L);
                       glm::vec3 converted{};
                       switch (Code)
                       {
                       case CameraCode::WorldToScreenPoint:
                           converted = camera.WorldToScreenPoint(point);
                           break;
                       case CameraCode::WorldToViewportPoint:
                           converted = camera.WorldToViewportPoint(point);
                           break;
                       case CameraCode::ViewportToWorldPoint:
                           converted = camera.ViewportToWorldPoint(point);
                           break;
                       case CameraCode::ScreenToWorldPoint:
                           converted = camera.ScreenToWorldPoint(point);
                           break;
                       }
                       return PushNumbers(L, {converted.x, converted.y, converted.z});
                   });
}

/// Pushes the instance table of T, or returns false when T is not registered.
template <class T>
bool PushInstanceTable(lua_State* L)
{
    lua_getfield(L, LUA_REGISTRYINDEX, Engine::Lua::ClassKey<T>().c_str());
    if (lua_istable(L, -1))
        return true;
    lua_pop(L, 1);
    return false;
}
} // namespace

std::vector<Engine::Lua::RegistrationLists::Action> BindExtension::GetBindList()
{
    return {&CameraExtension::Register, &TransformExtension::Register, &RectTransformExtension::Register};
}

void BindExtension::AddMember(lua_State* L, const char* name, lua_CFunction function)
{
    lua_pushcfunction(L, function);
    lua_setfield(L, -2, name);
}

void BindExtension::DelMember(lua_State* L, const char* name)
{
    lua_pushnil(L);
    lua_setfield(L, -2, name);
}

void BindExtension::TransformExtension::Register(Engine::Lua::State& state)
{
    lua_State* L = state.L();
    if (!PushInstanceTable<Transform>(L))
        return;
    AddMember(L, "GetForward", &GetVector<TransformCode::Forward>);
    AddMember(L, "GetPosition", &GetVector<TransformCode::Position>);
    AddMember(L, "SetPosition", &SetVector<TransformCode::Position>);
    AddMember(L, "GetEulerAngles", &GetVector<TransformCode::EulerAngles>);
    AddMember(L, "SetEulerAngles", &SetVector<TransformCode::EulerAngles>);
    AddMember(L, "GetLocalPosition", &GetVector<TransformCode::LocalPosition>);
    AddMember(L, "SetLocalPosition", &SetVector<TransformCode::LocalPosition>);
    AddMember(L, "GetLocalEulerAngles", &GetVector<TransformCode::LocalEulerAngles>);
    AddMember(L, "SetLocalEulerAngles", &SetVector<TransformCode::LocalEulerAngles>);
    AddMember(L, "GetLocalScale", &GetVector<TransformCode::LocalScale>);
    AddMember(L, "SetLocalScale", &SetVector<TransformCode::LocalScale>);
    AddMember(L, "GetRotation", &GetRotation<TransformCode::Rotation>);
    AddMember(L, "SetRotation", &SetRotation<TransformCode::Rotation>);
    AddMember(L, "GetLocalRotation", &GetRotation<TransformCode::LocalRotation>);
    AddMember(L, "SetLocalRotation", &SetRotation<TransformCode::LocalRotation>);
    AddMember(L, "LookAtPoint", &LookAtPoint);
    AddMember(L, "FindChild", &FindChild);
    lua_pop(L, 1);
}

void BindExtension::RectTransformExtension::Register(Engine::Lua::State& state)
{
    lua_State* L = state.L();
    if (!PushInstanceTable<RectTransform>(L))
        return;
    AddMember(L, "GetAnchoredPosition", &GetRect<RectCode::AnchoredPosition>);
    AddMember(L, "SetAnchoredPosition", &SetRect<RectCode::AnchoredPosition>);
    AddMember(L, "GetAnchoredPosition3D", &GetRect<RectCode::AnchoredPosition3D>);
    AddMember(L, "SetAnchoredPosition3D", &SetRect<RectCode::AnchoredPosition3D>);
    AddMember(L, "GetSizeDelta", &GetRect<RectCode::SizeDelta>);
    AddMember(L, "SetSizeDelta", &SetRect<RectCode::SizeDelta>);
    AddMember(L, "GetPivot", &GetRect<RectCode::Pivot>);
    AddMember(L, "SetPivot", &SetRect<RectCode::Pivot>);
    lua_pop(L, 1);
}

void BindExtension::CameraExtension::Register(Engine::Lua::State& state)
{
    lua_State* L = state.L();
    if (!PushInstanceTable<Engine::Camera>(L))
        return;
    AddMember(L, "GetWorldToScreenPoint", &Convert<CameraCode::WorldToScreenPoint>);
    AddMember(L, "GetWorldToViewportPoint", &Convert<CameraCode::WorldToViewportPoint>);
    AddMember(L, "GetViewportToWorldPoint", &Convert<CameraCode::ViewportToWorldPoint>);
    AddMember(L, "GetScreenToWorldPoint", &Convert<CameraCode::ScreenToWorldPoint>);
    lua_pop(L, 1);
}

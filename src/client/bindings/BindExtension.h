#pragma once

#include "lua/RegistrationLists.h"

#include <lua.hpp>
#include <vector>

/// Number-based members patched into the engine's transform, rect-transform and camera classes, so that scripts
/// read and write placement as plain numbers without making vector values. A member that fails for any reason
/// but a non-number argument answers false and the failure's text instead of raising a script error.
class BindExtension
{
public:
    /// Camera, transform and rect transform, in this order. An engine class that is not registered gets nothing.
    static std::vector<Engine::Lua::RegistrationLists::Action> GetBindList();

    /// Sets field `name` of the table on top of the stack to `function`, as a plain script function.
    static void AddMember(lua_State* L, const char* name, lua_CFunction function);
    static void DelMember(lua_State* L, const char* name);

    class TransformExtension
    {
    public:
        enum class Property
        {
            Forward = 0,
            Position = 1,
            LocalPosition = 2,
            EulerAngles = 3,
            LocalEulerAngles = 4,
            LocalScale = 5,
            Rotation = 6,
            LocalRotation = 7,
        };
        static void Register(Engine::Lua::State& state);
    };

    class RectTransformExtension
    {
    public:
        enum class Property
        {
            AnchoredPosition = 0,
            AnchoredPosition3D = 1,
            SizeDelta = 2,
            Pivot = 3,
        };
        static void Register(Engine::Lua::State& state);
    };

    class CameraExtension
    {
    public:
        enum class Method
        {
            WorldToScreenPoint = 0,
            WorldToViewportPoint = 1,
            ViewportToWorldPoint = 2,
            ScreenToWorldPoint = 3,
        };
        static void Register(Engine::Lua::State& state);
    };
};

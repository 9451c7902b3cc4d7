/*
 * Exposes VelkHelper to Lua as one script class and lets a Lua coroutine run as an engine routine.
 * A script's StartRoutine call reaches the local StartRoutine, which rejects values that are not
 * coroutines and wraps the rest in ResumeEachFrame before handing them to VelkHelper. The wrapper
 * then resumes the script once per frame and looks up the current Lua state before each resume.
 * BindVelkHelper ties the script names to these functions and to VelkHelper's own members.
 */
#include "base/Log.h"
#include "client/app/VelkHelper.h"
#include "client/bindings/BindCustom.h"
#include "client/script_host/VelkLua.h"
#include "lua/Class.h"
#include "render/Material.h"
#include "scene/Transform.h"
#include "ui/Graphic.h"

namespace Velk::Bindings
{
namespace
{
/// A script routine: a coroutine resumed once a frame until it ends. An error ends it and is logged.
Engine::Routine ResumeEachFrame(Engine::Lua::ScriptRef coroutine)
{
    // The state is fetched anew on each pass, because the Lua state seen before a wait may be gone
    // one frame later. A null state ends the routine quietly. The coroutine argument is taken by
    // value, so the reference lives in the routine's frame across the waits.
    while (Engine::Lua::State* state = VelkLua::G())
    {
        lua_State* L = state->L();
        const int top = lua_gettop(L);
        coroutine.Push(L);
        lua_State* thread = lua_tothread(L, -1);
        // Takes the pushed coroutine off again, so the main stack has the same height whichever
        // way this pass ends.
        lua_settop(L, top);
        // LUA_OK has to be accepted beside LUA_YIELD, since a coroutine that has not run yet
        // reports LUA_OK. A thread that failed earlier keeps its error status and is dropped here
        // without being resumed.
        if (!thread || (lua_status(thread) != LUA_YIELD && lua_status(thread) != LUA_OK))
            co_return;
        const int status = lua_resume(thread, L, 0);
        if (status == LUA_YIELD)
        {
            // Throws away whatever the script yielded. The next resume passes no arguments, and
            // values left on the thread's stack would otherwise be taken for part of it. In the
            // script, yield therefore returns nothing.
            lua_settop(thread, 0);
            co_await Engine::NextFrame();
            continue;
        }
        if (status != LUA_OK)
        {
            // A failed thread's stack is not unwound, so its traceback can still be read from
            // here. The text is built on the main stack, logged from there, and removed by the
            // settop below. An error value that is neither string nor number reads as null, and
            // the traceback then carries no message.
            luaL_traceback(L, thread, lua_tostring(thread, -1), 0);
            Engine::Log::Error(lua_tostring(L, -1));
            lua_settop(L, top);
        }
        co_return;
    }
}

// Starts a script coroutine and returns the id that VelkHelper gives the routine. The first resume
// passes no arguments, so a script function that needs values must capture them.
Engine::RoutineId StartRoutine(Engine::Lua::ScriptRef coroutine)
{
    // Anything but a coroutine would be a routine that ends at once without a word.
    lua_State* L = VelkLua::G()->L();
    // Push reports the type of what it pushed. Only that type is needed, so the value is popped at
    // once and the error text below can still name it, for instance "not function".
    const int type = coroutine.Push(L);
    lua_pop(L, 1);
    if (type != LUA_TTHREAD)
        throw Engine::ArgumentFailure(std::string("VelkHelper.StartRoutine needs a coroutine, not ") +
                                      lua_typename(L, type));
    return VelkHelper::StartRoutine(ResumeEachFrame(std::move(coroutine)));
}

// Gives the constant properties a std::string to return in place of a raw character pointer. The
// text must not be null.
std::string Constant(const char* text)
{
    return text;
}
} // namespace

void BindVelkHelper(Engine::Lua::State& state)
{
    // The plus before a lambda turns it into a plain function pointer. AddChild is wrapped because
    // the C++ method returns a reference, whose address the wrapper passes on. SetGray has four
    // forms: a scene object or a graphic, each with or without a material.
    Engine::Lua::Class<VelkHelper>(state, "VelkHelper")
        .Property(
            "version", +[] { return Constant(VelkHelper::version); })
        .Property(
            "VelkAssetExtension", +[] { return Constant(VelkHelper::VelkAssetExtension); })
        .Property(
            "VelkAssetIndexName", +[] { return Constant(VelkHelper::VelkAssetIndexName); })
        .Property(
            "VelkEngineShadersName", +[] { return Constant(VelkHelper::VelkEngineShadersName); })
        .Property(
            "ResUnopenedFolder", +[] { return Constant(VelkHelper::ResUnopenedFolder); })
        .Property(
            "ResUnopenedPath", +[] { return Constant(VelkHelper::ResUnopenedPath); })
        .Property("resFolders", &VelkHelper::resFolders)
        .Property("persistentDataPath", &VelkHelper::persistentDataPath)
        .Property("dataPath", &VelkHelper::dataPath)
        .Property("assetsPath", &VelkHelper::assetsPath)
        .Property("staticAssetsPath", &VelkHelper::staticAssetsPath)
        .Property("staticAssetsIndexPath", &VelkHelper::staticAssetsIndexPath)
        .Property("iOSSystemVersion", &VelkHelper::iOSSystemVersion)
        .Event("onReload", &VelkHelper::onReload)
        .Event("onAppQuit", &VelkHelper::onAppQuit)
        .Event("onAppPause", &VelkHelper::onAppPause)
        .Event("onAppFocus", &VelkHelper::onAppFocus)
        .Event("onBackButtonPressed", &VelkHelper::onBackButtonPressed)
        .Event("onScreenSizeChanged", &VelkHelper::onScreenSizeChanged)
        .Method("Reload", &VelkHelper::Reload)
        .Method(
            "AddChild", +[](Engine::SceneObject* parent) { return &VelkHelper::AddChild(parent); })
        .Method("RemoveChildren", &VelkHelper::RemoveChildren)
        .Method("Destroy", &VelkHelper::Destroy)
        .Method("SetLayer", &VelkHelper::SetLayer)
        .Property("defaultUIGrayMaterial", &VelkHelper::defaultUIGrayMaterial)
        .Method(
            "SetGray", Engine::Lua::Overload<Engine::SceneObject&, bool>(&VelkHelper::SetGray),
            Engine::Lua::Overload<Engine::SceneObject&, bool, const Engine::Ref<Engine::Material>&>(
                &VelkHelper::SetGray),
            Engine::Lua::Overload<Engine::Graphic&, bool, const Engine::Ref<Engine::Material>&>(&VelkHelper::SetGray),
            Engine::Lua::Overload<Engine::Graphic&, bool>(&VelkHelper::SetGray))
        .Method("StartRoutine", &StartRoutine)
        .Method("StopRoutine", &VelkHelper::StopRoutine)
        .Method("GetResourcePath", &VelkHelper::GetResourcePath)
        .Method("ForceCrash", &VelkHelper::ForceCrash);
}

} // namespace Velk::Bindings

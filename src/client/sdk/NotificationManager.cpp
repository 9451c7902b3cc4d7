/*
 * Finds or creates the notification component, remembers it in an engine service, and turns pause
 * and resume into calls of global script functions. `Instance` refreshes the remembered handle,
 * which `m_Instance` reads without searching.
 */
#include "client/sdk/NotificationManager.h"

#include "base/Services.h"
#include "client/script_host/VelkLua.h"
#include "scene/Scene.h"
#include "scene/SceneObject.h"
#include "scene/World.h"

namespace
{
struct Notifications
{
    Engine::Handle<NotificationManager> instance;
};

// Searches the loaded scenes in order, then the kept scene, and takes the first match; later roots
// are skipped once something is found.
NotificationManager* FindLoaded()
{
    NotificationManager* found = nullptr;
    const auto search = [&found](const Engine::Scene& scene)
    {
        for (Engine::SceneObject* root : scene.GetRootObjects())
            if (!found)
                found = root->GetComponentInChildren<NotificationManager>();
    };
    Engine::World& world = Engine::World::Current();
    for (const auto& scene : world.scenes())
        if (!found)
            search(*scene);
    if (!found)
        search(world.keptScene());
    return found;
}
} // namespace

NotificationManager* NotificationManager::Instance()
{
    NotificationManager* manager = FindLoaded();
    if (!manager)
    {
        Engine::SceneObject& object = Engine::SceneObject::Create("NotificationManager");
        manager = &object.AddComponent<NotificationManager>();
        object.DontDestroyOnLoad();
    }
    Engine::Service<Notifications>().instance = manager;
    return manager;
}

NotificationManager* NotificationManager::m_Instance()
{
    return Engine::Service<Notifications>().instance.TryGet();
}

void NotificationManager::OnApplicationPause(bool paused)
{
    Engine::Lua::State* state = Velk::VelkLua::G();
    if (!state || !state->CheckThread())
        return;
    lua_State* L = state->L();
    const int top = lua_gettop(L);
    // The error handler goes in first, at `top + 1`, the position `lua_pcall` is told to use. A
    // script error therefore ends here.
    lua_pushcfunction(L, &Engine::Lua::State::ErrorHandler);
    const char* path = paused ? "NotificationManagerLua.SetNotification" : "NotificationManagerLua.ClearNotification";
    if (state->PushGlobal(path) == LUA_TFUNCTION)
        lua_pcall(L, 0, 0, top + 1);
    // Drops the handler, together with whatever a failed lookup or call left behind.
    lua_settop(L, top);
}

/*
 * Draws a column of developer buttons and runs the action behind the one clicked. `Actions` is the
 * single table that `OnGUI` walks, so a row's position there is also its place on the screen. The
 * actions reach out to the script state, the assets, the allocator and the scene and actor tests;
 * only "Quit" uses the panel it is given, to take down its modules. `Start` and `OnDestroy` tie
 * the module manager, with the memory log in it, to the panel's life.
 */
#include "client/devtools/Performance.h"

#include "client/assets/Assets.h"
#include "client/devtools/ActorTest.h"
#include "client/devtools/MemMonitor.h"
#include "client/devtools/MemoryFigures.h"
#include "client/devtools/SceneTest.h"
#include "client/script_host/VelkLua.h"
#include "device/Screen.h"
#include "lua/State.h"
#include "scene/SceneObject.h"
#include "ui/GUI.h"

#include <algorithm>

namespace Optimize
{
namespace
{
/// Runs a developer's chunk in the script state; a script error is logged by the state. Nothing without a state.
void RunScript(const char* chunk, const char* name)
{
    if (Engine::Lua::State* state = Velk::VelkLua::G(); state && state->CheckThread())
        state->DoChunk(chunk, name);
}

void LuaCollect(Performance&)
{
    RunScript("collectgarbage(\"collect\")", "Lua GC");
}

void LuaDump(Performance&)
{
    // Collects before measuring, so that garbage waiting to be freed does not count in the totals
    // and the snapshot.
    RunScript("local profiler = require(\"Utile.Profiler\")\n"
              "collectgarbage(\"collect\")\n"
              "profiler.memtotal()\n"
              "profiler.Snapshot()\n",
              "Lua DUMP");
}

void ClearAssets(Performance&)
{
    MemoryFigures::CollectManaged();
    Assets::UnloadUnusedAssets();
}
} // namespace

const std::vector<Performance::Action>& Performance::Actions()
{
    // Built once and shared by all panels. The entries are plain function pointers, so a lambda
    // here cannot capture; what it needs from the panel must come through its parameter.
    static const std::vector<Action> actions{
        {"CShape GC",
         [](Performance&)
         {
             MemoryFigures::CollectManaged();
         }},
        {"Lua GC", &LuaCollect},
        {"Unload Assets",
         [](Performance&)
         {
             Assets::UnloadUnusedAssetsAndGC();
         }},
        {"_",
         [](Performance&) {
         }},
        {"Lua DUMP", &LuaDump},
        {"ChangeScene",
         [](Performance&)
         {
             if (SceneTest* test = SceneTest::Instance())
                 test->LoadNextScene();
         }},
        {"Sync Acts",
         [](Performance&)
         {
             ActorTest::tester().CreateSync();
         }},
        {"AsyncActs",
         [](Performance&)
         {
             ActorTest::tester().CreateAsync();
         }},
        {"Fini Actors",
         [](Performance&)
         {
             ActorTest::tester().Destroy();
         }},
        {"Clear Asset", &ClearAssets},
        {"Quit",
         [](Performance& panel)
         {
             panel.moduleManager().FiniModules();
         }},
    };
    return actions;
}

Engine::GUIRect Performance::ButtonRect(int index)
{
    // Rows are 40 apart and 26 high, which leaves a gap of 14: index 2 starts at 90 and ends at
    // 116.
    return {10, 10 + 40 * static_cast<float>(index), 80, 26};
}

void Performance::Start()
{
    // Registering already runs the log's `Init`, and `InitModules` runs it again as the first
    // module's; `MemMonitor` allows this by answering true when its file is open.
    mModuleMngr.RegModule(std::make_shared<MemMonitor>());
    mModuleMngr.InitModules();
    // Half the pixels to fill, to tell drawing costs from the rest.
    Engine::Screen::SetResolution(std::max(1, Engine::Screen::width() / 2), std::max(1, Engine::Screen::height() / 2));
    // The scene test loads its scenes in `Single` mode, which would otherwise take the panel away
    // with the old scene.
    sceneObject().DontDestroyOnLoad();
}

void Performance::OnDestroy()
{
    // Calls the last module's `Fini` directly; as the memory log is the one module registered
    // here, its file is closed within this call.
    mModuleMngr.FiniModules();
}

void Performance::OnGUI()
{
    const std::vector<Action>& actions = Actions();
    for (std::size_t i = 0; i < actions.size(); ++i)
        if (Engine::GUI::Button(ButtonRect(static_cast<int>(i)), actions[i].label))
        {
            actions[i].run(*this);
            // An action may have ended this panel with its object.
            if (IsDestroyed())
                return;
        }
}

} // namespace Optimize

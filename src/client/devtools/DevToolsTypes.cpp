/*
 * Ties the developer tools' component classes to the names that templates use for them, all in one
 * pass that runs on the first call.
 */
#include "client/devtools/DevToolsTypes.h"

#include "client/devtools/DevToolsSwitch.h"
#include "client/devtools/FPS.h"
#include "client/devtools/FlyCam.h"
#include "client/devtools/IngameConsole.h"
#include "client/devtools/LevelEditorData.h"
#include "client/devtools/LuaCsvMemoryTest.h"
#include "client/devtools/Performance.h"
#include "client/devtools/WaypointCam.h"
#include "scene/ComponentType.h"

namespace Velk
{

void RegisterDevToolsTypes()
{
    // The initialiser of a function-local static runs once, even when threads call together. If a
    // registration throws, the static stays uninitialised and the next call starts again from the
    // first line.
    static const bool registered = []
    {
        // The string is the name templates store, so it must stay the same when a class is renamed
        // or moved. It is written out by hand: namespaced classes carry a dotted prefix here, as
        // in "Velk.DevToolsSwitch", and global ones such as `FPS` have none.
        Engine::ComponentTypes::Register<Optimize::Performance>("Optimize.Performance");
        Engine::ComponentTypes::Register<FPS>("FPS");
        Engine::ComponentTypes::Register<IngameConsole>("IngameConsole");
        Engine::ComponentTypes::Register<WaypointCam>("WaypointCam");
        Engine::ComponentTypes::Register<FlyCam>("FlyCam");
        Engine::ComponentTypes::Register<Zorbel::LuaCsvMemoryTest>("Zorbel.LuaCsvMemoryTest");
        Engine::ComponentTypes::Register<DevToolsSwitch>("Velk.DevToolsSwitch");
        Engine::ComponentTypes::Register<BlockEditor>("BlockEditor");
        Engine::ComponentTypes::Register<DynamicBlockEditor>("DynamicBlockEditor");
        Engine::ComponentTypes::Register<SecurityBlockEditor>("SecurityBlockEditor");
        Engine::ComponentTypes::Register<GridEditor>("GridEditor");
        Engine::ComponentTypes::Register<SpawnEditor>("SpawnEditor");
        Engine::ComponentTypes::Register<DollEvent>("DollEvent");
        Engine::ComponentTypes::Register<DollEventCsv>("DollEventCsv");
        Engine::ComponentTypes::Register<DollGrid>("DollGrid");
        Engine::ComponentTypes::Register<DollMap>("DollMap");
        Engine::ComponentTypes::Register<DollMapCsv>("DollMapCsv");
        return true;
    }();
    (void)registered;
}

} // namespace Velk

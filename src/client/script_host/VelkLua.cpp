/*
 * Hosts the script state and everything that feeds it: module look-up, start-up, the per-frame
 * step and protected calls into scripts. All functions share one Host service, which holds the
 * state, the search folders and the stack height last seen. The first Run creates the state,
 * registers the classes and only then runs the main module; with a progress callback this can end
 * frames later, and the per-frame step begins after it. Code that calls into Lua notes the stack
 * height first and restores it on its way out, since CheckStack reports any change that remains.
 */
#include "client/script_host/VelkLua.h"

#include "base/Log.h"
#include "base/Services.h"
#include "client/app/VelkHelper.h"
#include "client/assets/Assets.h"
#include "client/script_host/LuaNative.h"
#include "client/script_host/ScriptRegistration.h"
#include "content/Resources.h"
#include "content/TextAsset.h"
#include "lua/native/VelkScript.h"
#include "scene/Application.h"
#include "scene/SceneObject.h"
#include "scene/Time.h"

#include <algorithm>
#include <fmt/format.h>

namespace Velk
{
namespace
{
// Replaces `import` with a version that takes the metatable off _G while the import runs, so its
// global reads and writes bypass any metamethods there. The pcall ensures that the metatable is
// put back even when the import raises an error; the caller sees neither that error nor a result.
// The table made at the end is the one the reload chunk empties.
constexpr const char* kInitChunk = R"lua(
local kept_import = import
import = function(name)
    local saved = debug.getmetatable(_G)
    debug.setmetatable(_G, nil)
    pcall(kept_import, name)
    debug.setmetatable(_G, saved)
end
__velk_reload_global = {}
)lua";

// Empties package.loaded so that the next require loads each module again, then removes the
// globals named in __velk_reload_global. Setting existing fields to nil is allowed during a pairs
// loop, and rawset keeps a metatable on _G from interfering.
constexpr const char* kReloadChunk = R"lua(
for name in pairs(package.loaded) do
    package.loaded[name] = nil
end
for name in pairs(__velk_reload_global) do
    rawset(_G, name, nil)
    __velk_reload_global[name] = nil
end
)lua";

/// The host's per-frame step, on the binding layer's persistent object.
class ScriptHostStep : public Engine::Component
{
public:
    Engine::Steps PerFrameSteps() const override { return Engine::Steps::Update; }
    void Update() override;
};

struct Host
{
    Host();

    std::vector<std::string> packagePaths;
    std::string rootPath;
    std::unique_ptr<Engine::Lua::State> state;
    // The stack height at the last report; CheckStack stays silent while the height equals it.
    int rememberedTop = 0;
    // Set only when registration has finished. Until then the state may already exist, and the
    // per-frame step must leave it alone.
    bool initialised = false;
};

Host& State()
{
    return Engine::Service<Host>();
}

void Reload()
{
    // A reload requested before the first Run has no modules to forget and does nothing.
    Host& host = State();
    if (host.state)
        host.state->DoChunk(kReloadChunk, "=VelkLuaReload");
}

Host::Host()
{
    for (auto kind : {Engine::LogKind::Assert, Engine::LogKind::Error, Engine::LogKind::Exception, Engine::LogKind::Log,
                      Engine::LogKind::Warning})
        Engine::Log::SetStackTraceEnabled(kind, false);
    // Subscribing in the constructor ties the reload handler to the creation of the host, so it is
    // added once per host.
    VelkHelper::onInternalReload().Add(Engine::Callback<void()>(&Reload));
}

// Reports a change of height, not a height: going from 0 to 2 logs once, staying at 2 is silent,
// and going back to 0 logs again. Nothing is popped here.
void CheckStack(Host& host, bool withTypeName)
{
    const int top = host.state->Top();
    if (top == host.rememberedTop)
        return;
    host.rememberedTop = top;
    // An empty stack has no value to name; index 0 is not a valid index to ask about.
    if (withTypeName)
        Engine::Log::Error("Some function not remove temp value({}) from lua stack. You should fix it.",
                           top > 0 ? host.state->TypeNameAt(top) : std::string("no value"));
    else
        Engine::Log::Error("Some function not remove temp value from lua stack. You should fix it.");
}

void ScriptHostStep::Update()
{
    Host& host = State();
    if (!host.initialised || !host.state)
        return;
    // Runs before the release and collector steps, so the height it sees is the one left by
    // earlier work.
    CheckStack(host, true);
    host.state->ReleasePending();
    LuaNative::Tick(host.state->L(), Engine::Time::deltaTime());
}

/// Finds the module file and its bytes; the chunk name is the file's path.
std::optional<std::pair<std::string, std::string>> FindModule(const std::string& moduleName)
{
    // "ui.main" becomes "ui/main.lua"; with a package folder "pkg" the look-ups are
    // "pkg/ui/main.lua" and then "ui/main.lua".
    std::string file = moduleName;
    std::replace(file.begin(), file.end(), '.', '/');
    file += ".lua";
    // Folders are tried in the order they were added, and the first one that has the file wins.
    for (const std::string& folder : State().packagePaths)
    {
        const std::string path = fmt::format("{}/{}", folder, file);
        if (auto bytes = VelkLua::LoadBytes(path))
            return std::make_pair(path, std::move(*bytes));
    }
    if (auto bytes = VelkLua::LoadBytes(file))
        return std::make_pair(file, std::move(*bytes));
    return std::nullopt;
}

void RunMainModule(Engine::Lua::State& state, const std::string& main)
{
    auto module = FindModule(main);
    if (!module)
    {
        Engine::Log::Error("main module '{}' not found", main);
        return;
    }
    // The "@" tells Lua that the chunk name is a file name, so error messages show the plain path.
    state.DoChunk(module->second, "@" + module->first);
}

void Complete(Host& host, const std::string& main, const Engine::Callback<void()>& onPreRun,
              const Engine::Callback<void()>& onPostRun)
{
    if (onPreRun)
        onPreRun();
    // An empty name skips the module but still runs both callbacks. A module that is not found is
    // only logged, so the post-run step follows then too.
    if (!main.empty())
        RunMainModule(*host.state, main);
    if (onPostRun)
        onPostRun();
}

/// The script `print`: its arguments as `tostring` gives them, tab-separated, as one line of the log.
int Print(lua_State* L)
{
    const int count = lua_gettop(L);
    std::string line;
    for (int i = 1; i <= count; ++i)
    {
        if (i > 1)
            line += '\t';
        // luaL_tolstring honours __tostring and pushes its result; the text is copied into `line`
        // before the pop, which keeps the argument indices valid for the next turn.
        line += luaL_tolstring(L, i, nullptr);
        lua_pop(L, 1);
    }
    Engine::Log::Info(line);
    return 0;
}

// Builds the state in a fixed order: the loaders are installed before the first chunk runs, and
// `import` is wrapped before client modules can use it.
void CreateState(Host& host)
{
    host.state = std::make_unique<Engine::Lua::State>();
    host.state->SetChunkLoader([](lua_State* L, const char* bytes, std::size_t size, const char* chunkName)
                               { return LuaNative::LoadBuffer(L, std::string_view(bytes, size), chunkName); });
    host.state->SetModuleLoader(
        [](const std::string& name) -> std::optional<std::string>
        {
            auto module = FindModule(name);
            if (!module)
                return std::nullopt;
            return std::move(module->second);
        });
    lua_register(host.state->L(), "print", &Print);
    host.state->DoChunk(kInitChunk, "=VelkLuaInit");
    host.state->Set("__ANDROID", true);
    host.state->Set("__USE_LUA_SCHEDULER", true);
    host.state->Set("__ENGINE_VERSION", std::string(Engine::Application::version()));
}
} // namespace

Engine::Lua::State* VelkLua::G()
{
    return State().state.get();
}

std::string VelkLua::rootPath()
{
    const Host& host = State();
    // Worked out at each call, so a root set later applies to the next look-up.
    return host.rootPath.empty() ? VelkHelper::assetsPath() : host.rootPath;
}

void VelkLua::SetRootPath(std::string path)
{
    State().rootPath = std::move(path);
}

void VelkLua::AddPackagePath(const std::string& path)
{
    auto& paths = State().packagePaths;
    if (!path.empty() && std::find(paths.begin(), paths.end(), path) == paths.end())
        paths.push_back(path);
}

const std::vector<std::string>& VelkLua::packagePaths()
{
    return State().packagePaths;
}

void VelkLua::Run(const std::string& main, const Engine::Callback<void()>& onPreload,
                  const Engine::Callback<void(int)>& onProgress, const Engine::Callback<void()>& onPreRun,
                  const Engine::Callback<void()>& onPostRun)
{
    Host& host = State();
    // A later Run reuses the state: it registers nothing, reports 100 at once and goes straight to
    // the main module.
    if (host.state)
    {
        if (onPreload)
            onPreload();
        if (onProgress)
            onProgress(100);
        Complete(host, main, onPreRun, onPostRun);
        return;
    }
    CreateState(host);
    if (onPreload)
        onPreload();
    Engine::SceneObject& holder = Engine::SceneObject::Create("__LuaBinding__");
    // The holder carries both the registration routine and the per-frame step, so it has to
    // survive scene changes.
    holder.DontDestroyOnLoad();
    // The name and callbacks are captured by copy, because registration may finish after Run has
    // returned and its reference parameters are gone. The holder is captured by reference and must
    // still exist then.
    auto finish = [main, onPreRun, onPostRun, &holder]
    {
        Host& current = State();
        holder.AddComponent<ScriptHostStep>();
        current.initialised = true;
        Complete(current, main, onPreRun, onPostRun);
        // Sets the baseline after start-up: anything left on the stack is reported here once,
        // without a type name, and not again by the first frame.
        CheckStack(current, false);
    };
    RegisterScriptClasses(*host.state, holder, onProgress, std::move(finish));
}

Engine::Lua::ScriptTable VelkLua::CreateInstance(const Engine::Lua::ScriptTable& classTable)
{
    Engine::Lua::State* state = G();
    if (!state || !classTable || !state->CheckThread())
        return {};
    lua_State* L = state->L();
    const int top = lua_gettop(L);
    classTable.Push(L);
    // Always protected, and a failure rather than Lua's own unwinding: the script call that reached this code may
    // run in a coroutine, whose protected call an error raised in the main state would jump past. A failure
    // becomes a script error of whichever script called in.
    if (lua_pcall(L, 0, 1, 0) != LUA_OK)
    {
        // The message is copied before the stack is reset, as Lua may free the string once it is
        // popped. An error value that is not a string is described by its type name.
        std::string message = lua_isstring(L, -1) ? lua_tostring(L, -1) : luaL_typename(L, -1);
        lua_settop(L, top);
        throw Engine::ScriptFailure("unprotected error in call to Lua API (" + message + ")");
    }
    // The reference is taken while the value is still on the stack. A class call that returns
    // something other than a table gives an empty ScriptTable.
    Engine::Lua::ScriptTable instance =
        lua_istable(L, -1) ? Engine::Lua::ScriptTable::At(L, -1) : Engine::Lua::ScriptTable();
    lua_settop(L, top);
    return instance;
}

bool VelkLua::PushMethod(Engine::Lua::State& state, const Engine::Lua::ScriptTable& table, const std::string& name)
{
    lua_State* L = state.L();
    const int top = lua_gettop(L);
    // The handler lands at top + 1, where FinishCall expects it. On success the function sits
    // directly above it at top + 2, ready for its arguments.
    lua_pushcfunction(L, &Engine::Lua::State::ErrorHandler);
    lua_pushcfunction(L,
                      [](lua_State* S) -> int
                      {
                          // Inside this call the table is at index 1 and the name is on top;
                          // lua_gettable replaces the name with the value and may run an __index
                          // metamethod.
                          lua_gettable(S, 1);
                          return 1;
                      });
    table.Push(L);
    lua_pushlstring(L, name.data(), name.size());
    // Outside any script call an unprotected error would end the process.
    if (!state.Call(2, 1))
    {
        lua_settop(L, top);
        return false;
    }
    if (lua_isfunction(L, -1))
        return true;
    // Noted before the stack is reset, because the value is gone afterwards.
    const bool missing = lua_isnil(L, -1);
    lua_settop(L, top);
    if (missing)
        throw Engine::NullReferenceFailure("the script table has no function '" + name + "'");
    throw Engine::InvalidCastFailure("the script table's '" + name + "' is not a function");
}

std::vector<Engine::Lua::ScriptRef> VelkLua::FinishCall(Engine::Lua::State& state, int top, int argumentCount)
{
    lua_State* L = state.L();
    std::vector<Engine::Lua::ScriptRef> results;
    // With a `top` of 3 the handler is at 4. The call consumes the function and its arguments, so
    // two results lie at 5 and 6.
    const int handler = top + 1;
    if (lua_pcall(L, argumentCount, LUA_MULTRET, handler) == LUA_OK)
        for (int index = handler + 1; index <= lua_gettop(L); ++index)
            results.push_back(Engine::Lua::ScriptRef::At(L, index));
    // Drops the handler together with the results or the error value; the references collected
    // above remain usable.
    lua_settop(L, top);
    return results;
}

std::optional<std::string> VelkLua::LoadFile(const std::string& moduleName)
{
    auto module = FindModule(moduleName);
    if (!module)
        return std::nullopt;
    return std::move(module->second);
}

std::optional<std::string> VelkLua::LoadBytes(const std::string& path)
{
    // A stored copy (downloaded or copied from the package) wins over the built-in module.
    if (auto stored = Assets::LoadBytes(rootPath() + "/" + path + ".bytes"))
        return stored;
    auto asset = Engine::Resources::Load<Engine::TextAsset>(path);
    if (!asset)
        return std::nullopt;
    // The text is copied out before the asset that owns it is unloaded.
    std::string bytes(asset->text());
    Engine::Resources::UnloadAsset(asset);
    return bytes;
}

void VelkLua::InitAndroidAssetManager()
{
    // The library copies the folder's name, so the description may go when the call returns.
    const std::string& folder = Engine::Application::packagePath();
    const luaX_PackageRoot root{folder.c_str()};
    // An empty package path passes null, meaning no package, instead of a description with an
    // empty folder.
    LuaNative::SetAssetManager(folder.empty() ? nullptr : const_cast<luaX_PackageRoot*>(&root));
}

} // namespace Velk

#pragma once

#include "base/Callback.h"
#include "lua/Convert.h"
#include "lua/ScriptRef.h"
#include "lua/State.h"

#include <optional>
#include <string>
#include <vector>

namespace Velk
{

/// The host of the one script state. It creates the state at the first `Run`, runs the main module between the
/// entry's pre-run and post-run steps, reads every module through its loader (stored copies first, then the
/// built-in resources), makes script class instances and calls named script functions for the rest of the
/// client, and forgets loaded modules on a soft restart. The state lives until the player ends. Main thread only.
class VelkLua
{
public:
    /// The script state; null before the first `Run`.
    static Engine::Lua::State* G();

    /// The root of stored module files: set by nobody at present, so the writable assets folder.
    static std::string rootPath();
    static void SetRootPath(std::string path);

    /// Appends a package folder searched by the module loader; an empty or already listed one is ignored.
    static void AddPackagePath(const std::string& path);
    static const std::vector<std::string>& packagePaths();

    /// Runs the main module. The first call creates the state and registers every script class; without a
    /// progress callback all of it is done before the call returns. A main module that does not compile is a
    /// script failure; a script error while it runs is logged and the post-run step still runs.
    static void Run(const std::string& main, const Engine::Callback<void()>& onPreload = {},
                    const Engine::Callback<void(int)>& onProgress = {}, const Engine::Callback<void()>& onPreRun = {},
                    const Engine::Callback<void()>& onPostRun = {});

    /// Calls a script class table and returns a reference to the instance it makes. An error in the class's
    /// constructor is a script failure "unprotected error in call to Lua API (...)"; inside a script call (in a
    /// coroutine too) the binding layer turns it into a script error of the calling script.
    static Engine::Lua::ScriptTable CreateInstance(const Engine::Lua::ScriptTable& classTable);

    /// Calls the function stored under `name` in `table` with `args`, protected; the function is read in protected
    /// mode too, since an __index metamethod is script code. Nil there is a null-reference failure, any other
    /// non-function an invalid-cast failure. Returns every result (none after a script error or for a null table).
    /// The script stack is left as it was found.
    template <class... Args>
    static std::vector<Engine::Lua::ScriptRef> CallMethod(const Engine::Lua::ScriptTable& table,
                                                          const std::string& name, const Args&... args)
    {
        Engine::Lua::State* state = G();
        if (!table || !state || !state->CheckThread())
            return {};
        lua_State* L = state->L();
        const int top = lua_gettop(L);
        if (!PushMethod(*state, table, name))
            return {};
        (Engine::Lua::Convert<Args>::Push(L, args), ...);
        return FinishCall(*state, top, static_cast<int>(sizeof...(Args)));
    }

    /// Points the native script library at the installed package, so that its file reads find packaged files by
    /// relative path. The package's files are what a phone's asset manager reads; here they are the package
    /// folder. Start-up does not call it.
    static void InitAndroidAssetManager();

    /// The module loader: a module name becomes a file under each package folder, then the bare file.
    static std::optional<std::string> LoadFile(const std::string& moduleName);
    /// One look-up of a module file: a stored copy, else the built-in text asset.
    static std::optional<std::string> LoadBytes(const std::string& path);

private:
    /// Pushes the error handler and the function; false (logged, stack as found) when reading it raised an error.
    static bool PushMethod(Engine::Lua::State& state, const Engine::Lua::ScriptTable& table, const std::string& name);
    static std::vector<Engine::Lua::ScriptRef> FinishCall(Engine::Lua::State& state, int top, int argumentCount);
};

} // namespace Velk

#pragma once

#include <cstddef>
#include <functional>
#include <lua.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace Engine::Lua
{

class ClassRegistry;
class StateLink;

template <class T>
struct Convert;

/// The one script state: a `lua_State` with the standard libraries and everything the binding layer keeps in
/// it (registered classes, host objects, adapted functions). Globals are reached by dotted path ("a.b.c").
/// Script modules come only through the module loader; chunks are compiled through the chunk loader.
///
/// Main thread only: the thread that made the state. A call from any other thread is refused with the error log
/// "Can't call lua function in bg thread" and does nothing. Nothing here lets a script error or a C++ failure
/// unwind through script frames: script errors inside `Call` are logged with their traceback and end the call.
class State
{
public:
    /// Bytes of the module of that name, or nothing when there is none.
    using ModuleLoader = std::function<std::optional<std::string>(const std::string& name)>;
    /// Compiles a chunk as `luaL_loadbufferx` does: pushes the function and returns LUA_OK, or pushes the
    /// message and returns the error status.
    using ChunkLoader = std::function<int(lua_State* L, const char* bytes, std::size_t size, const char* chunkName)>;

    State();
    ~State();
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    lua_State* L() const noexcept { return m_L; }
    /// The state that owns `L`, which may be one of its script threads.
    static State& From(lua_State* L) noexcept { return **static_cast<State**>(lua_getextraspace(L)); }

    bool OnMainThread() const noexcept { return std::this_thread::get_id() == m_MainThread; }
    /// True on the main thread; elsewhere logs the refusal and returns false.
    bool CheckThread() const;

    /// Pushes the value at `path` (nil when a step is missing or not a table) and returns its type.
    int PushGlobal(std::string_view path);
    /// Pops a value and stores it at `path`, making the missing tables on the way. A step that holds something
    /// other than a table is an argument failure naming the path.
    void SetGlobal(std::string_view path);

    /// Stores a C++ value at `path` (the conversions of lua/Convert.h).
    template <class T>
    void Set(std::string_view path, const T& value)
    {
        if (!CheckThread())
            return;
        Convert<T>::Push(m_L, value);
        SetGlobal(path);
    }

    /// Calls the function below `nargs` arguments on the main stack in protected mode. On success the stack holds
    /// `nresults` results (all of them with LUA_MULTRET); on a script error nothing is left, the error is logged
    /// with its traceback, and the result is false.
    bool Call(int nargs, int nresults);
    /// As `Call`, but a script error is not logged: it becomes a script failure carrying message and traceback.
    void CallOrThrow(int nargs, int nresults);

    /// Compiles `bytes` through the chunk loader and pushes the function. A chunk that does not compile is a
    /// script failure carrying the chunk name and the compiler's message.
    void LoadChunk(std::string_view bytes, const std::string& chunkName);
    /// Compiles and runs a chunk; false after a logged script error. Compile errors throw as `LoadChunk`.
    bool DoChunk(std::string_view bytes, const std::string& chunkName, int nresults = 0);

    /// `require` (in place of the file searchers), the global `import` and `dofile` read modules through it.
    void SetModuleLoader(ModuleLoader loader);
    void SetChunkLoader(ChunkLoader loader);

    /// Releases the registry references that host code dropped since the last call. The per-frame step calls it.
    void ReleasePending();

    /// For the per-frame check that scripts left the stack balanced.
    int Top() const noexcept { return lua_gettop(m_L); }
    std::string TypeNameAt(int index) const;

    /// The message handler of every protected call: logs the error with the script traceback and returns that
    /// text. Callers of `lua_pcall` on this state push it below the function.
    static int ErrorHandler(lua_State* L);

    ClassRegistry& Classes() noexcept { return *m_Classes; }
    const std::shared_ptr<StateLink>& Link() const noexcept { return m_Link; }

    /// What argument errors name: the member being called and how many leading values are not its arguments.
    struct CallSite
    {
        const char* name = "?";
        int offset = 0;
    };
    void SetCallSite(const char* name, int offset) noexcept { m_Site = CallSite{name, offset}; }
    const CallSite& Site() const noexcept { return m_Site; }

private:
    friend class ModuleSearch;
    int LoadBuffer(lua_State* L, std::string_view bytes, const std::string& chunkName);
    void InstallModuleFunctions();
    void HardenLoad();

    lua_State* m_L = nullptr;
    std::thread::id m_MainThread;
    std::shared_ptr<StateLink> m_Link;
    std::unique_ptr<ClassRegistry> m_Classes;
    ModuleLoader m_ModuleLoader;
    ChunkLoader m_ChunkLoader;
    CallSite m_Site;
};

} // namespace Engine::Lua

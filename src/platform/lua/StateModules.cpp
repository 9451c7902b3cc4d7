#include "base/Failure.h"
#include "lua/Guard.h"
#include "lua/State.h"

#include <optional>

namespace Engine::Lua
{

/// The script side of the module loader: the package searcher, `dofile`, and `load` kept to text chunks.
class ModuleSearch
{
public:
    static std::optional<std::string> Read(lua_State* L, const std::string& name)
    {
        State& state = State::From(L);
        if (!state.m_ModuleLoader)
            return std::nullopt;
        std::optional<std::string> bytes;
        Guard(L,
              [&]
              {
                  bytes = state.m_ModuleLoader(name);
                  return 0;
              });
        return bytes;
    }

    static int Compile(lua_State* L, const std::string& bytes, const std::string& name)
    {
        State& state = State::From(L);
        return Guard(L, [&] { return state.LoadBuffer(L, bytes, "@" + name); });
    }

    // package.searchers entry: (name) -> loader, name | message.
    static int Search(lua_State* L)
    {
        const std::string name = luaL_checkstring(L, 1);
        const std::optional<std::string> bytes = Read(L, name);
        if (!bytes)
        {
            lua_pushfstring(L, "\n\tno module '%s' in the script packages", name.c_str());
            return 1;
        }
        if (Compile(L, *bytes, name) != LUA_OK)
            return luaL_error(L, "error loading module '%s':\n\t%s", name.c_str(), lua_tostring(L, -1));
        lua_pushstring(L, name.c_str());
        return 2;
    }

    // dofile(name): runs the module's chunk and returns all its results; errors go to the caller.
    static int DoFile(lua_State* L)
    {
        const std::string name = luaL_checkstring(L, 1);
        lua_settop(L, 1);
        const std::optional<std::string> bytes = Read(L, name);
        if (!bytes)
            return luaL_error(L, "cannot open %s", name.c_str());
        if (Compile(L, *bytes, name) != LUA_OK)
            return lua_error(L);
        lua_call(L, 0, LUA_MULTRET);
        return lua_gettop(L) - 1;
    }

    // load and loadfile with their mode argument (at upvalue 2) forced to text.
    static int TextOnly(lua_State* L)
    {
        const int count = lua_gettop(L);
        const auto modeIndex = static_cast<int>(lua_tointeger(L, lua_upvalueindex(2)));
        lua_pushvalue(L, lua_upvalueindex(1));
        const int passed = count > modeIndex ? count : modeIndex;
        for (int i = 1; i <= passed; ++i)
        {
            if (i == modeIndex)
                lua_pushliteral(L, "t");
            else if (i <= count)
                lua_pushvalue(L, i);
            else
                lua_pushnil(L);
        }
        lua_call(L, passed, LUA_MULTRET);
        return lua_gettop(L) - count;
    }
};

void State::InstallModuleFunctions()
{
    lua_getglobal(m_L, "package");
    lua_getfield(m_L, -1, "searchers");
    lua_createtable(m_L, 2, 0);
    // The preload searcher stays; the file searchers give way to the module loader.
    lua_rawgeti(m_L, -2, 1);
    lua_rawseti(m_L, -2, 1);
    lua_pushcfunction(m_L, &ModuleSearch::Search);
    lua_rawseti(m_L, -2, 2);
    lua_setfield(m_L, -3, "searchers");
    lua_pop(m_L, 2);

    lua_getglobal(m_L, "require");
    lua_setglobal(m_L, "import");
    lua_pushcfunction(m_L, &ModuleSearch::DoFile);
    lua_setglobal(m_L, "dofile");
}

void State::HardenLoad()
{
    for (const auto& [name, modeIndex] : {std::pair{"load", 3}, std::pair{"loadfile", 2}})
    {
        lua_getglobal(m_L, name);
        lua_pushinteger(m_L, modeIndex);
        lua_pushcclosure(m_L, &ModuleSearch::TextOnly, 2);
        lua_setglobal(m_L, name);
    }
}

void State::SetModuleLoader(ModuleLoader loader)
{
    m_ModuleLoader = std::move(loader);
}

} // namespace Engine::Lua

#include "client/ui/views/ScriptText.h"

namespace Velk
{

std::optional<std::string> ScriptText(Engine::Lua::State& state, int index)
{
    lua_State* L = state.L();
    const int top = lua_gettop(L);
    const int value = lua_absindex(L, index);
    if (lua_type(L, value) == LUA_TSTRING)
        return std::string(lua_tostring(L, value));
    lua_pushcfunction(L,
                      [](lua_State* S) -> int
                      {
                          luaL_tolstring(S, 1, nullptr);
                          return 1;
                      });
    lua_pushvalue(L, value);
    std::optional<std::string> text;
    if (state.Call(1, 1))
        text = lua_tostring(L, -1);
    lua_settop(L, top);
    return text;
}

} // namespace Velk

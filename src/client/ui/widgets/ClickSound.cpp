/*
 * Calls a script function with the sound's name and leaves the Lua stack as it was; without a
 * script state, or off its thread, it returns quietly.
 */
#include "client/ui/widgets/ClickSound.h"

#include "client/script_host/VelkLua.h"
#include "lua/Convert.h"
#include "lua/State.h"

namespace Velk
{

void PlayClickSound(const std::string& soundname)
{
    Engine::Lua::State* state = VelkLua::G();
    if (!state || !state->CheckThread())
        return;
    lua_State* L = state->L();
    const int top = lua_gettop(L);
    if (state->PushGlobal("AudioManager.PlaySound") == LUA_TFUNCTION)
    {
        Engine::Lua::Convert<std::string>::Push(L, soundname);
        state->Call(1, 0);
    }
    // Drops whatever the lookup pushed, function or not.
    lua_settop(L, top);
}

} // namespace Velk

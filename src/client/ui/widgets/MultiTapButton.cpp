/*
 * Counts clicks that follow each other closely and passes only the completing one to the base
 * button, then calls the scripts.
 */
#include "client/ui/widgets/MultiTapButton.h"

#include "client/script_host/VelkLua.h"
#include "lua/ScriptRef.h"
#include "lua/State.h"
#include "scene/Time.h"

void MultiTapButton::OnPointerClick(Engine::PointerEventData& eventData)
{
    const float now = Engine::Time::unscaledTime();
    // With a `ResetTime` of 0.5, taps at 0, 0.3 and 0.6 count to 3; a tap at 1.2 instead of 0.6
    // starts again at 1.
    if (now - _lastTap > ResetTime)
        _tapCount = 0;
    _lastTap = now;
    ++_tapCount;
    // The count is at least 1 here, so a required count of zero or less never matches.
    if (_tapCount != RequiredTapCount)
        return;
    Button::OnPointerClick(eventData);
    OpenDebugInterface();
    _tapCount = 0;
}

void MultiTapButton::OpenDebugInterface()
{
    Engine::Lua::State* state = Velk::VelkLua::G();
    if (!state || !state->CheckThread())
        return;
    lua_State* L = state->L();
    const int top = lua_gettop(L);
    const bool present = state->PushGlobal("SysSettings") == LUA_TTABLE;
    const Engine::Lua::ScriptTable settings =
        present ? Engine::Lua::ScriptTable::At(L, -1) : Engine::Lua::ScriptTable();
    // The table is taken from the stack top first; after this line that slot is gone.
    lua_settop(L, top);
    if (present)
        Velk::VelkLua::CallMethod(settings, "CallDebugUI", std::string(), std::string());
}

void MultiTapButton::Describe(Engine::Fields<MultiTapButton>& fields)
{
    fields.Include(&Engine::Button::Describe);
    fields.Add("RequiredTapCount", &MultiTapButton::RequiredTapCount);
    fields.Add("ResetTime", &MultiTapButton::ResetTime);
}

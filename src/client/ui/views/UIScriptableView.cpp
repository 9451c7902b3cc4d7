/*
 * Passes a view's life-cycle and control events to a Lua instance. OnCreated makes the instance
 * from the static ScriptClass and must run before the other hooks can reach a script. From then on
 * a hook goes through Call, which looks the method up with HasMethod and invokes it with the
 * instance as first argument. SetField writes host values into the same table, so that script
 * methods find them there. OnDestroyed drops the instance, after which calls and writes do
 * nothing.
 */
#include "client/ui/views/UIScriptableView.h"

#include "client/script_host/VelkLua.h"
#include "client/ui/lists/ScriptItem.h"
#include "client/ui/lists/UITableView.h"
#include "client/ui/tween/TweenSetDictionary.h"
#include "client/ui/views/ScriptText.h"
#include "client/ui/views/UIContext.h"
#include "client/ui/views/UIViewRoot.h"
#include "lua/Convert.h"
#include "scene/SceneObject.h"
#include "scene/Transform.h"
#include "ui/Canvas.h"
#include "ui/GraphicRaycaster.h"

namespace Velk
{

Engine::Lua::ScriptTable UIScriptableView::ScriptClass;

// Leaves exactly one value on the stack whether it succeeds or fails: the field, or the error
// message. Callers therefore save the top before the call and restore it afterwards.
bool UIScriptableView::ReadField(lua_State* L, const char* field) const
{
    // An ordinary read: the class's methods reach the instance through its metatable. A faulty __index is the
    // script's error and reads as nothing.
    lua_pushcfunction(L,
                      [](lua_State* S) -> int
                      {
                          // The table sits at index 1 and the key on top; gettable replaces the
                          // key with the value.
                          lua_gettable(S, 1);
                          return 1;
                      });
    m_This.Push(L);
    lua_pushstring(L, field);
    // Two arguments, the instance and the field name, and one result. Without the protected call,
    // an error in __index would unwind through the C++ frames above.
    return lua_pcall(L, 2, 1, 0) == LUA_OK;
}

template <class V>
void UIScriptableView::SetField(const char* field, const V& value)
{
    // Both the Lua state and the instance may be absent, before OnCreated has run or after
    // OnDestroyed; the write is then dropped.
    Engine::Lua::State* state = VelkLua::G();
    if (!state || !m_This)
        return;
    lua_State* L = state->L();
    const int top = lua_gettop(L);
    // An ordinary write, so a class may watch its fields through __newindex; that is script code, and an error
    // raised there is logged as the script's and the view goes on. Unprotected, it would unwind past whatever
    // script called into the host, or end the process when none did.
    lua_pushcfunction(L,
                      [](lua_State* S) -> int
                      {
                          lua_settable(S, 1);
                          return 0;
                      });
    m_This.Push(L);
    lua_pushstring(L, field);
    Engine::Lua::PushValue(L, value);
    // Three arguments (instance, name, value) and no result, matching the settable above, which
    // takes the key and the value from the stack.
    state->Call(3, 0);
    lua_settop(L, top);
}

// The template's body lives in this file, so another source file can link only against the value
// types instantiated here. A new type used from outside needs its own line.
template void UIScriptableView::SetField<Engine::SceneObject*>(const char*, Engine::SceneObject* const&);
template void UIScriptableView::SetField<Engine::Transform*>(const char*, Engine::Transform* const&);
template void UIScriptableView::SetField<Engine::Ref<TweenExtension::TweenSetDictionary>>(
    const char*, const Engine::Ref<TweenExtension::TweenSetDictionary>&);

// Tests for a function, not just for a value: a field of the same name holding a number or a table
// counts as no method, and Call skips it.
bool UIScriptableView::HasMethod(const char* method) const
{
    Engine::Lua::State* state = VelkLua::G();
    if (!state || !m_This)
        return false;
    lua_State* L = state->L();
    const int top = lua_gettop(L);
    const bool found = ReadField(L, method) && lua_isfunction(L, -1);
    lua_settop(L, top);
    return found;
}

template <class... Args>
void UIScriptableView::Call(const char* method, const Args&... args)
{
    // A script need not define each hook; this test keeps a missing one from being called as nil.
    if (!HasMethod(method))
        return;
    // The instance may be cleared by the call itself (the script destroys its own view); a copy keeps it.
    const Engine::Lua::ScriptTable self = m_This;
    VelkLua::CallMethod(self, method, self, args...);
}

bool UIScriptableView::blockBackButton() const
{
    Engine::Lua::State* state = VelkLua::G();
    if (!state || !m_This)
        return false;
    lua_State* L = state->L();
    const int top = lua_gettop(L);
    // The type test comes first because Lua's own truth test is wider: a field set to 1 would pass
    // lua_toboolean, yet it gives false here.
    const bool value = ReadField(L, "blockBackButton") && lua_isboolean(L, -1) && lua_toboolean(L, -1) != 0;
    lua_settop(L, top);
    return value;
}

void UIScriptableView::OnBackButtonPressed()
{
    Call("OnBackButtonPressed");
}

void UIScriptableView::OnCreated()
{
    // Copied at once, because the static holds the class only while the view is being created.
    m_Class = ScriptClass;
    Engine::Lua::State* state = VelkLua::G();
    if (!state || !m_Class)
        throw Engine::InvalidOperationFailure("UIScriptableView: no script class to make the view from");
    lua_State* L = state->L();
    const int top = lua_gettop(L);
    m_Class.Push(L);
    lua_pushstring(L, "name");
    // A raw read looks at the class table itself and runs no metamethod, so it needs no protected
    // call.
    lua_rawget(L, -2);
    std::optional<std::string> ident = ScriptText(*state, -1);
    // The stack is restored before the test below, so the throw leaves nothing behind on it.
    lua_settop(L, top);
    if (!ident)
        throw Engine::InvalidOperationFailure("UIScriptableView: the class's name cannot be written as text");
    m_Ident = std::move(*ident);
    m_This = VelkLua::CreateInstance(m_Class);
    if (!m_This)
        throw Engine::InvalidOperationFailure("UIScriptableView: the class '" + m_Ident + "' made no instance");
    // Both fields go in before the script's OnCreated, which may already use them. The root must
    // have set `root` by now, as UIViewRoot::Create does.
    SetField("root", root.TryGet());
    // The cast makes the value pushed a UIView pointer, not one to this derived class.
    SetField("__VIEW__", static_cast<UIView*>(this));
    Call("OnCreated");
}

void UIScriptableView::OnOpened()
{
    SetField("context", context);
    // Reset before the script runs, so a true left from an earlier opening does not carry over,
    // while OnAppear or OnOpened can still set it again.
    SetField("blockBackButton", false);
    Call("OnAppear");
    Call("OnOpened");
}

void UIScriptableView::OnFocusChanged(bool focus)
{
    Call("OnFocusChanged", focus);
}

void UIScriptableView::OnCacheParams(Engine::Canvas* viewCanvas, Engine::GraphicRaycaster* viewRaycaster)
{
    SetField("canvas", viewCanvas);
    SetField("raycaster", viewRaycaster);
}

void UIScriptableView::OnFastFocusChanged(bool focus)
{
    Call("OnFastFocusChanged", focus);
}

void UIScriptableView::OnClosed()
{
    // Both methods run before the fields are cleared, so the script can still read its context,
    // canvas and raycaster in them.
    Call("OnClosed");
    Call("OnDisappear");
    const Engine::Lua::ScriptRef nil;
    SetField("context", nil);
    SetField("canvas", nil);
    SetField("raycaster", nil);
}

void UIScriptableView::OnDestroyed()
{
    Call("OnDestroyed");
    // Dropped only after the script's OnDestroyed has run on it. A hook arriving later finds no
    // instance and is skipped.
    m_This = {};
    m_Class = {};
}

void UIScriptableView::OnButtonClick(Engine::Component& component)
{
    Call("OnButtonClick", &component);
}

void UIScriptableView::OnBeforeViewStackValueChanged(Engine::Component& stack)
{
    Call("OnBeforeViewStackValueChanged", &stack);
}

// The four overloads share one script method, which tells them apart by the component or the
// value's type: a drop-down's 2 and a toggle's true both arrive at OnValueChanged.
void UIScriptableView::OnValueChanged(Engine::Component& component, int value)
{
    Call("OnValueChanged", &component, value);
}

void UIScriptableView::OnValueChanged(Engine::Component& component, float value)
{
    Call("OnValueChanged", &component, value);
}

void UIScriptableView::OnValueChanged(Engine::Component& component, bool value)
{
    Call("OnValueChanged", &component, value);
}

void UIScriptableView::OnValueChanged(Engine::Component& component, const std::string& value)
{
    Call("OnValueChanged", &component, value);
}

void UIScriptableView::OnTableViewCellInit(UITableView& table, UITableViewCell& cell, const ItemData& data)
{
    Call("OnTableViewCellInit", &table, &cell, data);
}

void UIScriptableView::OnTableViewSelected(UITableView& table, const ItemData& data)
{
    Call("OnTableViewSelected", &table, data);
}

void UIScriptableView::OnTableViewCellClick(UITableView& table, UITableViewCell& cell, Engine::SceneObject& target,
                                            const ItemData& data)
{
    Call("OnTableViewCellClick", &table, &cell, &target, data);
}

void UIScriptableView::OnOpenTweenStarted()
{
    Call("OnOpenTweenStarted");
}

void UIScriptableView::OnOpenTweenCompleted()
{
    Call("OnOpenTweenCompleted");
}

void UIScriptableView::OnCloseTweenStarted()
{
    Call("OnCloseTweenStarted");
}

void UIScriptableView::OnCloseTweenCompleted()
{
    Call("OnCloseTweenCompleted");
}

} // namespace Velk

/*
 * Registers the UI context, scriptable view, rect and style classes for scripts. Most go through
 * the class builder, but Initialize and GetComponents of the view are raw Lua functions, because
 * they take optional arguments and return one or two values. Both find the C++ view through the
 * instance table's __VIEW__ field, run inside RawCall so that engine failures become script
 * errors, and end in PushControls, which builds their results.
 */
#include "base/Failure.h"
#include "client/assets/Assets.h"
#include "client/bindings/BindCustom.h"
#include "client/ui/tween/TweenSetDictionary.h"
#include "client/ui/views/UIComponentCollection.h"
#include "client/ui/views/UIContext.h"
#include "client/ui/views/UIRect.h"
#include "client/ui/views/UIScriptableView.h"
#include "client/ui/views/UIViewRoot.h"
#include "lua/Class.h"
#include "scene/Template.h"
#include "scene/Transform.h"

namespace Velk::Bindings
{
namespace
{
namespace Lua = Engine::Lua;
using Lua::Extension;
using Lua::ScriptRef;
using Lua::ScriptTable;
using ContextRef = Engine::Ref<UIContext>;
using Root = UIViewRoot;

/// Runs `body`; a failure of ours becomes a script error with its text. Lua's own errors pass through.
template <class F>
int RawCall(lua_State* L, F body)
{
    // Declared outside the try block so that the text outlives the exception. The script error is
    // raised only after the catch block has ended and the exception object is gone.
    std::string error;
    try
    {
        return body();
    }
    catch (const Engine::Failure& failure)
    {
        error = failure.FullText();
    }
    // Does not return: it leaves through Lua's error mechanism. Passing the text through "%s"
    // keeps a percent sign in a message from being read as a format code.
    return luaL_error(L, "%s", error.c_str());
}

// Finds the C++ view behind a script instance. The value at `index` must be a table, and its
// __VIEW__ field must hold a live view; otherwise the call fails. The field is popped again, so
// the stack keeps its height.
UIScriptableView& ViewOfInstance(lua_State* L, int index)
{
    luaL_checktype(L, index, LUA_TTABLE);
    lua_getfield(L, index, "__VIEW__");
    auto* view = Lua::EngineArgument<UIScriptableView>(L, lua_gettop(L), true);
    lua_pop(L, 1);
    if (!view)
        throw Engine::NullReferenceFailure("UIScriptableView: the instance has no live view in __VIEW__");
    return *view;
}

// Checks the upper limit only. With three components, a count of 3 passes and 4 throws; zero and
// negative counts pass, and PushControls treats them as a request for no list.
void CheckCount(const UIComponentCollection& collection, lua_Integer count)
{
    if (count > static_cast<lua_Integer>(collection.components.size()))
        throw Engine::ArgumentOutOfRangeFailure("UIScriptableView: " + std::to_string(count) +
                                                " controls asked of a collection of " +
                                                std::to_string(collection.components.size()));
}

/// True, then (when `count` is at least 1) a list of the first `count` controls of `collection`.
int PushControls(lua_State* L, const UIComponentCollection& collection, lua_Integer count)
{
    // Runs before anything is pushed, and bounds the count before it is narrowed to int below.
    CheckCount(collection, count);
    lua_pushboolean(L, 1);
    // With no controls asked for, the script gets the single value true and no empty table.
    if (count < 1)
        return 1;
    lua_createtable(L, static_cast<int>(count), 0);
    for (lua_Integer i = 0; i < count; ++i)
    {
        // The collection counts from 0 and Lua lists from 1, so the control at 0 goes into slot 1.
        // The table sits at -2 because the control has just been pushed above it; rawseti then
        // pops the control.
        Lua::PushValue(L, collection.At(static_cast<int>(i)));
        lua_rawseti(L, -2, i + 1);
    }
    return 2;
}

// Takes the instance table, the template path and the number of controls wanted. It builds the
// view from the template, publishes its main objects as script fields and returns what
// PushControls pushes.
int Initialize(lua_State* L)
{
    return RawCall(L,
                   [L]
                   {
                       UIScriptableView& view = ViewOfInstance(L, 1);
                       const std::string path = luaL_checkstring(L, 2);
                       const lua_Integer count = luaL_checkinteger(L, 3);
                       const auto stored = Assets::LoadAsset<Engine::Template>(path);
                       if (!stored)
                           throw Engine::ArgumentFailure("UIScriptableView.Initialize: no view template '" + path +
                                                         "'");
                       // Checked on the template, so that a bad count builds nothing.
                       if (const auto* listed = stored->root().GetComponent<UIComponentCollection>())
                           CheckCount(*listed, count);
                       // Has to come before the SetField calls, which read the view's object,
                       // transform and tweens once it has been initialized.
                       view.Initialize(stored);
                       view.SetField("sceneObject", view.sceneObject.TryGet());
                       view.SetField("transform", view.transform.TryGet());
                       view.SetField("tweens", view.tweens);
                       // Drops anything left above the three arguments, so the results are pushed
                       // directly over them. The count is then checked again, this time against
                       // the built view's own collection.
                       lua_settop(L, 3);
                       return PushControls(L, *view.componentCollection, count);
                   });
}

// Takes a component, a count and optionally a view instance. With an instance the view's
// GetComponents supplies the collection; without one, or with nil, it is looked up on the
// component's own scene object.
int GetComponents(lua_State* L)
{
    return RawCall(L,
                   [L]
                   {
                       auto* component = Lua::EngineArgument<Engine::Component>(L, 1, false);
                       const lua_Integer count = luaL_checkinteger(L, 2);
                       const UIComponentCollection* collection = nullptr;
                       if (lua_gettop(L) >= 3 && !lua_isnil(L, 3))
                           collection = &ViewOfInstance(L, 3).GetComponents(*component);
                       else
                           collection = component->sceneObject().GetComponent<UIComponentCollection>();
                       // Only the lookup without a view can give null here, since the other branch
                       // takes the address of a reference.
                       if (!collection)
                           throw Engine::NullReferenceFailure("UIScriptableView.GetComponents: '" +
                                                              component->sceneObject().name() +
                                                              "' has no UIComponentCollection");
                       // Pads a two-argument call with nil, or cuts extra arguments, so the stack
                       // has a known height before the results.
                       lua_settop(L, 3);
                       return PushControls(L, *collection, count);
                   });
}

// Stores a raw function in the class table, which is found by its registry reference. The setfield
// call pops the function and the last pop removes the table, leaving the stack as it was.
void SetStatic(lua_State* L, const Lua::ClassInfo& info, const char* name, lua_CFunction function)
{
    lua_rawgeti(L, LUA_REGISTRYINDEX, info.classTable);
    lua_pushcfunction(L, function);
    lua_setfield(L, -2, name);
    lua_pop(L, 1);
}

// Turns the reference returned by Set or Remove into an owning one, so a script can chain calls on
// the same context. The context must already be owned by a shared pointer, or shared_from_this
// fails.
ContextRef Same(UIContext& context)
{
    return context.shared_from_this();
}
} // namespace

void BindUIContext(Lua::State& state)
{
    // Get has three forms: no argument, a table of values, or a string. Set and Remove are wrapped
    // so that they return the context through Same.
    Lua::Class<UIContext>(state, "Velk.UIContext")
        .Method(
            "Get", +[] { return UIContext::Get(); }, +[](const ScriptTable& values) { return UIContext::Get(values); },
            Lua::Overload<const std::string&>(&UIContext::Get))
        .Method("TryGet", &UIContext::TryGet)
        .Method("Set", Extension(+[](UIContext& context, const std::string& name, ScriptRef value)
                                 { return Same(context.Set(name, std::move(value))); }))
        .Method("Remove",
                Extension(+[](UIContext& context, const std::string& name) { return Same(context.Remove(name)); }))
        .Method("Contains", &UIContext::Contains);
}

void BindUIScriptableView(Lua::State& state)
{
    const auto& info = Lua::Class<UIScriptableView>(state, "Velk.UIScriptableView")
                           .Method("SetButtonMode", &UIScriptableView::SetButtonMode)
                           .Info();
    // Comes after the class has been registered, because SetStatic needs the class table recorded
    // in info.
    SetStatic(state.L(), info, "Initialize", &Initialize);
    SetStatic(state.L(), info, "GetComponents", &GetComponents);
}

/// Adds nothing of its own: scripts reach it as the graphic it is, to switch its raycast or colour.
void BindUIRect(Lua::State& state)
{
    Lua::Class<UIRect, Engine::Graphic>(state, "Velk.UIRect");
}

void BindUIStyle(Lua::State& state)
{
    // The three forms of Get take one, three or four arguments: a colour vector, three flags, or
    // the flags followed by the vector. The argument count alone tells them apart.
    Lua::Class<UIStyle>(state, "Velk.UIStyle")
        .Constructor<>()
        .Property("popup", &UIStyle::popup)
        .Property("topmost", &UIStyle::topmost)
        .Property("overlapped", &UIStyle::overlapped)
        .Property("overrideColor", &UIStyle::overrideColor)
        .Property("maskColor", &UIStyle::maskColor)
        .Method("Get", Lua::Overload<glm::vec4>(&UIStyle::Get), Lua::Overload<bool, bool, bool>(&UIStyle::Get),
                Lua::Overload<bool, bool, bool, glm::vec4>(&UIStyle::Get));
}

} // namespace Velk::Bindings

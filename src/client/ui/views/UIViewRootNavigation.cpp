/*
 * Carries out the script-facing operations and the history that leads back to earlier views.
 * Script tables are resolved to records through their `class` and `name` fields or, for host class
 * tables, through their type, and the work then goes to the core Open and Close. OpenAndPush saves
 * the covered view as a state before closing it, and CloseAndBack matches the closing view against
 * the newest state's `next` and reopens from a saved copy. Field reads are raw and leave the Lua
 * stack as deep as they found it.
 */
#include "base/Failure.h"
#include "base/Log.h"
#include "client/script_host/VelkLua.h"
#include "client/ui/views/ScriptText.h"
#include "client/ui/views/UIContext.h"
#include "client/ui/views/UIScriptableView.h"
#include "client/ui/views/UIViewRoot.h"
#include "lua/Convert.h"

namespace Velk
{
namespace
{
using Engine::Lua::ScriptRef;
using Engine::Lua::ScriptTable;

/// Sets the class that a new script view is made from, for the one open that makes it.
struct ScriptClassScope
{
    explicit ScriptClassScope(const ScriptTable& table) { UIScriptableView::ScriptClass = table; }
    // Runs on a throwing open as well, so the class never lingers for a later, unrelated open.
    ~ScriptClassScope() { UIScriptableView::ScriptClass = {}; }
    ScriptClassScope(const ScriptClassScope&) = delete;
    ScriptClassScope& operator=(const ScriptClassScope&) = delete;
};

/// Pushes `table`'s field without metamethods; nil for no table.
void PushRawField(lua_State* L, const ScriptTable& table, const char* field)
{
    // Whichever path is taken, exactly one value is left on the stack, so callers always pop one.
    if (table.Push(L) != LUA_TTABLE)
    {
        lua_pop(L, 1);
        lua_pushnil(L);
        return;
    }
    lua_pushstring(L, field);
    lua_rawget(L, -2);
    lua_remove(L, -2);
}

lua_State* StackOf(const ScriptRef& value)
{
    Engine::Lua::State* state = value.Owner();
    return state ? state->L() : nullptr;
}

bool SameTable(const ScriptRef& a, const ScriptRef& b)
{
    // An empty reference on either side gives false, so two empty tables do not count as the same.
    // Both values are pushed on the state of `a`, so they must share one Lua state.
    lua_State* L = StackOf(a);
    if (!L || !b)
        return false;
    a.Push(L);
    b.Push(L);
    const bool same = lua_rawequal(L, -1, -2) != 0;
    lua_pop(L, 2);
    return same;
}

/// The `class` field of an instance, as a table reference (empty when it has none).
ScriptTable ClassField(const ScriptTable& instance)
{
    lua_State* L = StackOf(instance);
    if (!L)
        return {};
    PushRawField(L, instance, "class");
    // The reference is taken before the pop, while the value is still on the stack.
    ScriptTable cls = lua_istable(L, -1) ? ScriptTable::At(L, -1) : ScriptTable();
    lua_pop(L, 1);
    return cls;
}

/// The identity of a view class: its `name`, as text. A class without one cannot be opened.
std::string NameOf(const ScriptTable& cls)
{
    lua_State* L = StackOf(cls);
    if (!L)
        throw Engine::ArgumentFailure("UIViewRoot.Open: the view class is nil");
    // Being a raw read, it does not see a name inherited through a metatable; each class table
    // needs its own.
    PushRawField(L, cls, "name");
    if (lua_isnil(L, -1))
    {
        // Popped before the throw, so that a failure leaves the stack balanced.
        lua_pop(L, 1);
        throw Engine::ArgumentFailure("UIViewRoot.Open: the view class has no name");
    }
    std::optional<std::string> name = ScriptText(*cls.Owner(), -1);
    lua_pop(L, 1);
    if (!name)
        throw Engine::ArgumentFailure("UIViewRoot.Open: the view class's name cannot be written as text");
    return *name;
}

ScriptTable InstanceOf(const UIView* view)
{
    // A null view and a view without a script both fail the cast and give an empty table.
    const auto* scripted = dynamic_cast<const UIScriptableView*>(view);
    return scripted ? scripted->instance() : ScriptTable();
}

/// The value that scripts see for a view: a script view's instance, else the view object.
ScriptRef ScriptValueOf(UIView* view)
{
    if (!view)
        return {};
    if (auto* scripted = dynamic_cast<UIScriptableView*>(view))
        return scripted->instance();
    Engine::Lua::State* state = VelkLua::G();
    if (!state)
        return {};
    lua_State* L = state->L();
    Engine::Lua::PushValue(L, view);
    ScriptRef value = ScriptRef::At(L, -1);
    lua_pop(L, 1);
    return value;
}
} // namespace

bool UIViewRoot::SameKey(const ViewKey& a, const ViewKey& b)
{
    // A typed key never equals a script key. Types are compared by id, so separate UIViewType
    // objects for one type still match; script classes must be the very same table.
    if (a.type || b.type)
        return a.type && b.type && a.type->id == b.type->id;
    return SameTable(a.table, b.table);
}

UIViewRoot::ViewKey UIViewRoot::KeyOf(const EntityRef& entity) const
{
    if (const auto* scripted = dynamic_cast<const UIScriptableView*>(entity->view.get()))
        return ViewKey{scripted->scriptClass(), nullptr};
    return ViewKey{{}, entity->view->viewType};
}

Engine::Ref<UIContext> UIViewRoot::ContextOf(const EntityRef& entity) const
{
    // A view whose opening is still queued has its context there.
    if (const Engine::Ref<Opening> opening = FindOpening(entity))
        return opening->context;
    return entity->view->context;
}

void UIViewRoot::Push(const EntityRef& pushed, ViewKey next)
{
    // Call this before closing `pushed`: the key, context and style are read from the live record,
    // and the state's hold on the context keeps ReleaseContext from pooling it.
    m_PushStates.push_back(State{KeyOf(pushed), std::move(next), ContextOf(pushed), pushed->style});
}

UIView* UIViewRoot::Reopen(const State& state)
{
    return OpenKey(state.type, state.style, state.context);
}

UIView* UIViewRoot::OpenKey(const ViewKey& key, const std::optional<UIStyle>& style, Engine::Ref<UIContext> context)
{
    if (key.type)
        return Open(*key.type, std::string(), style, std::move(context), false);
    // Resolved before the scope is entered, so a class without a usable name throws with
    // ScriptClass untouched.
    const std::string ident = NameOf(key.table);
    const ScriptClassScope scope(key.table);
    return Open(UIViewType::Of<UIScriptableView>(), ident, style, std::move(context), false);
}

int UIViewRoot::NewestStateOf(const ViewKey& type) const
{
    // Searches from the back, so for states of A, B, A a search for A gives 2, the latest visit.
    for (int i = static_cast<int>(m_PushStates.size()) - 1; i >= 0; --i)
        if (SameKey(m_PushStates[static_cast<std::size_t>(i)].type, type))
            return i;
    return -1;
}

UIViewRoot::EntityRef UIViewRoot::TryGet(const ScriptTable& table, bool checkInvisible) const
{
    lua_State* L = StackOf(table);
    if (!L)
        return nullptr;
    const int top = lua_gettop(L);
    table.Push(L);
    // A host class table is looked up by its type. Any other table is taken as a script class or
    // an instance of one.
    if (Engine::Lua::Convert<Engine::Lua::ClassType>::Match(L, -1))
    {
        const Engine::Lua::ClassInfo* info = Engine::Lua::Convert<Engine::Lua::ClassType>::Check(L, -1).info;
        lua_settop(L, top);
        if (!info)
            return nullptr;
        // This only logs; the lookup still goes on with the given type.
        if (info->type != typeid(UIScriptableView))
            Engine::Log::Error("错误的界面类型：" + info->DisplayName());
        const UIViewType type{info->type, info->key.c_str(), nullptr};
        return TryGet(type, checkInvisible);
    }
    lua_settop(L, top);
    ScriptTable cls = ClassField(table);
    // An instance leads to its class, which holds the name; a table without a `class` field is
    // taken as the class itself.
    const ScriptTable& named = cls ? cls : table;
    PushRawField(L, named, "name");
    const std::optional<std::string> ident = ScriptText(*table.Owner(), -1);
    lua_settop(L, top);
    return ident ? TryGet(*ident, checkInvisible) : nullptr;
}

ScriptTable UIViewRoot::Open(const ScriptTable& openView, const std::optional<UIStyle>& style,
                             Engine::Ref<UIContext> context, bool notAddCanvas)
{
    const std::string ident = NameOf(openView);
    // Stays alive until the return expression is done, so the class is set for the whole of the
    // core Open.
    const ScriptClassScope scope(openView);
    return InstanceOf(Open(UIViewType::Of<UIScriptableView>(), ident, style, std::move(context), notAddCanvas));
}

void UIViewRoot::Close(const ScriptTable& closeView, bool destroy, bool checkState)
{
    const EntityRef entity = TryGet(closeView, true);
    if (!entity)
        return;
    // Closing a view that some state leads back from makes the history stale, so all of it goes.
    // With A pushed under B, closing B finds the state whose `next` is B and clears the list.
    if (checkState && !m_PushStates.empty())
    {
        const ViewKey key = KeyOf(entity);
        for (const State& state : m_PushStates)
            if (SameKey(state.next, key))
            {
                ClearPushStates();
                // The loop must end here, since clearing invalidates its iterators.
                break;
            }
    }
    // The state check has been done above, so the core is told to skip it.
    Close(entity, destroy, false, false);
}

ScriptTable UIViewRoot::OpenAndClose(const ScriptTable& openView, const ScriptTable& closeView,
                                     const std::optional<UIStyle>& style, Engine::Ref<UIContext> context, bool destroy)
{
    Close(closeView, destroy, true);
    return Open(openView, style, std::move(context), false);
}

void UIViewRoot::OpenOrClose(const ScriptTable& view, const std::optional<UIStyle>& style,
                             Engine::Ref<UIContext> context, bool destroy)
{
    // The lookup ignores invisible views, so a hidden one is opened again, not closed.
    if (TryGet(view, false))
        Close(view, destroy, true);
    else
        Open(view, style, std::move(context), false);
}

ScriptTable UIViewRoot::OpenAndPush(const ScriptTable& openView, const ScriptTable& pushView,
                                    const std::optional<UIStyle>& style, Engine::Ref<UIContext> context, bool destroy)
{
    // When `pushView` is not found, the new view still opens, only without a way back.
    if (const EntityRef pushed = TryGet(pushView, false))
    {
        // `openView` must be the class table itself, because CloseAndBack later compares it with
        // the closing instance's `class` field.
        Push(pushed, ViewKey{openView, nullptr});
        Close(pushed, destroy, false, true);
    }
    return Open(openView, style, std::move(context), false);
}

ScriptRef UIViewRoot::CloseAndBack(const ScriptTable& closeView, bool destroy)
{
    // No state check here, as it would clear the very state needed below. The close goes ahead
    // even when there is nothing to go back to.
    Close(closeView, destroy, false);
    if (m_PushStates.empty() || !SameKey(m_PushStates.back().next, ViewKey{ClassField(closeView), nullptr}))
        return {};
    // Copied and popped before reopening, since callbacks may change the list. After A, B, C the
    // states are A to B and B to C; closing C reopens B and leaves A to B.
    const State newest = m_PushStates.back();
    m_PushStates.pop_back();
    return ScriptValueOf(Reopen(newest));
}

ScriptRef UIViewRoot::CloseAndBack(const ScriptTable& closeView, const ScriptTable& backView, bool destroy)
{
    Close(closeView, destroy, false);
    if (m_PushStates.empty() || !SameKey(m_PushStates.back().next, ViewKey{ClassField(closeView), nullptr}))
        return {};
    // Skips over views in between: with states A to B and B to C, closing C with A as the target
    // finds index 0, drops both states and reopens A.
    const int index = NewestStateOf(ViewKey{backView, nullptr});
    if (index < 0)
        return {};
    // Copied first because the next call removes this state; its context is kept for the
    // reopening.
    const State back = m_PushStates[static_cast<std::size_t>(index)];
    ClearPushStates(index);
    return ScriptValueOf(Reopen(back));
}

bool UIViewRoot::Exists(const std::string& ident, bool checkInvisible) const
{
    return TryGet(ident, checkInvisible) != nullptr;
}

bool UIViewRoot::Exists(const ScriptTable& view, bool checkInvisible) const
{
    return TryGet(view, checkInvisible) != nullptr;
}

ScriptRef UIViewRoot::Get(const std::string& ident, bool checkInvisible) const
{
    const EntityRef entity = TryGet(ident, checkInvisible);
    // By identity only script views yield a value; a view without a script gives nil here, unlike
    // the table overload below.
    return entity ? ScriptRef(InstanceOf(entity->view.get())) : ScriptRef();
}

ScriptRef UIViewRoot::Get(const ScriptTable& view, bool checkInvisible) const
{
    const EntityRef entity = TryGet(view, checkInvisible);
    return entity ? ScriptValueOf(entity->view.get()) : ScriptRef();
}

} // namespace Velk

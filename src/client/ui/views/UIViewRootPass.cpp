/*
 * Carries the root's queued openings and closings forward on each Update and ends all views when
 * the root goes. A step stays queued while its tween plays; once done it is unqueued, its entity's
 * phase moves on and the view's callbacks run. Those callbacks may change the queues, so a step
 * keeps its own references and tests Queued with its serial before it goes on. Changes are noted
 * as bits in m_EntityChange, which RefreshLayerData turns into overlay and focus moves.
 */
#include "base/Reversed.h"
#include "client/script_host/VelkLua.h"
#include "client/ui/views/UIContext.h"
#include "client/ui/views/UIScriptableView.h"
#include "client/ui/views/UIViewRoot.h"
#include "client/ui/views/UIViewRootLayers.h"
#include "client/ui/views/UIViewRootShared.h"
#include "scene/SceneObject.h"
#include "scene/World.h"

#include <utility>

namespace Velk
{
namespace
{
/// Pushes the global table named by argument 1 when it holds a function named by argument 2, else nil.
int FindScriptFunction(lua_State* L)
{
    lua_getglobal(L, lua_tostring(L, 1));
    if (!lua_istable(L, -1))
    {
        lua_pushnil(L);
        return 1;
    }
    lua_getfield(L, -1, lua_tostring(L, 2));
    const bool present = lua_isfunction(L, -1);
    lua_pop(L, 1);
    if (!present)
        lua_pushnil(L);
    return 1;
}

/// Calls `function` of the global table `table` when the scripts run and both exist. Both are looked up in
/// protected mode: a strict global table or a table's __index may raise, and this runs from the frame loop.
template <class... Args>
void CallScript(const char* table, const char* function, const Args&... args)
{
    Engine::Lua::State* state = VelkLua::G();
    if (!state || !state->CheckThread())
        return;
    lua_State* L = state->L();
    const int top = lua_gettop(L);
    lua_pushcfunction(L, &FindScriptFunction);
    lua_pushstring(L, table);
    lua_pushstring(L, function);
    Engine::Lua::ScriptTable holder;
    if (state->Call(2, 1) && lua_istable(L, -1))
        holder = Engine::Lua::ScriptTable::At(L, -1);
    // The holder took its reference while the table was still on the stack; resetting the height
    // now clears whatever the call left there before the method itself is called.
    lua_settop(L, top);
    if (holder)
        VelkLua::CallMethod(holder, function, args...);
}

std::string IdentOf(const UIView& view)
{
    const auto* scripted = dynamic_cast<const UIScriptableView*>(&view);
    return scripted ? scripted->ident() : std::string();
}
} // namespace

void UIViewRoot::Update()
{
    if (m_Ending)
        return;
    bool siblingChanged = false;
    if (!m_Openings.empty())
    {
        // Each queued step is looked up again before it runs: callbacks may carry out, drop or add steps.
        std::vector<std::pair<Engine::Ref<Opening>, std::uint64_t>> openings;
        // Goes from the newest entry to the oldest. The serial is stored beside the pointer
        // because a pooled record can come back for another view at the same address.
        for (auto& opening : Engine::Reversed(m_Openings))
            openings.emplace_back(opening, opening->serial);
        for (const auto& [opening, serial] : openings)
            if (Queued(opening, serial))
                siblingChanged |= RunOpening(opening);
    }
    if (!m_Closings.empty())
    {
        // Copied only after the openings have run, so a closing queued by their callbacks is
        // handled in this same pass.
        std::vector<std::pair<Engine::Ref<Closing>, std::uint64_t>> closings;
        for (auto& closing : Engine::Reversed(m_Closings))
            closings.emplace_back(closing, closing->serial);
        for (const auto& [closing, serial] : closings)
            if (Queued(closing, serial))
                siblingChanged |= RunClosing(closing);
    }
    // Runs even when both queues were empty, since a bit that found no view earlier is still set.
    RefreshLayerData();
    if (siblingChanged)
        CallScript("UIManager", "ChangeSiblingIndex");
}

// Returns true when the open tween starts or the opening completes, which makes Update call
// ChangeSiblingIndex. A view without a tween goes from Opening to Opened in one call. With a tween
// lasting several frames, the first call gives true, the waiting ones false and the last true.
bool UIViewRoot::RunOpening(const Engine::Ref<Opening>& opening)
{
    if (opening->interrupted)
    {
        Unqueue(opening);
        return false;
    }
    const std::uint64_t serial = opening->serial;
    const EntityRef entity = opening->entity;
    const Engine::Ref<UIView> view = entity->view;
    bool changed = false;
    if (entity->phase != Entity::Phase::Opening)
    {
        entity->phase = Entity::Phase::Opening;
        // The overlays follow a view once it starts opening: bits spent while it waited do not count.
        m_EntityChange.Set(Change::FastFocus, true);
        if (entity->style.popup)
            m_EntityChange.Set(Change::Popup, true);
        if (entity->style.masked())
            m_EntityChange.Set(Change::Mask, true);
        if (view->openTween && view->openTween->count() > 0)
        {
            view->openTween->Play();
            m_EntityChange.Set(Change::Tween, true);
            changed = true;
            UIView::OpenTweenStarted(*view);
            if (!Queued(opening, serial))
                return changed;
        }
    }
    if (view->openTween && view->openTween->isPlaying())
        return changed;
    if (view->openTween && view->openTween->count() > 0)
    {
        m_EntityChange.Set(Change::Tween, true);
        UIView::OpenTweenCompleted(*view);
        if (!Queued(opening, serial))
            return true;
    }
    // Copied first: Unqueue hands the record to its pool, whose reset clears the context.
    Engine::Ref<UIContext> context = opening->context;
    Unqueue(opening);
    entity->phase = Entity::Phase::Opened;
    CallScript("UIManager", "DelOpeningTweenView", IdentOf(*view));
    // The script call above may have destroyed the view or left the entity with another one.
    if (entity->view == view && !view->IsDestroyed())
        UIView::Opened(*view, std::move(context));
    // Set only now because RefreshLayerData gives this focus just to entities in phase Opened.
    m_EntityChange.Set(Change::Focus, true);
    return true;
}

bool UIViewRoot::RunClosing(const Engine::Ref<Closing>& closing)
{
    if (closing->interrupted)
    {
        Unqueue(closing);
        return false;
    }
    const std::uint64_t serial = closing->serial;
    const EntityRef entity = closing->entity;
    const Engine::Ref<UIView> view = entity->view;
    bool changed = false;
    entity->isDelayClosing = false;
    if (entity->phase != Entity::Phase::Closing)
    {
        entity->phase = Entity::Phase::Closing;
        if (view->closeTween && view->closeTween->count() > 0)
        {
            view->closeTween->Play();
            m_EntityChange.Set(Change::Tween, true);
            changed = true;
            UIView::CloseTweenStarted(*view);
            if (!Queued(closing, serial))
                return changed;
        }
    }
    if (view->closeTween && view->closeTween->isPlaying())
        return changed;
    if (view->closeTween && view->closeTween->count() > 0)
    {
        m_EntityChange.Set(Change::Tween, true);
        UIView::CloseTweenCompleted(*view);
        if (!Queued(closing, serial))
            return true;
    }
    // Copied before Unqueue, since the pool's reset overwrites the whole closing with defaults.
    const bool destroy = closing->destroy;
    const bool checkState = closing->checkState;
    const bool pushState = closing->pushState;
    Unqueue(closing);
    entity->phase = Entity::Phase::Closed;
    DropFocus(entity);
    Engine::Ref<UIContext> context = view->context;
    if (entity->view == view)
        UIView::Closed(*view);
    if (!pushState)
        ReleaseContext(context);
    if (entity->style.popup)
        m_EntityChange.Set(Change::Popup, true);
    if (entity->style.masked())
        m_EntityChange.Set(Change::Mask, true);
    FinishClosed(entity, view, destroy, checkState);
    return true;
}

void UIViewRoot::FinishClosed(const EntityRef& entity, const Engine::Ref<UIView>& view, bool destroy, bool checkState)
{
    // A view reopened from its own close callbacks stays, and opens.
    if (entity->view != view || entity->phase != Entity::Phase::Closed)
        return;
    if (destroy)
    {
        RemoveEntity(entity);
        // Both focus fields must let go before the entity is pooled. Otherwise MoveFocus would
        // take a later view using the same record for the present holder and announce nothing.
        if (m_FocusEntity == entity)
            m_FocusEntity = nullptr;
        if (m_FastFocusEntity == entity)
            m_FastFocusEntity = nullptr;
        if (Engine::SceneObject* object = view->sceneObject.TryGet())
            Engine::Destroy(object);
        const std::string ident = IdentOf(*view);
        UIView::Destroyed(*view);
        view->DestroyImmediate();
        // Comes after the view's last callbacks because the reset clears the entity's view. The
        // caller's own reference keeps the view object alive for CheckTypeStates.
        UIViewRootShared::Get().entityPool.Release(entity);
        CallScript("Game", "SetGCDialog", ident);
    }
    else
        Hide(*view);
    if (checkState)
        CheckTypeStates(*view);
}

// Clears all push states when one of them names this view's exact type as its next. typeid gives
// the dynamic type, so a state naming a base class does not match.
void UIViewRoot::CheckTypeStates(const UIView& view)
{
    const std::type_index type = typeid(view);
    for (const State& state : m_PushStates)
        if (state.next.type && state.next.type->id == type)
        {
            ClearPushStates();
            return;
        }
}

// Cuts close animations short: a waiting closing enters phase Closing without playing its tween,
// and a playing tween is completed. RunClosing, reached through Update, then skips its start block
// and goes on to the completion callbacks.
void UIViewRoot::RefreshAllClosingViews()
{
    std::vector<Engine::Ref<Closing>> closings(m_Closings.rbegin(), m_Closings.rend());
    for (const Engine::Ref<Closing>& closing : closings)
    {
        // An earlier callback in this loop may have unqueued the record, leaving it without an
        // entity.
        if (closing->interrupted || !closing->entity)
            continue;
        const EntityRef entity = closing->entity;
        const Engine::Ref<UIView> view = entity->view;
        const bool hasTween = view->closeTween && view->closeTween->count() > 0;
        if (entity->phase != Entity::Phase::Closing)
        {
            entity->phase = Entity::Phase::Closing;
            if (hasTween)
            {
                m_EntityChange.Set(Change::Tween, true);
                UIView::CloseTweenStarted(*view);
            }
        }
        else if (hasTween && view->closeTween->isPlaying())
        {
            m_EntityChange.Set(Change::Tween, true);
            view->closeTween->Complete();
        }
    }
    Update();
}

void UIViewRoot::OnDestroy()
{
    // Set first so that an Update reached from the callbacks of TearDown returns at once.
    m_Ending = true;
    TearDown();
    OnDisable();
}

void UIViewRoot::TearDown()
{
    // The views go with this root: each hears its close (when open) and its end now, so that nothing of them,
    // timers included, outlives the root.
    for (const auto& opening : std::vector<Engine::Ref<Opening>>(m_Openings))
        Unqueue(opening);
    for (const auto& closing : std::vector<Engine::Ref<Closing>>(m_Closings))
        Unqueue(closing);
    m_FocusEntity = nullptr;
    m_FastFocusEntity = nullptr;
    // Emptied before the views' callbacks run, so lookups made from them find no record here.
    std::vector<EntityRef> records = std::move(m_Entities);
    m_Entities.clear();
    for (auto& record : Engine::Reversed(records))
    {
        const Engine::Ref<UIView> view = record->view;
        if (!view)
            continue;
        // A phase without a value also differs from Closed, so such a view hears its close too.
        if (record->phase != Entity::Phase::Closed)
            UIView::Closed(*view);
        UIView::Destroyed(*view);
        view->DestroyImmediate();
        UIViewRootShared::Get().entityPool.Release(record);
    }
    ClearPushStates();
}

} // namespace Velk

/*
 * Opens and closes the views under one root by keeping a record for each and queueing the work.
 * Open finds or creates a record, settles its style and place, shows the view and queues an
 * opening; Close cancels a pending opening and queues a closing. m_Entities holds the records from
 * bottom to top, with topmost views at the end, and Place keeps the sibling order in line with it.
 * Changes to focus, mask, popup and animation are only marked in m_EntityChange here. View
 * callbacks can run inside several of these steps, so records and views are held by reference and
 * checked again afterwards.
 */
#include "client/ui/views/UIViewRoot.h"

#include "base/Failure.h"
#include "base/Reversed.h"
#include "client/app/VelkHelper.h"
#include "client/ui/views/UIContext.h"
#include "client/ui/views/UIScriptableView.h"
#include "client/ui/views/UIViewRootLayers.h"
#include "client/ui/views/UIViewRootShared.h"
#include "client/ui/views/UIViewSettings.h"
#include "scene/RectTransform.h"
#include "scene/SceneObject.h"
#include "scene/Transform.h"
#include "ui/Canvas.h"
#include "ui/GraphicRaycaster.h"

#include <algorithm>

namespace Velk
{
namespace
{
/// Removes the objects of a view that failed while it was being made, so that nothing of it is left.
struct CreationGuard
{
    Engine::Ref<UIView> view;
    // Set once a record holds the view; until then any exception on the way out of Create triggers
    // the clean-up.
    bool done = false;
    ~CreationGuard()
    {
        if (done || !view)
            return;
        // The handle may be empty, when the failure came before the template was copied.
        if (Engine::SceneObject* object = view->sceneObject.TryGet())
            object->DestroyImmediate();
        if (auto* scripted = dynamic_cast<UIScriptableView*>(view.get()))
        {
            // Drops the references to the script instance and class, which OnDestroyed would
            // otherwise do; that hook is not called here.
            scripted->SetInstance({});
            scripted->SetScriptClass({});
        }
        view->DestroyImmediate();
    }
};
} // namespace

UIViewRoot::UIViewRoot()
    : m_MaskLayer(std::make_unique<MaskLayer>(*this)), m_EventLayer(std::make_unique<EventLayer>(*this)),
      m_TweenLayer(std::make_unique<TweenLayer>(*this))
{
}

// Defined here, where the layer types are complete, as unique_ptr needs in order to delete them.
UIViewRoot::~UIViewRoot() = default;

UIView* UIViewRoot::Open(const UIViewType& type, const std::string& ident, const std::optional<UIStyle>& style,
                         Engine::Ref<UIContext> context, bool notAddCanvas)
{
    // The one case with a null result, so callers must be ready for it.
    if (m_Ending)
        return nullptr;
    // An empty ident means the view is known by its type alone; otherwise the ident decides.
    EntityRef entity = ident.empty() ? TryGet(type, true) : TryGet(ident, true);
    // Reuse runs the view's close callbacks, which may destroy it; then it is looked for again.
    while (entity)
    {
        if (EntityRef reused = Reuse(entity, context))
        {
            entity = reused;
            break;
        }
        entity = ident.empty() ? TryGet(type, true) : TryGet(ident, true);
    }
    if (!entity)
        entity = Create(type, ident, notAddCanvas);
    UIView& view = *entity->view;
    if (!view.adapted && !ident.empty() && isAdaptation() && CanAdaptation(ident) && view.transform)
    {
        Adaptation(*view.transform);
        view.adapted = true;
    }
    // The style is settled before Place, which reads `topmost`. It is also written back to the
    // settings, so a later open without a style repeats the last one used.
    entity->style = StyleFor(view, style);
    view.setting->SetStyle(entity->style);
    Place(entity);
    Show(view);
    QueueOpening(entity, std::move(context));
    if (entity->style.popup)
        m_EntityChange.Set(Change::Popup, true);
    // Only a record that is already open asks for focus here; for a newly queued one QueueOpening
    // has cleared the phase.
    if (entity->phase == Entity::Phase::Opened)
        m_EntityChange.Set(Change::Focus, true);
    m_EntityChange.Set(Change::FastFocus, true);
    if (entity->style.masked())
        m_EntityChange.Set(Change::Mask, true);
    return &view;
}

UIViewRoot::EntityRef UIViewRoot::Reuse(const EntityRef& entity, const Engine::Ref<UIContext>& incoming)
{
    // Keeps the view alive through the callbacks below, even if they let the record go.
    const Engine::Ref<UIView> view = entity->view;
    if (const Engine::Ref<Closing> closing = FindClosing(entity))
    {
        // The record is put back in order first, so that the callbacks below see one view that is opening.
        const bool wasClosing = entity->phase == Entity::Phase::Closing;
        Unqueue(closing);
        entity->phase.reset();
        entity->isDelayClosing = false;
        if (wasClosing && view->closeTween && view->closeTween->count() > 0)
        {
            // A closing animation under way is brought to its end, not left running into the new
            // opening.
            view->closeTween->Complete();
            m_EntityChange.Set(Change::Tween, true);
        }
        DropFocus(entity);
        UIView::CloseTweenCompleted(*view);
        // Taken before Closed, which clears the view's own reference.
        Engine::Ref<UIContext> context = view->context;
        UIView::Closed(*view);
        // Going back to a view whose close is still queued hands it the context it had: that one stays.
        if (context != incoming)
            ReleaseContext(context);
        // The callbacks may have destroyed the view or given the record another one. Null sends
        // Open back to its lookup.
        if (entity->view != view || view->IsDestroyed())
            return nullptr;
    }
    // A view that is not open must play its opening animation from the start again.
    if (!entity->open() && view->openTween)
        view->openTween->Rewind();
    return entity;
}

UIViewRoot::EntityRef UIViewRoot::Create(const UIViewType& type, const std::string& ident, bool notAddCanvas)
{
    // Owns the clean-up from the first moment: each throw below, and any from the view's own code,
    // removes what was built.
    CreationGuard guard{type.make()};
    UIView& view = *guard.view;
    // Both are set before Created, because UIScriptableView::OnCreated passes the root on to the
    // script.
    view.root = this;
    view.viewType = &type;
    UIView::Created(view);
    if (!view.sceneObject || !view.setting)
        throw Engine::InvalidOperationFailure("UIViewRoot.Open: the view '" + (ident.empty() ? type.name : ident) +
                                              "' did not build its template");
    const auto* built = dynamic_cast<const Engine::RectTransform*>(view.transform.TryGet());
    // Saved before the parent changes and set again after it, so the view keeps the position its
    // template gave it.
    const glm::vec2 anchored = built ? built->anchoredPosition() : glm::vec2(0);
    view.transform->SetParent(&transform(), false);
    // Placed by its own rect fields in the new parent, with its children placed again in it.
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(view.transform.TryGet()))
        rect->SetAnchoredPosition(anchored);
    // Without this block the view gets no CacheParams call, and no canvas or raycaster is added.
    // Components the template already has are used as they are.
    if (!notAddCanvas)
    {
        Engine::SceneObject& object = *view.sceneObject;
        auto* canvas = object.GetComponent<Engine::Canvas>();
        if (!canvas)
            canvas = &object.AddComponent<Engine::Canvas>();
        auto* raycaster = object.GetComponent<Engine::GraphicRaycaster>();
        if (!raycaster)
            raycaster = &object.AddComponent<Engine::GraphicRaycaster>();
        UIView::CacheParams(view, canvas, raycaster);
    }
    // Tested again because the CacheParams hook can run script code, which may have destroyed the
    // view.
    if (view.IsDestroyed() || !view.sceneObject)
        throw Engine::InvalidOperationFailure("UIViewRoot.Open: the view '" + ident + "' was destroyed while made");
    EntityRef entity = UIViewRootShared::Get().entityPool.Get();
    entity->view = guard.view;
    // From here the record holds the view, and the guard must leave it alone.
    guard.done = true;
    return entity;
}

UIStyle UIViewRoot::StyleFor(const UIView& view, const std::optional<UIStyle>& style) const
{
    // A style passed to Open wins over the one in the view's settings. In either case the root's
    // default colour replaces the mask colour unless overrideColor is set.
    UIStyle chosen = style ? *style : view.setting->style();
    if (!chosen.overrideColor)
        chosen.maskColor = m_DefaultMaskColor;
    return chosen;
}

void UIViewRoot::Place(const EntityRef& entity)
{
    // Taken out first, so that a reopened view is neither listed twice nor measured against
    // itself.
    RemoveEntity(entity);
    auto indexOf = [](const EntityRef& record)
    {
        return record->view->transform ? record->view->transform->GetSiblingIndex() : 0;
    };
    // Sibling indices are used, not list positions, because the two need not agree. With A, B and
    // topmost T at siblings 0, 1 and 2, a plain view C finds B, gets target 2 and goes into the
    // list between B and T.
    int target = 0;
    if (entity->style.topmost)
    {
        if (!m_Entities.empty())
            target = indexOf(m_Entities.back()) + 1;
        m_Entities.push_back(entity);
    }
    else
    {
        // Searches from the top for the highest view that is not topmost. When there is none, the
        // new view goes to the bottom, at index 0.
        auto below = std::find_if(m_Entities.rbegin(), m_Entities.rend(),
                                  [](const EntityRef& record) { return !record->style.topmost; });
        if (below == m_Entities.rend())
            m_Entities.insert(m_Entities.begin(), entity);
        else
        {
            // Read before the insertion, which may invalidate the iterator. Its base() points just
            // past the found record, so the new one lands directly above it.
            target = indexOf(*below) + 1;
            m_Entities.insert(below.base(), entity);
        }
    }
    if (entity->view->transform)
        SetSiblingIndex(*entity->view->transform, target, false);
}

void UIViewRoot::Show(UIView& view)
{
    Engine::SceneObject* object = view.sceneObject.TryGet();
    if (!object)
        return;
    // In SetLayer mode the object is only moved to the root's own layer and its active state is
    // left alone. Hide makes the same choice, so the two undo each other.
    if (m_InvisibleMode == InvisibleMode::SetLayer)
        VelkHelper::SetLayer(*object, sceneObject().layer());
    else
        object->SetActive(true);
}

void UIViewRoot::Hide(UIView& view)
{
    Engine::SceneObject* object = view.sceneObject.TryGet();
    if (!object)
        return;
    if (m_InvisibleMode == InvisibleMode::SetLayer)
        VelkHelper::SetLayer(*object, m_InvisibleLayer);
    else
        object->SetActive(false);
}

// Takes over the context. It either travels with a new opening or is released, because a view that
// is already queued or open keeps the one it has.
void UIViewRoot::QueueOpening(const EntityRef& entity, Engine::Ref<UIContext> context)
{
    if (const Engine::Ref<Opening> queued = FindOpening(entity))
    {
        // The opening already in the queue is made valid again, so a second entry is not added.
        queued->interrupted = false;
        ReleaseContext(context);
        return;
    }
    if (entity->phase == Entity::Phase::Opened)
    {
        ReleaseContext(context);
        return;
    }
    Engine::Ref<Opening> opening = UIViewRootShared::Get().TakeOpening();
    opening->entity = entity;
    // An opening queued without a context gets one from UIContext::Get.
    opening->context = context ? std::move(context) : UIContext::Get();
    m_Openings.push_back(std::move(opening));
    // No phase means queued but not yet started.
    entity->phase.reset();
}

// Only queues the closing; the view's close hooks are not called here. A pending opening is
// cancelled first, so a record does not wait in both queues.
void UIViewRoot::Close(const EntityRef& entity, bool destroy, bool checkState, bool pushState)
{
    if (!entity)
        return;
    if (const Engine::Ref<Opening> opening = FindOpening(entity))
    {
        const Engine::Ref<UIView> view = entity->view;
        // Only an opening that has started can have an animation to finish; one still waiting has
        // no phase.
        if (entity->phase == Entity::Phase::Opening && view->openTween && view->openTween->count() > 0)
        {
            view->openTween->Complete();
            m_EntityChange.Set(Change::Tween, true);
        }
        // Dropped at once: an opening left in the queue could be taken for live by a later open.
        Unqueue(opening);
        entity->phase.reset();
    }
    if (const Engine::Ref<Closing> queued = FindClosing(entity))
    {
        // The first request's flags stand: after a close with destroy false, a second one with
        // destroy true still leaves the view undestroyed.
        queued->interrupted = false;
        return;
    }
    if (entity->phase == Entity::Phase::Closed)
        return;
    Engine::Ref<Closing> closing = UIViewRootShared::Get().TakeClosing();
    closing->entity = entity;
    closing->destroy = destroy;
    closing->checkState = checkState;
    closing->pushState = pushState;
    m_Closings.push_back(std::move(closing));
    entity->phase.reset();
    entity->isDelayClosing = true;
}

void UIViewRoot::Close(UIView& view, bool destroy, bool checkState)
{
    for (auto& record : Engine::Reversed(m_Entities))
        if (record->view.get() == &view)
        {
            // The copy keeps the record alive during the call. A view without a record here is
            // ignored.
            Close(EntityRef(record), destroy, checkState, false);
            return;
        }
}

void UIViewRoot::CloseAll(bool destroy)
{
    // Walks a copy from top to bottom, so changes to the list during a close cannot disturb the
    // loop.
    std::vector<EntityRef> records = m_Entities;
    for (auto& record : Engine::Reversed(records))
        if (record->view && record->phase != Entity::Phase::Closing && record->phase != Entity::Phase::Closed)
            Close(record, destroy, false, false);
    ClearPushStates();
}

void UIViewRoot::ClearPushStates()
{
    // The list is emptied before any context is released, so code run by a release finds no old
    // states in it.
    std::vector<State> states = std::move(m_PushStates);
    m_PushStates.clear();
    for (const State& state : states)
        ReleaseContext(state.context);
}

void UIViewRoot::ClearPushStates(int index)
{
    if (index < 0 || index >= static_cast<int>(m_PushStates.size()))
        return;
    // With four states and index 1, the contexts of states 2 and 3 are released, state 1 is
    // removed without releasing its context, and state 0 stays. An index outside the list changes
    // nothing.
    std::vector<State> above(m_PushStates.begin() + index + 1, m_PushStates.end());
    m_PushStates.erase(m_PushStates.begin() + index, m_PushStates.end());
    for (const State& state : above)
        ReleaseContext(state.context);
}

void UIViewRoot::DropFocus(const EntityRef& entity)
{
    const Engine::Ref<UIView> view = entity->view;
    if (entity->fastFocused)
    {
        // Flag and root pointer are cleared before the hook runs, so code inside it already sees
        // the focus as gone. Fast focus is dropped first, then focus, and a view that held neither
        // hears nothing.
        entity->fastFocused = false;
        if (m_FastFocusEntity == entity)
            m_FastFocusEntity = nullptr;
        m_EntityChange.Set(Change::FastFocus, true);
        UIView::FastFocusChanged(*view, false);
    }
    if (entity->focused)
    {
        entity->focused = false;
        if (m_FocusEntity == entity)
            m_FocusEntity = nullptr;
        m_EntityChange.Set(Change::Focus, true);
        UIView::FocusChanged(*view, false);
    }
}

} // namespace Velk

/*
 * Moves the mask, event and tween layers and the two kinds of focus to the views that should have
 * them, driven by the bits in m_EntityChange. RefreshLayerData walks the entities from the last
 * one down and clears a bit once a view takes it; a bit that finds no view stays set for the next
 * pass. Focus changes are collected on the way and announced only after the layers are placed.
 */
#include "client/app/VelkHelper.h"
#include "client/ui/views/UIView.h"
#include "client/ui/views/UIViewRoot.h"
#include "client/ui/views/UIViewRootLayers.h"
#include "scene/SceneObject.h"
#include "scene/Transform.h"
#include "ui/Canvas.h"
#include "ui/GraphicRaycaster.h"

#include <array>

namespace Velk
{
namespace
{
/// A focus change to announce once the records are settled.
struct Notice
{
    Engine::Ref<UIView> view;
    bool fast = false;
    bool focus = false;
};

// Four places suffice: a refresh moves each of the two focus kinds at most once, and a move adds
// at most one loss and one gain. Add itself checks no bounds.
struct Notices
{
    std::array<Notice, 4> items;
    std::size_t count = 0;
    void Add(const Engine::Ref<UIView>& view, bool fast, bool focus) { items[count++] = Notice{view, fast, focus}; }
};

/// Moves one kind of focus to `entity`: the previous holder loses it first.
void MoveFocus(UIViewRoot::EntityRef& holder, const UIViewRoot::EntityRef& entity, bool UIViewRoot::Entity::*flag,
               bool fast, Notices& notices)
{
    if (holder == entity)
        return;
    if (holder)
    {
        (*holder).*flag = false;
        // A holder that no longer has a view loses the flag without a notice.
        if (holder->view)
            notices.Add(holder->view, fast, false);
        holder = nullptr;
    }
    (*entity).*flag = true;
    holder = entity;
    notices.Add(entity->view, fast, true);
}
} // namespace

void UIViewRoot::RefreshLayerData()
{
    if (!m_EntityChange.Any())
        return;
    // Hidden first, so that a layer stays hidden when no open view asks for it any more.
    if (m_EntityChange.Get(Change::Mask))
        m_MaskLayer->Hide();
    if (m_EntityChange.Get(Change::Popup))
        m_EventLayer->Hide();
    if (m_EntityChange.Get(Change::Tween))
        m_TweenLayer->Hide();
    Notices notices;
    for (auto record = m_Entities.rbegin(); record != m_Entities.rend() && m_EntityChange.Any(); ++record)
    {
        const EntityRef& entity = *record;
        const UIView& view = *entity->view;
        const bool open = entity->open();
        if (m_EntityChange.Get(Change::Mask) && entity->style.masked() && open)
        {
            m_MaskLayer->Show(entity);
            m_EntityChange.Set(Change::Mask, false);
        }
        if (m_EntityChange.Get(Change::Popup) && entity->style.popup && open)
        {
            m_EventLayer->Show(entity);
            m_EntityChange.Set(Change::Popup, false);
        }
        const bool opening = view.openTween && view.openTween->isPlaying();
        const bool closing = view.closeTween && view.closeTween->isPlaying();
        if ((m_EntityChange.Get(Change::Tween) && opening) || closing)
        {
            m_TweenLayer->Show(entity);
            m_EntityChange.Set(Change::Tween, false);
        }
        // Fast focus goes to a view as soon as it counts as open; plain focus below waits for
        // phase Opened, after the open tween. With A opened and B still opening above it, B can
        // have fast focus while A keeps focus.
        if (m_EntityChange.Get(Change::FastFocus) && !entity->style.overlapped && open)
        {
            m_EntityChange.Set(Change::FastFocus, false);
            MoveFocus(m_FastFocusEntity, entity, &Entity::fastFocused, true, notices);
        }
        if (m_EntityChange.Get(Change::Focus) && !entity->style.overlapped && entity->phase == Entity::Phase::Opened)
        {
            m_EntityChange.Set(Change::Focus, false);
            MoveFocus(m_FocusEntity, entity, &Entity::focused, false, notices);
        }
    }
    // Placed again in this order, each directly below its view, so that a mask moved alone never covers the
    // blocker: from the bottom, mask, blocker, animation blocker, view.
    m_MaskLayer->Place();
    m_EventLayer->Place();
    m_TweenLayer->Place();
    // Runs last because a callback may open or close views, which would upset a walk over
    // m_Entities. The notices hold their own view references.
    for (std::size_t i = 0; i < notices.count; ++i)
    {
        const Notice& notice = notices.items[i];
        if (notice.fast)
            UIView::FastFocusChanged(*notice.view, notice.focus);
        else
            UIView::FocusChanged(*notice.view, notice.focus);
    }
}

void UIViewRoot::InitDynamicLayers(Engine::Transform* parent)
{
    Layer* layers[] = {m_MaskLayer.get(), m_EventLayer.get(), m_TweenLayer.get()};
    for (Layer* layer : layers)
    {
        Engine::SceneObject& object = layer->Make();
        object.transform().SetParent(parent, true);
        if (parent)
            VelkHelper::SetLayer(object, parent->sceneObject().layer());
        // Components are added just when absent, so a second call does not double them.
        if (!object.GetComponent<Engine::Canvas>())
            object.AddComponent<Engine::Canvas>();
        if (!object.GetComponent<Engine::GraphicRaycaster>())
            object.AddComponent<Engine::GraphicRaycaster>();
        // Stays hidden until a refresh finds a view for it.
        layer->Hide();
    }
}

// Null while the layer has no object; the two getters below behave alike.
Engine::Transform* UIViewRoot::maskTrans() const
{
    Engine::SceneObject* object = m_MaskLayer->layerObject();
    return object ? &object->transform() : nullptr;
}

Engine::Transform* UIViewRoot::eventTrans() const
{
    Engine::SceneObject* object = m_EventLayer->layerObject();
    return object ? &object->transform() : nullptr;
}

Engine::Transform* UIViewRoot::tweenTrans() const
{
    Engine::SceneObject* object = m_TweenLayer->layerObject();
    return object ? &object->transform() : nullptr;
}

} // namespace Velk

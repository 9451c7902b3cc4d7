/*
 * Builds, places and hides the overlay objects that sit beside views. The shared Show stores the
 * record, has Make build the object on first need through each overlay's CreateLayer, stretches a
 * newly made one over the view's parent, then sorts it among the siblings and activates it. Hide
 * only deactivates the object, so later showings reuse it. The mask adds a coloured image, while
 * the other two add a button without transition effects, and only the event overlay's button acts
 * on a click.
 */
#include "client/ui/views/UIViewRootLayers.h"

#include "client/app/VelkHelper.h"
#include "client/ui/views/UIRect.h"
#include "client/ui/views/UIView.h"
#include "scene/Instantiate.h"
#include "scene/RectTransform.h"
#include "scene/SceneObject.h"
#include "scene/Template.h"
#include "ui/Button.h"
#include "ui/Image.h"

namespace Velk
{
namespace
{
/// A new object with a rect transform from the start: made from a template, so that no plain transform is
/// made and replaced in the same frame.
Engine::SceneObject& NewLayerObject(const char* name)
{
    // The name is pasted into the JSON unescaped, so it must hold no quotes or backslashes.
    const std::string text = std::string(R"({ "name": ")") + name + R"(", "components": [ { "RectTransform": {} } ] })";
    const Engine::Ref<Engine::Template> stored = Engine::Template::Read(text, std::string(name) + ".prefab");
    return Engine::Instantiate(*stored);
}
} // namespace

Engine::SceneObject& UIViewRoot::Layer::Make()
{
    if (!m_Layer)
        m_Layer = &CreateLayer();
    return *m_Layer;
}

void UIViewRoot::Layer::Show(const EntityRef& entity)
{
    // Stored before the transform check, so `entity()` names this record even when its view has no
    // transform and nothing is shown.
    m_Entity = entity;
    Engine::Transform* viewTransform = entity->view ? entity->view->transform.TryGet() : nullptr;
    if (!viewTransform)
        return;
    // Layer, parent and stretch are set only when this call makes the object; one made earlier
    // through Make skips them.
    if (!m_Layer)
    {
        Engine::SceneObject& object = Make();
        Engine::Transform* parent = viewTransform->parent();
        if (parent)
            VelkHelper::SetLayer(object, parent->sceneObject().layer());
        object.transform().SetParent(parent, false);
        auto& rect = *object.rectTransform();
        // Anchors on the parent's corners with a zero size delta give the parent's own rectangle:
        // 800 by 600 under an 800 by 600 parent, following its resizes.
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({1, 1});
        rect.SetSizeDelta({0, 0});
        rect.SetAnchoredPosition({0, 0});
    }
    Place();
    m_Layer->SetActive(true);
}

void UIViewRoot::Layer::Place()
{
    Engine::SceneObject* object = m_Layer.TryGet();
    if (!object || !m_Entity || !m_Entity->view)
        return;
    Engine::Transform* viewTransform = m_Entity->view->transform.TryGet();
    // A sibling index means something only under a common parent, so otherwise the order is left
    // alone.
    if (viewTransform && viewTransform->parent() == object->transform().parent())
        SetSiblingIndex(object->transform(), viewTransform->GetSiblingIndex(), m_IsBelow);
}

void UIViewRoot::Layer::Hide()
{
    m_Entity = nullptr;
    if (Engine::SceneObject* object = m_Layer.TryGet())
        object->SetActive(false);
}

void UIViewRoot::MaskLayer::Show(const EntityRef& entity)
{
    // Must come first: the first showing creates the image that is coloured next.
    Layer::Show(entity);
    if (Engine::Image* image = m_Image.TryGet())
        image->SetColor(entity->style.maskColor);
}

Engine::SceneObject& UIViewRoot::MaskLayer::CreateLayer()
{
    Engine::SceneObject& object = NewLayerObject("__UI_MASK_LAYER__");
    auto& image = object.AddComponent<Engine::Image>();
    image.SetRaycastTarget(true);
    m_Image = &image;
    return object;
}

void UIViewRoot::EventLayer::OnBlockerClick()
{
    // The copied reference keeps the record alive through the call, even if a Hide or Show
    // meanwhile replaces `m_Entity`.
    if (m_Entity && m_Entity->style.popup && m_Entity->view)
        if (UIViewRoot* root = m_Entity->view->root.TryGet())
            root->CloseAndBack(EntityRef(m_Entity));
}

/// An object that catches every click over its rectangle and shows nothing of it.
Engine::Button& Catcher(Engine::SceneObject& object)
{
    object.AddComponent<UIRect>();
    auto& button = object.AddComponent<Engine::Button>();
    button.SetTransition(Engine::Selectable::Transition::None);
    return button;
}

Engine::SceneObject& UIViewRoot::EventLayer::CreateLayer()
{
    Engine::SceneObject& object = NewLayerObject("__UI_EVENT_LAYER__");
    // The root is asked at the click: the object may outlive it.
    Catcher(object).onClick.Add(
        [root = Engine::Handle<UIViewRoot>(&m_Root)]
        {
            if (UIViewRoot* owner = root.TryGet())
                owner->eventLayer().OnBlockerClick();
        });
    return object;
}

Engine::SceneObject& UIViewRoot::TweenLayer::CreateLayer()
{
    // Set here because Make runs before the first Place, which hands this flag to SetSiblingIndex.
    m_IsBelow = false;
    Engine::SceneObject& object = NewLayerObject("__UI_TWEEN_LAYER__");
    Catcher(object);
    return object;
}

} // namespace Velk

#pragma once

#include "base/Handle.h"
#include "client/ui/views/UIViewRoot.h"
#include "scene/SceneObject.h"
#include "ui/Image.h"

namespace Velk
{

/// An overlay of a view root: hidden, or shown directly below the view of one record. Its object is made at
/// its first showing (or by `UIViewRoot::InitDynamicLayers`) and lives with the root.
class UIViewRoot::Layer
{
public:
    explicit Layer(UIViewRoot& root) : m_Root(root) {}
    virtual ~Layer() = default;
    Layer(const Layer&) = delete;
    Layer& operator=(const Layer&) = delete;

    const EntityRef& entity() const noexcept { return m_Entity; }
    Engine::SceneObject* layerObject() const noexcept { return m_Layer.TryGet(); }

    /// Shows the overlay for `entity`, stretched over the view's parent the first time, directly below the view.
    virtual void Show(const EntityRef& entity);
    void Hide();
    /// Puts the shown overlay directly below its view again.
    void Place();
    /// Makes the object once, for `InitDynamicLayers`.
    Engine::SceneObject& Make();

protected:
    virtual Engine::SceneObject& CreateLayer() = 0;

    UIViewRoot& m_Root;
    Engine::Handle<Engine::SceneObject> m_Layer;
    bool m_IsBelow = true;
    EntityRef m_Entity;
};

/// Darkens everything under the topmost view that asks for a mask, in that view's mask colour.
class UIViewRoot::MaskLayer final : public Layer
{
public:
    using Layer::Layer;
    void Show(const EntityRef& entity) override;

protected:
    Engine::SceneObject& CreateLayer() override;

private:
    Engine::Handle<Engine::Image> m_Image;
};

/// Catches clicks outside the topmost popup: a click closes the popup and goes back.
class UIViewRoot::EventLayer final : public Layer
{
public:
    using Layer::Layer;
    /// The click on the blocker.
    void OnBlockerClick();

protected:
    Engine::SceneObject& CreateLayer() override;
};

/// Swallows input under a view whose animation plays.
class UIViewRoot::TweenLayer final : public Layer
{
public:
    explicit TweenLayer(UIViewRoot& root) : Layer(root) {}

protected:
    Engine::SceneObject& CreateLayer() override;
};

} // namespace Velk

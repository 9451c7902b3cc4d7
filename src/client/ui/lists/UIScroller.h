#pragma once

#include "base/Event.h"
#include "base/Handle.h"
#include "scene/Component.h"
#include "scene/RectTransform.h"
#include "ui/CanvasUpdateRegistry.h"
#include "ui/EventHandlers.h"
#include "ui/LayoutInterfaces.h"
#include "ui/RectTransformUtility.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Engine
{
template <class T>
class Fields;
} // namespace Engine

namespace Velk
{

/// Moves one child rectangle (the content) along one axis inside its own rectangle (the view) by drag, wheel and
/// inertia, springing it back (`Elastic`) or holding it (`Clamped`) at the edges. There are no scroll bars: the
/// component's own rectangle is the view. Subclasses set the content when they wake and follow its movement
/// through `OnPositionChanged`, called from the late step after any movement. Physics run on unscaled time.
/// Without content the scroller is inactive and ignores input. Main thread only.
class UIScroller : public Engine::Component,
                   public Engine::ICanvasElement,
                   public Engine::ILayoutElement,
                   public Engine::ILayoutGroup,
                   public Engine::IInitializePotentialDragHandler,
                   public Engine::IBeginDragHandler,
                   public Engine::IDragHandler,
                   public Engine::IEndDragHandler,
                   public Engine::IScrollHandler
{
public:
    enum class Direction
    {
        Horizontal = 0,
        Vertical = 1,
    };
    enum class MovementType
    {
        Elastic = 0,
        Clamped = 1,
    };
    using OnValueChanged = Engine::Event<float>;

    /// Raised by subclasses after each position change, with the normalised position.
    OnValueChanged onValueChanged;

    Direction m_Direction = Direction::Vertical;
    MovementType m_MovementType = MovementType::Elastic;
    float m_Elasticity = 0.1f;
    bool m_Inertia = true;
    float m_DecelerationRate = 0.135f;
    float m_ScrollSensitivity = 20.0f;

    /// Stored fields: the six settings, by their member names.
    static void Describe(Engine::Fields<UIScroller>& fields);

    Engine::RectTransform* content() const { return m_Content.TryGet(); }
    void SetContent(Engine::RectTransform* content);
    Engine::RectTransform* viewRect() const { return m_RectTransform.TryGet(); }
    bool dragging() const noexcept { return m_Dragging; }
    void SetDragging(bool value) noexcept { m_Dragging = value; }
    bool disableScroll() const noexcept { return _disableScroll; }
    void SetDisableScroll(bool value) noexcept { _disableScroll = value; }

    /// The speed along the scroll axis, in units per second.
    float velocity() const;
    void SetVelocity(float value);

    /// 1 at the top and 0 at the bottom of a vertical list; 0 at the left and 1 at the right of a horizontal one.
    virtual float normalizedPosition();
    virtual void SetNormalizedPosition(float value);
    float GetNormalizedPosition(int axis);
    void SetNormalizedPosition(float value, int axis);

    /// True with a usable component and content.
    bool IsActive() const;

    glm::vec2 CalculateOffset(glm::vec2 delta) const;
    static float RubberDelta(float overStretching, float viewSize);
    virtual void SetContentAnchoredPosition(glm::vec2 position);
    void UpdateBounds();
    void UpdatePrevData();
    void EnsureLayoutHasRebuilt();
    Engine::Bounds GetBounds();
    const Engine::Bounds& contentBounds() const noexcept { return m_ContentBounds; }
    const Engine::Bounds& viewBounds() const noexcept { return m_ViewBounds; }

    void OnScroll(Engine::PointerEventData& eventData) override;
    void OnInitializePotentialDrag(Engine::PointerEventData& eventData) override;
    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;

    void Rebuild(Engine::CanvasUpdate stage) override;
    Engine::Transform& elementTransform() override { return transform(); }
    float minWidth() const override { return -1; }
    float preferredWidth() const override { return -1; }
    float flexibleWidth() const override { return -1; }
    float minHeight() const override { return -1; }
    float preferredHeight() const override { return -1; }
    float flexibleHeight() const override { return -1; }
    int layoutPriority() const override { return -1; }
    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override {}

    Engine::Steps PerFrameSteps() const override { return Engine::Steps::LateUpdate; }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnRectTransformDimensionsChange() override;

protected:
    /// Called by the late step with the normalised position after the view, the content or its position moved.
    virtual void OnPositionChanged(float /*value*/) {}

    int axis() const noexcept { return static_cast<int>(m_Direction); }
    bool IsLeftButton(const Engine::PointerEventData& eventData) const;
    /// Moves the place a running drag started from, for content that a subclass moved under the pointer.
    void ShiftDragOrigin(glm::vec2 delta) { m_ContentStartPosition += delta; }

    Engine::Handle<Engine::RectTransform> m_Content;
    Engine::Handle<Engine::RectTransform> m_RectTransform;
    bool m_Dragging = false;
    glm::vec2 m_Velocity{0, 0};

private:
    void StepFree(float deltaTime, glm::vec2 offset);
    void SetDirty();

    glm::vec2 m_PointerStartLocalCursor{0, 0};
    glm::vec2 m_ContentStartPosition{0, 0};
    Engine::Bounds m_ContentBounds;
    Engine::Bounds m_ViewBounds;
    glm::vec2 m_PrevPosition{0, 0};
    Engine::Bounds m_PrevContentBounds;
    Engine::Bounds m_PrevViewBounds;
    bool m_HasRebuiltLayout = false;
    bool _disableScroll = false;
    glm::vec3 m_Corners[4]{};
};

} // namespace Velk

#pragma once

#include "base/Event.h"
#include "scene/RectTransform.h"
#include "ui/Selectable.h"

namespace Engine
{

/// A handle of `size` (a fraction of its track, the handle's parent) at `value` (0 to 1) along a direction, for
/// scrolled content. Dragging the handle moves the value with the pointer; a press on the track beside the handle
/// moves it by one handle's length towards the pointer. With `numberOfSteps` above 1 the value snaps to that many
/// positions. Every change raises `onValueChanged`.
class Scrollbar : public Selectable,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IInitializePotentialDragHandler
{
public:
    enum class Direction
    {
        LeftToRight = 0,
        RightToLeft = 1,
        BottomToTop = 2,
        TopToBottom = 3,
    };

    Event<float> onValueChanged;

    float value() const;
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float size() const noexcept { return m_Size; }
    void SetSize(float size);
    int numberOfSteps() const noexcept { return m_NumberOfSteps; }
    void SetNumberOfSteps(int steps);
    Direction direction() const noexcept { return m_Direction; }
    void SetDirection(Direction direction);
    RectTransform* handleRect() const { return m_HandleRect.TryGet(); }
    void SetHandleRect(RectTransform* rect);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnMove(AxisEventData& eventData) override;

    static void Describe(Fields<Scrollbar>& fields);

    void OnEnable() override;

private:
    int axis() const;
    bool reversed() const;
    bool MayDrag(const PointerEventData& eventData) const;
    void Set(float value, bool notify);
    float Snapped(float value) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);
    void StepTowards(const PointerEventData& eventData);
    RectTransform* Track() const;

    Handle<RectTransform> m_HandleRect;
    Direction m_Direction = Direction::LeftToRight;
    float m_Value = 0;
    float m_Size = 0.2f;
    int m_NumberOfSteps = 0;
    glm::vec2 m_Offset{0, 0};
};

} // namespace Engine

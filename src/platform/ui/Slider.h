#pragma once

#include "base/Event.h"
#include "scene/RectTransform.h"
#include "ui/Selectable.h"

namespace Engine
{

/// A value between `minValue` and `maxValue`, shown by stretching `fillRect` and placing `handleRect` along the
/// slider's direction inside their parents. A press on the slider sets the value from the pointer (a press on
/// the handle keeps the handle under the pointer instead), dragging follows the pointer and the arrow keys along
/// the direction step it by a tenth of the range (by one for whole numbers). Every change of the value raises
/// `onValueChanged`.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler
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

    float minValue() const noexcept { return m_MinValue; }
    void SetMinValue(float value);
    float maxValue() const noexcept { return m_MaxValue; }
    void SetMaxValue(float value);
    bool wholeNumbers() const noexcept { return m_WholeNumbers; }
    void SetWholeNumbers(bool whole);
    Direction direction() const noexcept { return m_Direction; }
    void SetDirection(Direction direction);

    float value() const;
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    /// The value as a fraction of the range; 0 for an empty range.
    float normalizedValue() const;
    void SetNormalizedValue(float value);

    RectTransform* fillRect() const { return m_FillRect.TryGet(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* handleRect() const { return m_HandleRect.TryGet(); }
    void SetHandleRect(RectTransform* rect);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnMove(AxisEventData& eventData) override;

    static void Describe(Fields<Slider>& fields);

    void OnEnable() override;

private:
    int axis() const;
    bool reversed() const;
    bool MayDrag(const PointerEventData& eventData) const;
    void Set(float value, bool notify);
    float Clamp(float value) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData, const Camera* camera);
    RectTransform* ClickRect() const;

    Handle<RectTransform> m_FillRect;
    Handle<RectTransform> m_HandleRect;
    Direction m_Direction = Direction::LeftToRight;
    float m_MinValue = 0;
    float m_MaxValue = 1;
    bool m_WholeNumbers = false;
    float m_Value = 0;
    glm::vec2 m_Offset{0, 0};
};

} // namespace Engine

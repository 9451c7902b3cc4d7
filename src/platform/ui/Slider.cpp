/*
 * Turns pointer and key input into a number, and that number into anchors of the fill and handle
 * rectangles. After the fields are loaded, the value changes only through Set, which clamps,
 * stores, redraws and, if asked, notifies. UpdateVisuals works from normalizedValue, so the
 * geometry follows from value, range and direction alone. A press fixes m_Offset, which the drag
 * events after it subtract from the pointer's position.
 */
#include "ui/Slider.h"

#include "scene/RectTransform.h"
#include "scene/SceneObject.h"
#include "ui/PointerEventData.h"
#include "ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>

namespace Engine
{
namespace
{
RectTransform* ParentRect(RectTransform* rect)
{
    if (!rect)
        return nullptr;
    SceneObject* parent = rect->sceneObject().parent();
    return parent ? parent->rectTransform() : nullptr;
}

void PlaceAlong(RectTransform& rect, int axis, float from, float to)
{
    glm::vec2 anchorMin = rect.anchorMin();
    glm::vec2 anchorMax = rect.anchorMax();
    anchorMin[axis] = from;
    anchorMax[axis] = to;
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
}
} // namespace

// The slider's own fields are registered as plain members, not through setters, so they bypass
// Clamp and UpdateVisuals. OnEnable makes up for both.
void Slider::Describe(Fields<Slider>& fields)
{
    fields.Include(&Selectable::Describe);
    fields.Add("fillRect", &Slider::m_FillRect);
    fields.Add("handleRect", &Slider::m_HandleRect);
    fields.Add("direction", &Slider::m_Direction);
    fields.Add("minValue", &Slider::m_MinValue);
    fields.Add("maxValue", &Slider::m_MaxValue);
    fields.Add("wholeNumbers", &Slider::m_WholeNumbers);
    fields.Add("value", &Slider::m_Value);
}

void Slider::SetMinValue(float value)
{
    m_MinValue = value;
    // Fits the held value to the new range: a value of 3 in 0..10 becomes 5 when the minimum rises
    // to 5, and listeners are told.
    Set(m_Value, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float value)
{
    m_MaxValue = value;
    Set(m_Value, true);
    // Needed even when Set changes nothing: 5 in 0..10 is at one half, but at one quarter once the
    // maximum is 20.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole)
{
    m_WholeNumbers = whole;
    Set(m_Value, true);
    UpdateVisuals();
}

void Slider::SetDirection(Direction direction)
{
    m_Direction = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect)
{
    m_FillRect = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect)
{
    m_HandleRect = rect;
    UpdateVisuals();
}

float Slider::value() const
{
    return m_WholeNumbers ? std::round(m_Value) : m_Value;
}

float Slider::normalizedValue() const
{
    // Avoids dividing by zero, or by almost nothing, when both ends of the range meet.
    if (std::fabs(m_MaxValue - m_MinValue) <= 1e-6f)
        return 0;
    // The signed division also serves a range that runs downwards: from 10 to 0, a value of 7.5
    // gives -2.5 / -10 = 0.25.
    return std::clamp((value() - m_MinValue) / (m_MaxValue - m_MinValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float value)
{
    SetValue(m_MinValue + (m_MaxValue - m_MinValue) * std::clamp(value, 0.0f, 1.0f));
}

int Slider::axis() const
{
    return m_Direction == Direction::LeftToRight || m_Direction == Direction::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const
{
    return m_Direction == Direction::RightToLeft || m_Direction == Direction::TopToBottom;
}

float Slider::Clamp(float value) const
{
    // NaN and infinities fall back to the minimum, so they are not clamped or compared as they
    // stand.
    if (!std::isfinite(value))
        value = m_MinValue;
    // std::clamp requires low <= high, and nothing stops the minimum from being set above the
    // maximum.
    const float low = std::min(m_MinValue, m_MaxValue);
    const float high = std::max(m_MinValue, m_MaxValue);
    const float clamped = std::clamp(value, low, high);
    return m_WholeNumbers ? std::round(clamped) : clamped;
}

void Slider::Set(float input, bool notify)
{
    const float next = Clamp(input);
    // Compares after clamping, so pushing further against an end of the range raises no event.
    if (m_Value == next)
        return;
    m_Value = next;
    // Comes before the event, so listeners find the rectangles already in place.
    UpdateVisuals();
    if (notify)
        onValueChanged.Invoke(next);
}

void Slider::UpdateVisuals()
{
    const float fraction = normalizedValue();
    if (RectTransform* fill = m_FillRect.TryGet())
    {
        // Resets both axes first; otherwise a change from horizontal to vertical would leave the
        // old axis partly filled.
        fill->SetAnchorMin({0, 0});
        fill->SetAnchorMax({1, 1});
        if (reversed())
            PlaceAlong(*fill, axis(), 1 - fraction, 1);
        else
            PlaceAlong(*fill, axis(), 0, fraction);
    }
    if (RectTransform* handle = m_HandleRect.TryGet())
    {
        // At a fraction of 0.25, a reversed slider puts its handle at 0.75 and fills from 0.75 to
        // 1.
        const float at = reversed() ? 1 - fraction : fraction;
        PlaceAlong(*handle, axis(), at, at);
    }
}

// The handle's parent is the track the pointer is measured against; the fill's parent serves when
// there is no handle. With neither, drags do nothing.
RectTransform* Slider::ClickRect() const
{
    if (RectTransform* handleArea = ParentRect(m_HandleRect.TryGet()))
        return handleArea;
    return ParentRect(m_FillRect.TryGet());
}

void Slider::UpdateDrag(const PointerEventData& eventData, const Camera* camera)
{
    RectTransform* area = ClickRect();
    if (!area)
        return;
    const RectTransform::Rect rect = area->rect();
    const float length = rect.size()[axis()];
    if (length <= 0)
        return;
    glm::vec2 local{0, 0};
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, eventData.position, camera, local))
        return;
    // Measures from the rectangle's lower corner instead of its origin. On a track 200 long, a
    // point 60 along with a grab offset of 10 gives 50 / 200 = 0.25.
    local -= rect.min();
    const float along = std::clamp((local - m_Offset)[axis()] / length, 0.0f, 1.0f);
    SetNormalizedValue(reversed() ? 1 - along : along);
}

bool Slider::MayDrag(const PointerEventData& eventData) const
{
    return isActiveAndEnabled() && IsInteractable() && IsLeftButton(eventData);
}

void Slider::OnPointerDown(PointerEventData& eventData)
{
    if (!MayDrag(eventData))
        return;
    Selectable::OnPointerDown(eventData);
    // Clears the offset of an earlier grab, which would otherwise shift a press on the bare track.
    m_Offset = {0, 0};
    RectTransform* handle = m_HandleRect.TryGet();
    const Camera* camera = eventData.enterEventCamera();
    if (handle && RectTransformUtility::RectangleContainsScreenPoint(*handle, eventData.position, camera))
    {
        // Grabbing the handle keeps it where it was grabbed instead of jumping its centre to the pointer.
        glm::vec2 local{0, 0};
        if (RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, eventData.position,
                                                                     eventData.pressEventCamera(), local))
            m_Offset = local;
        // Grabbing the handle leaves the value alone until a drag event arrives.
        return;
    }
    UpdateDrag(eventData, eventData.pressEventCamera());
}

void Slider::OnDrag(PointerEventData& eventData)
{
    if (MayDrag(eventData))
        UpdateDrag(eventData, eventData.pressEventCamera());
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData)
{
    // A slider follows the pointer from the first pixel.
    eventData.useDragThreshold = false;
}

void Slider::OnMove(AxisEventData& eventData)
{
    if (!isActiveAndEnabled() || !IsInteractable())
    {
        Selectable::OnMove(eventData);
        return;
    }
    const bool horizontal = axis() == 0;
    const bool along = horizontal
                           ? (eventData.moveDir == MoveDirection::Left || eventData.moveDir == MoveDirection::Right)
                           : (eventData.moveDir == MoveDirection::Up || eventData.moveDir == MoveDirection::Down);
    if (!along)
    {
        Selectable::OnMove(eventData);
        return;
    }
    const bool towardsEnd = eventData.moveDir == MoveDirection::Right || eventData.moveDir == MoveDirection::Up;
    const float step = m_WholeNumbers ? 1.0f : (m_MaxValue - m_MinValue) * 0.1f;
    // The two flags together pick the sign: Left on a RightToLeft slider is not towards the end
    // but is reversed, so it adds a step.
    SetValue(value() + ((towardsEnd != reversed()) ? step : -step));
    // The move is used up even at the end of the range, and is not passed on to
    // Selectable::OnMove.
    eventData.Use();
}

void Slider::OnEnable()
{
    Selectable::OnEnable();
    // Silent, because bringing a loaded value into range is not a change to report. Set returns
    // early if the value already fits, hence the separate redraw.
    Set(m_Value, false);
    UpdateVisuals();
}

} // namespace Engine

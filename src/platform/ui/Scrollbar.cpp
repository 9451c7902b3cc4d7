/*
 * Keeps a value from 0 to 1 and shows it by placing the handle's anchors within its parent, the
 * track. Presses, drags and move events work out a new value and pass it to `Set`, which clamps
 * it, moves the handle and then raises the event. The value is stored unsnapped and snapped when
 * read through `value()`. A drag depends on `OnBeginDrag` having recorded where the handle was
 * gripped, as `UpdateDrag` subtracts that offset.
 */
#include "ui/Scrollbar.h"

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
constexpr int kMostSteps = 11;

float Unit(float value)
{
    // Clamping alone would let NaN through; NaN and both infinities become 0.
    return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
}
} // namespace

void Scrollbar::Describe(Fields<Scrollbar>& fields)
{
    fields.Include(&Selectable::Describe);
    fields.Add("handleRect", &Scrollbar::m_HandleRect);
    fields.Add("direction", &Scrollbar::m_Direction);
    fields.Add("value", &Scrollbar::m_Value);
    fields.Add("size", &Scrollbar::size, &Scrollbar::SetSize);
    fields.Add("numberOfSteps", &Scrollbar::numberOfSteps, &Scrollbar::SetNumberOfSteps);
}

float Scrollbar::value() const
{
    return Snapped(m_Value);
}

float Scrollbar::Snapped(float value) const
{
    // One step or none means a continuous value; leaving here also keeps `last` from being 0
    // below. With 5 steps, 0.3 becomes round(1.2) / 4 = 0.25.
    if (m_NumberOfSteps <= 1)
        return value;
    const auto last = static_cast<float>(m_NumberOfSteps - 1);
    return std::round(value * last) / last;
}

void Scrollbar::SetSize(float size)
{
    m_Size = Unit(size);
    UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int steps)
{
    m_NumberOfSteps = std::clamp(steps, 0, kMostSteps);
    Set(m_Value, true);
    UpdateVisuals();
}

void Scrollbar::SetDirection(Direction direction)
{
    m_Direction = direction;
    UpdateVisuals();
}

void Scrollbar::SetHandleRect(RectTransform* rect)
{
    m_HandleRect = rect;
    UpdateVisuals();
}

int Scrollbar::axis() const
{
    return m_Direction == Direction::LeftToRight || m_Direction == Direction::RightToLeft ? 0 : 1;
}

bool Scrollbar::reversed() const
{
    return m_Direction == Direction::RightToLeft || m_Direction == Direction::TopToBottom;
}

void Scrollbar::Set(float input, bool notify)
{
    const float previous = value();
    m_Value = Unit(input);
    // Compares what readers see, so with 5 steps a move from 0.3 to 0.35 is stored but raises
    // nothing, both reading as 0.25.
    if (previous == value())
        return;
    UpdateVisuals();
    if (notify)
        onValueChanged.Invoke(value());
}

void Scrollbar::UpdateVisuals()
{
    RectTransform* handle = m_HandleRect.TryGet();
    if (!handle)
        return;
    // The handle can travel only the part of the track it does not cover. With value 0.25 and size
    // 0.2 it has moved 0.2, giving anchors 0.2 to 0.4, or 0.6 to 0.8 when reversed.
    const float moved = Unit(value()) * (1 - m_Size);
    glm::vec2 anchorMin{0, 0};
    glm::vec2 anchorMax{1, 1};
    if (reversed())
    {
        anchorMin[axis()] = 1 - moved - m_Size;
        anchorMax[axis()] = 1 - moved;
    }
    else
    {
        anchorMin[axis()] = moved;
        anchorMax[axis()] = moved + m_Size;
    }
    handle->SetAnchorMin(anchorMin);
    handle->SetAnchorMax(anchorMax);
}

RectTransform* Scrollbar::Track() const
{
    RectTransform* handle = m_HandleRect.TryGet();
    SceneObject* parent = handle ? handle->sceneObject().parent() : nullptr;
    return parent ? parent->rectTransform() : nullptr;
}

bool Scrollbar::MayDrag(const PointerEventData& eventData) const
{
    return isActiveAndEnabled() && IsInteractable() && IsLeftButton(eventData);
}

void Scrollbar::OnPointerDown(PointerEventData& eventData)
{
    if (!MayDrag(eventData))
        return;
    Selectable::OnPointerDown(eventData);
    RectTransform* handle = m_HandleRect.TryGet();
    if (handle &&
        !RectTransformUtility::RectangleContainsScreenPoint(*handle, eventData.position, eventData.enterEventCamera()))
        StepTowards(eventData);
}

/// One handle's length towards the pointer, as a press on the track beside the handle pages the content.
void Scrollbar::StepTowards(const PointerEventData& eventData)
{
    RectTransform& handle = m_HandleRect.Get();
    glm::vec2 local{0, 0};
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, eventData.position,
                                                                  eventData.enterEventCamera(), local))
        return;
    // Local space has its origin at the handle's pivot, so the sign tells the side pressed;
    // reversed directions flip it, as their value grows the other way.
    const float towards = local[axis()] > 0 ? 1.0f : -1.0f;
    SetValue(value() + (reversed() ? -towards : towards) * m_Size);
}

void Scrollbar::OnBeginDrag(PointerEventData& eventData)
{
    m_Offset = {0, 0};
    RectTransform* handle = m_HandleRect.TryGet();
    if (!MayDrag(eventData) || !Track() || !handle)
        return;
    // A grip on the handle keeps its distance from the centre, so the handle does not jump; a drag
    // begun beside it leaves the offset at 0 and centres the handle on the pointer. The press
    // position counts because the pointer may have moved since.
    if (RectTransformUtility::RectangleContainsScreenPoint(*handle, eventData.pressPosition,
                                                           eventData.pressEventCamera()))
    {
        glm::vec2 local{0, 0};
        if (RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, eventData.pressPosition,
                                                                     eventData.pressEventCamera(), local))
            m_Offset = local - handle->rect().center();
    }
}

void Scrollbar::OnDrag(PointerEventData& eventData)
{
    if (MayDrag(eventData) && Track())
        UpdateDrag(eventData);
}

void Scrollbar::UpdateDrag(const PointerEventData& eventData)
{
    RectTransform& track = *Track();
    RectTransform& handle = m_HandleRect.Get();
    glm::vec2 local{0, 0};
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(track, eventData.position,
                                                                  eventData.pressEventCamera(), local))
        return;
    const RectTransform::Rect area = track.rect();
    // Where the handle's lower corner goes, measured from the track's lower corner.
    const glm::vec2 centre = local - m_Offset - area.min();
    const glm::vec2 corner = centre - handle.rect().size() * 0.5f;
    const float room = area.size()[axis()] * (1 - m_Size);
    // A handle as long as the track has nowhere to go, and `room` is a divisor next.
    if (room <= 0)
        return;
    // On a track 100 long with a handle 20 long and size 0.2, a corner at 40 gives 40 / 80 = 0.5.
    const float along = corner[axis()] / room;
    SetValue(reversed() ? 1 - along : along);
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& eventData)
{
    eventData.useDragThreshold = false;
}

void Scrollbar::OnMove(AxisEventData& eventData)
{
    const bool horizontal = axis() == 0;
    const bool along = horizontal
                           ? (eventData.moveDir == MoveDirection::Left || eventData.moveDir == MoveDirection::Right)
                           : (eventData.moveDir == MoveDirection::Up || eventData.moveDir == MoveDirection::Down);
    // Moves across the bar, or on one that cannot be used, go to navigation; those along it change
    // the value and are used up, even at either end.
    if (!isActiveAndEnabled() || !IsInteractable() || !along)
    {
        Selectable::OnMove(eventData);
        return;
    }
    const bool towardsEnd = eventData.moveDir == MoveDirection::Right || eventData.moveDir == MoveDirection::Up;
    const float step = m_NumberOfSteps > 1 ? 1.0f / static_cast<float>(m_NumberOfSteps - 1) : 0.1f;
    SetValue(value() + ((towardsEnd != reversed()) ? step : -step));
    eventData.Use();
}

void Scrollbar::OnEnable()
{
    Selectable::OnEnable();
    // `Describe` binds `m_Value` directly, past `Set`, so a loaded value is clamped here.
    m_Value = Unit(m_Value);
    UpdateVisuals();
}

} // namespace Engine

/*
 * Scrolls a content rectangle inside a view by working out how far the content's bounds leave the
 * view uncovered. Input handlers compute a new anchored position, correct it with CalculateOffset
 * and apply it through SetContentAnchoredPosition. When no drag runs, LateUpdate springs or glides
 * the content through StepFree, then compares everything with the last snapshot and reports a
 * change once. Bounds are cached, so they must be refreshed with UpdateBounds before an offset is
 * calculated.
 */
#include "client/ui/lists/UIScroller.h"

#include "client/ui/lists/ScrollMath.h"
#include "scene/Fields.h"
#include "scene/RectTransform.h"
#include "scene/SceneObject.h"
#include "scene/Time.h"
#include "ui/LayoutRebuilder.h"
#include "ui/PointerEventData.h"

#include <cmath>
#include <glm/common.hpp>
#include <glm/mat4x4.hpp>
#include <limits>

namespace Velk
{

void UIScroller::Describe(Engine::Fields<UIScroller>& fields)
{
    fields.Add("m_Direction", &UIScroller::m_Direction);
    fields.Add("m_MovementType", &UIScroller::m_MovementType);
    fields.Add("m_Elasticity", &UIScroller::m_Elasticity);
    fields.Add("m_Inertia", &UIScroller::m_Inertia);
    fields.Add("m_DecelerationRate", &UIScroller::m_DecelerationRate);
    fields.Add("m_ScrollSensitivity", &UIScroller::m_ScrollSensitivity);
}

void UIScroller::SetContent(Engine::RectTransform* content)
{
    m_Content = content;
}

float UIScroller::velocity() const
{
    return m_Velocity[axis()];
}

void UIScroller::SetVelocity(float value)
{
    m_Velocity[axis()] = value;
}

bool UIScroller::IsActive() const
{
    return isActiveAndEnabled() && m_Content;
}

bool UIScroller::IsLeftButton(const Engine::PointerEventData& eventData) const
{
    return eventData.button == Engine::PointerEventData::InputButton::Left;
}

void UIScroller::Awake()
{
    // A scroller is a rectangle of its own, also on an object that was made without one.
    m_RectTransform = Engine::Handle<Engine::RectTransform>(sceneObject().UseRectTransform());
}

void UIScroller::OnEnable()
{
    // Registration is what gets Rebuild called, which takes the first bounds and snapshot.
    Engine::CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(*this, *this);
}

void UIScroller::OnDisable()
{
    Engine::CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(*this);
    // Makes the next use after enabling wait for a fresh layout instead of relying on old sizes.
    m_HasRebuiltLayout = false;
    m_Velocity = {0, 0};
    if (m_RectTransform)
        Engine::LayoutRebuilder::MarkLayoutForRebuild(*m_RectTransform);
}

void UIScroller::OnRectTransformDimensionsChange()
{
    SetDirty();
}

void UIScroller::SetDirty()
{
    if (!IsActive() || _disableScroll)
        return;
    Engine::LayoutRebuilder::MarkLayoutForRebuild(*m_RectTransform);
}

void UIScroller::Rebuild(Engine::CanvasUpdate stage)
{
    // Sizes are settled after layout, so earlier stages are ignored. Taking the snapshot here
    // keeps the first layout from being reported as a movement.
    if (stage != Engine::CanvasUpdate::PostLayout)
        return;
    UpdateBounds();
    UpdatePrevData();
    m_HasRebuiltLayout = true;
}

void UIScroller::EnsureLayoutHasRebuilt()
{
    // Forcing an update from within a layout rebuild would re-enter it, hence the second check.
    if (!m_HasRebuiltLayout && !Engine::CanvasUpdateRegistry::IsRebuildingLayout())
        Engine::CanvasUpdateRegistry::ForceUpdateCanvases();
}

// Box around the content in the view's local space. All four corners are converted, so a scaled or
// rotated content is still enclosed. Without content or view the result is an empty box.
Engine::Bounds UIScroller::GetBounds()
{
    if (!m_Content || !m_RectTransform)
        return {};
    m_Content->GetWorldCorners(m_Corners);
    const glm::mat4 toLocal = m_RectTransform->worldToLocalMatrix();
    constexpr float big = std::numeric_limits<float>::max();
    // Starts inside out, so the first corner replaces both extremes.
    glm::vec3 min{big, big, big};
    glm::vec3 max{-big, -big, -big};
    for (const glm::vec3& corner : m_Corners)
    {
        const glm::vec3 local = glm::vec3(toLocal * glm::vec4(corner, 1.0f));
        min = glm::min(min, local);
        max = glm::max(max, local);
    }
    Engine::Bounds bounds;
    bounds.center = (min + max) * 0.5f;
    bounds.size = max - min;
    return bounds;
}

void UIScroller::UpdateBounds()
{
    if (!m_RectTransform)
        return;
    const Engine::RectTransform::Rect view = m_RectTransform->rect();
    m_ViewBounds.center = glm::vec3(view.center(), 0);
    m_ViewBounds.size = glm::vec3(view.size(), 0);
    m_ContentBounds = GetBounds();
    if (!m_Content)
        return;
    // Content smaller than the view is treated as the view's size, grown about the content's pivot.
    for (int i = 0; i < 2; ++i)
    {
        const float excess = m_ViewBounds.size[i] - m_ContentBounds.size[i];
        if (excess > 0)
        {
            // Keeps the pivot in place while the box grows. With a view of 100, content of 60 and
            // pivot 1, the centre moves down by 20 and the top edge stays where it was.
            m_ContentBounds.center[i] -= excess * (m_Content->pivot()[i] - 0.5f);
            m_ContentBounds.size[i] = m_ViewBounds.size[i];
        }
    }
}

void UIScroller::UpdatePrevData()
{
    m_PrevPosition = m_Content ? m_Content->anchoredPosition() : glm::vec2(0, 0);
    m_PrevViewBounds = m_ViewBounds;
    m_PrevContentBounds = m_ContentBounds;
}

// Correction needed, after a move by delta, for the content to cover the view again; zero when it
// does. With the view at 0 to 100 and the content top at 100, a delta of -20 gives 20.
// UpdateBounds makes the content at least as large as the view, so a gap opens at one end at a
// time.
glm::vec2 UIScroller::CalculateOffset(glm::vec2 delta) const
{
    glm::vec2 offset{0, 0};
    const glm::vec3 viewMin = m_ViewBounds.min(), viewMax = m_ViewBounds.max();
    const glm::vec3 contentMin = m_ContentBounds.min(), contentMax = m_ContentBounds.max();
    if (m_Direction == Direction::Vertical)
    {
        const float cmax = contentMax.y + delta.y, cmin = contentMin.y + delta.y;
        if (viewMax.y > cmax)
            offset.y = viewMax.y - cmax;
        else if (viewMin.y < cmin)
            offset.y = viewMin.y - cmin;
    }
    else
    {
        const float cmax = contentMax.x + delta.x, cmin = contentMin.x + delta.x;
        if (viewMin.x < cmin)
            offset.x = viewMin.x - cmin;
        else if (viewMax.x > cmax)
            offset.x = viewMax.x - cmax;
    }
    return offset;
}

// Turns a pull past the edge into a smaller one that approaches the view size but never reaches
// it. In a view of 200, a pull of 100 gives about 43. A view of size 0 returns early to avoid
// dividing by zero.
float UIScroller::RubberDelta(float overStretching, float viewSize)
{
    if (viewSize == 0)
        return 0;
    const float sign = overStretching < 0 ? -1.0f : (overStretching > 0 ? 1.0f : 0.0f);
    return sign * (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize;
}

void UIScroller::SetContentAnchoredPosition(glm::vec2 position)
{
    if (!m_Content)
        return;
    const glm::vec2 current = m_Content->anchoredPosition();
    // The other axis keeps its present value, so a slanted drag cannot move the content sideways.
    position[1 - axis()] = current[1 - axis()];
    if (ScrollMath::Same(position, current))
        return;
    m_Content->SetAnchoredPosition(position);
    // The cached bounds belong to the old position, and later offsets would be wrong without this.
    UpdateBounds();
}

void UIScroller::OnScroll(Engine::PointerEventData& eventData)
{
    if (!IsActive() || _disableScroll)
        return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    const glm::vec2 wheel = eventData.scrollDelta;
    glm::vec2 delta{0, 0};
    // The stronger wheel direction wins, so a sideways wheel also scrolls a vertical list. At
    // sensitivity 20, a wheel step of y = 1 lowers the anchored y by 20.
    if (m_Direction == Direction::Vertical)
        delta.y = std::fabs(wheel.x) > std::fabs(wheel.y) ? wheel.x : -wheel.y;
    else
        delta.x = std::fabs(wheel.x) < std::fabs(wheel.y) ? -wheel.y : wheel.x;
    const glm::vec2 current = m_Content->anchoredPosition();
    glm::vec2 position = current + delta * m_ScrollSensitivity;
    // Elastic content may overshoot here; the late step springs it back.
    if (m_MovementType == MovementType::Clamped)
        position += CalculateOffset(position - current);
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

void UIScroller::OnInitializePotentialDrag(Engine::PointerEventData& eventData)
{
    // Pressing stops a running glide before any drag begins.
    if (IsLeftButton(eventData))
        m_Velocity = {0, 0};
}

void UIScroller::OnBeginDrag(Engine::PointerEventData& eventData)
{
    if (!IsLeftButton(eventData) || !IsActive() || _disableScroll)
        return;
    UpdateBounds();
    m_PointerStartLocalCursor = {0, 0};
    Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
        *m_RectTransform, eventData.position, eventData.pressEventCamera(), m_PointerStartLocalCursor);
    m_ContentStartPosition = m_Content->anchoredPosition();
    m_Dragging = true;
}

void UIScroller::OnDrag(Engine::PointerEventData& eventData)
{
    if (!IsLeftButton(eventData) || !IsActive() || _disableScroll)
        return;
    glm::vec2 local{0, 0};
    if (!Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*m_RectTransform, eventData.position,
                                                                          eventData.pressEventCamera(), local))
        return;
    UpdateBounds();
    glm::vec2 position = m_ContentStartPosition + (local - m_PointerStartLocalCursor);
    const glm::vec2 offset = CalculateOffset(position - m_Content->anchoredPosition());
    // Puts the content exactly at the edge; elastic content is then let past it by the damped
    // amount. A pull 100 beyond the edge of a 200 view ends about 43 beyond it.
    position += offset;
    if (m_MovementType == MovementType::Elastic)
        for (int i = 0; i < 2; ++i)
            if (offset[i] != 0)
                position[i] -= RubberDelta(offset[i], m_ViewBounds.size[i]);
    SetContentAnchoredPosition(position);
}

void UIScroller::OnEndDrag(Engine::PointerEventData& eventData)
{
    // Does not ask whether scrolling is allowed, so a drag also ends if scrolling was turned off
    // midway.
    if (IsLeftButton(eventData))
        m_Dragging = false;
}

void UIScroller::LateUpdate()
{
    if (!m_Content)
        return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    const float deltaTime = Engine::Time::unscaledDeltaTime();
    const glm::vec2 offset = CalculateOffset({0, 0});
    if (!m_Dragging && (!ScrollMath::Same(offset, {0, 0}) || !ScrollMath::Same(m_Velocity, {0, 0})))
        StepFree(deltaTime, offset);
    if (m_Dragging && m_Inertia && deltaTime > 0)
    {
        // m_PrevPosition still holds the last reported position here, so this must come before
        // UpdatePrevData. The speed gathered becomes the glide after release.
        const glm::vec2 measured = (m_Content->anchoredPosition() - m_PrevPosition) / deltaTime;
        for (int i = 0; i < 2; ++i)
            m_Velocity[i] = ScrollMath::LerpClamped(m_Velocity[i], measured[i], deltaTime * 10.0f);
    }
    if (!ScrollMath::Same(m_ViewBounds, m_PrevViewBounds) || !ScrollMath::Same(m_ContentBounds, m_PrevContentBounds) ||
        !ScrollMath::Same(m_Content->anchoredPosition(), m_PrevPosition))
    {
        OnPositionChanged(normalizedPosition());
        // Follows the callback, so content moved by a subclass inside it does not cause a second
        // report in the next step.
        UpdatePrevData();
    }
}

void UIScroller::StepFree(float deltaTime, glm::vec2 offset)
{
    const glm::vec2 current = m_Content->anchoredPosition();
    glm::vec2 position = current;
    for (int i = 0; i < 2; ++i)
    {
        // The spring takes precedence over the glide but starts from its speed, so running past an
        // edge turns smoothly into the return.
        if (m_MovementType == MovementType::Elastic && offset[i] != 0)
        {
            float speed = m_Velocity[i];
            position[i] = ScrollMath::SmoothDamp(current[i], current[i] + offset[i], speed, m_Elasticity, deltaTime);
            m_Velocity[i] = speed;
        }
        else if (m_Inertia)
        {
            // At a rate of 0.135, a speed of 1000 falls to 135 after one second, whatever the
            // frame rate. Below 1 it becomes 0, so the glide ends.
            m_Velocity[i] *= std::pow(m_DecelerationRate, deltaTime);
            if (std::fabs(m_Velocity[i]) < 1)
                m_Velocity[i] = 0;
            position[i] += m_Velocity[i] * deltaTime;
        }
        else
            m_Velocity[i] = 0;
    }
    if (ScrollMath::Same(m_Velocity, {0, 0}))
        return;
    if (m_MovementType == MovementType::Clamped)
        position += CalculateOffset(position - current);
    SetContentAnchoredPosition(position);
}

float UIScroller::normalizedPosition()
{
    return GetNormalizedPosition(axis());
}

void UIScroller::SetNormalizedPosition(float value)
{
    SetNormalizedPosition(value, axis());
}

float UIScroller::GetNormalizedPosition(int axisIndex)
{
    UpdateBounds();
    const float contentSize = m_ContentBounds.size[axisIndex];
    const float viewSize = m_ViewBounds.size[axisIndex];
    const float viewMin = m_ViewBounds.min()[axisIndex];
    const float contentMin = m_ContentBounds.min()[axisIndex];
    // Nothing is hidden, so the division below would be by zero; the answer is one end or the
    // other.
    if (contentSize <= viewSize)
        return viewMin > contentMin ? 1.0f : 0.0f;
    // With content of 300, a view of 100 and the content starting 50 before the view, this is 50 /
    // 200 = 0.25. Overstretched content gives values outside 0 to 1.
    return (viewMin - contentMin) / (contentSize - viewSize);
}

void UIScroller::SetNormalizedPosition(float value, int axisIndex)
{
    // An infinite or NaN value would spread into the anchored position.
    if (!m_Content || !std::isfinite(value))
        return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    const float hidden = m_ContentBounds.size[axisIndex] - m_ViewBounds.size[axisIndex];
    // Inverts GetNormalizedPosition: value 0.25 with 200 hidden puts the content's start 50 before
    // the view's. The value is not clamped.
    const float targetMin = m_ViewBounds.min()[axisIndex] - value * hidden;
    // A shift of the local position is the same shift of the anchored position.
    const float shift = targetMin - m_ContentBounds.min()[axisIndex];
    if (std::fabs(shift) > 0.01f)
    {
        glm::vec2 anchored = m_Content->anchoredPosition();
        anchored[axisIndex] += shift;
        m_Content->SetAnchoredPosition(anchored);
        // A leftover speed would carry the content away from the requested place. The snapshot is
        // left alone, so LateUpdate still reports this move.
        m_Velocity[axisIndex] = 0;
        UpdateBounds();
    }
}

} // namespace Velk

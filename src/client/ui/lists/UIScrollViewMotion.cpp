/*
 * Moves the content of a paged view. A drag places the content directly; when no drag runs, the
 * late step glides it into the range held in m_ContentMin and m_ContentMax. Both paths end in
 * MoveTo, which also steps the working page, mCurrentIndex, and makes its cell as the content
 * travels. Releasing a drag changes pageIndex and the range together, and later steps do the
 * gliding.
 */
#include "client/ui/lists/ScrollMath.h"
#include "client/ui/lists/UIScrollView.h"
#include "scene/RectTransform.h"
#include "scene/SceneObject.h"
#include "scene/Time.h"
#include "ui/PointerEventData.h"
#include "ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>

namespace Velk
{
namespace
{
// Closer than this to its page, a settling view lands on it.
constexpr float kLanded = 0.01f;
} // namespace

// Distance grows towards later pages: vertical content moves up and horizontal content moves left,
// so content at x = -300 has distance 300.
float UIScrollView::Distance(glm::vec2 position) const
{
    return m_Axis == 1 ? position.y : -position.x;
}

glm::vec2 UIScrollView::AtDistance(glm::vec2 position, float distance) const
{
    position[m_Axis] = m_Axis == 1 ? distance : -distance;
    return position;
}

float UIScrollView::viewLength() const
{
    return m_ViewSize[m_Axis];
}

// Needs m_LastPageStart to be at least 0, because std::clamp is undefined with reversed bounds.
float UIScrollView::ClampDistance(float distance) const
{
    return std::clamp(distance, 0.0f, m_LastPageStart);
}

void UIScrollView::LateUpdate()
{
    const float deltaTime = Engine::Time::unscaledDeltaTime();
    if (m_Dirty)
    {
        // Guards against the view being destroyed during Rebuild; no member may be read before the
        // check.
        const Engine::Handle<UIScrollView> self(this);
        Rebuild();
        if (!self)
            return;
    }
    if (m_Values.empty())
        return;
    if (!m_Dragging)
        Settle(deltaTime);
    else if (m_Inertia && deltaTime > 0)
    {
        const glm::vec2 speed = (m_Content->anchoredPosition() - m_PrevPosition) / deltaTime;
        // Takes a share of the measured speed to even out jerky frames: 0.2 of the difference at
        // 0.02 s, all of it from 0.1 s up.
        m_Velocity = m_Velocity + (speed - m_Velocity) * ScrollMath::Clamp01(deltaTime * 10);
    }
}

void UIScrollView::Settle(float deltaTime)
{
    const glm::vec2 current = m_Content->anchoredPosition();
    glm::vec2 position = current;
    const float offset = SettleOffset(Distance(current));
    float& speed = m_Velocity[m_Axis];
    // A view off its page always goes back to it, even when released at rest or without inertia.
    if (std::abs(offset) < kLanded && offset != 0)
    {
        position = AtDistance(position, Distance(current) + offset);
        speed = 0;
    }
    else if (offset != 0)
    {
        // The offset is a distance, so on the horizontal axis its sign flips to become a change of
        // x.
        const float target = position[m_Axis] + (m_Axis == 1 ? offset : -offset);
        position[m_Axis] = ScrollMath::SmoothDamp(position[m_Axis], target, speed, m_Elasticity, deltaTime);
    }
    else if (speed != 0 && m_Inertia)
    {
        // Raising the rate to the elapsed time gives the same slowdown at any frame rate. The cut
        // below 1 lets the glide end.
        speed *= std::pow(m_DecelerationRate, deltaTime);
        if (std::abs(speed) < 1)
            speed = 0;
        position[m_Axis] += speed * deltaTime;
    }
    else
        speed = 0;
    if (position == current)
        return;
    if (m_IsClamped)
        position = AtDistance(position, ClampDistance(Distance(position)));
    MoveTo(position);
}

// Signed distance that brings the view back inside the content range, or 0 when it fits. With a
// range of 400 to 700 and a view of 300, distance 380 gives 20 and distance 430 gives -30. A range
// shorter than the view is aligned at its start.
float UIScrollView::SettleOffset(float distance) const
{
    const float view = viewLength();
    if (m_ContentMin - distance > 0)
        return m_ContentMin - distance;
    if (m_ContentMax - distance < view)
        return m_ContentMax - m_ContentMin < view ? m_ContentMin - distance : m_ContentMax - distance - view;
    return 0;
}

// Steps the working page by at most one per call, judged by direction and by which edge has
// entered the view. With page and view both 300 and working page 1, moving on to distance 310
// leaves 290 of the page ahead, so page 2 is made; moving back to 290 makes page 0.
void UIScrollView::MoveTo(glm::vec2 position)
{
    const float next = Distance(position);
    const float previous = Distance(m_PrevPosition);
    const float page = pageLength();
    // How far the working page's start lies ahead of the view's start; signed, so that content pulled before the
    // first page does not count as coming into view of the second.
    const float ahead = static_cast<float>(mCurrentIndex) * page - next;
    const Engine::Handle<UIScrollView> self(this);
    if (next > previous && ahead + page < viewLength())
    {
        mCurrentIndex = std::min(mCurrentIndex + 1, dataCount() - 1);
        MakeCell(mCurrentIndex);
    }
    else if (next < previous && ahead > 0)
    {
        mCurrentIndex = std::max(mCurrentIndex - 1, 0);
        MakeCell(mCurrentIndex);
    }
    // Making a cell can leave the view destroyed or emptied, so both are checked before the
    // content is touched.
    if (!self || m_Values.empty())
        return;
    const glm::vec2 current = m_Content->anchoredPosition();
    position[axis] = current[axis];
    if (position == current)
        return;
    // Stored before the move, since the next call takes its direction from it and LateUpdate its
    // drag speed.
    m_PrevPosition = current;
    m_Content->SetAnchoredPosition(position);
}

void UIScrollView::SetWindow(int around)
{
    // With no data last is -1; the inner max keeps the clamp bounds in order and gives the window
    // 0 to 0. With ten pages, page 9 gives 8 to 9.
    const int last = dataCount() - 1;
    m_OptimizationMin = std::clamp(around - 1, 0, std::max(last, 0));
    m_OptimizationMax = std::clamp(around + 1, 0, std::max(last, 0));
}

void UIScrollView::UpdateActivity()
{
    if (!isOptimization)
        return;
    const int last = dataCount() - 1;
    const int low = std::clamp(mCurrentIndex - 1, 0, std::max(last, 0));
    const int high = std::clamp(mCurrentIndex + 1, 0, std::max(last, 0));
    // Cells in the window stay active if they are within one page of the working page. After a
    // drag from page 3 to 4, the window 2 to 4 loses cell 2.
    for (int i = std::max(m_OptimizationMin, 0); i <= m_OptimizationMax && i < dataCount(); ++i)
        if (UIScrollViewCell* cell = m_Values[static_cast<std::size_t>(i)].cell.TryGet())
            cell->sceneObject().SetActive(i >= low && i <= high);
}

void UIScrollView::OnInitializePotentialDrag(Engine::PointerEventData& /*eventData*/)
{
}

void UIScrollView::OnBeginDrag(Engine::PointerEventData& eventData)
{
    // Comes before the lock checks, so a press that turns into a drag ends its long press even
    // when scrolling is disabled.
    StopLongPress();
    if (m_TouchLocking || m_Values.empty() || _disableScroll)
        return;
    if (isOptimization)
    {
        SetWindow(mCurrentIndex);
        UpdateActivity();
    }
    m_Dragging = true;
    m_ContentStartPosition = m_Content->anchoredPosition();
    m_PointerStartLocalCursor = {0, 0};
    Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
        *sceneObject().rectTransform(), eventData.position, eventData.pressEventCamera(), m_PointerStartLocalCursor);
    if (onPageDragPress.Count() > 0)
        onPageDragPress.Invoke(*this);
}

void UIScrollView::OnDrag(Engine::PointerEventData& eventData)
{
    if (m_TouchLocking || m_Values.empty() || _disableScroll)
        return;
    const Engine::RectTransform& view = *sceneObject().rectTransform();
    const Engine::Camera* camera = eventData.pressEventCamera();
    glm::vec2 local{0, 0};
    if (!Engine::RectTransformUtility::RectangleContainsScreenPoint(view, eventData.position, camera) ||
        !Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(view, eventData.position, camera, local))
        return;
    // Measured from where the drag began, so skipped events and rounding do not add up.
    glm::vec2 position = m_ContentStartPosition + (local - m_PointerStartLocalCursor);
    if (m_IsClamped)
        position = AtDistance(position, ClampDistance(Distance(position)));
    MoveTo(position);
}

void UIScrollView::OnEndDrag(Engine::PointerEventData& /*eventData*/)
{
    if (m_TouchLocking || m_Values.empty() || _disableScroll)
        return;
    m_Dragging = false;
    const float page = pageLength();
    // A fifteenth of a page is enough to turn it: with pages of 300, a drag from 300 must end
    // beyond 320 to go forward or before 280 to go back.
    const float threshold = std::floor(page / 15);
    const float distance = Distance(m_Content->anchoredPosition());
    const float start = Distance(m_ContentStartPosition);
    if (distance < start - threshold && pageIndex > 0)
    {
        m_ContentMin -= page;
        m_ContentMax -= page;
        --pageIndex;
    }
    else if (distance > start + threshold && pageIndex <= dataCount() - 2)
    {
        m_ContentMin += page;
        m_ContentMax += page;
        ++pageIndex;
    }
    const Engine::Handle<UIScrollView> self(this);
    if (onPageChange.Count() > 0)
        onPageChange.Invoke(*this, GetCell(pageIndex));
    if (!self)
        return;
    // Reads mCurrentIndex as the drag left it, so this runs before the index returns to the chosen
    // page.
    UpdateActivity();
    mCurrentIndex = pageIndex;
}

} // namespace Velk

#include "client/ui/lists/UITableView.h"
#include "scene/Time.h"
#include "ui/PointerEventData.h"

#include <algorithm>
#include <cmath>

namespace Velk
{

namespace
{

// A position this close to a line's is resting on it.
constexpr float kRestTolerance = 0.01f;

} // namespace

void UITableView::JumpTo(int dataIndex, float interval)
{
    // The last call wins: a negative index takes back a jump that has not run yet.
    m_JumpToIndex = std::max(dataIndex, -1);
    m_JumpToInterval = std::isfinite(interval) ? interval : 0;
}

float UITableView::CalculateScrollPosition(int lineIndex) const
{
    const auto& lines = axisLines();
    if (lineIndex < 0 || lineIndex >= m_LineCount)
        return 0;
    const glm::vec2 line = lines[lineIndex];
    if (m_Snapping && m_SnapCellCenter)
        return line.x + m_SnapOffset[axis()] + leadingPadding() - (m_StoredScrollRectSize - line.y) * 0.5f;
    return line.x;
}

void UITableView::RunJump()
{
    const int index = m_JumpToIndex;
    const float interval = m_JumpToInterval;
    m_JumpToIndex = -1;
    if (m_LineCount == 0)
        return;
    // Past the items there is no line: the last one is the nearest.
    const int line = std::min(index / m_LayoutPerLine, m_LineCount - 1);
    const float target = CalculateScrollPosition(line);
    TryStopSnap();
    if (interval > 0)
        StartGlide(interval, m_ScrollPosition, target, line);
    else
        SetScrollPosition(target);
}

void UITableView::TryStartSnap()
{
    if (m_SnapRoutine != 0 || !m_Snapping || m_Dragging || m_LineCount == 0)
        return;
    if (!(m_ScrollPosition > 0 && m_ScrollPosition < m_StoredMaxScrollPosition))
        return;
    if (std::fabs(velocity()) > m_SnapVelocityThreshold)
        return;
    SetVelocity(0);
    // In edge mode the line's position is its start, so the line is found from the position itself: taking the
    // padding off here would pick an earlier line at every rest and walk the list to its start.
    float q = m_ScrollPosition;
    if (m_SnapCellCenter)
        q += -leadingPadding() + m_StoredScrollRectSize * 0.5f - m_SnapOffset[axis()];
    const auto& lines = axisLines();
    int line = FindLine(q);
    const float past = m_SnapCellCenter ? 1.0f : 0.5f;
    if (q > lines[line].x + lines[line].y * past && line + 1 < m_LineCount)
        ++line;
    const float target = std::clamp(CalculateScrollPosition(line), 0.0f, m_StoredMaxScrollPosition);
    if (std::fabs(target - m_ScrollPosition) <= kRestTolerance)
        return;
    StartGlide(0.2f, m_ScrollPosition, target, line);
}

void UITableView::TryStopSnap()
{
    if (m_SnapRoutine == 0)
        return;
    StopRoutine(m_SnapRoutine);
    m_SnapRoutine = 0;
}

void UITableView::StartGlide(float time, float start, float end, int lineIndex)
{
    TryStopSnap();
    if (!isActiveAndEnabled())
    {
        SetScrollPosition(end);
        return;
    }
    m_SnapRoutine = StartRoutine(Glide(time, start, end, lineIndex));
}

Engine::Routine UITableView::Glide(float time, float start, float end, int lineIndex)
{
    _tweenTimeLeft = 0;
    while (_tweenTimeLeft < time)
    {
        SetScrollPosition(start + (end - start) * (_tweenTimeLeft / time));
        _tweenTimeLeft += Engine::Time::unscaledDeltaTime();
        co_await Engine::NextFrame();
    }
    SetScrollPosition(end);
    m_SnapRoutine = 0;
    onSnapCompleted.Invoke(*this, lineIndex);
}

void UITableView::WrapLoop()
{
    if (m_Wrapping || m_LoopLastJumpTrigger <= m_LoopFirstJumpTrigger)
        return;
    float target;
    if (m_ScrollPosition < m_LoopFirstJumpTrigger)
        target = m_LoopPosition + m_ScrollPosition;
    else if (m_ScrollPosition > m_LoopLastJumpTrigger)
        target = m_LoopPosition + (m_ScrollPosition - m_LoopLastJumpTrigger);
    else
        return;
    m_Wrapping = true;
    const float speed = velocity();
    const glm::vec2 before = m_Container ? m_Container->anchoredPosition() : glm::vec2(0, 0);
    SetScrollPosition(target);
    // A drag under way goes on from the wrapped place, or the next drag event would pull the content back.
    if (m_Container)
        ShiftDragOrigin(m_Container->anchoredPosition() - before);
    SetVelocity(speed);
    m_Wrapping = false;
}

void UITableView::OnInitializePotentialDrag(Engine::PointerEventData& eventData)
{
    UIScroller::OnInitializePotentialDrag(eventData);
    TryStopSnap();
}

void UITableView::OnEndDrag(Engine::PointerEventData& eventData)
{
    UIScroller::OnEndDrag(eventData);
    TryStartSnap();
}

} // namespace Velk

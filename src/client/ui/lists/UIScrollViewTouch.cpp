/*
 * Raises click, press and long-press events for a cell. A press cancels the previous long press,
 * raises onPress, then starts a delay that hands over to a repeating timer. Both timers share
 * m_LongPressHandle, so StopLongPress can end either stage.
 */
#include "base/Log.h"
#include "client/core/Scheduler.h"
#include "client/ui/lists/UIScrollView.h"
#include "scene/SceneObject.h"

namespace Velk
{

void UIScrollView::HandleClick(UIScrollViewCell* cell, Engine::SceneObject* target)
{
    if (cell && onClick.Count() > 0)
        onClick.Invoke(*this, *cell, target);
}

void UIScrollView::HandlePress(bool pressed, UIScrollViewCell* cell, Engine::SceneObject* target)
{
    StopLongPress();
    if (!pressed || !cell)
        return;
    const Engine::Handle<UIScrollView> self(this);
    if (onPress.Count() > 0)
        onPress.Invoke(*this, *cell, target);
    // A press listener may have destroyed or disabled the view, so no timer is started then.
    if (!self || onLongPress.Count() == 0 || !isActiveAndEnabled())
        return;
    m_PressCell = cell;
    m_PressTarget = target;
    // The cast keeps the fraction: a timeout of 500 becomes 0.5.
    m_LongPressHandle = Scheduler::Timeout(Scheduler::Action::Bind(*this, &UIScrollView::StartLongPressRepeat),
                                           static_cast<float>(m_LongPressTimeout) / 1000);
}

void UIScrollView::StopLongPress()
{
    Scheduler::Remove(m_LongPressHandle);
    m_LongPressHandle = 0;
    m_PressCell = nullptr;
    m_PressTarget = nullptr;
}

void UIScrollView::StartLongPressRepeat()
{
    m_LongPressHandle = Scheduler::Interval(Scheduler::Action::Bind(*this, &UIScrollView::RepeatLongPress),
                                            static_cast<float>(m_LongPressInterval) / 1000);
}

void UIScrollView::RepeatLongPress()
{
    UIScrollViewCell* cell = m_PressCell.TryGet();
    // Ends the repetition by itself once the cell is gone or nobody listens.
    if (!cell || onLongPress.Count() == 0)
    {
        StopLongPress();
        return;
    }
    // The target can vanish before the cell does, so listeners must accept null.
    onLongPress.Invoke(*this, *cell, m_PressTarget.TryGet());
}

void UIScrollView::OnPointerClick(Engine::PointerEventData& /*eventData*/)
{
    Engine::Log::Info("OnPointerClick");
    HandleClick(nullptr, nullptr);
}

void UIScrollView::OnPointerDown(Engine::PointerEventData& /*eventData*/)
{
    Engine::Log::Info("OnPointerDown");
    // Without a cell this just cancels a running long press; onPress is not raised.
    HandlePress(true, nullptr, nullptr);
}

void UIScrollView::OnPointerUp(Engine::PointerEventData& /*eventData*/)
{
    Engine::Log::Info("OnPointerUp");
    HandlePress(false, nullptr, nullptr);
}

} // namespace Velk

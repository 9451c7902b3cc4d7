#include "client/core/Scheduler.h"
#include "client/ui/lists/UITableView.h"
#include "scene/SceneObject.h"
#include "ui/PointerEventData.h"

#include <algorithm>
#include <utility>

namespace Velk
{

void UITableView::SetMaxSelection(int value)
{
    if (value < 0)
        return;
    const bool wasFull = SelectionFull();
    m_MaxSelection = value;
    // Cells dimmed under the old limit, or to be dimmed under the new one, show it at once.
    if (wasFull != SelectionFull())
        UpdateActiveCellStates();
}

ItemData UITableView::selectedItem() const
{
    return m_SelectedIndices.empty() ? nullptr : GetDataAt(m_SelectedIndices.front());
}

std::vector<ItemData> UITableView::selectedItems() const
{
    std::vector<ItemData> items;
    for (int index : m_SelectedIndices)
        items.push_back(GetDataAt(index));
    return items;
}

int UITableView::selectedIndex() const
{
    return m_SelectedIndices.empty() ? -1 : m_SelectedIndices.front();
}

bool UITableView::IsSelected(int dataIndex) const
{
    return ValidIndex(dataIndex) &&
           std::find(m_SelectedIndices.begin(), m_SelectedIndices.end(), dataIndex) != m_SelectedIndices.end();
}

bool UITableView::IsDisabled(int dataIndex) const
{
    return ValidIndex(dataIndex) && m_Datas[dataIndex].state == State::Disabled;
}

bool UITableView::SelectionFull() const
{
    return m_MaxSelection >= 2 && selectedCount() >= m_MaxSelection;
}

bool UITableView::IsDimmed(int dataIndex) const
{
    return ValidIndex(dataIndex) && m_Datas[dataIndex].state == State::Normal && SelectionFull();
}

void UITableView::SetSelect(const ItemData& data, bool selected, bool fireEvent)
{
    SetSelectAt(GetDataIndex(data), selected, fireEvent);
}

void UITableView::SetSelectAt(int dataIndex, bool selected, bool fireEvent)
{
    if (ValidIndex(dataIndex) && selected != IsSelected(dataIndex))
        UpdateSelection(dataIndex, fireEvent, true);
}

void UITableView::SetDisable(const ItemData& data, bool disabled, bool fireEvent)
{
    SetDisableAt(GetDataIndex(data), disabled, fireEvent);
}

void UITableView::SetDisableAt(int dataIndex, bool disabled, bool fireEvent)
{
    if (!ValidIndex(dataIndex) || m_Datas[dataIndex].state == State::Selected)
        return;
    const State state = disabled ? State::Disabled : State::Normal;
    if (state != m_Datas[dataIndex].state)
        StoreState(dataIndex, state, fireEvent);
}

void UITableView::UpdateSelection(int dataIndex, bool fireEvent, bool force)
{
    const bool wasFull = SelectionFull();
    const auto found = std::find(m_SelectedIndices.begin(), m_SelectedIndices.end(), dataIndex);
    if (found == m_SelectedIndices.end())
    {
        if (m_Datas[dataIndex].state == State::Disabled)
            return;
        if (m_MaxSelection == 1)
        {
            // The new choice replaces the old one; after the limit came down to one, every earlier choice.
            const std::vector<int> previous = std::exchange(m_SelectedIndices, {dataIndex});
            for (int old : previous)
                Deselect(old, fireEvent);
            if (ValidIndex(dataIndex))
                Select(dataIndex, fireEvent);
        }
        else
        {
            if (SelectionFull())
                return;
            m_SelectedIndices.push_back(dataIndex);
            Select(dataIndex, fireEvent);
        }
    }
    else
    {
        if (!force && !m_Cancelable && m_MaxSelection == 1)
            return;
        m_SelectedIndices.erase(found);
        Deselect(dataIndex, fireEvent);
    }
    if (m_MaxSelection >= 2 && wasFull != SelectionFull())
        UpdateActiveCellStates();
    if (fireEvent)
        onSelectionChanged.Invoke(*this);
}

void UITableView::Select(int dataIndex, bool fireEvent)
{
    StoreState(dataIndex, State::Selected, true);
    if (fireEvent && ValidIndex(dataIndex))
        onSelected.Invoke(*this, m_Datas[dataIndex].userData);
}

void UITableView::Deselect(int dataIndex, bool fireEvent)
{
    if (!ValidIndex(dataIndex))
        return;
    StoreState(dataIndex, State::Normal, true);
    if (fireEvent && ValidIndex(dataIndex))
        onDeselected.Invoke(*this, m_Datas[dataIndex].userData);
}

void UITableView::StoreState(int dataIndex, State state, bool fireEvent)
{
    if (!ValidIndex(dataIndex))
        return;
    m_Datas[dataIndex].state = state;
    ShowState(GetCellAt(dataIndex), state, fireEvent);
}

void UITableView::ShowState(UITableViewCell* cell, State state, bool fireEvent)
{
    if (!cell)
        return;
    if (state == State::Normal && SelectionFull())
        state = State::Dimmed;
    if (state == cell->state())
        return;
    cell->SetState(state);
    if (fireEvent && ValidIndex(cell->dataIndex))
        onCellStateChanged.Invoke(*this, *cell, m_Datas[cell->dataIndex].userData);
}

void UITableView::UpdateActiveCellStates()
{
    for (UITableViewCell* cell : activeCells())
        if (ValidIndex(cell->dataIndex) && cell->active)
            ShowState(cell, m_Datas[cell->dataIndex].state, true);
}

void UITableView::HandleClick(UITableViewCell& cell, Engine::SceneObject& target)
{
    TryStartSnap();
    const Engine::Handle<UITableViewCell> held(cell);
    if (ValidIndex(cell.dataIndex) && cell.active)
        onCellClick.Invoke(*this, cell, target, m_Datas[cell.dataIndex].userData);
    if (held && cell.active && ValidIndex(cell.dataIndex) && m_Datas[cell.dataIndex].state != State::Disabled)
        UpdateSelection(cell.dataIndex, true, false);
}

void UITableView::HandlePress(bool pressed, UITableViewCell& cell, Engine::SceneObject& target)
{
    StopLongPress();
    if (!pressed || !cell.active || !ValidIndex(cell.dataIndex))
        return;
    m_PressCell = cell;
    m_PressTarget = target;
    m_PressData = m_Datas[cell.dataIndex].userData;
    onCellPress.Invoke(*this, cell, target, m_PressData);
    // A press callback may have disabled the table or released the press: then nothing waits.
    if (!isActiveAndEnabled() || !m_PressCell)
        return;
    if (onCellDelayPress.Count() > 0 || onCellLongPress.Count() > 0)
        m_LongPressHandle =
            Scheduler::Timeout(Scheduler::Action::Bind(*this, &UITableView::OnLongPressDelay), m_LongPressDelay);
}

void UITableView::StopLongPress()
{
    Scheduler::Remove(m_LongPressHandle);
    m_LongPressHandle = 0;
    m_PressCell = nullptr;
    m_PressTarget = nullptr;
    m_PressData = nullptr;
}

void UITableView::OnLongPressDelay()
{
    m_LongPressHandle = 0;
    UITableViewCell* cell = m_PressCell.TryGet();
    Engine::SceneObject* target = m_PressTarget.TryGet();
    if (!cell || !target)
        return;
    const ItemData data = m_PressData;
    onCellDelayPress.Invoke(*this, *cell, *target, data);
    if (onCellLongPress.Count() == 0 || !m_PressCell || m_LongPressHandle != 0)
        return;
    onCellLongPress.Invoke(*this, *cell, *target, data);
    if (m_PressCell && m_LongPressHandle == 0 && isActiveAndEnabled())
        m_LongPressHandle =
            Scheduler::Interval(Scheduler::Action::Bind(*this, &UITableView::OnLongPressRepeat), m_LongPressInterval);
}

void UITableView::OnLongPressRepeat()
{
    UITableViewCell* cell = m_PressCell.TryGet();
    Engine::SceneObject* target = m_PressTarget.TryGet();
    if (onCellLongPress.Count() == 0 || !cell || !target)
    {
        StopLongPress();
        return;
    }
    onCellLongPress.Invoke(*this, *cell, *target, m_PressData);
}

void UITableView::OnPointerClick(Engine::PointerEventData& eventData)
{
    if (IsLeftButton(eventData))
        TryStartSnap();
}

} // namespace Velk

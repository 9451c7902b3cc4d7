/*
 * Holds the table's items and turns edits and scrolling into layout work. An edit changes
 * `m_Datas`, shifts the selected and bound indices to match and marks the table dirty, but lays
 * nothing out. The per-frame step later measures the items, sizes the container and restores the
 * scroll position, and then runs a pending jump. Scrolling comes back through the position hook,
 * which turns the scroller's normalised value into a distance from the start and has the layout
 * bind the cells that came into view.
 */
#include "client/ui/lists/UITableView.h"

#include "base/Failure.h"
#include "base/Reversed.h"
#include "scene/Fields.h"
#include "scene/RectTransform.h"
#include "scene/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Velk
{

void UITableView::Describe(Engine::Fields<UITableView>& fields)
{
    fields.Include(&UIScroller::Describe);
    fields.Add("m_CellList", &UITableView::m_CellList);
    fields.Add("m_Alignment", &UITableView::m_Alignment);
    fields.Add("m_ChildAlignment", &UITableView::m_ChildAlignment);
    fields.Add("m_Padding", &UITableView::m_Padding);
    fields.Add("m_Spacing", &UITableView::m_Spacing);
    fields.Add("m_MaxPerLine", &UITableView::m_MaxPerLine);
    fields.Add("m_Cancelable", &UITableView::m_Cancelable);
    fields.Add("useCellSize", &UITableView::useCellSize);
    fields.Add("m_MaxSelection", &UITableView::m_MaxSelection);
    fields.Add("m_Snapping", &UITableView::m_Snapping);
    fields.Add("m_SnapCellCenter", &UITableView::m_SnapCellCenter);
    fields.Add("m_SnapVelocityThreshold", &UITableView::m_SnapVelocityThreshold);
    fields.Add("m_Loop", &UITableView::m_Loop);
    fields.Add("m_DelayFrames", &UITableView::m_DelayFrames);
    fields.Add("m_LongPressDelay", &UITableView::m_LongPressDelay);
    fields.Add("m_LongPressInterval", &UITableView::m_LongPressInterval);
}

namespace
{

// The pivot is the top left corner, so children are placed rightwards and downwards from it, which
// is why `PlaceCell` negates its y. With a zero size delta, an axis whose anchors stretch takes
// the parent's size and the other axis starts with no length.
Engine::RectTransform& MakeHolder(const char* name, Engine::Transform& parent, glm::vec2 anchorMin, glm::vec2 anchorMax)
{
    auto& rect = Engine::SceneObject::Create(name, &parent).UseRectTransform();
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
    rect.SetPivot({0, 1});
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
    rect.SetLocalScale({1, 1, 1});
    return rect;
}

} // namespace

void UITableView::Awake()
{
    UIScroller::Awake();
    const bool vertical = m_Direction == Direction::Vertical;
    // A vertical container spans the view's width and hangs from its top edge; a horizontal one
    // spans the height and starts at the left edge. The length along the scroll axis is left at
    // zero here and set by `SizeContainer`.
    m_Container = MakeHolder("Container", transform(), vertical ? glm::vec2(0, 1) : glm::vec2(0, 0),
                             vertical ? glm::vec2(1, 1) : glm::vec2(0, 1));
    auto& recycled = MakeHolder("RecycledContainer", transform(), {0, 0}, {1, 1});
    // An inactive parent hides every recycled cell at once, so moving a cell in or out is enough
    // to hide or show it.
    recycled.sceneObject().SetActive(false);
    m_RecycledContainer = recycled;
    SetContent(m_Container.TryGet());
    // Storing the size now keeps the first step from taking an unchanged view for a resized one.
    m_StoredScrollRectSize = scrollRectSize();
}

// Of two templates with the same identifier the later one in the list wins. The templates
// themselves are switched off, as they are copied and measured but not shown.
void UITableView::Start()
{
    for (const auto& entry : m_CellList)
        if (UITableViewCell* cell = entry.TryGet())
        {
            m_CellTemplates[cell->identifier] = entry;
            cell->sceneObject().SetActive(false);
        }
    // `FastUpdate` waits for this, because no identifier can be resolved before the template map
    // is filled.
    isStart = true;
}

void UITableView::OnEnable()
{
    UIScroller::OnEnable();
    TryStartSnap();
}

void UITableView::OnDisable()
{
    UIScroller::OnDisable();
    TryStopSnap();
    StopLongPress();
}

void UITableView::Update()
{
    Step();
}

void UITableView::FastUpdate()
{
    if (isStart)
        Step();
}

// The order matters: a resize is noticed even during the delay, and a jump comes after the rebuild
// so that it meets the new lines. With `m_DelayFrames` at 1, the first step lowers it to 0 and
// returns, and the second does the work.
void UITableView::Step()
{
    const float viewSize = scrollRectSize();
    if (viewSize != m_StoredScrollRectSize)
    {
        m_StoredScrollRectSize = viewSize;
        MarkDirty(true);
    }
    if (m_DelayFrames > 0)
    {
        --m_DelayFrames;
        return;
    }
    if (m_DataDirty)
        RebuildItems();
    if (m_JumpToIndex >= 0)
        RunJump();
}

void UITableView::RebuildItems()
{
    // Cleared before any callback can run, so that an edit made during the rebuild sets it again
    // and is not lost.
    m_DataDirty = false;
    TryStopSnap();
    // Read before the layout, which in loop mode moves the scroll position to the middle copy.
    const float kept = m_ScrollPosition;
    RecycleAll();
    m_ActiveCellsStartIndex = m_ActiveCellsEndIndex = -1;
    // An edit from a measuring callback leaves the rebuild pending: the next step starts it again.
    if (!Measure())
        return;
    SizeContainer();
    // Without keeping, the content itself goes back to the table's position too (the start after a clear), so
    // that a refill never shows the old place. The hook runs at once, so that cells appear in this frame.
    SetScrollPosition(std::exchange(m_ShouldKeepPosition, false) ? kept : m_ScrollPosition);
    // By now the position is limited to the new length: a kept 900 becomes 600 when the content
    // can scroll by 600.
    OnPositionChanged(normalizedPosition());
}

// The last edit before the rebuild decides whether the position is kept. `Clear(false)` followed
// by `AddData` still starts at 0, since the clear has already zeroed the position that is then
// kept.
void UITableView::MarkDirty(bool keepPosition)
{
    m_DataDirty = true;
    m_ShouldKeepPosition = keepPosition;
    ++m_EditCount;
}

// Takes the first live template in list order and fails when there is none.
const std::string& UITableView::DefaultIdentifier() const
{
    for (const auto& entry : m_CellList)
        if (const UITableViewCell* cell = entry.TryGet())
            return cell->identifier;
    throw Engine::InvalidOperationFailure("UITableView '" + sceneObject().name() +
                                          "' has no cell template for an item without an identifier");
}

UITableViewCell& UITableView::TemplateFor(const std::string& identifier) const
{
    const auto found = m_CellTemplates.find(identifier);
    if (found == m_CellTemplates.end() || !found->second)
        throw Engine::InvalidOperationFailure("UITableView '" + sceneObject().name() +
                                              "' has no cell template with the identifier '" + identifier + "'");
    return *found->second;
}

void UITableView::AddData(ItemData data)
{
    AddData(std::move(data), DefaultIdentifier());
}

void UITableView::AddData(ItemData data, const std::string& identifier)
{
    m_Datas.push_back(Data{true, {0, 0, 0, 0}, identifier, std::move(data), State::Normal});
    MarkDirty(true);
}

void UITableView::AddDataAt(int index, ItemData data)
{
    AddDataAt(index, std::move(data), DefaultIdentifier());
}

// An index equal to the count appends, and then no index needs to move. Inserting at 2 turns a
// selection of 1 and 3 into 1 and 4, and bound cells shift likewise, so lookups stay right until
// the rebuild.
void UITableView::AddDataAt(int index, ItemData data, const std::string& identifier)
{
    if (index < 0 || index > dataCount())
        return;
    const bool appended = index == dataCount();
    m_Datas.insert(m_Datas.begin() + index, Data{true, {0, 0, 0, 0}, identifier, std::move(data), State::Normal});
    if (!appended)
    {
        for (int& selected : Engine::Reversed(m_SelectedIndices))
            if (selected >= index)
                ++selected;
        for (const auto& cell : m_ActiveCells)
            if (cell && cell->dataIndex >= index)
                ++cell->dataIndex;
    }
    MarkDirty(true);
}

void UITableView::SetData(const ItemData& oldData, ItemData newData)
{
    SetData(oldData, std::move(newData), DefaultIdentifier());
}

// Replaces the first equal item and leaves later duplicates alone; without a match nothing
// changes.
void UITableView::SetData(const ItemData& oldData, ItemData newData, const std::string& identifier)
{
    for (int i = 0; i < dataCount(); ++i)
        if (SameItem(m_Datas[i].userData, oldData))
            return SetDataAt(i, std::move(newData), identifier);
}

void UITableView::SetDataAt(int index, ItemData newData)
{
    SetDataAt(index, std::move(newData), DefaultIdentifier());
}

// The item keeps its stored state and its place in the selection; its size is marked to be
// measured again.
void UITableView::SetDataAt(int index, ItemData newData, const std::string& identifier)
{
    if (!ValidIndex(index))
        return;
    Data& item = m_Datas[index];
    item.userData = std::move(newData);
    item.ident = identifier;
    item.dirty = true;
    MarkDirty(true);
}

void UITableView::RemoveData(const ItemData& data)
{
    for (int i = 0; i < dataCount(); ++i)
        if (SameItem(m_Datas[i].userData, data))
            return RemoveDataAt(i);
}

// Removing item 2 from a selection of 0, 2 and 5 leaves 0 and 4. Both walks run backwards, so that
// erasing an entry does not move those still to be visited.
void UITableView::RemoveDataAt(int dataIndex)
{
    if (!ValidIndex(dataIndex))
        return;
    m_Datas.erase(m_Datas.begin() + dataIndex);
    for (auto i = static_cast<int>(m_SelectedIndices.size()) - 1; i >= 0; --i)
    {
        if (m_SelectedIndices[i] == dataIndex)
            m_SelectedIndices.erase(m_SelectedIndices.begin() + i);
        else if (m_SelectedIndices[i] > dataIndex)
            --m_SelectedIndices[i];
    }
    for (auto i = static_cast<int>(m_ActiveCells.size()) - 1; i >= 0; --i)
    {
        // The bound is checked again because recycling shortens the list. The walk goes on after a
        // match, as loop mode can show one item in several cells.
        UITableViewCell* cell = i < static_cast<int>(m_ActiveCells.size()) ? m_ActiveCells[i].TryGet() : nullptr;
        if (!cell)
            continue;
        if (cell->dataIndex == dataIndex)
            Recycle(*cell);
        else if (cell->dataIndex > dataIndex)
            --cell->dataIndex;
    }
    MarkDirty(true);
}

// The selection is dropped without deselection events. A kept position is limited to the new
// length at the next rebuild.
void UITableView::Clear(bool keepPosition)
{
    TryStopSnap();
    m_Datas.clear();
    m_SelectedIndices.clear();
    RecycleAll();
    MarkDirty(keepPosition);
    if (!keepPosition)
        m_ScrollPosition = 0;
}

// A pending rebuild binds the cells anew, so nothing is raised then. The walk uses a copied list,
// and checks each cell again since an earlier handler may have recycled it.
void UITableView::Refresh()
{
    if (m_DataDirty || onCellInit.Count() == 0)
        return;
    for (UITableViewCell* cell : activeCells())
        if (cell->active && ValidIndex(cell->dataIndex))
            onCellInit.Invoke(*this, *cell, m_Datas[cell->dataIndex].userData);
}

ItemData UITableView::GetData(const UITableViewCell& cell) const
{
    return GetDataAt(cell.dataIndex);
}

ItemData UITableView::GetDataAt(int dataIndex) const
{
    return ValidIndex(dataIndex) ? m_Datas[dataIndex].userData : nullptr;
}

// Bound cells are searched first, so duplicates need not give the lowest index: with equal items
// at 1 and 7 and only 7 bound, the result is 7.
int UITableView::GetDataIndex(const ItemData& data) const
{
    if (const UITableViewCell* cell = GetCell(data))
        return cell->dataIndex;
    for (int i = 0; i < dataCount(); ++i)
        if (SameItem(m_Datas[i].userData, data))
            return i;
    return -1;
}

// Recycling leaves the old `dataIndex` on a cell, so `active` has to be checked too.
int UITableView::GetDataIndex(const UITableViewCell& cell) const
{
    return cell.active && ValidIndex(cell.dataIndex) ? cell.dataIndex : -1;
}

UITableViewCell* UITableView::GetCell(const ItemData& data) const
{
    for (const auto& entry : m_ActiveCells)
        if (UITableViewCell* cell = entry.TryGet(); cell && ValidIndex(cell->dataIndex))
            if (SameItem(m_Datas[cell->dataIndex].userData, data))
                return cell;
    return nullptr;
}

// When loop mode shows the item more than once, the cell bound earliest is returned.
UITableViewCell* UITableView::GetCellAt(int dataIndex) const
{
    for (const auto& entry : m_ActiveCells)
        if (UITableViewCell* cell = entry.TryGet(); cell && cell->dataIndex == dataIndex)
            return cell;
    return nullptr;
}

std::vector<UITableViewCell*> UITableView::activeCells() const
{
    std::vector<UITableViewCell*> cells;
    cells.reserve(m_ActiveCells.size());
    for (const auto& entry : m_ActiveCells)
        if (UITableViewCell* cell = entry.TryGet())
            cells.push_back(cell);
    return cells;
}

// Takes the first line's size for all lines, and the fraction tells how far the line has scrolled.
// With lines of 90, a gap of 10 and a position of 250 the result is 2.5.
float UITableView::GetScrollToCellIndex() const
{
    const auto& lines = axisLines();
    if (m_LineCount == 0 || lines.empty())
        return 0;
    // Lines follow each other along the scroll axis, so the gap between them is the spacing on that axis.
    const float step = lines[0].y + m_Spacing[axis()];
    return step != 0 ? m_ScrollPosition / step : 0;
}

// Placed cells are not disturbed: the layout works with `m_LayoutPerLine`, which `Measure` takes
// from this value at the next rebuild.
void UITableView::SetMaxPerLine(int value)
{
    if (value >= 0)
        m_MaxPerLine = value;
}

float UITableView::scrollRectSize() const
{
    if (!m_RectTransform)
        return 0;
    return m_RectTransform->rect().size()[axis()];
}

float UITableView::padding() const
{
    return leadingPadding();
}

float UITableView::leadingPadding() const
{
    return static_cast<float>(m_Direction == Direction::Vertical ? m_Padding.top : m_Padding.left);
}

float UITableView::trailingPadding() const
{
    return static_cast<float>(m_Direction == Direction::Vertical ? m_Padding.bottom : m_Padding.right);
}

// The position counts from the start of the content, while a vertical scroller's normalised value
// is 1 at the top. With a maximum of 400, a position of 100 is a fraction of 0.25 and is passed on
// as 0.75 when vertical.
void UITableView::SetScrollPosition(float value)
{
    if (!std::isfinite(value))
        return;
    const float max = std::max(0.0f, m_StoredMaxScrollPosition);
    m_ScrollPosition = std::clamp(value, 0.0f, max);
    // The content is placed even when the value is unchanged, as it may have moved on its own; moves below a
    // hundredth of a unit are skipped by the scroller.
    const float fraction = max > 0 ? m_ScrollPosition / max : 0;
    SetNormalizedPosition(m_Direction == Direction::Vertical ? 1 - fraction : fraction);
}

// The inverse of `SetScrollPosition`: 0.75 on a vertical table with a maximum of 400 gives 100. A
// loop wraps before the cells are updated, so that they are bound for the final position, and
// listeners run last, when the cells are in place.
void UITableView::OnPositionChanged(float value)
{
    const float max = std::max(0.0f, m_StoredMaxScrollPosition);
    // Content no longer than the view has a single position: its start.
    m_ScrollPosition = max > 0 ? (m_Direction == Direction::Vertical ? max * (1 - value) : max * value) : 0;
    if (!std::isfinite(m_ScrollPosition))
        m_ScrollPosition = 0;
    if (m_Loop)
        WrapLoop();
    TryStartSnap();
    UpdateActiveCells();
    onValueChanged.Invoke(value);
}

} // namespace Velk

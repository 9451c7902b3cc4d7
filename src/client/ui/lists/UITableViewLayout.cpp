/*
 * Works out where cells go and keeps just the needed ones bound. `Measure` fills the size (y) of
 * each row and column, `SizeContainer` turns the sizes into start offsets (x) and the scroll
 * range, and `UpdateActiveCells` searches those offsets for the lines in view. This order is
 * required, as each stage reads what the one before it wrote. Cells move between the active and
 * the recycled list, and the edit counter stops a walk when a callback has changed the items.
 */
#include "client/ui/lists/UITableView.h"
#include "scene/Instantiate.h"
#include "scene/RectTransform.h"
#include "scene/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/mat4x4.hpp>
#include <limits>

namespace Velk
{

namespace
{

// Start offsets from the sizes, and the span of all lines with the gaps between them.
float LayOut(std::vector<glm::vec2>& lines, int count, float spacing)
{
    // Sizes of 30, 50 and 20 with a gap of 10 start at 0, 40 and 100. The sum is 130, and taking
    // off the last gap leaves a span of 120. The test for zero keeps an empty list from giving a
    // negative span.
    float start = 0, sum = 0;
    for (int i = 0; i < count; ++i)
    {
        lines[i].x = start;
        start += lines[i].y + spacing;
        sum += lines[i].y + spacing;
    }
    return sum != 0 ? sum - spacing : 0;
}

// Lists grow but do not shrink, so they can be longer than the current layout; walks are bounded
// by the line count, not by the list's size.
void Grow(std::vector<glm::vec2>& lines, int count)
{
    if (static_cast<int>(lines.size()) < count)
        lines.resize(count, glm::vec2(0, 0));
}

} // namespace

// Returns false when a callback edited the items, in which case the sizes are incomplete and must
// not be laid out.
bool UITableView::Measure()
{
    const int count = dataCount();
    // At least 1 even without items, because it is used as a divisor.
    m_LayoutPerLine = m_MaxPerLine > 0 ? m_MaxPerLine : std::max(1, count);
    m_CellCount = count;
    // Rounds up: 7 items at 3 per line take 3 lines.
    m_LineCount = (count + m_LayoutPerLine - 1) / m_LayoutPerLine;
    const bool vertical = m_Direction == Direction::Vertical;
    const int columns = vertical ? m_LayoutPerLine : m_LineCount;
    const int rows = vertical ? m_LineCount : m_LayoutPerLine;
    Grow(m_ColRects, columns);
    Grow(m_RowRects, rows);
    // `FitLine` can only enlarge a line, so sizes left from the last layout would keep lines from
    // getting smaller.
    std::fill(m_ColRects.begin(), m_ColRects.end(), glm::vec2(0, 0));
    std::fill(m_RowRects.begin(), m_RowRects.end(), glm::vec2(0, 0));
    const int edits = m_EditCount;
    for (int i = 0; i < count; ++i)
    {
        MeasureItem(i);
        // Checked before the item is read again, as the edit may have removed it.
        if (m_EditCount != edits)
            return false;
        FitLine(i, m_Datas[i].rect);
    }
    if (m_Loop && count > 0)
        AddLoopCopies();
    return true;
}

// The size comes from the stored bounds of the identifier, from a fixed template measured once, or
// from a cell that `onCellInit` has filled with this item. For a template that is not fixed, no
// listener means empty bounds.
void UITableView::MeasureItem(int index)
{
    if (!m_Datas[index].dirty)
        return;
    // A copy, because the handler below may change `m_Datas` and invalidate a reference into it.
    const std::string identifier = m_Datas[index].ident;
    Engine::Bounds bounds;
    if (const auto stored = m_CellTemplateBounds.find(identifier); stored != m_CellTemplateBounds.end())
        bounds = stored->second;
    else if (UITableViewCell& source = TemplateFor(identifier); source.mode == UITableViewCell::Mode::Fixed)
        bounds = m_CellTemplateBounds[identifier] = MeasureCell(source);
    else if (onCellInit.Count() > 0)
    {
        UITableViewCell& cell = TakeCell(identifier);
        // Tells afterwards whether the handler left the cell alive; if so, it goes back to the
        // recycled cells for the real binding to use.
        const Engine::Handle<UITableViewCell> held(cell);
        onCellInit.Invoke(*this, cell, m_Datas[index].userData);
        if (held)
        {
            bounds = MeasureCell(cell);
            Recycle(cell);
        }
        if (!ValidIndex(index))
            return;
    }
    // Looked up after the callback for the same reason as the copy above. The top is the largest
    // y, as y points up in cell space.
    Data& item = m_Datas[index];
    const glm::vec3 min = bounds.min(), max = bounds.max();
    item.rect = {min.x, max.y, bounds.size.x, bounds.size.y};
    item.dirty = false;
}

Engine::Bounds UITableView::MeasureCell(UITableViewCell& cell) const
{
    if (useCellSize)
    {
        const auto* rect = cell.sceneObject().rectTransform();
        Engine::Bounds bounds;
        if (rect)
            bounds.size = glm::vec3(rect->sizeDelta(), 0);
        return bounds;
    }
    // Templates are inactive, so the walk takes inactive objects too.
    constexpr float far = std::numeric_limits<float>::max();
    // Starting from reversed extremes lets the first corner replace both limits.
    glm::vec3 low{far}, high{-far};
    // Corners are brought into the cell's own space, so its place and scale in the scene do not
    // affect the size.
    const glm::mat4 toCell = cell.transform().worldToLocalMatrix();
    bool any = false;
    glm::vec3 corners[4];
    for (const Engine::RectTransform* rect : cell.sceneObject().GetComponentsInChildren<Engine::RectTransform>(true))
    {
        rect->GetWorldCorners(corners);
        for (const glm::vec3& corner : corners)
        {
            const glm::vec3 local(toCell * glm::vec4(corner, 1));
            low = glm::min(low, local);
            high = glm::max(high, local);
        }
        any = true;
    }
    if (!any)
        return {};
    // Corners reaching from -20 to 80 give a centre of 30 and a size of 100.
    return {(low + high) * 0.5f, high - low};
}

void UITableView::FitLine(int cellIndex, const glm::vec4& rect)
{
    const int across = cellIndex % m_LayoutPerLine;
    const int line = cellIndex / m_LayoutPerLine;
    const bool vertical = m_Direction == Direction::Vertical;
    const int column = vertical ? across : line;
    const int row = vertical ? line : across;
    Grow(m_ColRects, column + 1);
    Grow(m_RowRects, row + 1);
    m_ColRects[column].y = std::max(m_ColRects[column].y, rect.z);
    m_RowRects[row].y = std::max(m_RowRects[row].y, rect.w);
}

void UITableView::AddLoopCopies()
{
    const int count = dataCount();
    const int per = m_LayoutPerLine;
    // One copy of the items must fill whole lines, or the copies would not line up.
    if (per > 1 && count % per != 0)
    {
        // With 4 items at 6 per line, 2 copies make 8 and do not fit, while 3 make 12 and fill two
        // lines. The search ends at `per` copies at the latest, since that product is divisible by
        // `per`.
        int copies = 2;
        while (copies < per && (count * copies) % per != 0)
            ++copies;
        m_CellCount = count * copies;
        m_LineCount = (m_CellCount + per - 1) / per;
        for (int c = count; c < m_CellCount; ++c)
            FitLine(c, m_Datas[c % count].rect);
    }
    auto& lines = axisLines();
    const float spacing = m_Spacing[axis()];
    float span = 0;
    for (int i = 0; i < m_LineCount; ++i)
        span += lines[i].y + spacing;
    span = span != 0 ? span - spacing : 0;
    const float view = m_StoredScrollRectSize;
    // A copy of (almost) no size cannot fill the view: three copies of it are laid out all the same.
    int repeats = 3;
    // Each third of the content must cover the view. A span of 120 in a view of 300 needs 3 copies
    // per third, so 9 in all.
    if (span >= 1 && span < view)
        repeats = 3 * static_cast<int>(std::ceil(view / span));
    const int linesPerCopy = m_LineCount;
    Grow(lines, linesPerCopy * repeats);
    // Sizes across the scroll axis need no copying, because the copies share the same slots.
    for (int r = 1; r < repeats; ++r)
        for (int i = 0; i < linesPerCopy; ++i)
            lines[r * linesPerCopy + i].y = lines[i].y;
    m_CellCount *= repeats;
    m_LineCount *= repeats;
}

void UITableView::SizeContainer()
{
    const bool vertical = m_Direction == Direction::Vertical;
    const int columns = vertical ? m_LayoutPerLine : m_LineCount;
    const int rows = vertical ? m_LineCount : m_LayoutPerLine;
    glm::vec2 size{LayOut(m_ColRects, m_CellCount > 0 ? columns : 0, m_Spacing.x),
                   LayOut(m_RowRects, m_CellCount > 0 ? rows : 0, m_Spacing.y)};
    size += glm::vec2(m_Padding.horizontal(), m_Padding.vertical());
    const int a = axis();
    const float view = m_StoredScrollRectSize;
    const auto& lines = axisLines();
    m_SnapOffset = {0, 0};
    if (m_SnapCellCenter && !m_Loop && m_LineCount > 0)
    {
        // Room is added before the first line and after the last so that both can reach the
        // middle. With a view of 300, a first line of 100 and a padding of 10, the lead is 90: the
        // line starts at 100 and ends at 200.
        const float lead = (view - lines[0].y) * 0.5f - leadingPadding();
        m_SnapOffset[a] = lead;
        size[a] += lead + (view - lines[m_LineCount - 1].y) * 0.5f - trailingPadding();
    }
    if (m_Container)
    {
        glm::vec2 delta = m_Container->sizeDelta();
        delta[a] = size[a];
        m_Container->SetSizeDelta(delta);
    }
    // Content of 1000 in a view of 300 can scroll by 700; shorter content cannot scroll at all.
    m_StoredMaxScrollPosition = std::max(0.0f, size[a] - view);
    const glm::vec2 viewSize = m_RectTransform ? m_RectTransform->rect().size() : glm::vec2(0, 0);
    const int alignment = static_cast<int>(m_Alignment);
    // The alignment counts row by row in threes, so the remainder gives the horizontal share and
    // the quotient the vertical one: 5 becomes 1 across and 0.5 down.
    const float column = static_cast<float>(alignment % 3) * 0.5f;
    const int rowIndex = alignment / 3;
    const float row = static_cast<float>(rowIndex) * 0.5f;
    m_LayoutOffset = {(viewSize.x - size.x) * column, (viewSize.y - size.y) * row};
    // Content that fills the view starts at its edge; a share of the negative remainder would push
    // the first line out of reach.
    if (m_Loop || size[a] >= viewSize[a])
        m_LayoutOffset[a] = 0;
    if (m_Loop && m_LineCount >= 3)
        PlaceLoop();
    UpdateActiveCells();
}

// Starts at the middle third, with content on both sides. With 9 lines of 100, no gaps and a view
// of 250, the position is 300 and the triggers lie at 50 and 600. With centre snapping the
// position moves back, so that the line sits mid-view.
void UITableView::PlaceLoop()
{
    const auto& lines = axisLines();
    const int third = m_LineCount / 3;
    const float view = m_StoredScrollRectSize;
    m_LoopPosition = lines[third].x;
    m_LoopFirstJumpTrigger = m_LoopPosition - view;
    m_LoopLastJumpTrigger = lines[2 * static_cast<std::size_t>(third)].x;
    float position = m_LoopPosition;
    if (m_SnapCellCenter)
        position -= (view - lines[third].y) * 0.5f;
    SetScrollPosition(position);
}

int UITableView::FindLine(float position) const
{
    const auto& lines = axisLines();
    int low = 0, high = m_LineCount - 1;
    while (low < high)
    {
        const int middle = (low + high) / 2;
        if (lines[middle].x + lines[middle].y >= position)
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

void UITableView::UpdateActiveCells()
{
    int first = -1, last = -1;
    if (dataCount() > 0 && m_LineCount > 0)
    {
        // Line offsets leave out the padding and the snap offset, so both are taken off the scroll
        // position before the search.
        const float q = m_ScrollPosition - leadingPadding() - m_SnapOffset[axis()];
        const float end = q + m_StoredScrollRectSize;
        const auto& lines = axisLines();
        const int firstLine = FindLine(q);
        // The last line is the one before the first line that starts beyond the view's far edge.
        int low = firstLine + 1, high = m_LineCount;
        while (low < high)
        {
            const int middle = (low + high) / 2;
            if (lines[middle].x >= end)
                high = middle;
            else
                low = middle + 1;
        }
        const int lastLine = low - 1;
        first = firstLine * m_LayoutPerLine;
        last = std::min(m_LayoutPerLine * (lastLine + 1) - 1, m_CellCount - 1);
    }
    // While the needed range lies inside the bound one nothing changes, so cells that have just
    // left the view stay bound until a new one is needed.
    if (first >= m_ActiveCellsStartIndex && last <= m_ActiveCellsEndIndex && first >= 0)
        return;
    for (auto i = static_cast<int>(m_ActiveCells.size()) - 1; i >= 0; --i)
        if (i < static_cast<int>(m_ActiveCells.size()))
            if (UITableViewCell* cell = m_ActiveCells[i].TryGet();
                cell && (cell->cellIndex < first || cell->cellIndex > last))
                Recycle(*cell);
    const int storedFirst = m_ActiveCellsStartIndex, storedLast = m_ActiveCellsEndIndex;
    // Stored before any cell is bound, so that an update started by a callback compares with the
    // new range.
    m_ActiveCellsStartIndex = first;
    m_ActiveCellsEndIndex = last;
    if (first < 0)
        return;
    const int edits = m_EditCount;
    for (int c = first; c <= last; ++c)
    {
        if (c >= storedFirst && c <= storedLast && storedFirst >= 0)
            continue;
        // Cells of loop copies map back onto the items: with 4 items, cell 10 shows item 2.
        AddCell(c, c % dataCount());
        // A callback edited the items: the pending rebuild lays them out again, so stop binding stale slots.
        if (m_EditCount != edits || dataCount() == 0)
            return;
    }
}

void UITableView::AddCell(int cellIndex, int dataIndex)
{
    UITableViewCell& cell = TakeCell(m_Datas[dataIndex].ident);
    const Engine::Handle<UITableViewCell> held(cell);
    m_ActiveCells.push_back(held);
    cell.dataIndex = dataIndex;
    cell.cellIndex = cellIndex;
    cell.active = true;
    ShowState(&cell, m_Datas[dataIndex].state, true);
    // The state event may have recycled the cell or edited the items. From here on the cell's own
    // `dataIndex` is read, as such an edit can have shifted it.
    if (!held || !cell.active || !ValidIndex(cell.dataIndex))
        return;
    cell.transform().SetParent(&m_Container.Get(), false);
    cell.transform().SetLocalScale({1, 1, 1});
    PlaceCell(cell, m_Datas[cell.dataIndex]);
    onCellInit.Invoke(*this, cell, m_Datas[cell.dataIndex].userData);
}

void UITableView::PlaceCell(UITableViewCell& cell, const Data& item)
{
    const int across = cell.cellIndex % m_LayoutPerLine;
    const int line = cell.cellIndex / m_LayoutPerLine;
    const bool vertical = m_Direction == Direction::Vertical;
    const glm::vec2 column = m_ColRects[vertical ? across : line];
    const glm::vec2 row = m_RowRects[vertical ? line : across];
    const int anchor = static_cast<int>(m_ChildAlignment);
    const float a = static_cast<float>(anchor % 3) * 0.5f;
    const int anchorRow = anchor / 3;
    const float b = static_cast<float>(anchorRow) * 0.5f;
    const glm::vec4& r = item.rect;
    // Places the pivot so that the measured rectangle is aligned within its slot. For a column
    // starting at 100 with a width of 80, and a rectangle 60 wide whose left is -30, centring
    // gives 100 + 10 + 30 = 140: the cell covers 110 to 170.
    glm::vec3 local{
        column.x + m_SnapOffset.x + m_LayoutOffset.x + (column.y - r.z) * a - r.x + static_cast<float>(m_Padding.left),
        -(row.x + m_SnapOffset.y + m_LayoutOffset.y + r.y + (row.y - r.w) * b + static_cast<float>(m_Padding.top)), 0};
    // A cell stretched across the axis keeps the placement its anchors give it there.
    if (const auto* rect = cell.sceneObject().rectTransform())
    {
        const glm::vec3 current = cell.transform().localPosition();
        if (vertical && rect->anchorMin().x != rect->anchorMax().x)
            local.x = current.x;
        if (!vertical && rect->anchorMin().y != rect->anchorMax().y)
            local.y = current.y;
    }
    cell.transform().SetLocalPosition(local);
}

// A reused cell still has the content of its former item until `onCellInit` fills it again. The
// caller must add the cell to the active list or recycle it.
UITableViewCell& UITableView::TakeCell(const std::string& identifier)
{
    for (auto it = m_RecycledCells.begin(); it != m_RecycledCells.end(); ++it)
    {
        UITableViewCell* cell = it->TryGet();
        if (cell && cell->identifier == identifier)
        {
            m_RecycledCells.erase(it);
            cell->transform().SetParent(&m_Container.Get(), false);
            return *cell;
        }
    }
    UITableViewCell& source = TemplateFor(identifier);
    UITableViewCell& cell = Engine::Instantiate(source, &m_Container.Get());
    // Set before activation, because the cell hands its table on to its triggers when it starts.
    cell.tableView = this;
    cell.sceneObject().SetActive(true);
    return cell;
}

// Also takes cells used for measuring, which were not in the active list.
void UITableView::Recycle(UITableViewCell& cell)
{
    const auto found = std::find_if(m_ActiveCells.begin(), m_ActiveCells.end(),
                                    [&](const auto& entry) { return entry.TryGet() == &cell; });
    if (found != m_ActiveCells.end())
        m_ActiveCells.erase(found);
    m_RecycledCells.emplace_back(cell);
    if (m_RecycledContainer)
        cell.transform().SetParent(&m_RecycledContainer.Get(), false);
    cell.active = false;
}

// Works from the back until the list is empty, dropping dead entries so that the loop ends.
void UITableView::RecycleAll()
{
    while (!m_ActiveCells.empty())
    {
        UITableViewCell* cell = m_ActiveCells.back().TryGet();
        if (cell)
            Recycle(*cell);
        else
            m_ActiveCells.pop_back();
    }
    m_ActiveCellsStartIndex = m_ActiveCellsEndIndex = -1;
}

} // namespace Velk

#pragma once

#include "client/core/ItemValue.h"
#include "client/ui/lists/UIScroller.h"
#include "client/ui/lists/UITableViewCell.h"
#include "client/ui/views/IControl.h"
#include "render/TextGenerationSettings.h"
#include "ui/RectOffset.h"

#include <map>
#include <string>
#include <vector>

namespace Velk
{

/// A virtualised list or grid over script items: a scroller whose content holds only the cells that show, laid
/// out in lines of up to `maxPerLine` cells across the scroll axis. Each item names a cell template by identifier;
/// cells are made from the templates, measured, recycled when they leave the view and rebound to other items of
/// the same identifier (they are never destroyed). Edits only mark a rebuild, which the next per-frame step runs
/// after `m_DelayFrames` first steps. The table also keeps a selection with a limit, item states, cell clicks,
/// presses and long presses, line snapping, jumps with glides and an endless loop mode.
///
/// Every event may edit or clear the items, select, jump or disable the table: the running step rereads what it
/// works on afterwards, and indices that vanished are skipped. Bad indices are ignored; an identifier without a
/// template is an invalid-operation failure that names it. Main thread only.
class UITableView : public UIScroller, public Engine::IPointerClickHandler, public IControl, public IComponent
{
public:
    using State = UITableViewCell::State;
    using OnCellEvent = Engine::Event<UITableView&, UITableViewCell&, const ItemData&>;
    using OnCellTouchEvent = Engine::Event<UITableView&, UITableViewCell&, Engine::SceneObject&, const ItemData&>;
    using OnDataEvent = Engine::Event<UITableView&, const ItemData&>;
    using OnSelectionChanged = Engine::Event<UITableView&>;
    using OnSnapCompleted = Engine::Event<UITableView&, int>;

    /// One item, in order: must it be measured, its measured rectangle (left, top, width, height about the
    /// cell's pivot), its template identifier, its value and its stored state.
    struct Data
    {
        bool dirty = true;
        glm::vec4 rect{0, 0, 0, 0};
        std::string ident;
        ItemData userData;
        State state = State::Normal;
    };

    OnCellEvent onCellInit;
    OnCellEvent onCellShown;
    OnCellEvent onCellStateChanged;
    OnCellTouchEvent onCellClick;
    OnCellTouchEvent onCellPress;
    OnCellTouchEvent onCellDelayPress;
    OnCellTouchEvent onCellLongPress;
    OnDataEvent onSelected;
    OnDataEvent onDeselected;
    OnSelectionChanged onSelectionChanged;
    OnSnapCompleted onSnapCompleted;

    std::vector<Engine::Handle<UITableViewCell>> m_CellList;
    Engine::TextAnchor m_Alignment = Engine::TextAnchor::UpperLeft;
    Engine::TextAnchor m_ChildAlignment = Engine::TextAnchor::UpperLeft;
    Engine::RectOffset m_Padding;
    glm::vec2 m_Spacing{0, 0};
    bool useCellSize = false;
    bool m_Snapping = false;
    bool m_SnapCellCenter = false;
    float m_SnapVelocityThreshold = 5;
    bool m_Loop = false;
    int m_DelayFrames = 1;
    float m_LongPressDelay = 0.5f;
    float m_LongPressInterval = 0.2f;

    /// Stored fields: those of the scroller, then the table's settings by their member names.
    static void Describe(Engine::Fields<UITableView>& fields);

    void AddData(ItemData data);
    void AddData(ItemData data, const std::string& identifier);
    void AddDataAt(int index, ItemData data);
    void AddDataAt(int index, ItemData data, const std::string& identifier);
    void SetData(const ItemData& oldData, ItemData newData);
    void SetData(const ItemData& oldData, ItemData newData, const std::string& identifier);
    void SetDataAt(int index, ItemData newData);
    void SetDataAt(int index, ItemData newData, const std::string& identifier);
    void RemoveData(const ItemData& data);
    void RemoveDataAt(int dataIndex);
    void Clear(bool keepPosition);
    /// Raises `onCellInit` again for every active cell, unless a rebuild is pending.
    void Refresh();

    int dataCount() const noexcept { return static_cast<int>(m_Datas.size()); }
    ItemData GetData(const UITableViewCell& cell) const;
    ItemData GetDataAt(int dataIndex) const;
    int GetDataIndex(const ItemData& data) const;
    int GetDataIndex(const UITableViewCell& cell) const;
    UITableViewCell* GetCell(const ItemData& data) const;
    UITableViewCell* GetCellAt(int dataIndex) const;
    float GetScrollToCellIndex() const;
    /// The active cells, in the order they were bound.
    std::vector<UITableViewCell*> activeCells() const;

    int maxPerLine() const noexcept { return m_MaxPerLine; }
    /// Negative values are ignored; 0 lays every item on one line.
    void SetMaxPerLine(int value);
    /// Runs the per-frame step now, once the component has started.
    void FastUpdate();

    float scrollPosition() const noexcept { return m_ScrollPosition; }
    void SetScrollPosition(float value);
    float scrollRectSize() const;
    float padding() const;
    float maxScrollPosition() const noexcept { return m_StoredMaxScrollPosition; }

    bool cancelable() const noexcept { return m_Cancelable; }
    void SetCancelable(bool value) noexcept { m_Cancelable = value; }
    int maxSelection() const noexcept { return m_MaxSelection; }
    /// 0 for no limit, 1 for one choice that a new one replaces, n for at most n; negative values are ignored.
    /// Cells show a change of fullness at once.
    void SetMaxSelection(int value);
    int selectedCount() const noexcept { return static_cast<int>(m_SelectedIndices.size()); }
    ItemData selectedItem() const;
    std::vector<ItemData> selectedItems() const;
    int selectedIndex() const;
    std::vector<int> selectedIndices() const { return m_SelectedIndices; }
    bool IsSelected(int dataIndex) const;
    bool IsDisabled(int dataIndex) const;
    bool IsDimmed(int dataIndex) const;
    void SetSelect(const ItemData& data, bool selected, bool fireEvent = true);
    void SetSelectAt(int dataIndex, bool selected, bool fireEvent = true);
    void SetDisable(const ItemData& data, bool disabled, bool fireEvent = true);
    void SetDisableAt(int dataIndex, bool disabled, bool fireEvent = true);

    /// Scrolls to the item's line on the next step after the delay frames; a positive interval glides there. Only
    /// the last call before that step counts, and a negative index cancels the pending jump.
    void JumpTo(int dataIndex, float interval = 0);
    float CalculateScrollPosition(int lineIndex) const;
    void TryStartSnap();
    void TryStopSnap();
    bool gliding() const noexcept { return m_SnapRoutine != 0; }

    /// From the cells' triggers.
    void HandleClick(UITableViewCell& cell, Engine::SceneObject& target);
    void HandlePress(bool pressed, UITableViewCell& cell, Engine::SceneObject& target);

    void OnInitializePotentialDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;
    void OnPointerClick(Engine::PointerEventData& eventData) override;

    Engine::Steps PerFrameSteps() const override { return Engine::Steps::Update | Engine::Steps::LateUpdate; }
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

protected:
    void OnPositionChanged(float value) override;
    /// Columns measured so far (none before the first layout), and the width of one (0 past them).
    int columnCount() const noexcept { return static_cast<int>(m_ColRects.size()); }
    float columnWidth(int column) const
    {
        return column >= 0 && column < static_cast<int>(m_ColRects.size()) ? m_ColRects[column].y : 0;
    }

private:
    // Items and the rebuild.
    void Step();
    void RebuildItems();
    bool ValidIndex(int index) const noexcept { return index >= 0 && index < dataCount(); }
    const std::string& DefaultIdentifier() const;
    UITableViewCell& TemplateFor(const std::string& identifier) const;
    void MarkDirty(bool keepPosition);

    // Layout.
    bool Measure();
    void MeasureItem(int index);
    Engine::Bounds MeasureCell(UITableViewCell& cell) const;
    void FitLine(int cellIndex, const glm::vec4& rect);
    void AddLoopCopies();
    void ComputeOffsets();
    void SizeContainer();
    void PlaceLoop();
    void UpdateActiveCells();
    int FindLine(float position) const;
    void AddCell(int cellIndex, int dataIndex);
    void PlaceCell(UITableViewCell& cell, const Data& item);
    UITableViewCell& TakeCell(const std::string& identifier);
    void Recycle(UITableViewCell& cell);
    void RecycleAll();
    std::vector<glm::vec2>& axisLines() { return m_Direction == Direction::Vertical ? m_RowRects : m_ColRects; }
    const std::vector<glm::vec2>& axisLines() const
    {
        return m_Direction == Direction::Vertical ? m_RowRects : m_ColRects;
    }
    int lineCount() const noexcept { return m_LineCount; }
    float leadingPadding() const;
    float trailingPadding() const;

    // Selection and states.
    void UpdateSelection(int dataIndex, bool fireEvent, bool force);
    void Select(int dataIndex, bool fireEvent);
    void Deselect(int dataIndex, bool fireEvent);
    void StoreState(int dataIndex, State state, bool fireEvent);
    void ShowState(UITableViewCell* cell, State state, bool fireEvent);
    void UpdateActiveCellStates();
    bool SelectionFull() const;
    void StopLongPress();
    void OnLongPressDelay();
    void OnLongPressRepeat();

    // Motion.
    void RunJump();
    void StartGlide(float time, float start, float end, int lineIndex);
    Engine::Routine Glide(float time, float start, float end, int lineIndex);
    void WrapLoop();

    int m_MaxPerLine = 1;
    bool m_Cancelable = false;
    int m_MaxSelection = 1;
    std::map<std::string, Engine::Handle<UITableViewCell>> m_CellTemplates;
    std::map<std::string, Engine::Bounds> m_CellTemplateBounds;
    glm::vec2 m_SnapOffset{0, 0};
    glm::vec2 m_LayoutOffset{0, 0};
    Engine::Handle<Engine::RectTransform> m_Container;
    Engine::Handle<Engine::RectTransform> m_RecycledContainer;
    std::vector<Data> m_Datas;
    std::vector<Engine::Handle<UITableViewCell>> m_ActiveCells;
    std::vector<Engine::Handle<UITableViewCell>> m_RecycledCells;
    int m_ActiveCellsStartIndex = -1;
    int m_ActiveCellsEndIndex = -1;
    bool isStart = false;
    float m_ScrollPosition = 0;
    std::vector<int> m_SelectedIndices;
    bool m_DataDirty = false;
    bool m_ShouldKeepPosition = false;
    int m_JumpToIndex = -1;
    float m_JumpToInterval = 0;
    int m_LongPressHandle = 0;
    float m_StoredScrollRectSize = 0;
    float m_StoredMaxScrollPosition = 0;
    Engine::RoutineId m_SnapRoutine = 0;
    int m_CellCount = 0;
    int m_LineCount = 0;
    std::vector<glm::vec2> m_RowRects;
    std::vector<glm::vec2> m_ColRects;
    float m_LoopPosition = 0;
    float m_LoopFirstJumpTrigger = 0;
    float m_LoopLastJumpTrigger = 0;
    float _tweenTimeLeft = 0;
    // What the long press reports: read at pointer down.
    Engine::Handle<UITableViewCell> m_PressCell;
    Engine::Handle<Engine::SceneObject> m_PressTarget;
    ItemData m_PressData;
    // Cells per line of the current layout: `maxPerLine`, or every item when that is 0.
    int m_LayoutPerLine = 1;
    // Counts edits, so that a walk over items or cells can tell that a callback changed them under it.
    int m_EditCount = 0;
    bool m_Wrapping = false;
};

} // namespace Velk

#pragma once

#include "client/core/ItemValue.h"
#include "client/ui/lists/UIScroller.h"

#include <vector>

namespace Velk
{

class UIPickViewCell;

/// A picker wheel: a strip of equally sized cells, one per script item, scrolled along one axis. When the motion
/// slows down the strip glides until one cell sits exactly in the centre slot, and `onSnapCompleted` names the item
/// that is picked; cells grow toward full size near the centre and shrink to 1 / `m_Scale` away from it.
///
/// This component is the front that scripts hold. When it wakes it makes a child "PickView" one cell large in its
/// middle, whose `PickView` component (a scroller) is the wheel itself, and forwards items, pointer events and
/// callbacks to it. Item edits only mark a rebuild, run by the wheel's per-frame step after two first steps; the
/// cells are made afresh from `m_CellTemp` at each rebuild. Without a cell template the front logs an error and
/// stays inert. Every event may edit or clear the items: the running step rereads them, and an item or cell that
/// is no longer there raises nothing. Bad indices are ignored. Main thread only.
class UIPickView : public Engine::Component,
                   public Engine::IInitializePotentialDragHandler,
                   public Engine::IBeginDragHandler,
                   public Engine::IDragHandler,
                   public Engine::IEndDragHandler,
                   public Engine::IScrollHandler
{
public:
    using OnCellEvent = Engine::Event<UIPickView&, UIPickViewCell&, const ItemData&>;
    using OnCellTouchEvent = Engine::Event<UIPickView&, UIPickViewCell&, Engine::SceneObject&, const ItemData&>;
    using OnSnapCompleted = Engine::Event<UIPickView&, int>;

    /// One item.
    struct Data
    {
        ItemData userData;
    };

    /// The wheel: a scroller whose view is one cell and whose content is the strip of cells.
    class PickView : public UIScroller
    {
    public:
        /// Takes the front's template and settings and makes the strip. Once, from the front's wake.
        void Init(UIPickView& front);

        void AddData(ItemData data);
        void Clear();
        UIPickViewCell* GetCell(const ItemData& data) const;
        UIPickViewCell* GetCellAtIndex(int dataIndex) const;
        ItemData GetData(const UIPickViewCell& cell) const;
        ItemData GetDataAt(int dataIndex) const;
        int GetDataIndex(const ItemData& data) const;
        void SetData(const ItemData& oldData, const ItemData& newData);
        void SetDataAt(int index, const ItemData& newData);
        /// Marks a rebuild that centres the item; an index past the items, or a negative one, is then ignored.
        void JumpToAtIndex(int index);
        int dataCount() const noexcept { return static_cast<int>(m_Datas.size()); }

        /// Glides to the nearest item unless a glide runs, a drag is under way or the wheel is still fast.
        void TryStartSnap();
        void TryStopSnap();
        bool gliding() const noexcept { return m_SnapRoutine != 0; }
        /// From the cells' triggers: glides, then raises the front's `onCellClick` for an item still there.
        void HandleClick(UIPickViewCell& cell, Engine::SceneObject& target);

        void OnInitializePotentialDrag(Engine::PointerEventData& eventData) override;
        void OnBeginDrag(Engine::PointerEventData& eventData) override;
        void OnEndDrag(Engine::PointerEventData& eventData) override;

        Engine::Steps PerFrameSteps() const override { return Engine::Steps::Update | Engine::Steps::LateUpdate; }
        void Update() override;
        void OnDisable() override;

    protected:
        void OnPositionChanged(float value) override;

    private:
        float Step() const;
        float ContainerPosition() const;
        void RebuildCells();
        void PlaceContainer();
        void UpdateCellScales();
        Engine::Routine Glide(float start, float end, int index);
        void Raise(UIPickViewCell& cell, const ItemData& data);

        Engine::Handle<UIPickView> m_PickView;
        Engine::Handle<UIPickViewCell> m_CellTemp;
        float m_Spacing = 0;
        float m_Scale = 0.5f;
        float m_SnapVelocityThreshold = 100;
        bool m_DataDirty = false;
        int m_JumpToIndex = -1;
        Engine::Handle<Engine::RectTransform> m_Container;
        glm::vec2 m_CellTemplateSize{0, 0};
        std::vector<Engine::Handle<UIPickViewCell>> m_CellList;
        std::vector<Data> m_Datas;
        int m_Axis = 1;
        int m_DelayFrames = 2;
        float lastContainerPos = -1;
        Engine::RoutineId m_SnapRoutine = 0;
        float _tweenTimeLeft = 0;
        // The item last reported by `onSnapCompleted`; none yet at -1.
        int _lineIndex = -1;
    };

    OnCellEvent onCellInit;
    OnSnapCompleted onSnapCompleted;
    OnCellTouchEvent onCellClick;
    Engine::Handle<UIPickViewCell> m_CellTemp;
    float m_Spacing = 0;
    float m_Scale = 2;
    float m_SnapVelocityThreshold = 100;
    UIScroller::Direction m_Direction = UIScroller::Direction::Vertical;

    /// Stored fields: the template and the four settings, by their member names.
    static void Describe(Engine::Fields<UIPickView>& fields);

    /// The wheel, from the front's wake on; null before.
    PickView* pickView() const { return m_Pickview.TryGet(); }

    void AddData(ItemData data);
    void Clear();
    UIPickViewCell* GetCell(const ItemData& data) const;
    UIPickViewCell* GetCellAtIndex(int dataIndex) const;
    ItemData GetData(const UIPickViewCell& cell) const;
    ItemData GetDataAt(int dataIndex) const;
    int GetDataIndex(const ItemData& data) const;
    void SetData(const ItemData& oldData, const ItemData& newData);
    void SetDataAt(int index, const ItemData& newData);
    void JumpToAtIndex(int index);

    void OnInitializePotentialDrag(Engine::PointerEventData& eventData) override;
    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;
    void OnScroll(Engine::PointerEventData& eventData) override;

    void Awake() override;

private:
    Engine::Handle<PickView> m_Pickview;
};

} // namespace Velk

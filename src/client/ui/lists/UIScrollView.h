#pragma once

#include "base/Event.h"
#include "base/Handle.h"
#include "client/core/ItemValue.h"
#include "client/ui/lists/UIScrollViewCell.h"
#include "scene/Component.h"
#include "scene/RectTransform.h"
#include "ui/EventHandlers.h"

#include <glm/vec2.hpp>
#include <map>
#include <string>
#include <vector>

namespace Engine
{
class CanvasScaler;
template <class T>
class Fields;
class SceneObject;
} // namespace Engine

namespace Velk
{

/// Script items shown as pages of one size along one axis. A drag carries the pages one to one under the finger;
/// at release the view settles on the page it started from, or on the next or previous one when the finger went
/// more than a fifteenth of a page, never further. Each item gets one page, copied from the template registered
/// for its identifier when the page is first needed and kept until the item goes; with `isOptimization` only the
/// current page and its neighbours stay active. The view reports page changes, the start of a page drag, and taps,
/// presses and long presses on the controls inside pages.
///
/// Edits mark a rebuild, which the next late step runs, and lock input until then. Pages keep the index they were
/// made with, while `GetData` and `GetIndex` of a page always answer for the page's own item. Bad indices are
/// ignored (lookups answer null or -1); an identifier without a template is an invalid-operation failure that
/// names it, raised when its page is first needed. Every event may edit the items or destroy the view. Motion runs
/// on real time, long presses on game time. Main thread only.
class UIScrollView : public Engine::Component,
                     public Engine::IInitializePotentialDragHandler,
                     public Engine::IBeginDragHandler,
                     public Engine::IDragHandler,
                     public Engine::IEndDragHandler
{
public:
    enum class Movement
    {
        Vertical = 0,
        Horizontal = 1,
    };

    /// One item: its value, the offset of its page, its template identifier and its page once made.
    struct Value
    {
        ItemData data;
        glm::vec2 positon{0, 0};
        std::string identifier;
        Engine::Handle<UIScrollViewCell> cell;
    };

    using OnInit = Engine::Event<UIScrollView&, UIScrollViewCell&, const ItemData&>;
    using OnTouchEvent = Engine::Event<UIScrollView&, UIScrollViewCell&, Engine::SceneObject*>;
    using OnSelectEvent = Engine::Event<UIScrollView&, int>;
    using OnSelectionChanged = Engine::Event<UIScrollView&>;
    using OnPageChange = Engine::Event<UIScrollView&, UIScrollViewCell*>;
    using OnPageDragPress = Engine::Event<UIScrollView&>;

    OnInit onInit;
    OnTouchEvent onClick;
    OnTouchEvent onPress;
    OnTouchEvent onLongPress;
    /// Scripts may set the three selection events; the view has no selection and never raises them.
    OnSelectEvent onSelected;
    OnSelectEvent onDeselected;
    OnSelectionChanged onSelectionChanged;
    /// After each rebuild and after every drag end, with the page settled on (also when it did not change).
    OnPageChange onPageChange;
    OnPageDragPress onPageDragPress;

    int pageIndex = 0;
    bool isOptimization = true;
    bool m_Inertia = true;
    float m_Elasticity = 0.1f;
    float m_DecelerationRate = 0.135f;
    int m_LongPressTimeout = 500;
    int m_LongPressInterval = 200;
    Movement m_Movement = Movement::Vertical;
    bool m_IsFulScreen = false;
    bool m_IsClamped = false;

    /// Stored fields: the settings, by their member names.
    static void Describe(Engine::Fields<UIScrollView>& fields);
    /// The size of a full-screen page: the reference resolution of `scaler` widened or heightened to the screen's
    /// shape. An invalid-operation failure without a scaler.
    static glm::vec2 FullScreenSize(const Engine::CanvasScaler* scaler);

    /// Registers a page template under its cell's identifier; the first one fixes the page size. A template
    /// without a page cell is logged as an error and skipped.
    void AddCellTemplate(Engine::SceneObject* stored);
    void AddData(ItemData data, const std::string& identifier);
    /// Inserts before an existing item and makes the new item the current page.
    void InsertData(int index, ItemData data, const std::string& identifier);
    void RemoveData(int index);
    /// Removes every item and page; input stays unlocked.
    void RemoveAll();
    /// Makes `index` the current page at the next rebuild.
    void LookAt(int index);

    int dataCount() const noexcept { return static_cast<int>(m_Values.size()); }
    UIScrollViewCell* GetCell(int index) const;
    UIScrollViewCell* GetCell(const ItemData& data) const;
    ItemData GetData(int index) const;
    ItemData GetData(const UIScrollViewCell& cell) const;
    /// The first item that is the same value as `data`, or -1.
    int GetIndex(const ItemData& data) const;
    int GetIndex(const UIScrollViewCell& cell) const;

    bool disableScroll() const noexcept { return _disableScroll; }
    void SetDisableScroll(bool value) noexcept { _disableScroll = value; }
    Engine::CanvasScaler* canvasScaler();
    Engine::RectTransform* content() const { return m_Content.TryGet(); }
    /// The working page: the settled one at rest, the one whose edge came into view while moving.
    int currentIndex() const noexcept { return mCurrentIndex; }
    glm::vec2 pageSize() const noexcept { return mCellOffest; }
    bool touchLocked() const noexcept { return m_TouchLocking; }

    /// From the triggers of the controls in pages (a null cell only cancels a pending long press).
    void HandleClick(UIScrollViewCell* cell, Engine::SceneObject* target);
    void HandlePress(bool pressed, UIScrollViewCell* cell, Engine::SceneObject* target);
    /// The view's own pointer handlers, for scripts: each logs its name and acts with no cell.
    void OnPointerClick(Engine::PointerEventData& eventData);
    void OnPointerDown(Engine::PointerEventData& eventData);
    void OnPointerUp(Engine::PointerEventData& eventData);

    void OnInitializePotentialDrag(Engine::PointerEventData& eventData) override;
    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;

    Engine::Steps PerFrameSteps() const override { return Engine::Steps::LateUpdate; }
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    // Items, pages and the rebuild.
    void LockInput();
    void Rebuild();
    void Layout();
    UIScrollViewCell* MakeCell(int index);
    void DestroyCell(Value& value);
    bool ValidIndex(int index) const noexcept { return index >= 0 && index < dataCount(); }

    // Motion.
    float Distance(glm::vec2 position) const;
    glm::vec2 AtDistance(glm::vec2 position, float distance) const;
    float pageLength() const { return mCellOffest[m_Axis]; }
    float viewLength() const;
    float ClampDistance(float distance) const;
    void Settle(float deltaTime);
    void MoveTo(glm::vec2 position);
    float SettleOffset(float distance) const;
    void UpdateActivity();
    void SetWindow(int around);

    // Long press.
    void StopLongPress();
    void StartLongPressRepeat();
    void RepeatLongPress();

    int m_Axis = 1;
    int axis = 0;
    glm::vec2 m_ViewSize{0, 0};
    // The settled page's span along the axis: the spring's target.
    float m_ContentMin = 0;
    float m_ContentMax = 0;
    float m_LastPageStart = 0;
    Engine::Handle<Engine::RectTransform> m_Content;
    bool m_Dragging = false;
    glm::vec2 m_PrevPosition{0, 0};
    glm::vec2 m_Velocity{0, 0};
    glm::vec2 m_PointerStartLocalCursor{0, 0};
    glm::vec2 m_ContentStartPosition{0, 0};
    glm::vec2 mCellOffest{0, 0};
    int mCurrentIndex = 0;
    int m_LongPressHandle = 0;
    Engine::Handle<UIScrollViewCell> m_PressCell;
    Engine::Handle<Engine::SceneObject> m_PressTarget;
    Engine::Handle<Engine::CanvasScaler> m_canvasScale;
    bool m_TouchLocking = false;
    std::map<std::string, Engine::Handle<Engine::SceneObject>> m_TemplateObjects;
    std::vector<Value> m_Values;
    bool _disableScroll = false;
    int m_OptimizationMin = 0;
    int m_OptimizationMax = 0;
    bool m_Dirty = false;
};

} // namespace Velk

#pragma once

#include "base/Handle.h"
#include "scene/Component.h"
#include "ui/EventHandlers.h"
#include "ui/RectTransformUtility.h"

#include <glm/vec2.hpp>
#include <string>

namespace Engine
{
template <class T>
class Fields;
class Image;
class RectTransform;
} // namespace Engine

namespace Velk
{

class UIScrollView;
class UIScrollViewCell;

/// Passes the drags, taps, presses and releases of one control inside a page to the paged view, so that a page
/// full of buttons still turns under the finger. From the start of a drag to its end it sends no taps. Page cells
/// put one on every selectable control of their tree when they start. Main thread only.
class UICellTrigger : public Engine::Component,
                      public Engine::IInitializePotentialDragHandler,
                      public Engine::IBeginDragHandler,
                      public Engine::IDragHandler,
                      public Engine::IEndDragHandler,
                      public Engine::IPointerClickHandler,
                      public Engine::IPointerDownHandler,
                      public Engine::IPointerUpHandler
{
public:
    Engine::Handle<UIScrollView> scrollView;
    Engine::Handle<UIScrollViewCell> scrollCell;

    bool dragging() const noexcept { return m_Dragging; }

    void OnInitializePotentialDrag(Engine::PointerEventData& eventData) override;
    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;
    void OnPointerClick(Engine::PointerEventData& eventData) override;
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;

private:
    bool m_Dragging = false;
};

/// One page of a paged view, made from a page template and kept until its item goes. It knows the bounds of its
/// tree (measured when it wakes and on demand), the identifier of its template and the index of the item it was
/// made for; edits of the items do not renumber it. In a full-screen view its optional `m_FullImage` is stretched
/// to the full-screen size. Main thread only.
class UIScrollViewCell : public UICellTrigger
{
public:
    /// Declared for scripts; nothing uses them.
    enum class State
    {
        Normal = 0,
        Dimmed = 1,
        Selected = 2,
        Disabled = 3,
    };
    enum class SizeMode
    {
        Custom = 0,
        Once = 1,
        Update = 2,
    };

    /// Stored fields: "m_Identifier", "m_FullImage".
    static void Describe(Engine::Fields<UIScrollViewCell>& fields);

    const std::string& identifier() const noexcept { return m_Identifier; }
    void SetIdentifier(std::string value) { m_Identifier = std::move(value); }
    int dataIndex() const noexcept { return m_DataIndex; }
    void SetDataIndex(int value) { m_DataIndex = value; }
    Engine::RectTransform* rectTransform() const;
    const Engine::Bounds& bounds() const noexcept { return m_Bounds; }

    glm::vec2 size() const { return {m_Bounds.size.x, m_Bounds.size.y}; }
    float width() const { return m_Bounds.size.x; }
    float height() const { return m_Bounds.size.y; }
    /// Moves the bounds' right edge so that the width becomes `value`.
    void SetWidth(float value) { Resize(0, value); }
    /// Moves the bounds' top edge so that the height becomes `value`.
    void SetHeight(float value) { Resize(1, value); }

    /// Places the page by its top-left corner at (x, -y) from the content's origin; `swap` exchanges the two, as
    /// a horizontal view lays its pages along x.
    void SetPosition(float x, float y, bool swap);
    /// With `force`, stretches the full-screen image (in a view) and measures the bounds again; else nothing.
    void UpdateBounds(bool force);
    /// Shows or hides the page, when its view keeps only the pages near the current one active.
    void UpdateOptimization(bool active);
    /// Measures the bounds of the cell's tree, inactive parts included, in the cell's own space.
    void Measure();

    void Awake() override;
    void Start() override;

private:
    void Resize(int axis, float value);

    Engine::Bounds m_Bounds;
    std::string m_Identifier;
    Engine::Handle<Engine::Image> m_FullImage;
    int m_DataIndex = -1;
};

} // namespace Velk

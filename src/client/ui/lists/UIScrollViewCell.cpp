/*
 * Forwards pointer events from a page's controls to the paged view, and measures and places the
 * page. The view sets scrollView on the cell before activating it; Start then passes that handle
 * and the cell to a trigger on each selectable control it finds. Measure fills m_Bounds, from
 * which the size getters and SetPosition work, so a cell has to be measured before it is placed.
 */
#include "client/ui/lists/UIScrollViewCell.h"

#include "client/ui/lists/UIScrollView.h"
#include "scene/Fields.h"
#include "scene/RectTransform.h"
#include "scene/SceneObject.h"
#include "ui/Image.h"
#include "ui/Selectable.h"

#include <limits>

namespace Velk
{

void UICellTrigger::OnInitializePotentialDrag(Engine::PointerEventData& eventData)
{
    if (UIScrollView* view = scrollView.TryGet())
        view->OnInitializePotentialDrag(eventData);
}

void UICellTrigger::OnBeginDrag(Engine::PointerEventData& eventData)
{
    // Set even when the view is gone; until OnEndDrag clears it, clicks, presses and releases are
    // held back.
    m_Dragging = true;
    if (UIScrollView* view = scrollView.TryGet())
        view->OnBeginDrag(eventData);
}

void UICellTrigger::OnDrag(Engine::PointerEventData& eventData)
{
    if (UIScrollView* view = scrollView.TryGet())
        view->OnDrag(eventData);
}

void UICellTrigger::OnEndDrag(Engine::PointerEventData& eventData)
{
    // Cleared before the view is told, because its page change event may destroy this page;
    // nothing here is touched after the call.
    m_Dragging = false;
    if (UIScrollView* view = scrollView.TryGet())
        view->OnEndDrag(eventData);
}

void UICellTrigger::OnPointerClick(Engine::PointerEventData& /*eventData*/)
{
    if (UIScrollView* view = scrollView.TryGet(); view && !m_Dragging)
        view->HandleClick(scrollCell.TryGet(), &sceneObject());
}

void UICellTrigger::OnPointerDown(Engine::PointerEventData& /*eventData*/)
{
    if (UIScrollView* view = scrollView.TryGet(); view && !m_Dragging)
        view->HandlePress(true, scrollCell.TryGet(), &sceneObject());
}

void UICellTrigger::OnPointerUp(Engine::PointerEventData& /*eventData*/)
{
    if (UIScrollView* view = scrollView.TryGet(); view && !m_Dragging)
        view->HandlePress(false, scrollCell.TryGet(), &sceneObject());
}

void UIScrollViewCell::Describe(Engine::Fields<UIScrollViewCell>& fields)
{
    fields.Add("m_Identifier", &UIScrollViewCell::m_Identifier);
    fields.Add("m_FullImage", &UIScrollViewCell::m_FullImage);
}

Engine::RectTransform* UIScrollViewCell::rectTransform() const
{
    return sceneObject().rectTransform();
}

void UIScrollViewCell::Awake()
{
    // The cell has no view yet, so its full-screen image keeps its size.
    Measure();
}

void UIScrollViewCell::Start()
{
    // The cell inherits the trigger's handlers, and they read this handle when the page's own
    // object is hit.
    scrollCell = this;
    // One trigger an object: a control's own trigger is reused, and the cell is the trigger of its own object.
    for (Engine::Selectable* control : sceneObject().GetComponentsInChildren<Engine::Selectable>(true))
    {
        // The search takes in inactive controls, so one shown later is already wired; a control
        // added after this pass is not.
        Engine::SceneObject& object = control->sceneObject();
        auto* trigger = object.GetComponent<UICellTrigger>();
        if (!trigger)
            trigger = &object.AddComponent<UICellTrigger>();
        // Overwritten on reused triggers too, so they report to this view and page.
        trigger->scrollView = scrollView;
        trigger->scrollCell = this;
    }
}

void UIScrollViewCell::Measure()
{
    constexpr float far = std::numeric_limits<float>::max();
    // Starts inside out, so the first corner sets both ends.
    glm::vec3 low{far}, high{-far};
    // Measuring in the cell's own space keeps the result independent of where the page lies in the
    // world.
    const glm::mat4 toCell = transform().worldToLocalMatrix();
    bool any = false;
    glm::vec3 corners[4];
    for (const Engine::RectTransform* rect : sceneObject().GetComponentsInChildren<Engine::RectTransform>(true))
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
    // Corners from (-100, -50) to (300, 150) give centre (100, 50) and size (400, 200). Without
    // any rectangle the inside-out start values must not be used, so default bounds are stored.
    m_Bounds = any ? Engine::Bounds{(low + high) * 0.5f, high - low} : Engine::Bounds{};
}

void UIScrollViewCell::Resize(int axis, float value)
{
    // The low edge is held: centre 0 and size 100 start at -50, so a value of 160 moves the centre
    // to 30 and the high edge to 110. Only the stored bounds change, not the rectangle.
    const float low = m_Bounds.center[axis] - m_Bounds.size[axis] * 0.5f;
    m_Bounds.size[axis] = value;
    m_Bounds.center[axis] = low + value * 0.5f;
}

void UIScrollViewCell::SetPosition(float x, float y, bool swap)
{
    const float along = swap ? y : x;
    const float down = swap ? x : y;
    // Half the size turns the top-left corner into the centre, and y is negated because offsets
    // count downwards. A 400x200 page at (0, 600) lands at (200, -700), or with `swap` at (800,
    // -100).
    const glm::vec2 at{width() * 0.5f + along, -down - height() * 0.5f};
    // A rect transform keeps its place by its anchored position, which layout would otherwise restore.
    if (Engine::RectTransform* rect = rectTransform())
        rect->SetAnchoredPosition3D({at, 0});
    else
        transform().SetLocalPosition({at, 0});
}

void UIScrollViewCell::UpdateBounds(bool force)
{
    if (!force)
        return;
    UIScrollView* view = scrollView.TryGet();
    // Without a view the image keeps its size and the bounds are still measured. With one, a
    // missing canvas scaler raises FullScreenSize's failure.
    if (Engine::Image* image = m_FullImage.TryGet(); image && view)
        if (Engine::RectTransform* rect = image->sceneObject().rectTransform())
            rect->SetSizeDelta(UIScrollView::FullScreenSize(view->canvasScaler()));
    // Comes after the stretch, so the bounds take in the image's new size.
    Measure();
}

void UIScrollViewCell::UpdateOptimization(bool active)
{
    // When the view's optimization is off, the page is left as it is, even for a call that would
    // show it.
    if (UIScrollView* view = scrollView.TryGet(); view && view->isOptimization)
        sceneObject().SetActive(active);
}

} // namespace Velk

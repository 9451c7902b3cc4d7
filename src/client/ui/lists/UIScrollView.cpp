/*
 * Holds the item list of the paged view and turns it into placed pages. Edits change the list or
 * the current index and set m_Dirty; Rebuild then clamps the index, lays the pages out, makes the
 * current page, opens input again and raises onPageChange. Awake has to come before a rebuild,
 * since it creates the content object the pages hang under. Templates have to be registered before
 * pages are needed, as the first gives the page size and MakeCell copies them. Handlers may
 * destroy the view, so Rebuild checks a handle to itself after calls that can run them.
 */
#include "client/ui/lists/UIScrollView.h"

#include "base/Failure.h"
#include "base/Log.h"
#include "device/Screen.h"
#include "scene/Fields.h"
#include "scene/Instantiate.h"
#include "scene/RectTransform.h"
#include "scene/SceneObject.h"
#include "scene/World.h"
#include "ui/CanvasScaler.h"
#include "ui/Mask.h"

#include <algorithm>
#include <cmath>

namespace Velk
{

void UIScrollView::Describe(Engine::Fields<UIScrollView>& fields)
{
    // These strings are the names the stored fields go by, so renaming a member, even to correct
    // "m_IsFulScreen", must leave its string alone or stored settings no longer match.
    fields.Add("isOptimization", &UIScrollView::isOptimization);
    fields.Add("m_Inertia", &UIScrollView::m_Inertia);
    fields.Add("m_Elasticity", &UIScrollView::m_Elasticity);
    fields.Add("m_DecelerationRate", &UIScrollView::m_DecelerationRate);
    fields.Add("m_LongPressTimeout", &UIScrollView::m_LongPressTimeout);
    fields.Add("m_LongPressInterval", &UIScrollView::m_LongPressInterval);
    fields.Add("m_Movement", &UIScrollView::m_Movement);
    fields.Add("m_IsFulScreen", &UIScrollView::m_IsFulScreen);
    fields.Add("m_IsClamped", &UIScrollView::m_IsClamped);
}

glm::vec2 UIScrollView::FullScreenSize(const Engine::CanvasScaler* scaler)
{
    if (!scaler)
        throw Engine::InvalidOperationFailure("UIScrollView: a full-screen page needs a canvas scaler above it");
    float width = std::trunc(scaler->referenceResolution.x);
    float height = std::trunc(scaler->referenceResolution.y);
    const int screenHeight = Engine::Screen::height();
    // Both heights are divisors below, so without a usable one the reference size is returned as
    // it is.
    if (screenHeight <= 0 || height <= 0)
        return {width, height};
    const float shape = static_cast<float>(Engine::Screen::width()) / static_cast<float>(screenHeight);
    // One side grows and neither shrinks. For a reference of 1280x720, a 2000x1000 screen has
    // shape 2 and gives 1440x720, while a 1000x1000 screen has shape 1 and gives 1280x1280.
    if (width / height < shape)
        width = std::floor(shape * height);
    else if (width / height > shape)
        height = std::floor(width / shape);
    return {width, height};
}

void UIScrollView::Awake()
{
    // The view is measured, resized and hit by the pointer as a rectangle, even on a plain object.
    sceneObject().UseRectTransform();
    // Resolved once, while Layout and MakeCell read m_Movement each time, so the direction has to
    // be set before the view wakes.
    m_Axis = m_Movement == Movement::Vertical ? 1 : 0;
    axis = 1 - m_Axis;
    m_ContentMin = m_ContentMax = 0;
    auto& content = Engine::SceneObject::Create("_Content", &transform()).UseRectTransform();
    // Anchors and pivot at the top left with no size make the content a single point, the origin
    // from which page offsets are counted.
    content.SetAnchorMin({0, 1});
    content.SetAnchorMax({0, 1});
    content.SetPivot({0, 1});
    content.SetSizeDelta({0, 0});
    content.SetAnchoredPosition({0, 0});
    m_Content = content;
    // A mask already on the object keeps its own settings.
    if (!sceneObject().GetComponent<Engine::Mask>())
        sceneObject().AddComponent<Engine::Mask>().SetShowMaskGraphic(true);
}

void UIScrollView::OnDisable()
{
    StopLongPress();
}

Engine::CanvasScaler* UIScrollView::canvasScaler()
{
    // Looked up on first need and again when the handle is empty; the result may be null, which
    // FullScreenSize turns into a failure.
    if (!m_canvasScale)
        m_canvasScale = sceneObject().GetComponentInParent<Engine::CanvasScaler>();
    return m_canvasScale.TryGet();
}

void UIScrollView::AddCellTemplate(Engine::SceneObject* stored)
{
    auto* cell = stored ? stored->GetComponent<UIScrollViewCell>() : nullptr;
    if (!cell)
    {
        Engine::Log::Error("UIScrollCell。");
        return;
    }
    // The page size is set before the template is stored, so if FullScreenSize fails the map stays
    // empty and the next registration tries again.
    if (m_TemplateObjects.empty())
    {
        // size() only reports the last measurement, so the template is measured before it is
        // asked.
        cell->Measure();
        mCellOffest = m_IsFulScreen ? FullScreenSize(canvasScaler()) : cell->size();
    }
    // A later template with the same identifier replaces the earlier one for pages not yet made;
    // the page size stays.
    m_TemplateObjects[cell->identifier()] = stored;
}

void UIScrollView::LockInput()
{
    // Stays set until Rebuild clears it, so a caller also has to set m_Dirty.
    m_TouchLocking = true;
    m_Velocity = {0, 0};
    m_Dragging = false;
}

void UIScrollView::AddData(ItemData data, const std::string& identifier)
{
    LockInput();
    m_Values.push_back({std::move(data), {0, 0}, identifier, {}});
    m_Dirty = true;
}

void UIScrollView::InsertData(int index, ItemData data, const std::string& identifier)
{
    // An index equal to the count is ignored too, so appending goes through AddData.
    if (!ValidIndex(index))
        return;
    LockInput();
    // The new item takes over this index: inserting X at 1 into A, B, C gives A, X, B, C with X
    // current.
    mCurrentIndex = index;
    m_Values.insert(m_Values.begin() + index, Value{std::move(data), {0, 0}, identifier, {}});
    m_Dirty = true;
}

void UIScrollView::RemoveData(int index)
{
    if (!ValidIndex(index))
        return;
    LockInput();
    // Destroyed before the erase, which drops the handle that leads to the page.
    DestroyCell(m_Values[static_cast<std::size_t>(index)]);
    m_Values.erase(m_Values.begin() + index);
    m_Dirty = true;
}

void UIScrollView::RemoveAll()
{
    for (Value& value : m_Values)
        DestroyCell(value);
    m_Values.clear();
    m_Dirty = true;
}

void UIScrollView::LookAt(int index)
{
    // Asking for the current page does nothing at all: no lock, no rebuild and no page change
    // event.
    if (index == mCurrentIndex || !ValidIndex(index))
        return;
    LockInput();
    mCurrentIndex = index;
    pageIndex = index;
    m_Dirty = true;
}

void UIScrollView::DestroyCell(Value& value)
{
    if (UIScrollViewCell* cell = value.cell.TryGet())
        Engine::Destroy(&cell->sceneObject());
    // Cleared here, so GetCell answers null from now on, whenever the object itself goes.
    value.cell = nullptr;
}

UIScrollViewCell* UIScrollView::GetCell(int index) const
{
    return ValidIndex(index) ? m_Values[static_cast<std::size_t>(index)].cell.TryGet() : nullptr;
}

UIScrollViewCell* UIScrollView::GetCell(const ItemData& data) const
{
    return GetCell(GetIndex(data));
}

ItemData UIScrollView::GetData(int index) const
{
    return ValidIndex(index) ? m_Values[static_cast<std::size_t>(index)].data : nullptr;
}

ItemData UIScrollView::GetData(const UIScrollViewCell& cell) const
{
    return GetData(GetIndex(cell));
}

int UIScrollView::GetIndex(const ItemData& data) const
{
    for (int i = 0; i < dataCount(); ++i)
        if (SameItem(m_Values[static_cast<std::size_t>(i)].data, data))
            return i;
    return -1;
}

int UIScrollView::GetIndex(const UIScrollViewCell& cell) const
{
    // By the page itself: its own index goes stale when items before it come or go.
    for (int i = 0; i < dataCount(); ++i)
        if (m_Values[static_cast<std::size_t>(i)].cell.TryGet() == &cell)
            return i;
    return -1;
}

void UIScrollView::Rebuild()
{
    const Engine::Handle<UIScrollView> self(this);
    // Cleared first, so that an edit made by a handler during this rebuild marks another one.
    m_Dirty = false;
    // The lower bound is 0, or -1 for an empty list, which keeps the clamp's bounds in order. With
    // current index 4 and three items left it becomes 2; after an empty list left it at -1, new
    // items bring it back to 0.
    mCurrentIndex = std::clamp(mCurrentIndex, std::min(0, dataCount() - 1), dataCount() - 1);
    pageIndex = mCurrentIndex;
    Layout();
    if (pageIndex >= 0)
        MakeCell(pageIndex);
    if (!self)
        return;
    m_TouchLocking = false;
    // Checked again because an onInit handler may have removed items since the index was clamped.
    if (onPageChange.Count() > 0 && ValidIndex(pageIndex))
        onPageChange.Invoke(*this, GetCell(pageIndex));
    if (!self || !isOptimization)
        return;
    // Spans the whole list, so a range remembered from an earlier item count does not carry over
    // into UpdateActivity.
    m_OptimizationMin = 0;
    m_OptimizationMax = dataCount() - 1;
    UpdateActivity();
}

void UIScrollView::Layout()
{
    const float page = pageLength();
    const bool swap = m_Movement == Movement::Horizontal;
    for (int i = 0; i < dataCount(); ++i)
    {
        Value& value = m_Values[static_cast<std::size_t>(i)];
        // The offset is kept in y for both directions; SetPosition swaps it to x for a horizontal
        // view.
        value.positon = {0, static_cast<float>(i) * page};
        if (UIScrollViewCell* cell = value.cell.TryGet())
            cell->SetPosition(value.positon.x, value.positon.y, swap);
    }
    // An empty list has index -1 and is placed as if at page 0. With pages of 600 and index 2 the
    // span is 1200 to 1800.
    const float start = static_cast<float>(std::max(mCurrentIndex, 0)) * page;
    const glm::vec2 settled = AtDistance(m_Content->anchoredPosition(), start);
    m_Content->SetAnchoredPosition(settled);
    // Moved together with the content, so the jump leaves no difference between the two positions.
    m_PrevPosition = settled;
    m_ContentMin = start;
    m_ContentMax = start + page;
    auto& view = *sceneObject().rectTransform();
    // The size delta is relative to the anchors, so the missing amount is added to it: a view
    // stretched to 800 with delta 0 gets -200 to become 600.
    view.SetSizeDelta(view.sizeDelta() + (mCellOffest - view.rect().size()));
    m_LastPageStart = static_cast<float>(std::max(0, dataCount() - 1)) * page;
    // Read after the resize above, so it holds the new size.
    m_ViewSize = view.rect().size();
}

UIScrollViewCell* UIScrollView::MakeCell(int index)
{
    if (!ValidIndex(index))
        return nullptr;
    Value& value = m_Values[static_cast<std::size_t>(index)];
    // A page is made once for an item, so onInit is not raised again for it.
    if (UIScrollViewCell* made = value.cell.TryGet())
        return made;
    const auto found = m_TemplateObjects.find(value.identifier);
    // A template object destroyed since its registration fails the same way as an unknown
    // identifier.
    if (found == m_TemplateObjects.end() || !found->second)
        throw Engine::InvalidOperationFailure("UIScrollView: no page template for the identifier '" + value.identifier +
                                              "'");
    Engine::SceneObject& copy = Engine::Instantiate(*found->second, &m_Content->transform());
    auto* made = copy.GetComponent<UIScrollViewCell>();
    if (!made)
    {
        // The copy already hangs under the content, so it is removed before the failure leaves.
        Engine::Destroy(&copy);
        throw Engine::InvalidOperationFailure("UIScrollView: the page template for the identifier '" +
                                              value.identifier + "' has lost its page cell");
    }
    auto& cell = *made;
    copy.SetLayer(m_Content->sceneObject().layer());
    // Set before measuring, because UpdateBounds needs the view to stretch the image, and before
    // activation, because Start hands it on to the triggers.
    cell.scrollView = this;
    if (Engine::RectTransform* rect = cell.rectTransform())
    {
        // SetPosition computes the page's centre, so pivot and anchors are centred; the centre of
        // the sizeless content is its origin.
        rect->SetPivot({0.5f, 0.5f});
        rect->SetAnchorMin({0.5f, 0.5f});
        rect->SetAnchorMax({0.5f, 0.5f});
    }
    cell.SetDataIndex(index);
    copy.SetName(std::to_string(index));
    // The copy wakes only when it is activated below, so it is measured here to be placed.
    if (m_IsFulScreen)
        cell.UpdateBounds(true);
    else
        cell.Measure();
    cell.SetPosition(value.positon.x, value.positon.y, m_Movement == Movement::Horizontal);
    copy.SetActive(true);
    // Stored before onInit, so a handler can look the page up and a removal by it finds the page
    // to destroy.
    value.cell = cell;
    // The handler may edit the items, so the page is held apart from them.
    const Engine::Handle<UIScrollViewCell> page(cell);
    if (onInit.Count() > 0)
    {
        // Copied because an edit by the handler can move or erase the entry that `value` refers
        // to, which is not touched after the call.
        const ItemData data = value.data;
        onInit.Invoke(*this, cell, data);
    }
    return page.TryGet();
}

} // namespace Velk

#include "client/ui/lists/UIPickView.h"
#include "client/ui/lists/UIPickViewCell.h"
#include "scene/Instantiate.h"
#include "scene/SceneObject.h"
#include "scene/Time.h"
#include "scene/World.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>

namespace Velk
{
namespace
{

constexpr float kGlideSeconds = 0.2f;

/// Equal within a millionth of the larger magnitude, or a few float steps near zero.
bool Approximately(float a, float b)
{
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), FLT_EPSILON * 8);
}

} // namespace

void UIPickView::PickView::Init(UIPickView& front)
{
    m_PickView = front;
    m_CellTemp = front.m_CellTemp;
    m_Spacing = front.m_Spacing;
    m_SnapVelocityThreshold = front.m_SnapVelocityThreshold;
    m_Direction = front.m_Direction;
    m_Scale = front.m_Scale != 0 ? 1.0f / front.m_Scale : 1.0f;

    const bool vertical = m_Direction == Direction::Vertical;
    auto& container = Engine::SceneObject::Create("Container", &transform()).UseRectTransform();
    container.SetAnchorMin(vertical ? glm::vec2(0, 1) : glm::vec2(0, 0));
    container.SetAnchorMax(vertical ? glm::vec2(1, 1) : glm::vec2(0, 1));
    container.SetPivot({0, 1});
    container.SetSizeDelta({0, 0});
    container.SetAnchoredPosition({0, 0});
    container.SetLocalScale({1, 1, 1});
    m_Container = container;
    SetContent(&container);

    m_Axis = axis();
    UIPickViewCell& cell = m_CellTemp.Get();
    if (const Engine::RectTransform* rect = cell.rectTransform())
        m_CellTemplateSize = rect->sizeDelta();
    cell.sceneObject().SetActive(false);
}

float UIPickView::PickView::Step() const
{
    return m_CellTemplateSize[m_Axis] + m_Spacing;
}

float UIPickView::PickView::ContainerPosition() const
{
    const Engine::RectTransform* container = m_Container.TryGet();
    return container ? container->anchoredPosition()[m_Axis] : 0;
}

void UIPickView::PickView::Update()
{
    if (m_DelayFrames > 0)
    {
        --m_DelayFrames;
        return;
    }
    if (m_DataDirty && m_Container && m_CellTemp)
    {
        m_DataDirty = false;
        TryStopSnap();
        RebuildCells();
        PlaceContainer();
    }
    UpdateCellScales();
}

void UIPickView::PickView::RebuildCells()
{
    Engine::RectTransform& container = m_Container.Get();
    for (int i = container.childCount() - 1; i >= 0; --i)
        Engine::DestroyImmediate(&container.GetChild(i).sceneObject());
    m_CellList.clear();

    const float step = Step();
    const int count = dataCount();
    const float length = std::max(0.0f, static_cast<float>(count) * step - m_Spacing);
    container.SetSizeDelta(m_Direction == Direction::Vertical ? glm::vec2(0, length) : glm::vec2(length, 0));
    // Each cell's event may edit or clear the items; the walk stops at the first item that is no longer there.
    for (int i = 0; i < count && i < dataCount() && m_Container && m_CellTemp; ++i)
    {
        UIPickViewCell& cell = Engine::Instantiate(m_CellTemp.Get(), &container);
        cell.sceneObject().SetActive(true);
        cell.pickView = this;
        cell.transform().SetLocalScale({m_Scale, m_Scale, m_Scale});
        cell.sceneObject().SetName(std::to_string(i));
        cell.dataIndex = i;
        const float centre = m_CellTemplateSize[m_Axis] * 0.5f + static_cast<float>(i) * step;
        if (Engine::RectTransform* rect = cell.rectTransform())
            rect->SetAnchoredPosition(m_Direction == Direction::Vertical ? glm::vec2(0, length * 0.5f - centre)
                                                                         : glm::vec2(centre - length * 0.5f, 0));
        m_CellList.emplace_back(cell);
        const ItemData data = m_Datas[static_cast<std::size_t>(i)].userData;
        Raise(cell, data);
    }
}

void UIPickView::PickView::PlaceContainer()
{
    // With no jump the strip stands one step before its first item, so that the spring brings that item in.
    int index = m_JumpToIndex;
    m_JumpToIndex = -1;
    if (index >= static_cast<int>(m_CellList.size()))
        index = -1;
    const float offset = static_cast<float>(index) * Step();
    if (Engine::RectTransform* container = m_Container.TryGet())
        container->SetAnchoredPosition(m_Direction == Direction::Vertical ? glm::vec2(0, offset)
                                                                          : glm::vec2(-offset, 0));
    UpdateBounds();
}

void UIPickView::PickView::UpdateCellScales()
{
    const float position = ContainerPosition();
    if (Approximately(position, lastContainerPos))
        return;
    const float size = m_CellTemplateSize[m_Axis];
    const glm::vec3 centre = transform().position();
    for (const auto& entry : m_CellList)
    {
        UIPickViewCell* cell = entry.TryGet();
        if (!cell || size <= 0)
            continue;
        const float distance = glm::length(cell->transform().position() - centre);
        const float scale = std::clamp(1.0f - 5.0f * distance / size, m_Scale, 1.0f);
        // A cell at the smallest scale is left as it was: one that jumps straight past the range keeps its last.
        if (!Approximately(scale, m_Scale))
            cell->transform().SetLocalScale({scale, scale, scale});
    }
    lastContainerPos = position;
}

void UIPickView::PickView::TryStartSnap()
{
    if (m_SnapRoutine != 0 || m_Dragging || !m_Container || m_CellList.empty() || !isActiveAndEnabled())
        return;
    const float step = Step();
    if (!(step > 0))
        return;
    const float position = ContainerPosition();
    // Rounded to the nearest item with an exact half going to the even one, and kept within the cells shown, so
    // that a glide from beyond either end ends on an item.
    const auto last = static_cast<float>(m_CellList.size() - 1);
    float k = std::nearbyint(position / step);
    k = m_Direction == Direction::Vertical ? std::clamp(k, 0.0f, last) : std::clamp(k, -last, 0.0f);
    if (std::fabs(velocity()) > m_SnapVelocityThreshold)
        return;
    SetVelocity(0);
    m_SnapRoutine = StartRoutine(Glide(position, k * step, static_cast<int>(std::fabs(k))));
}

void UIPickView::PickView::TryStopSnap()
{
    if (m_SnapRoutine == 0)
        return;
    StopRoutine(m_SnapRoutine);
    m_SnapRoutine = 0;
}

Engine::Routine UIPickView::PickView::Glide(float start, float end, int index)
{
    _tweenTimeLeft = 0;
    while (_tweenTimeLeft < kGlideSeconds)
    {
        const float along = start + (end - start) * (_tweenTimeLeft / kGlideSeconds);
        m_Container->SetAnchoredPosition(m_Direction == Direction::Vertical ? glm::vec2(0, along)
                                                                            : glm::vec2(along, 0));
        // The spring may push as well while the glide leaves an edge; the glide alone decides where it goes.
        SetVelocity(0);
        _tweenTimeLeft += Engine::Time::unscaledDeltaTime();
        co_await Engine::NextFrame();
    }
    m_Container->SetAnchoredPosition(m_Direction == Direction::Vertical ? glm::vec2(0, end) : glm::vec2(end, 0));
    SetVelocity(0);
    UpdateBounds();
    m_SnapRoutine = 0;
    if (index == _lineIndex)
        co_return;
    _lineIndex = index;
    if (UIPickView* front = m_PickView.TryGet())
        front->onSnapCompleted.Invoke(*front, index);
}

void UIPickView::PickView::HandleClick(UIPickViewCell& cell, Engine::SceneObject& target)
{
    TryStartSnap();
    // A cell left over from before a `Clear` has no item behind it any more.
    const int index = cell.dataIndex;
    if (index < 0 || index >= dataCount() || GetCellAtIndex(index) != &cell)
        return;
    const ItemData data = m_Datas[static_cast<std::size_t>(index)].userData;
    if (UIPickView* front = m_PickView.TryGet())
        front->onCellClick.Invoke(*front, cell, target, data);
}

void UIPickView::PickView::OnInitializePotentialDrag(Engine::PointerEventData& eventData)
{
    TryStopSnap();
    UIScroller::OnInitializePotentialDrag(eventData);
}

void UIPickView::PickView::OnBeginDrag(Engine::PointerEventData& eventData)
{
    TryStopSnap();
    UIScroller::OnBeginDrag(eventData);
}

void UIPickView::PickView::OnEndDrag(Engine::PointerEventData& eventData)
{
    UIScroller::OnEndDrag(eventData);
    TryStartSnap();
}

void UIPickView::PickView::OnPositionChanged(float /*value*/)
{
    TryStartSnap();
}

void UIPickView::PickView::OnDisable()
{
    UIScroller::OnDisable();
    TryStopSnap();
}

} // namespace Velk

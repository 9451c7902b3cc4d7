#include "client/ui/lists/UIPickView.h"

#include "base/Log.h"
#include "client/ui/lists/UIPickViewCell.h"
#include "scene/Fields.h"
#include "scene/SceneObject.h"

#include <algorithm>

namespace Velk
{

void UIPickView::Describe(Engine::Fields<UIPickView>& fields)
{
    fields.Add("m_CellTemp", &UIPickView::m_CellTemp);
    fields.Add("m_Spacing", &UIPickView::m_Spacing);
    fields.Add("m_Scale", &UIPickView::m_Scale);
    fields.Add("m_SnapVelocityThreshold", &UIPickView::m_SnapVelocityThreshold);
    fields.Add("m_Direction", &UIPickView::m_Direction);
}

void UIPickView::Awake()
{
    auto& rect = Engine::SceneObject::Create("PickView", &transform()).UseRectTransform();
    auto& wheel = rect.sceneObject().AddComponent<PickView>();
    m_Pickview = wheel;
    UIPickViewCell* cell = m_CellTemp.TryGet();
    if (!cell)
    {
        Engine::Log::Error("请把cell拖到PickView上！！");
        return;
    }
    // With the new object's centred anchors, the wheel's view is one cell in the middle of the picker.
    if (const Engine::RectTransform* cellRect = cell->rectTransform())
        rect.SetSizeDelta(cellRect->sizeDelta());
    wheel.Init(*this);
}

void UIPickView::AddData(ItemData data)
{
    if (PickView* wheel = pickView())
        wheel->AddData(std::move(data));
}

void UIPickView::Clear()
{
    if (PickView* wheel = pickView())
        wheel->Clear();
}

UIPickViewCell* UIPickView::GetCell(const ItemData& data) const
{
    PickView* wheel = pickView();
    return wheel ? wheel->GetCell(data) : nullptr;
}

UIPickViewCell* UIPickView::GetCellAtIndex(int dataIndex) const
{
    PickView* wheel = pickView();
    return wheel ? wheel->GetCellAtIndex(dataIndex) : nullptr;
}

ItemData UIPickView::GetData(const UIPickViewCell& cell) const
{
    PickView* wheel = pickView();
    return wheel ? wheel->GetData(cell) : nullptr;
}

ItemData UIPickView::GetDataAt(int dataIndex) const
{
    PickView* wheel = pickView();
    return wheel ? wheel->GetDataAt(dataIndex) : nullptr;
}

int UIPickView::GetDataIndex(const ItemData& data) const
{
    PickView* wheel = pickView();
    return wheel ? wheel->GetDataIndex(data) : -1;
}

void UIPickView::SetData(const ItemData& oldData, const ItemData& newData)
{
    if (PickView* wheel = pickView())
        wheel->SetData(oldData, newData);
}

void UIPickView::SetDataAt(int index, const ItemData& newData)
{
    if (PickView* wheel = pickView())
        wheel->SetDataAt(index, newData);
}

void UIPickView::JumpToAtIndex(int index)
{
    if (PickView* wheel = pickView())
        wheel->JumpToAtIndex(index);
}

void UIPickView::OnInitializePotentialDrag(Engine::PointerEventData& eventData)
{
    if (PickView* wheel = pickView())
        wheel->OnInitializePotentialDrag(eventData);
}

void UIPickView::OnBeginDrag(Engine::PointerEventData& eventData)
{
    if (PickView* wheel = pickView())
        wheel->OnBeginDrag(eventData);
}

void UIPickView::OnDrag(Engine::PointerEventData& eventData)
{
    if (PickView* wheel = pickView())
        wheel->OnDrag(eventData);
}

void UIPickView::OnEndDrag(Engine::PointerEventData& eventData)
{
    if (PickView* wheel = pickView())
        wheel->OnEndDrag(eventData);
}

void UIPickView::OnScroll(Engine::PointerEventData& eventData)
{
    if (PickView* wheel = pickView())
        wheel->OnScroll(eventData);
}

void UIPickView::PickView::AddData(ItemData data)
{
    m_Datas.push_back({std::move(data)});
    m_DataDirty = true;
}

void UIPickView::PickView::Clear()
{
    m_Datas.clear();
}

UIPickViewCell* UIPickView::PickView::GetCell(const ItemData& data) const
{
    return GetCellAtIndex(GetDataIndex(data));
}

UIPickViewCell* UIPickView::PickView::GetCellAtIndex(int dataIndex) const
{
    if (dataIndex < 0 || dataIndex >= static_cast<int>(m_CellList.size()))
        return nullptr;
    return m_CellList[static_cast<std::size_t>(dataIndex)].TryGet();
}

ItemData UIPickView::PickView::GetData(const UIPickViewCell& cell) const
{
    return GetDataAt(cell.dataIndex);
}

ItemData UIPickView::PickView::GetDataAt(int dataIndex) const
{
    if (dataIndex < 0 || dataIndex >= dataCount())
        return nullptr;
    return m_Datas[static_cast<std::size_t>(dataIndex)].userData;
}

int UIPickView::PickView::GetDataIndex(const ItemData& data) const
{
    for (int i = 0; i < dataCount(); ++i)
        if (SameItem(m_Datas[static_cast<std::size_t>(i)].userData, data))
            return i;
    return -1;
}

void UIPickView::PickView::SetData(const ItemData& oldData, const ItemData& newData)
{
    SetDataAt(GetDataIndex(oldData), newData);
}

void UIPickView::PickView::SetDataAt(int index, const ItemData& newData)
{
    if (index < 0 || index >= dataCount())
        return;
    m_Datas[static_cast<std::size_t>(index)].userData = newData;
    if (UIPickViewCell* cell = GetCellAtIndex(index))
        Raise(*cell, newData);
}

void UIPickView::PickView::JumpToAtIndex(int index)
{
    // The last call wins; a negative index, like one past the items, leaves the strip at its start.
    m_JumpToIndex = std::max(index, -1);
    m_DataDirty = true;
}

void UIPickView::PickView::Raise(UIPickViewCell& cell, const ItemData& data)
{
    if (UIPickView* front = m_PickView.TryGet())
        front->onCellInit.Invoke(*front, cell, data);
}

} // namespace Velk

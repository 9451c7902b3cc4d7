/*
 * Registers the client's list, page, picker, tab and toggle widgets as script classes, one Bind
 * function per class. Each function opens an Engine::Lua::Class, whose template arguments name the
 * C++ type and usually its base, and chains members onto it under the names scripts use. The free
 * functions at the top adapt calls for that chain: they take the widget as first argument, settle
 * which C++ overload is meant, and turn a null cell into a null item or an index of -1. Where one
 * script name has several forms, they are listed in a single Method call and their order decides
 * which one wins. No state is kept here beyond what goes into the Lua state passed in.
 */
#include "client/bindings/BindCustom.h"
#include "client/ui/lists/ScriptItem.h"
#include "client/ui/lists/UICurveTableView.h"
#include "client/ui/lists/UIPickViewCell.h"
#include "client/ui/lists/UIRadioGroup.h"
#include "client/ui/lists/UIScrollView.h"
#include "client/ui/lists/UITabButton.h"
#include "client/ui/lists/UIToggleButton.h"
#include "client/utilities/AutoInput.h"
#include "lua/Class.h"
#include "lua/ScriptRef.h"
#include "lua/State.h"
#include "scene/SceneObject.h"
#include "ui/CanvasScaler.h"
#include "ui/PointerEventData.h"
#include "ui/Text.h"

#include <memory>
#include <vector>

namespace Velk::Bindings
{
namespace
{
using Engine::Lua::Extension;
using Engine::Lua::Overload;

// Getter and setter are plain functions with the scroller as first argument, so BindUIScroller can
// hand both to Property as a matching pair.
float NormalizedPosition(UIScroller& scroller)
{
    return scroller.normalizedPosition();
}
void SetNormalizedPosition(UIScroller& scroller, float value)
{
    scroller.SetNormalizedPosition(value);
}

// A function pointer carries no default arguments, so each argument count a script may use needs a
// wrapper of its own. This one serves JumpTo(index), the next one JumpTo(index, interval).
void JumpTo(UITableView& table, int index)
{
    table.JumpTo(index);
}
// The interval goes on unchanged, in whatever unit UITableView::JumpTo expects.
void JumpToIn(UITableView& table, int index, float interval)
{
    table.JumpTo(index, interval);
}
// Leaves out the fire argument instead of filling one in, so the table itself decides what the
// short form does.
void SetSelect(UITableView& table, const ItemData& data, bool selected)
{
    table.SetSelect(data, selected);
}
// Second form of the script's SetSelect: four parameters here, three for the script after the
// table itself. The caller's fire flag replaces the table's own choice.
void SetSelectFiring(UITableView& table, const ItemData& data, bool selected, bool fire)
{
    table.SetSelect(data, selected, fire);
}
// Selecting by index has its own script name because an item parameter matches any script value.
// SetSelect(3, true) means the item 3, while SetSelectAt(3, true) means the entry at index 3.
void SetSelectAt(UITableView& table, int index, bool selected)
{
    table.SetSelectAt(index, selected);
}
void SetSelectAtFiring(UITableView& table, int index, bool selected, bool fire)
{
    table.SetSelectAt(index, selected, fire);
}
// The disable wrappers follow the same pattern as the select ones: item or index, each with and
// without the fire flag.
void SetDisable(UITableView& table, const ItemData& data, bool disabled)
{
    table.SetDisable(data, disabled);
}
void SetDisableFiring(UITableView& table, const ItemData& data, bool disabled, bool fire)
{
    table.SetDisable(data, disabled, fire);
}
// Goes by index, for the same reason SetSelectAt does: a number given to SetDisable counts as an
// item.
void SetDisableAt(UITableView& table, int index, bool disabled)
{
    table.SetDisableAt(index, disabled);
}
void SetDisableAtFiring(UITableView& table, int index, bool disabled, bool fire)
{
    table.SetDisableAt(index, disabled, fire);
}
// The table's GetData takes a reference, so a null cell has to be caught before it is
// dereferenced. The script then gets a null item instead of an error.
ItemData GetData(UITableView& table, UITableViewCell* cell)
{
    return cell ? table.GetData(*cell) : nullptr;
}
// A null cell gives -1, which cannot be mistaken for a position in the list.
int GetDataIndexOfCell(UITableView& table, UITableViewCell* cell)
{
    return cell ? table.GetDataIndex(*cell) : -1;
}
// Second candidate for the script's GetDataIndex. It is reached when the argument is not a cell,
// since BindUITableView lists the cell form first.
int GetDataIndexOfData(UITableView& table, const ItemData& data)
{
    return table.GetDataIndex(data);
}
// Same null rule as GetData for the table view: no cell, no item.
ItemData PickedData(UIPickView& picker, UIPickViewCell* cell)
{
    return cell ? picker.GetData(*cell) : nullptr;
}
// First candidate for the script's GetCell. A whole number is taken as an index here, even in a
// view whose items are numbers.
UIScrollViewCell* PageAt(UIScrollView& view, int index)
{
    return view.GetCell(index);
}
// Reached when the argument did not match an index. GetCell(2) ends in PageAt, while
// GetCell(someTable) falls through to this one.
UIScrollViewCell* PageOf(UIScrollView& view, const ItemData& data)
{
    return view.GetCell(data);
}
// Shares the script name GetData with DataOfPage; the argument type, index or page, selects
// between them.
ItemData DataAt(UIScrollView& view, int index)
{
    return view.GetData(index);
}
// A null page gives a null item, because the view's GetData needs a real page to refer to.
ItemData DataOfPage(UIScrollView& view, UIScrollViewCell* cell)
{
    return cell ? view.GetData(*cell) : nullptr;
}
// A null page gives -1. This form must stay ahead of IndexOfData in the binding, or a page would
// be searched for as if it were an item.
int IndexOfPage(UIScrollView& view, UIScrollViewCell* cell)
{
    return cell ? view.GetIndex(*cell) : -1;
}
// Here a number is an item and not an index, as GetIndex has no index form: GetIndex(7) looks for
// the item 7.
int IndexOfData(UIScrollView& view, const ItemData& data)
{
    return view.GetIndex(data);
}
// Gives Property a setter that takes the cell and one float and returns nothing, to pair with the
// cell's width getter.
void SetPageWidth(UIScrollViewCell& cell, float value)
{
    cell.SetWidth(value);
}
void SetPageHeight(UIScrollViewCell& cell, float value)
{
    cell.SetHeight(value);
}

// Returns a copy, so a script that holds the text is not affected by later changes to the cell.
std::string Identifier(const UITableViewCell& cell)
{
    return cell.identifier;
}
// Takes the text by value and moves it into the cell, so the string made from the script's value
// is not copied a second time.
void SetIdentifier(UITableViewCell& cell, std::string value)
{
    cell.identifier = std::move(value);
}
} // namespace

// UITableView names this class as its base, so the members registered here belong to table views
// as well and are not repeated there.
void BindUIScroller(Engine::Lua::State& state)
{
    Engine::Lua::Class<UIScroller, Engine::Component>(state, "Velk.UIScroller")
        .Property("disableScroll", &UIScroller::disableScroll, &UIScroller::SetDisableScroll)
        .Property("normalizedPosition", &NormalizedPosition, &SetNormalizedPosition)
        .Event("onValueChanged", &UIScroller::onValueChanged);
}

// Overload picks one C++ signature where a member name such as AddData stands for several
// functions; Extension marks the free functions above, whose first parameter is the table.
void BindUITableView(Engine::Lua::State& state)
{
    using T = UITableView;
    // For GetDataIndex the cell form must come before the item form, because an item matches any
    // value and would otherwise take the cells too. Other pairs differ by argument count, as with
    // JumpTo(5) and JumpTo(5, 0.3).
    Engine::Lua::Class<T, UIScroller>(state, "Velk.UITableView")
        .Method("AddData", Overload<ItemData>(&T::AddData), Overload<ItemData, const std::string&>(&T::AddData))
        .Method("AddDataAt", Overload<int, ItemData>(&T::AddDataAt),
                Overload<int, ItemData, const std::string&>(&T::AddDataAt))
        .Method("SetData", Overload<const ItemData&, ItemData>(&T::SetData),
                Overload<const ItemData&, ItemData, const std::string&>(&T::SetData))
        .Method("SetDataAt", Overload<int, ItemData>(&T::SetDataAt),
                Overload<int, ItemData, const std::string&>(&T::SetDataAt))
        .Method("RemoveData", &T::RemoveData)
        .Method("RemoveDataAt", &T::RemoveDataAt)
        .Method("Clear", &T::Clear)
        .Method("Refresh", &T::Refresh)
        .Method("GetData", Extension(&GetData))
        .Method("GetDataAt", &T::GetDataAt)
        .Method("GetDataIndex", Extension(&GetDataIndexOfCell), Extension(&GetDataIndexOfData))
        .Method("GetCell", &T::GetCell)
        .Method("GetCellAt", &T::GetCellAt)
        .Method("GetScrollToCellIndex", &T::GetScrollToCellIndex)
        .Method("FastUpdate", &T::FastUpdate)
        .Method("JumpTo", Extension(&JumpTo), Extension(&JumpToIn))
        .Method("IsSelected", &T::IsSelected)
        .Method("IsDisabled", &T::IsDisabled)
        .Method("IsDimmed", &T::IsDimmed)
        .Method("SetSelect", Extension(&SetSelect), Extension(&SetSelectFiring))
        .Method("SetSelectAt", Extension(&SetSelectAt), Extension(&SetSelectAtFiring))
        .Method("SetDisable", Extension(&SetDisable), Extension(&SetDisableFiring))
        .Method("SetDisableAt", Extension(&SetDisableAt), Extension(&SetDisableAtFiring))
        .Method("OnInitializePotentialDrag", &T::OnInitializePotentialDrag)
        .Method("OnEndDrag", &T::OnEndDrag)
        .Method("OnPointerClick", &T::OnPointerClick)
        .Property("dataCount", &T::dataCount)
        .Property("maxPerLine", &T::maxPerLine, &T::SetMaxPerLine)
        .Property("useCellSize", &T::useCellSize)
        .Property("cancelable", &T::cancelable, &T::SetCancelable)
        .Property("maxSelection", &T::maxSelection, &T::SetMaxSelection)
        .Property("selectedCount", &T::selectedCount)
        .Property("selectedItem", &T::selectedItem)
        .Property("selectedItems", &T::selectedItems)
        .Property("selectedIndex", &T::selectedIndex)
        .Property("selectedIndices", &T::selectedIndices)
        .Property("scrollPosition", &T::scrollPosition, &T::SetScrollPosition)
        .Event("onCellInit", &T::onCellInit)
        .Event("onCellShown", &T::onCellShown)
        .Event("onCellStateChanged", &T::onCellStateChanged)
        .Event("onCellClick", &T::onCellClick)
        .Event("onCellPress", &T::onCellPress)
        .Event("onCellDelayPress", &T::onCellDelayPress)
        .Event("onCellLongPress", &T::onCellLongPress)
        .Event("onSelected", &T::onSelected)
        .Event("onDeselected", &T::onDeselected)
        .Event("onSelectionChanged", &T::onSelectionChanged)
        .Event("onSnapCompleted", &T::onSnapCompleted);
}

// Adds no members of its own. The registration gives scripts the type's name and ties it to
// UITableView, where its members are bound.
void BindUICurveTableView(Engine::Lua::State& state)
{
    Engine::Lua::Class<UICurveTableView, UITableView>(state, "Velk.UICurveTableView");
}

// Holds the pointer handlers that table cells share: UITableViewCell is bound with this class as
// its base.
void BindUITableViewCellTrigger(Engine::Lua::State& state)
{
    Engine::Lua::Class<UITableViewCellTrigger, Engine::Component>(state, "Velk.UITableViewCellTrigger")
        .Method("OnPointerClick", &UITableViewCellTrigger::OnPointerClick)
        .Method("OnPointerDown", &UITableViewCellTrigger::OnPointerDown)
        .Method("OnPointerUp", &UITableViewCellTrigger::OnPointerUp);
}

// The identifier is a plain field in C++, so it goes through the two wrappers above to get a
// getter and a setter.
void BindUITableViewCell(Engine::Lua::State& state)
{
    Engine::Lua::Class<UITableViewCell, UITableViewCellTrigger>(state, "Velk.UITableViewCell")
        .Property("identifier", &Identifier, &SetIdentifier)
        .Property("tweens", &UITableViewCell::tweens);
}

// Base of UIScrollViewCell in script. Drag handlers are bound here next to the pointer ones,
// unlike in UITableViewCellTrigger, which has only click, down and up.
void BindUICellTrigger(Engine::Lua::State& state)
{
    using T = UICellTrigger;
    Engine::Lua::Class<T, Engine::Component>(state, "Velk.UICellTrigger")
        .Method("OnInitializePotentialDrag", &T::OnInitializePotentialDrag)
        .Method("OnBeginDrag", &T::OnBeginDrag)
        .Method("OnDrag", &T::OnDrag)
        .Method("OnEndDrag", &T::OnEndDrag)
        .Method("OnPointerClick", &T::OnPointerClick)
        .Method("OnPointerDown", &T::OnPointerDown)
        .Method("OnPointerUp", &T::OnPointerUp);
}

// Bound directly on Component and not on UIScroller, so disableScroll is registered again here and
// normalizedPosition is not part of this class.
void BindUIScrollView(Engine::Lua::State& state)
{
    using T = UIScrollView;
    // Overloads are tried in order: an index or a page before an item, which matches any value.
    Engine::Lua::Class<T, Engine::Component>(state, "Velk.UIScrollView")
        .Method("AddCellTemplate", &T::AddCellTemplate)
        .Method("AddData", &T::AddData)
        .Method("InsertData", &T::InsertData)
        .Method("RemoveData", &T::RemoveData)
        .Method("RemoveAll", &T::RemoveAll)
        .Method("LookAt", &T::LookAt)
        .Method("GetCell", Extension(&PageAt), Extension(&PageOf))
        .Method("GetData", Extension(&DataAt), Extension(&DataOfPage))
        .Method("GetIndex", Extension(&IndexOfPage), Extension(&IndexOfData))
        .Method("HandleClick", &T::HandleClick)
        .Method("HandlePress", &T::HandlePress)
        .Method("OnInitializePotentialDrag", &T::OnInitializePotentialDrag)
        .Method("OnBeginDrag", &T::OnBeginDrag)
        .Method("OnDrag", &T::OnDrag)
        .Method("OnEndDrag", &T::OnEndDrag)
        .Method("OnPointerClick", &T::OnPointerClick)
        .Method("OnPointerDown", &T::OnPointerDown)
        .Method("OnPointerUp", &T::OnPointerUp)
        .Property("canvasScaler", &T::canvasScaler)
        .Property("dataCount", &T::dataCount)
        .Property("disableScroll", &T::disableScroll, &T::SetDisableScroll)
        .Property("isOptimization", &T::isOptimization)
        .Property("pageIndex", &T::pageIndex)
        .Event("onInit", &T::onInit)
        .Event("onClick", &T::onClick)
        .Event("onPress", &T::onPress)
        .Event("onLongPress", &T::onLongPress)
        .Event("onSelected", &T::onSelected)
        .Event("onDeselected", &T::onDeselected)
        .Event("onSelectionChanged", &T::onSelectionChanged)
        .Event("onPageChange", &T::onPageChange)
        .Event("onPageDragPress", &T::onPageDragPress);
}

// Pointer and drag handlers come from UICellTrigger. Width and height are written through the
// wrappers above, so an assignment in script runs SetWidth or SetHeight.
void BindUIScrollViewCell(Engine::Lua::State& state)
{
    using T = UIScrollViewCell;
    Engine::Lua::Class<T, UICellTrigger>(state, "Velk.UIScrollViewCell")
        .Method("SetPosition", &T::SetPosition)
        .Method("UpdateBounds", &T::UpdateBounds)
        .Method("UpdateOptimization", &T::UpdateOptimization)
        .Property("dataIndex", &T::dataIndex)
        .Property("identifier", &T::identifier)
        .Property("rectTransform", &T::rectTransform)
        .Property("size", &T::size)
        .Property("width", &T::width, &SetPageWidth)
        .Property("height", &T::height, &SetPageHeight);
}

// The toggle's own members come from Engine::Toggle; only what the tab button adds is listed.
void BindUITabButton(Engine::Lua::State& state)
{
    Engine::Lua::Class<UITabButton, Engine::Toggle>(state, "Velk.UITabButton")
        .Method("OnPointerDown", &UITabButton::OnPointerDown)
        .Property("text", &UITabButton::text)
        .Property("text1", &UITabButton::text1)
        .Property("soundname", &UITabButton::soundname);
}

// Parallel to UITabButton but separate from it: both derive from Engine::Toggle and neither
// inherits the other's members.
void BindUIToggleButton(Engine::Lua::State& state)
{
    Engine::Lua::Class<UIToggleButton, Engine::Toggle>(state, "Velk.UIToggleButton")
        .Method("OnPointerDown", &UIToggleButton::OnPointerDown)
        .Property("soundname", &UIToggleButton::soundname);
}

// Script names are fixed by the strings, not by the C++ names: m_Layout appears as Layout and
// values as Values. The C++ side can be renamed freely, but changing a string breaks the scripts
// that use it. Values and selectIndex are assigned through setters, so the group's own code runs
// on each assignment.
void BindUIRadioGroup(Engine::Lua::State& state)
{
    // The toolkit's toggle group does not take subclasses; the radio group sits beside it as a component.
    Engine::Lua::Class<UIRadioGroup, Engine::Component>(state, "UIRadioGroup")
        .Method("DoChange", &UIRadioGroup::DoChange)
        .Method("Clear", &UIRadioGroup::Clear)
        .Property("Layout", &UIRadioGroup::m_Layout)
        .Property("TabBtn", &UIRadioGroup::m_TabBtn)
        .Property("Values", &UIRadioGroup::values, &UIRadioGroup::SetValues)
        .Property("selectIndex", &UIRadioGroup::selectIndex, &UIRadioGroup::SetSelectIndex)
        .Event("enterHandler", &UIRadioGroup::enterHandler);
}

// GetData has a single form here, from a cell to its item; lookup by index goes through GetDataAt.
// The class name has no Velk prefix, and scripts have to use it exactly as written.
void BindUIPickView(Engine::Lua::State& state)
{
    using T = UIPickView;
    Engine::Lua::Class<T, Engine::Component>(state, "UIPickView")
        .Method("AddData", &T::AddData)
        .Method("Clear", &T::Clear)
        .Method("GetCell", &T::GetCell)
        .Method("GetCellAtIndex", &T::GetCellAtIndex)
        .Method("GetData", Extension(&PickedData))
        .Method("GetDataAt", &T::GetDataAt)
        .Method("GetDataIndex", &T::GetDataIndex)
        .Method("SetData", &T::SetData)
        .Method("SetDataAt", &T::SetDataAt)
        .Method("JumpToAtIndex", &T::JumpToAtIndex)
        .Method("OnInitializePotentialDrag", &T::OnInitializePotentialDrag)
        .Method("OnBeginDrag", &T::OnBeginDrag)
        .Method("OnDrag", &T::OnDrag)
        .Method("OnEndDrag", &T::OnEndDrag)
        .Method("OnScroll", &T::OnScroll)
        .Event("onCellInit", &T::onCellInit)
        .Event("onSnapCompleted", &T::onSnapCompleted)
        .Event("onCellClick", &T::onCellClick);
}

// Only the click handler is bound; the picker registers its drag and scroll handlers itself.
void BindUIPickViewCellTrigger(Engine::Lua::State& state)
{
    Engine::Lua::Class<UIPickViewCellTrigger, Engine::Component>(state, "UIPickViewCellTrigger")
        .Method("OnPointerClick", &UIPickViewCellTrigger::OnPointerClick);
}

// Has no base class and is the one type here with a constructor, so scripts create it themselves.
void BindAutoInput(Engine::Lua::State& state)
{
    Engine::Lua::Class<AutoInput>(state, "AutoInput")
        .Constructor<>()
        .Method("AutoClick", &AutoInput::AutoClick)
        .Method("PassClick", &AutoInput::PassClick)
        .Method("PassBeginDrag", &AutoInput::PassBeginDrag)
        .Method("PassDrag", &AutoInput::PassDrag)
        .Method("PassEndDrag", &AutoInput::PassEndDrag);
}

} // namespace Velk::Bindings

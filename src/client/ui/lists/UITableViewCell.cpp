/*
 * Connects the controls inside a cell to the table and switches the object that stands for the
 * cell's state. On waking, a cell points its own trigger at itself and collects its state objects;
 * on starting, it wires a trigger to each selectable control below it and shows the current state.
 * From then on pointer events go straight to the table.
 */
#include "client/ui/lists/UITableViewCell.h"

#include "client/ui/lists/UITableView.h"
#include "client/ui/tween/UITween.h"
#include "scene/Fields.h"
#include "scene/SceneObject.h"
#include "scene/World.h"
#include "ui/Selectable.h"

namespace Velk
{

// An event is dropped when the table or the cell is gone or not yet set.
void UITableViewCellTrigger::OnPointerClick(Engine::PointerEventData& /*eventData*/)
{
    if (UITableView* table = tableView.TryGet(); table && tableViewCell)
        table->HandleClick(*tableViewCell, sceneObject());
}

void UITableViewCellTrigger::OnPointerDown(Engine::PointerEventData& /*eventData*/)
{
    if (UITableView* table = tableView.TryGet(); table && tableViewCell)
        table->HandlePress(true, *tableViewCell, sceneObject());
}

void UITableViewCellTrigger::OnPointerUp(Engine::PointerEventData& /*eventData*/)
{
    if (UITableView* table = tableView.TryGet(); table && tableViewCell)
        table->HandlePress(false, *tableViewCell, sceneObject());
}

void UITableViewCell::Describe(Engine::Fields<UITableViewCell>& fields)
{
    fields.Add("identifier", &UITableViewCell::identifier);
    fields.Add("mode", &UITableViewCell::mode);
    fields.Add("m_NormalState", &UITableViewCell::m_NormalState);
    fields.Add("m_DimmedState", &UITableViewCell::m_DimmedState);
    fields.Add("m_SelectedState", &UITableViewCell::m_SelectedState);
    fields.Add("m_DisabledState", &UITableViewCell::m_DisabledState);
}

void UITableViewCell::Awake()
{
    // Set on waking rather than starting, so that a cell bound this frame already takes clicks.
    tableViewCell = this;
    m_StateObjects = {m_NormalState, m_DimmedState, m_SelectedState, m_DisabledState};
    if (auto* set = sceneObject().GetComponent<UITweenCellSet>())
    {
        // The cell takes over the tween sets, after which the component that carried them is no
        // longer needed.
        m_Tweens = set->unitDict;
        Engine::Destroy(set);
    }
}

// A template may have been saved with any of its state objects showing, so all four are hidden
// before the current one is shown. `SetState` may already have changed that state before the
// start.
void UITableViewCell::Start()
{
    AddTriggers();
    for (int i = 0; i < 4; ++i)
        ShowStateObject(static_cast<State>(i), false);
    ShowStateObject(m_State, true);
}

void UITableViewCell::AddTriggers()
{
    // One trigger an object: the cell is the trigger of its own object, and a copy of a template that started
    // already brings its triggers along, which only need this cell and its table.
    for (Engine::Selectable* control : sceneObject().GetComponentsInChildren<Engine::Selectable>(true))
    {
        Engine::SceneObject& object = control->sceneObject();
        auto* trigger = object.GetComponent<UITableViewCellTrigger>();
        if (!trigger)
            trigger = &object.AddComponent<UITableViewCellTrigger>();
        if (trigger == this)
            continue;
        // `TakeCell` sets the cell's table before activating it, so the value is there to be
        // handed on.
        trigger->tableView = tableView;
        trigger->tableViewCell = this;
    }
}

// The old object is hidden before the new one is shown, so an object shared by both states ends up
// visible.
void UITableViewCell::SetState(State value)
{
    if (value == m_State)
        return;
    ShowStateObject(m_State, false);
    m_State = value;
    ShowStateObject(m_State, true);
}

void UITableViewCell::ShowStateObject(State value, bool shown)
{
    const auto index = static_cast<std::size_t>(value);
    if (index < m_StateObjects.size())
        if (Engine::SceneObject* object = m_StateObjects[index].TryGet())
            object->SetActive(shown);
}

} // namespace Velk

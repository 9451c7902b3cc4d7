#pragma once

#include "base/Handle.h"
#include "client/ui/tween/TweenSetDictionary.h"
#include "scene/Component.h"
#include "ui/EventHandlers.h"

#include <array>
#include <string>

namespace Engine
{
template <class T>
class Fields;
class SceneObject;
} // namespace Engine

namespace Velk
{

class UITableView;
class UITableViewCell;

/// Passes clicks, presses and releases on one control inside a table cell to the table, naming its own object as
/// the target. The cell puts one on every selectable control of its tree when it starts. Main thread only.
class UITableViewCellTrigger : public Engine::Component,
                               public Engine::IPointerClickHandler,
                               public Engine::IPointerDownHandler,
                               public Engine::IPointerUpHandler
{
public:
    Engine::Handle<UITableView> tableView;
    Engine::Handle<UITableViewCell> tableViewCell;

    void OnPointerClick(Engine::PointerEventData& eventData) override;
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
};

/// One cell of a table: made from a template, bound to one item at a time, recycled and rebound by the table.
/// It shows one of four state objects for the state the table gives it, and carries the template's named tween
/// sets. It is itself a trigger, so a click on the cell's own graphic reaches the table with the cell as target.
class UITableViewCell : public UITableViewCellTrigger
{
public:
    enum class Mode
    {
        Fixed = 0,     // measured once per identifier, on the template
        CalcOnce = 1,  // measured for each edited item, on a cell bound to it
        CalcEvery = 2, // likewise
    };
    enum class State
    {
        Normal = 0,
        Dimmed = 1,
        Selected = 2,
        Disabled = 3,
    };

    std::string identifier;
    Mode mode = Mode::Fixed;
    int dataIndex = -1;
    int cellIndex = -1;
    bool active = false;
    Engine::Handle<Engine::SceneObject> m_NormalState;
    Engine::Handle<Engine::SceneObject> m_DimmedState;
    Engine::Handle<Engine::SceneObject> m_SelectedState;
    Engine::Handle<Engine::SceneObject> m_DisabledState;

    /// Stored fields: "identifier", "mode" and the four state objects.
    static void Describe(Engine::Fields<UITableViewCell>& fields);

    State state() const noexcept { return m_State; }
    /// Shows `value`'s object in place of the current state's; an empty slot shows nothing.
    void SetState(State value);
    TweenExtension::TweenSetDictionary& tweens() { return m_Tweens; }

    void Awake() override;
    void Start() override;

private:
    void ShowStateObject(State value, bool shown);
    void AddTriggers();

    State m_State = State::Normal;
    std::array<Engine::Handle<Engine::SceneObject>, 4> m_StateObjects;
    TweenExtension::TweenSetDictionary m_Tweens;
};

} // namespace Velk

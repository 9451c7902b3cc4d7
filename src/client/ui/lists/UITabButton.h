#pragma once

#include "base/Handle.h"
#include "ui/Toggle.h"

#include <string>

class UIState;

namespace Engine
{
class Text;
template <class T>
class Fields;
} // namespace Engine

namespace Velk
{

/// A tab of a tab bar: a toggle that shows the look `m_OnStateName` or `m_OffStateName` of its `UIState` as it
/// switches, carries one or two labels and asks the scripts for a click sound on every press. In a toggle group
/// that carries a `UIRadioGroup`, each switch, on or off, reports the tab's index to the group: the index is the
/// tab's object name read as a whole number, so a tab whose name is not one reports nothing. Main thread only.
class UITabButton : public Engine::Toggle
{
public:
    Engine::Handle<UIState> m_State;
    std::string m_OnStateName;
    std::string m_OffStateName;
    Engine::Handle<Engine::Text> text;
    Engine::Handle<Engine::Text> text1;
    std::string soundname = "ui/ui_click";

    /// Stored fields: those of the toggle, then the six above by their names.
    static void Describe(Engine::Fields<UITabButton>& fields);

    /// The tab's index from its object name, or -1 when the name is not a whole number.
    int index() const;

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void Awake() override;
    void Start() override;

private:
    void ChangeState(bool isOn);
};

} // namespace Velk

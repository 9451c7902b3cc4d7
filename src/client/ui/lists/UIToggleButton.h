#pragma once

#include "base/Handle.h"
#include "ui/Toggle.h"

#include <string>

namespace Engine
{
class SceneObject;
template <class T>
class Fields;
} // namespace Engine

namespace Velk
{

/// A switch that shows `m_OnState` exactly while on and `m_OffState` exactly while off (an empty slot is left
/// alone), and asks the scripts for a click sound on every press. Main thread only.
class UIToggleButton : public Engine::Toggle
{
public:
    Engine::Handle<Engine::SceneObject> m_OnState;
    Engine::Handle<Engine::SceneObject> m_OffState;
    std::string soundname = "ui/ui_click";

    /// Stored fields: those of the toggle, then the three above by their names.
    static void Describe(Engine::Fields<UIToggleButton>& fields);

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void Awake() override;
    void Start() override;

private:
    void ChangeState(bool isOn);
};

} // namespace Velk

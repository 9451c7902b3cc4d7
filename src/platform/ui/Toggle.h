#pragma once

#include "base/Event.h"
#include "ui/Selectable.h"

namespace Engine
{

class ToggleGroup;

/// An on/off control: a click or submit flips `isOn` and raises `onValueChanged` with the new value; its
/// `graphic` (the check mark) is shown when on and hidden when off, faded or at once. In a group, switching one
/// on switches the others off, and the last one on stays on unless the group allows all off.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler
{
public:
    enum class ToggleTransition
    {
        None = 0,
        Fade = 1,
    };

    ToggleTransition toggleTransition = ToggleTransition::Fade;
    Handle<Graphic> graphic;
    Event<bool> onValueChanged;

    bool isOn() const noexcept { return m_IsOn; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    ToggleGroup* group() const;
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

    static void Describe(Fields<Toggle>& fields);

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void Set(bool value, bool notify);
    void Join(ToggleGroup* group, bool keep);
    void InternalToggle();
    void PlayEffect(bool instant);

    Handle<ToggleGroup> m_Group;
    bool m_IsOn = false;
};

} // namespace Engine

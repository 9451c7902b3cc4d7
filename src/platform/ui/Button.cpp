/*
 * Sends left clicks and submits through the same check before raising `onClick`; a submit also
 * starts a routine that ends the pressed look.
 */
#include "ui/Button.h"

#include "ui/PointerEventData.h"

namespace Engine
{

void Button::Describe(Fields<Button>& fields)
{
    fields.Include(&Selectable::Describe);
}

void Button::OnPointerClick(PointerEventData& eventData)
{
    if (!IsLeftButton(eventData))
        return;
    Press();
}

void Button::OnSubmit(BaseEventData&)
{
    Press();
    // The click may have ended or disabled the button.
    if (IsDestroyed() || !isActiveAndEnabled() || !IsInteractable())
        return;
    DoStateTransition(SelectionState::Pressed, false);
    // A second submit during the fade restarts the wait, so the earlier routine cannot cut the new
    // pressed look short.
    StopRoutine(m_Submitted);
    m_Submitted = StartRoutine(ShowSubmitted());
}

void Button::Press()
{
    if (!isActiveAndEnabled() || !IsInteractable())
        return;
    onClick.Invoke();
}

Routine Button::ShowSubmitted()
{
    co_await WaitRealSeconds{colors().fadeDuration};
    DoStateTransition(currentSelectionState(), false);
}

} // namespace Engine

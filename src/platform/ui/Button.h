#pragma once

#include "base/Event.h"
#include "ui/Selectable.h"

namespace Engine
{

/// A selectable that raises `onClick` when it is clicked (released over itself after a press on itself) or
/// submitted with the keys, while usable and interactable. A submit shows the pressed look for the fade time.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler
{
public:
    Event<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

    static void Describe(Fields<Button>& fields);

private:
    void Press();
    Routine ShowSubmitted();

    RoutineId m_Submitted = 0;
};

} // namespace Engine

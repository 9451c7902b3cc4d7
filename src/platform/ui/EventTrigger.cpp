/*
 * Turns each event received by the component into calls to listeners registered for that event
 * type. Every handler forwards its type and data to one function, which gathers the matching
 * entries from the public list and invokes them in list order. Adding and removing listeners edit
 * the same list, so changes made during an event work on the originals and not on the copies being
 * run.
 */
#include "ui/EventTrigger.h"

#include "ui/PointerEventData.h"

namespace Engine
{

void EventTrigger::AddListener(EventTriggerType eventID, Event<BaseEventData&>::Handler listener)
{
    for (Entry& entry : triggers)
        if (entry.eventID == eventID)
        {
            entry.callback.Add(std::move(listener));
            return;
        }
    // A new entry goes to the end, so its listeners run after those of existing entries for the
    // same event.
    triggers.push_back(Entry{eventID, {}});
    triggers.back().callback.Add(std::move(listener));
}

bool EventTrigger::RemoveListener(EventTriggerType eventID, const Event<BaseEventData&>::Handler& listener)
{
    // The list may hold several entries for one event, so the search goes on until one of them had
    // the listener. It stops there: a listener present in two entries needs two calls. An entry
    // left without listeners stays in the list.
    for (Entry& entry : triggers)
        if (entry.eventID == eventID && entry.callback.Remove(listener))
            return true;
    return false;
}

void EventTrigger::Raise(EventTriggerType eventID, BaseEventData& eventData)
{
    // Entries are copied before they run: a listener may edit the list or destroy this trigger.
    std::vector<Event<BaseEventData&>> matching;
    // With entries for click, drag and click, raising a click copies the first and the third, in
    // that order.
    for (const Entry& entry : triggers)
        if (entry.eventID == eventID)
            matching.push_back(entry.callback);
    // From here on only the local copies are used, no member, so the loop stays valid even if this
    // trigger is gone.
    for (const auto& callback : matching)
        callback.Invoke(eventData);
}

// Listeners get the pointer data as its base type and must cast it back to read pointer fields.
void EventTrigger::OnPointerEnter(PointerEventData& eventData)
{
    Raise(EventTriggerType::PointerEnter, eventData);
}

void EventTrigger::OnPointerExit(PointerEventData& eventData)
{
    Raise(EventTriggerType::PointerExit, eventData);
}

void EventTrigger::OnPointerDown(PointerEventData& eventData)
{
    Raise(EventTriggerType::PointerDown, eventData);
}

void EventTrigger::OnPointerUp(PointerEventData& eventData)
{
    Raise(EventTriggerType::PointerUp, eventData);
}

void EventTrigger::OnPointerClick(PointerEventData& eventData)
{
    Raise(EventTriggerType::PointerClick, eventData);
}

void EventTrigger::OnInitializePotentialDrag(PointerEventData& eventData)
{
    Raise(EventTriggerType::InitializePotentialDrag, eventData);
}

void EventTrigger::OnBeginDrag(PointerEventData& eventData)
{
    Raise(EventTriggerType::BeginDrag, eventData);
}

void EventTrigger::OnDrag(PointerEventData& eventData)
{
    Raise(EventTriggerType::Drag, eventData);
}

void EventTrigger::OnEndDrag(PointerEventData& eventData)
{
    Raise(EventTriggerType::EndDrag, eventData);
}

void EventTrigger::OnDrop(PointerEventData& eventData)
{
    Raise(EventTriggerType::Drop, eventData);
}

void EventTrigger::OnScroll(PointerEventData& eventData)
{
    Raise(EventTriggerType::Scroll, eventData);
}

void EventTrigger::OnUpdateSelected(BaseEventData& eventData)
{
    Raise(EventTriggerType::UpdateSelected, eventData);
}

void EventTrigger::OnSelect(BaseEventData& eventData)
{
    Raise(EventTriggerType::Select, eventData);
}

void EventTrigger::OnDeselect(BaseEventData& eventData)
{
    Raise(EventTriggerType::Deselect, eventData);
}

// Axis data reaches listeners through the base type too.
void EventTrigger::OnMove(AxisEventData& eventData)
{
    Raise(EventTriggerType::Move, eventData);
}

void EventTrigger::OnSubmit(BaseEventData& eventData)
{
    Raise(EventTriggerType::Submit, eventData);
}

void EventTrigger::OnCancel(BaseEventData& eventData)
{
    Raise(EventTriggerType::Cancel, eventData);
}

} // namespace Engine

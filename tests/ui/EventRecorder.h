#pragma once

#include "scene/SceneObject.h"
#include "ui/EventTrigger.h"
#include "ui/PointerEventData.h"

#include <functional>
#include <string>
#include <vector>

namespace Testing
{

/// Writes every event its object receives into a shared journal as "Object.event", and can react to one (to
/// destroy something mid-event). Built on the event trigger, whose handlers cover every event.
class EventRecorder final : public Engine::EventTrigger
{
public:
    std::vector<std::string>* journal = nullptr;
    /// Called after an event is written down, with the event's name.
    std::function<void(const std::string& event)> react;

    void OnPointerEnter(Engine::PointerEventData&) override { Note("enter"); }
    void OnPointerExit(Engine::PointerEventData&) override { Note("exit"); }
    void OnPointerDown(Engine::PointerEventData&) override { Note("down"); }
    void OnPointerUp(Engine::PointerEventData&) override { Note("up"); }
    void OnPointerClick(Engine::PointerEventData& data) override
    {
        Note("click");
        lastClickCount = data.clickCount;
    }
    void OnInitializePotentialDrag(Engine::PointerEventData&) override { Note("potentialDrag"); }
    void OnBeginDrag(Engine::PointerEventData&) override { Note("beginDrag"); }
    void OnDrag(Engine::PointerEventData&) override { Note("drag"); }
    void OnEndDrag(Engine::PointerEventData&) override { Note("endDrag"); }
    void OnDrop(Engine::PointerEventData&) override { Note("drop"); }
    void OnScroll(Engine::PointerEventData&) override { Note("scroll"); }
    void OnSelect(Engine::BaseEventData&) override { Note("select"); }
    void OnDeselect(Engine::BaseEventData&) override { Note("deselect"); }
    void OnSubmit(Engine::BaseEventData&) override { Note("submit"); }
    void OnCancel(Engine::BaseEventData&) override { Note("cancel"); }
    void OnMove(Engine::AxisEventData&) override { Note("move"); }

    int lastClickCount = 0;

private:
    void Note(const std::string& event)
    {
        // The name is read first: a reaction may end the object.
        if (journal)
            journal->push_back(sceneObject().name() + "." + event);
        if (react)
            react(event);
    }
};

} // namespace Testing

/*
 * Finds the object under an overlay by raycasting again and runs the matching event handler on it.
 * Clicks and drag starts go through PassEvent, which picks a receiver from the first usable hit.
 * Drag moves and drag ends go to the remembered target instead, so one drag stays with one object.
 * The list of passing overlays and the drag target live in a shared PassState.
 */
#include "client/utilities/AutoInput.h"

#include "base/Services.h"
#include "client/ui/lists/UITableViewCell.h"
#include "scene/SceneObject.h"
#include "ui/EventSystem.h"
#include "ui/EventTrigger.h"
#include "ui/ExecuteEvents.h"
#include "ui/Graphic.h"
#include "ui/PointerEventData.h"
#include "ui/Selectable.h"

#include <algorithm>
#include <vector>

namespace Velk
{

namespace
{

struct PassState
{
    Engine::Handle<Engine::SceneObject> dragTarget;
    // The overlays whose passes are under way, outermost first.
    std::vector<Engine::SceneObject*> passing;
};

PassState& State()
{
    return Engine::Service<PassState>();
}

// Starts with the object itself and climbs its parents, so a hit on a label inside a button finds
// the button. Null when nobody on the way up has the component.
template <class T>
Engine::SceneObject* CarrierOf(Engine::SceneObject* object)
{
    for (; object; object = object->parent())
        if (object->GetComponent<T>())
            return object;
    return nullptr;
}

bool Passing(const Engine::SceneObject* object)
{
    const auto& passing = State().passing;
    return std::find(passing.begin(), passing.end(), object) != passing.end();
}

/// Keeps the overlay listed as passing while its pass runs, also when a handler throws.
class PassScope
{
public:
    // An overlay already on the list is not added again, and `m_Listed` then stays false, so the
    // inner scope does not remove the entry of the outer one.
    explicit PassScope(Engine::SceneObject* overlay) : m_Listed(overlay && !Passing(overlay))
    {
        if (m_Listed)
            State().passing.push_back(overlay);
    }
    ~PassScope()
    {
        // Removing the last entry is enough because scopes end in the reverse order of their
        // start.
        if (m_Listed)
            State().passing.pop_back();
    }
    // A copy would remove an entry a second time.
    PassScope(const PassScope&) = delete;
    PassScope& operator=(const PassScope&) = delete;

private:
    bool m_Listed;
};

// Empty when there is no event system, so a pass then does nothing.
std::vector<Engine::RaycastResult> HitsUnder(Engine::PointerEventData& data)
{
    std::vector<Engine::RaycastResult> hits;
    if (Engine::EventSystem* system = Engine::EventSystem::current())
        system->RaycastAll(data, hits);
    return hits;
}

/// The first hit under the pointer that is not an overlay passing on, and the object that should receive it.
template <class H>
Engine::SceneObject* PassEvent(Engine::PointerEventData& data, Engine::EventFunction<H> function)
{
    PassScope scope(data.pointerCurrentObject());
    for (const Engine::RaycastResult& hit : HitsUnder(data))
    {
        Engine::SceneObject* object = hit.gameObject.TryGet();
        if (!object || Passing(object))
            continue;
        Engine::SceneObject* receiver = nullptr;
        // The order sets the priority over the whole parent chain: for a button inside a cell with
        // a trigger, the cell's trigger receives the event although the button is nearer. An
        // object with none of the three gets the event itself.
        if (Engine::SceneObject* trigger = CarrierOf<UITableViewCellTrigger>(object))
        {
            State().dragTarget = trigger;
            receiver = trigger;
        }
        else if (Engine::SceneObject* control = CarrierOf<Engine::Selectable>(object))
            receiver = control;
        else if (Engine::SceneObject* events = CarrierOf<Engine::EventTrigger>(object))
            receiver = events;
        else
            receiver = object;
        // Listed while it handles the event: an overlay that passes it on again is skipped by the nested pass.
        PassScope handling(object);
        Engine::ExecuteEvents::Execute<H>(receiver, data, function);
        return object;
    }
    return nullptr;
}

} // namespace

void AutoInput::AutoClick(Engine::Component& component)
{
    Engine::SceneObject& object = component.sceneObject();
    Engine::PointerEventData data(Engine::EventSystem::current());
    // Only components on the object itself count here, and a selectable wins: a control that also
    // has a graphic gets the submit and no click.
    if (object.GetComponent<Engine::Selectable>())
        Engine::ExecuteEvents::Execute<Engine::ISubmitHandler>(&object, data, &Engine::ExecuteEvents::submitHandler);
    else if (object.GetComponent<Engine::Graphic>() || object.GetComponent<UITableViewCellTrigger>())
        Engine::ExecuteEvents::Execute<Engine::IPointerClickHandler>(&object, data,
                                                                     &Engine::ExecuteEvents::pointerClickHandler);
}

void AutoInput::PassClick(Engine::PointerEventData& data)
{
    PassEvent<Engine::IPointerClickHandler>(data, &Engine::ExecuteEvents::pointerClickHandler);
}

void AutoInput::PassBeginDrag(Engine::PointerEventData& data)
{
    // Cleared first, so a drag does not inherit the previous target. PassEvent sets a new one only
    // for a cell trigger; otherwise the first PassDrag chooses.
    State().dragTarget = nullptr;
    PassEvent<Engine::IBeginDragHandler>(data, &Engine::ExecuteEvents::beginDragHandler);
}

void AutoInput::PassDrag(Engine::PointerEventData& data)
{
    if (!State().dragTarget)
    {
        PassScope scope(data.pointerCurrentObject());
        for (const Engine::RaycastResult& hit : HitsUnder(data))
        {
            Engine::SceneObject* object = hit.gameObject.TryGet();
            if (!object || Passing(object))
                continue;
            // Unlike PassEvent, this looks at the hit object alone and not at its parents; hits
            // with neither component are passed over.
            if (object->GetComponent<UITableViewCellTrigger>() || object->GetComponent<Engine::Selectable>())
            {
                State().dragTarget = object;
                break;
            }
        }
    }
    if (Engine::SceneObject* target = State().dragTarget.TryGet())
        Engine::ExecuteEvents::Execute<Engine::IDragHandler>(target, data, &Engine::ExecuteEvents::dragHandler);
}

void AutoInput::PassEndDrag(Engine::PointerEventData& data)
{
    if (Engine::SceneObject* target = State().dragTarget.TryGet())
        Engine::ExecuteEvents::Execute<Engine::IEndDragHandler>(target, data, &Engine::ExecuteEvents::endDragHandler);
    // Cleared after the handler has run, so the handler can still read dragTarget().
    State().dragTarget = nullptr;
}

Engine::SceneObject* AutoInput::dragTarget()
{
    return State().dragTarget.TryGet();
}

} // namespace Velk

/*
 * Picks what lies under a pointer, keeps the selected object and drives the input module once per
 * input phase. Enabling a system adds it to a shared list and subscribes it to the player's input
 * event; disabling undoes both. Each subscribed system gets the call, but only the first live one
 * in the list passes it to the module on its own object. Raycast hits from the active raycasters
 * are pooled and sorted by one comparison, while a selection change sends deselect, stores the new
 * object, then sends select.
 */
#include "ui/EventSystem.h"

#include "base/Log.h"
#include "base/Services.h"
#include "render/Camera.h"
#include "scene/Player.h"
#include "scene/SceneObject.h"
#include "ui/BaseRaycaster.h"
#include "ui/ExecuteEvents.h"
#include "ui/PointerEventData.h"
#include "ui/PointerInputModule.h"

#include <algorithm>

namespace Engine
{
namespace
{
struct EventSystems
{
    // In the order the systems were enabled. Handles are used so that a destroyed system reads as
    // empty instead of dangling.
    std::vector<Handle<EventSystem>> usable;
};

// Returns whether the cameras settle the order, and writes aFirst only then. A missing camera or
// equal depths leave the decision to the next criterion; with depths 2 and 1, the hit of the
// camera at depth 2 comes first.
bool CameraDecides(const RaycastResult& a, const RaycastResult& b, bool& aFirst)
{
    const Camera* cameraA = a.module->eventCamera();
    const Camera* cameraB = b.module->eventCamera();
    if (cameraA && cameraB && cameraA->depth != cameraB->depth)
    {
        aFirst = cameraA->depth > cameraB->depth;
        return true;
    }
    return false;
}

/// Hits of different raycasters go by camera depth, then by the raycasters' priorities; then by sorting layer
/// and order, depth within one root raycaster, distance, and last the order each raycaster gave.
bool Nearer(const RaycastResult& a, const RaycastResult& b)
{
    // Hits of one raycaster share its camera and priorities, so these tests could not separate
    // them.
    if (a.module != b.module)
    {
        bool aFirst = false;
        if (CameraDecides(a, b, aFirst))
            return aFirst;
        if (a.module->sortOrderPriority() != b.module->sortOrderPriority())
            return a.module->sortOrderPriority() > b.module->sortOrderPriority();
        if (a.module->renderOrderPriority() != b.module->renderOrderPriority())
            return a.module->renderOrderPriority() > b.module->renderOrderPriority();
    }
    if (a.sortingLayer != b.sortingLayer)
        return a.sortingLayer > b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder)
        return a.sortingOrder > b.sortingOrder;
    // Depths are comparable only under the same root raycaster; otherwise the distance decides,
    // the smaller one first.
    if (a.depth != b.depth && a.module->rootRaycaster() == b.module->rootRaycaster())
        return a.depth > b.depth;
    if (a.distance != b.distance)
        return a.distance < b.distance;
    return a.index < b.index;
}

/// Clears the flag when the selection ends, also by a failure.
class SelectingScope
{
public:
    explicit SelectingScope(bool& flag) : m_Flag(flag) { m_Flag = true; }
    ~SelectingScope() { m_Flag = false; }
    SelectingScope(const SelectingScope&) = delete;
    SelectingScope& operator=(const SelectingScope&) = delete;

private:
    // Refers to the owner's flag, so the scope must not outlive that owner.
    bool& m_Flag;
};
} // namespace

// Returns the system enabled earliest that is still alive, skipping expired handles, or null when
// there is none.
EventSystem* EventSystem::current()
{
    for (const auto& system : Service<EventSystems>().usable)
        if (EventSystem* live = system.TryGet())
            return live;
    return nullptr;
}

EventSystem& EventSystem::Ensure()
{
    if (EventSystem* existing = current())
        return *existing;
    SceneObject& object = SceneObject::Create("EventSystem");
    object.AddComponent<PointerInputModule>();
    return object.AddComponent<EventSystem>();
}

void EventSystem::Describe(Fields<EventSystem>& fields)
{
    fields.Add("firstSelectedGameObject", &EventSystem::firstSelectedGameObject);
    fields.Add("sendNavigationEvents", &EventSystem::sendNavigationEvents);
    fields.Add("pixelDragThreshold", &EventSystem::pixelDragThreshold);
}

void EventSystem::SetSelectedGameObject(SceneObject* selected, BaseEventData* eventData)
{
    // A handler that selects again would change the selection halfway through the deselect and
    // select pair, so the nested call is refused and the outer one finishes.
    if (m_Selecting)
    {
        Log::Error("Attempting to select {} while already selecting an object.",
                   Object::IsAlive(selected) ? selected->name() : std::string("nothing"));
        return;
    }
    // A null or destroyed object becomes an empty handle, which clears the selection. Asking for
    // the object already selected sends no events.
    const Handle<SceneObject> next(Object::IsAlive(selected) ? selected : nullptr);
    if (next == m_Selected)
        return;
    SelectingScope scope(m_Selecting);
    // Declared outside the block so that event data made here lives until both handlers have run.
    Ref<BaseEventData> made;
    if (!eventData)
    {
        made = std::make_shared<BaseEventData>(this);
        eventData = made.get();
    }
    const Handle<SceneObject> previous = m_Selected;
    ExecuteEvents::Execute(previous.TryGet(), *eventData, &ExecuteEvents::deselectHandler);
    // Stored between the two events: deselect handlers still see the old object as selected,
    // select handlers see the new one. If a deselect handler destroyed the new object, its handle
    // yields null and nobody receives select.
    m_Selected = next;
    ExecuteEvents::Execute(next.TryGet(), *eventData, &ExecuteEvents::selectHandler);
}

void EventSystem::RaycastAll(PointerEventData& eventData, std::vector<RaycastResult>& results)
{
    results.clear();
    for (BaseRaycaster* raycaster : BaseRaycaster::All())
        if (raycaster->isActiveAndEnabled())
            raycaster->Raycast(eventData, results);
    // Sorting waits until every raycaster has appended its hits; a stable sort keeps that order
    // for hits that compare equal.
    std::stable_sort(results.begin(), results.end(), &Nearer);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const
{
    const PointerInputModule* module = sceneObject().GetComponent<PointerInputModule>();
    return module && module->IsPointerOverGameObject(pointerId);
}

void EventSystem::Process()
{
    // With two usable systems both get the input event, and this test keeps the second from
    // handling the same input again.
    if (current() != this)
        return;
    if (auto* module = sceneObject().GetComponent<PointerInputModule>(); module && module->isActiveAndEnabled())
        module->Process(*this);
}

void EventSystem::OnEnable()
{
    Service<EventSystems>().usable.emplace_back(this);
    // The input phase runs over a snapshot: a handler earlier in it (a message that loads another scene) may
    // destroy this system before its turn, which then passes.
    m_InputStep = Event<>::Handler(
        [self = Handle<EventSystem>(this)]
        {
            if (EventSystem* system = self.TryGet())
                system->Process();
        });
    Player::Current().onInput.Add(m_InputStep);
    // The system is already listed here, so select handlers can find it. A selection that survived
    // an earlier disable is kept.
    if (firstSelectedGameObject && !m_Selected)
        SetSelectedGameObject(firstSelectedGameObject.TryGet());
}

void EventSystem::OnDisable()
{
    Player::Current().onInput.Remove(m_InputStep);
    const Handle<EventSystem> self(this);
    // Also drops handles of systems that have expired, so the list does not collect dead entries.
    std::erase_if(Service<EventSystems>().usable,
                  [&](const Handle<EventSystem>& system) { return system == self || !system; });
}

} // namespace Engine

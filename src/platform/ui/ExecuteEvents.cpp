/*
 * Delivers an event to the components of an object that implement its handler interface. The
 * templates in the header first collect matching usable components as handles, then call the typed
 * function for each one that is still alive, through a wrapper that logs exceptions. The typed
 * functions convert the general event data to the kind their interface takes. Walking up the
 * parents gives the chain used when an event may be handled by an ancestor.
 */
#include "ui/ExecuteEvents.h"

#include "base/Failure.h"
#include "base/Log.h"
#include "ui/PointerEventData.h"

namespace Engine
{
namespace
{
// Casts by pointer so that a mismatch can be reported with a readable message. Under Execute the
// throw happens inside Run, so a wrong data type costs that handler its call.
template <class D>
D& As(BaseEventData& eventData)
{
    auto* typed = dynamic_cast<D*>(&eventData);
    if (!typed)
        throw InvalidCastFailure("the event needs other event data than it was given");
    return *typed;
}

// The destroyed test comes first, so a destroyed component is never asked for its active state.
bool Usable(const Component& component)
{
    return !component.IsDestroyed() && component.isActiveAndEnabled();
}
} // namespace

// This and the other pointer, drag and scroll functions require pointer data; the handler is not
// reached with any other kind.
void ExecuteEvents::pointerEnterHandler(IPointerEnterHandler& handler, BaseEventData& eventData)
{
    handler.OnPointerEnter(As<PointerEventData>(eventData));
}

void ExecuteEvents::pointerExitHandler(IPointerExitHandler& handler, BaseEventData& eventData)
{
    handler.OnPointerExit(As<PointerEventData>(eventData));
}

void ExecuteEvents::pointerDownHandler(IPointerDownHandler& handler, BaseEventData& eventData)
{
    handler.OnPointerDown(As<PointerEventData>(eventData));
}

void ExecuteEvents::pointerUpHandler(IPointerUpHandler& handler, BaseEventData& eventData)
{
    handler.OnPointerUp(As<PointerEventData>(eventData));
}

void ExecuteEvents::pointerClickHandler(IPointerClickHandler& handler, BaseEventData& eventData)
{
    handler.OnPointerClick(As<PointerEventData>(eventData));
}

void ExecuteEvents::initializePotentialDrag(IInitializePotentialDragHandler& handler, BaseEventData& eventData)
{
    handler.OnInitializePotentialDrag(As<PointerEventData>(eventData));
}

void ExecuteEvents::beginDragHandler(IBeginDragHandler& handler, BaseEventData& eventData)
{
    handler.OnBeginDrag(As<PointerEventData>(eventData));
}

void ExecuteEvents::dragHandler(IDragHandler& handler, BaseEventData& eventData)
{
    handler.OnDrag(As<PointerEventData>(eventData));
}

void ExecuteEvents::endDragHandler(IEndDragHandler& handler, BaseEventData& eventData)
{
    handler.OnEndDrag(As<PointerEventData>(eventData));
}

void ExecuteEvents::dropHandler(IDropHandler& handler, BaseEventData& eventData)
{
    handler.OnDrop(As<PointerEventData>(eventData));
}

void ExecuteEvents::scrollHandler(IScrollHandler& handler, BaseEventData& eventData)
{
    handler.OnScroll(As<PointerEventData>(eventData));
}

// Takes the base data as it is, so no cast can fail here; select, deselect, submit and cancel do
// the same.
void ExecuteEvents::updateSelectedHandler(IUpdateSelectedHandler& handler, BaseEventData& eventData)
{
    handler.OnUpdateSelected(eventData);
}

void ExecuteEvents::selectHandler(ISelectHandler& handler, BaseEventData& eventData)
{
    handler.OnSelect(eventData);
}

void ExecuteEvents::deselectHandler(IDeselectHandler& handler, BaseEventData& eventData)
{
    handler.OnDeselect(eventData);
}

// Needs axis data, unlike the other events sent to the selected object.
void ExecuteEvents::moveHandler(IMoveHandler& handler, BaseEventData& eventData)
{
    handler.OnMove(As<AxisEventData>(eventData));
}

void ExecuteEvents::submitHandler(ISubmitHandler& handler, BaseEventData& eventData)
{
    handler.OnSubmit(eventData);
}

void ExecuteEvents::cancelHandler(ICancelHandler& handler, BaseEventData& eventData)
{
    handler.OnCancel(eventData);
}

// The whole chain is fixed before any handler runs, so a handler that moves or destroys objects
// does not redirect the walk. For a label in a button in a panel it holds label, button, panel.
std::vector<Handle<SceneObject>> ExecuteEvents::GetEventChain(SceneObject* root)
{
    std::vector<Handle<SceneObject>> chain;
    for (SceneObject* object = root; Object::IsAlive(object); object = object->parent())
        chain.emplace_back(object);
    return chain;
}

// No handler runs during this loop, so the component list is not changed by one while it is read.
// Execute reports an event as handled when this result is not empty, even if a listed handler is
// destroyed before its turn.
std::vector<Handle<Component>> ExecuteEvents::Collect(SceneObject* target, Test test)
{
    std::vector<Handle<Component>> handlers;
    if (!Object::IsAlive(target))
        return handlers;
    for (const auto& component : target->components())
        if (Usable(*component) && test(*component))
            handlers.emplace_back(component.get());
    return handlers;
}

// Applies the same condition as Collect but stops at the first match and runs nothing. Keep the
// two alike, or the object found by GetEventHandler may not be one that Execute would serve.
bool ExecuteEvents::HasHandler(SceneObject* target, Test test)
{
    if (!Object::IsAlive(target))
        return false;
    for (const auto& component : target->components())
        if (Usable(*component) && test(*component))
            return true;
    return false;
}

void ExecuteEvents::Run(const std::function<void()>& call)
{
    // One handler's failure is its own: it is logged like a failing component callback and the event goes on.
    try
    {
        call();
    }
    catch (const std::exception& failure)
    {
        // A Failure gives its full text; other standard exceptions have only their message.
        // Anything thrown that is not a std::exception passes through to the caller.
        const auto* typed = dynamic_cast<const Failure*>(&failure);
        Log::Exception(typed ? typed->FullText() : std::string(failure.what()));
    }
}

} // namespace Engine

#pragma once

#include "base/Handle.h"
#include "scene/Component.h"
#include "scene/SceneObject.h"
#include "ui/EventHandlers.h"

#include <functional>
#include <vector>

namespace Engine
{

/// Calls one kind of handler on a handler interface, with the event's data.
template <class H>
using EventFunction = void (*)(H& handler, BaseEventData& eventData);

/// Sends one event to the handlers of an object. The handlers are listed before the first one runs and held by
/// handle, so a handler may destroy its own object, its parents or other handlers: a destroyed one is skipped. A
/// failure thrown by a handler is logged and the next handler still runs. Main thread only.
class ExecuteEvents
{
public:
    static void pointerEnterHandler(IPointerEnterHandler& handler, BaseEventData& eventData);
    static void pointerExitHandler(IPointerExitHandler& handler, BaseEventData& eventData);
    static void pointerDownHandler(IPointerDownHandler& handler, BaseEventData& eventData);
    static void pointerUpHandler(IPointerUpHandler& handler, BaseEventData& eventData);
    static void pointerClickHandler(IPointerClickHandler& handler, BaseEventData& eventData);
    static void initializePotentialDrag(IInitializePotentialDragHandler& handler, BaseEventData& eventData);
    static void beginDragHandler(IBeginDragHandler& handler, BaseEventData& eventData);
    static void dragHandler(IDragHandler& handler, BaseEventData& eventData);
    static void endDragHandler(IEndDragHandler& handler, BaseEventData& eventData);
    static void dropHandler(IDropHandler& handler, BaseEventData& eventData);
    static void scrollHandler(IScrollHandler& handler, BaseEventData& eventData);
    static void updateSelectedHandler(IUpdateSelectedHandler& handler, BaseEventData& eventData);
    static void selectHandler(ISelectHandler& handler, BaseEventData& eventData);
    static void deselectHandler(IDeselectHandler& handler, BaseEventData& eventData);
    static void moveHandler(IMoveHandler& handler, BaseEventData& eventData);
    static void submitHandler(ISubmitHandler& handler, BaseEventData& eventData);
    static void cancelHandler(ICancelHandler& handler, BaseEventData& eventData);

    /// Calls `function` on every usable component of `target` that is an H; true when there was one.
    template <class H>
    static bool Execute(SceneObject* target, BaseEventData& eventData, EventFunction<H> function)
    {
        const auto handlers = Collect(target, &IsHandler<H>);
        for (const Handle<Component>& handler : handlers)
            if (Component* component = handler.TryGet())
                Run([&] { function(dynamic_cast<H&>(*component), eventData); });
        return !handlers.empty();
    }

    /// Executes on `root`, then on each parent in turn, until an object handles it; that object, or null.
    template <class H>
    static SceneObject* ExecuteHierarchy(SceneObject* root, BaseEventData& eventData, EventFunction<H> function)
    {
        for (const Handle<SceneObject>& object : GetEventChain(root))
            if (Execute<H>(object.TryGet(), eventData, function))
                return object.TryGet();
        return nullptr;
    }

    /// Whether `target` has a usable component that is an H.
    template <class H>
    static bool CanHandleEvent(SceneObject* target)
    {
        return HasHandler(target, &IsHandler<H>);
    }

    /// `root` or its nearest parent that would handle an H event; null when none does.
    template <class H>
    static SceneObject* GetEventHandler(SceneObject* root)
    {
        for (SceneObject* object = root; Object::IsAlive(object); object = object->parent())
            if (CanHandleEvent<H>(object))
                return object;
        return nullptr;
    }

    /// `root` and its parents, nearest first; empty for a null or destroyed root.
    static std::vector<Handle<SceneObject>> GetEventChain(SceneObject* root);

private:
    using Test = bool (*)(const Component&);

    template <class H>
    static bool IsHandler(const Component& component)
    {
        return dynamic_cast<const H*>(&component) != nullptr;
    }

    static std::vector<Handle<Component>> Collect(SceneObject* target, Test test);
    static bool HasHandler(SceneObject* target, Test test);
    static void Run(const std::function<void()>& call);
};

} // namespace Engine

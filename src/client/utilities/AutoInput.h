#pragma once

namespace Engine
{
class Component;
class PointerEventData;
class SceneObject;
} // namespace Engine

namespace Velk
{

/// Presses interface controls by code, and lets an overlay that catches pointer events hand them on to the control
/// under it, which then behaves as if the overlay were not there. Scripts pass the event data the overlay
/// received. A drag handed on keeps going to the object that took its first event. Passes may nest (an overlay
/// under an overlay passing on too): a nested pass skips every overlay already passing, so it ends. The drag target
/// is per player. Main thread only.
class AutoInput
{
public:
    /// Submits to a selectable control on the object, else sends a pointer click to a graphic or cell trigger on
    /// it; nothing for any other object.
    static void AutoClick(Engine::Component& component);
    static void PassClick(Engine::PointerEventData& data);
    static void PassBeginDrag(Engine::PointerEventData& data);
    static void PassDrag(Engine::PointerEventData& data);
    static void PassEndDrag(Engine::PointerEventData& data);

    /// The object that receives the passed drag, or null.
    static Engine::SceneObject* dragTarget();
};

} // namespace Velk

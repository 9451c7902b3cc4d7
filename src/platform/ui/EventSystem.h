#pragma once

#include "base/Event.h"
#include "base/Handle.h"
#include "scene/Component.h"
#include "scene/Fields.h"
#include "ui/RaycastResult.h"

#include <glm/vec2.hpp>
#include <vector>

namespace Engine
{

class BaseEventData;
class PointerEventData;
class PointerInputModule;

/// Sends pointer, key and selection events to the UI. The first usable event system is `current`; once a frame,
/// in the player's input phase (after the device layer applied its events), it runs the input module on its
/// object. It also holds the selected object and orders the hits of every raycaster. Main thread only.
class EventSystem final : public Component
{
public:
    static EventSystem* current();

    /// The event system on its own object "EventSystem" with an input module, made when no usable one exists.
    static EventSystem& Ensure();

    SceneObject* currentSelectedGameObject() const { return m_Selected.TryGet(); }
    /// Selected when the event system becomes usable.
    Handle<SceneObject> firstSelectedGameObject;
    /// Sends deselect to the old object and select to the new one. Selecting from within a select or deselect
    /// handler is refused with an error.
    void SetSelectedGameObject(SceneObject* selected, BaseEventData* eventData = nullptr);
    bool alreadySelecting() const noexcept { return m_Selecting; }

    /// Pixels a pointer must move from its press before a drag begins.
    int pixelDragThreshold = 10;
    /// Whether arrow keys, submit and cancel are sent to the selected object.
    bool sendNavigationEvents = true;

    /// Every raycaster's hits under the pointer, nearest first.
    void RaycastAll(PointerEventData& eventData, std::vector<RaycastResult>& results);
    /// Whether the pointer of that id is over an object of the UI (the mouse is -1).
    bool IsPointerOverGameObject(int pointerId = -1) const;

    /// Runs the input module once; the player calls it in the input phase.
    void Process();

    static void Describe(Fields<EventSystem>& fields);

    void OnEnable() override;
    void OnDisable() override;

private:
    Handle<SceneObject> m_Selected;
    Event<>::Handler m_InputStep;
    bool m_Selecting = false;
};

} // namespace Engine

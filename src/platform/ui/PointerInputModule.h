#pragma once

#include "base/Ref.h"
#include "scene/Component.h"
#include "scene/Fields.h"
#include "ui/PointerEventData.h"

#include <map>
#include <vector>

namespace Engine
{

class EventSystem;
struct Pointer;

/// Turns the frame's pointers and keys into UI events, on the object of an event system that runs it once a
/// frame. The mouse (id -1, its left button) and each touch get their own event data, kept from press to release
/// (the mouse's for good): enter and exit over the hierarchy (objects above both the old and the new one hear
/// neither), press on the nearest object that handles it, click on release over the same object (a press within
/// `kDoubleClickTime` of the last one on the same object counts up `clickCount`), potential drag at the press,
/// begin drag past the event system's threshold, drag, drop and end drag at the release, and wheel scroll. Return
/// submits, Escape cancels and the arrow keys move, on the selected object. Main thread only.
class PointerInputModule final : public Component
{
public:
    static constexpr float kDoubleClickTime = 0.3f;

    /// Sends this frame's events; called by the event system in the input phase.
    void Process(EventSystem& eventSystem);

    /// The data of a pointer now being tracked, or null.
    Ref<PointerEventData> GetPointerData(int pointerId) const;
    bool IsPointerOverGameObject(int pointerId) const;

    static void Describe(Fields<PointerInputModule>& fields);

    void OnDisable() override;

private:
    struct Frame
    {
        bool pressed = false;
        bool released = false;
    };

    void SendSelectionEvents(EventSystem& eventSystem);
    void SendMoveEvent(EventSystem& eventSystem);
    void ProcessMouse(EventSystem& eventSystem);
    void ProcessTouch(EventSystem& eventSystem, const Pointer& touch);
    Ref<PointerEventData> DataFor(EventSystem& eventSystem, int pointerId, glm::vec2 position, bool fresh);
    void Raycast(EventSystem& eventSystem, PointerEventData& data);
    void ProcessPress(EventSystem& eventSystem, PointerEventData& data, Frame frame, bool touch);
    void Press(EventSystem& eventSystem, PointerEventData& data, bool touch);
    void Release(PointerEventData& data, bool touch);
    void ProcessDrag(EventSystem& eventSystem, PointerEventData& data);
    void ProcessScroll(PointerEventData& data);
    void Hover(PointerEventData& data);
    void ExitAndEnter(PointerEventData& data, SceneObject* entered);
    void ForgetAll();

    std::map<int, Ref<PointerEventData>> m_Pointers;
    std::vector<RaycastResult> m_Hits;
};

} // namespace Engine

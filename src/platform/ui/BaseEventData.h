#pragma once

#include "base/Handle.h"
#include "base/Object.h"

#include <glm/vec2.hpp>

namespace Engine
{

class EventSystem;
class SceneObject;

/// What every event of the event system carries: the event system that sent it and whether a handler has used it
/// up. Event data is shared (`Ref`) by the input module that keeps it between frames and by scripts that keep it
/// longer; handlers get it by reference and must not keep the reference. Main thread only.
class BaseEventData : public Object
{
public:
    explicit BaseEventData(EventSystem* eventSystem);

    /// The event system that sent it; null once that is gone.
    EventSystem* eventSystem() const noexcept;

    bool used() const noexcept { return m_Used; }
    /// Marks the event as handled, so that later handlers may leave it alone.
    void Use() noexcept { m_Used = true; }
    void Reset() noexcept { m_Used = false; }

    /// The event system's selected object; setting it selects through the event system.
    SceneObject* selectedObject() const;
    void SetSelectedObject(SceneObject* object);

private:
    Handle<EventSystem> m_EventSystem;
    bool m_Used = false;
};

enum class MoveDirection
{
    Left,
    Up,
    Right,
    Down,
    None,
};

/// A navigation event from the arrow keys.
class AxisEventData final : public BaseEventData
{
public:
    using BaseEventData::BaseEventData;

    glm::vec2 moveVector{0, 0};
    MoveDirection moveDir = MoveDirection::None;
};

} // namespace Engine

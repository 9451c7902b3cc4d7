#pragma once

#include "device/DeviceEvents.h"
#include "device/Pointers.h"
#include "scene/Input.h"
#include "scene/Player.h"

#include <glm/vec2.hpp>

namespace Testing
{

/// The mouse, touches and keys of a UI test, fed as the device layer feeds them: changes are queued on
/// `Engine::Pointers` and `Engine::Input`, and the device layer's own frame start applies them at the start of the
/// next frame, before the event system reads them. Make it before the event system, so that its frame start runs
/// first. Positions are screen pixels from the bottom left.
class UiInput
{
public:
    explicit UiInput(Engine::Player& player) : m_Device(player) {}

    /// Moves the mouse; while a button is held this drags.
    void MoveTo(glm::vec2 at)
    {
        m_At = at;
        if (m_Down)
            Engine::Pointers::QueueMove(Engine::Pointers::kMouse, at);
        else
            Engine::Pointers::QueueHover(at);
    }
    void Press()
    {
        Engine::Pointers::QueueDown(Engine::Pointers::kMouse, m_At);
        m_Down = true;
    }
    void Release()
    {
        Engine::Pointers::QueueUp(Engine::Pointers::kMouse, m_At);
        m_Down = false;
    }
    /// A click at `at`: the move, the press and the release, each followed by a frame that `frame` runs.
    template <class Frame>
    void Click(glm::vec2 at, Frame&& frame)
    {
        MoveTo(at);
        frame();
        Press();
        frame();
        Release();
        frame();
    }
    void Scroll(glm::vec2 delta) { Engine::Pointers::QueueScroll(delta); }

    void TouchDown(int id, glm::vec2 at) { Engine::Pointers::QueueDown(id, at); }
    void TouchMove(int id, glm::vec2 at) { Engine::Pointers::QueueMove(id, at); }
    void TouchUp(int id, glm::vec2 at) { Engine::Pointers::QueueUp(id, at); }

    void KeyDown(Engine::KeyCode key) { Engine::Input::QueueKey(key, true); }
    void KeyUp(Engine::KeyCode key) { Engine::Input::QueueKey(key, false); }

    glm::vec2 at() const noexcept { return m_At; }

private:
    Engine::DeviceEvents m_Device;
    glm::vec2 m_At{-1, -1};
    bool m_Down = false;
};

} // namespace Testing

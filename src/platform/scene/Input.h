#pragma once

#include <cstdint>
#include <string_view>

namespace Engine
{

/// Keys the player reports. The numbering is our own; scripts see the same numbers.
enum class KeyCode : std::uint16_t
{
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Alpha0 = 48,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    A = 97,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Delete = 127,
    UpArrow = 273,
    DownArrow,
    RightArrow,
    LeftArrow,
    Home = 278,
    End = 279,
    F1 = 282,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    LeftShift = 304,
    RightShift = 303,
    LeftControl = 306,
    RightControl = 305,
    Count = 512,
};

/// The key name scripts and settings use ("Escape", "F12", "A"); None when unknown.
KeyCode KeyFromName(std::string_view name);

/// Key state as of this frame. Devices and tests queue presses and releases; the frame loop applies them at
/// the start of the next frame, so a press is seen by every component of that frame. On Android the back
/// button arrives as Escape. Main thread only.
class Input
{
public:
    static bool GetKey(KeyCode key);
    /// Pressed during this frame.
    static bool GetKeyDown(KeyCode key);
    /// Released during this frame.
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();

    static void QueueKey(KeyCode key, bool down);
    /// Applies queued key changes; called by the frame loop at the start of each frame.
    static void BeginFrame();
};

} // namespace Engine

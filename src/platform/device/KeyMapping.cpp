/*
 * Translates SDL key codes into the engine's. Letters, digits and function keys are mapped by
 * their distance from the first of their run, the rest one by one, and whatever is left becomes
 * None.
 */
#include "device/KeyMapping.h"

#include <SDL.h>

namespace Engine
{
namespace
{
// Works only while the engine's keys in a run are consecutive and in SDL's order: SDLK_d is 3 past
// SDLK_a, so it becomes the key 3 past A. Inserting a KeyCode inside a run would shift the keys
// after it.
KeyCode Offset(KeyCode first, int steps)
{
    return static_cast<KeyCode>(static_cast<int>(first) + steps);
}
} // namespace

KeyCode KeyFromSystem(std::int32_t systemKey)
{
    if (systemKey >= SDLK_a && systemKey <= SDLK_z)
        return Offset(KeyCode::A, systemKey - SDLK_a);
    // Only the digits of the main row; keypad digits have codes of their own and end as None.
    if (systemKey >= SDLK_0 && systemKey <= SDLK_9)
        return Offset(KeyCode::Alpha0, systemKey - SDLK_0);
    if (systemKey >= SDLK_F1 && systemKey <= SDLK_F12)
        return Offset(KeyCode::F1, systemKey - SDLK_F1);
    switch (systemKey)
    {
    case SDLK_BACKSPACE:
        return KeyCode::Backspace;
    case SDLK_TAB:
        return KeyCode::Tab;
    // Both Enter keys give the same result, so the game cannot tell them apart.
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return KeyCode::Return;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return KeyCode::Escape;
    case SDLK_SPACE:
        return KeyCode::Space;
    case SDLK_DELETE:
        return KeyCode::Delete;
    case SDLK_UP:
        return KeyCode::UpArrow;
    case SDLK_DOWN:
        return KeyCode::DownArrow;
    case SDLK_RIGHT:
        return KeyCode::RightArrow;
    case SDLK_LEFT:
        return KeyCode::LeftArrow;
    case SDLK_HOME:
        return KeyCode::Home;
    case SDLK_END:
        return KeyCode::End;
    case SDLK_LSHIFT:
        return KeyCode::LeftShift;
    case SDLK_RSHIFT:
        return KeyCode::RightShift;
    case SDLK_LCTRL:
        return KeyCode::LeftControl;
    case SDLK_RCTRL:
        return KeyCode::RightControl;
    default:
        return KeyCode::None;
    }
}

} // namespace Engine

/*
 * Remembers whether text input is wanted and where, and pushes that wish to SDL. Starting and
 * stopping both record the wish first and then apply it, so the same step can be repeated once a
 * window opens.
 */
#include "device/TextInput.h"

#include "base/Services.h"
#include "device/Screen.h"

#include <SDL.h>
#include <cmath>
#include <glm/vec2.hpp>

namespace Engine
{
namespace
{
struct TextInputState
{
    bool wanted = false;
    glm::vec4 area{0, 0, 0, 0};
};

TextInputState& State()
{
    return Service<TextInputState>();
}

/// The area in the system's window pixels, from the top left; screen pixels differ from them when the game
/// draws at a resolution of its own.
SDL_Rect SystemRect(glm::vec4 area)
{
    const glm::vec2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    const glm::vec2 window(Screen::windowSize());
    // Falls back to 1:1 rather than dividing by zero. A 1920x1080 window over a 1280x720 screen
    // gives 1.5.
    const glm::vec2 scale = screen.x > 0 && screen.y > 0 && window.x > 0 ? window / screen : glm::vec2(1, 1);
    // Flips the origin: on a 720-high screen, y 100 with height 40 has its top at 580, which that
    // scale turns into 870.
    const float top = screen.y - (area.y + area.w);
    return SDL_Rect{static_cast<int>(std::lround(area.x * scale.x)), static_cast<int>(std::lround(top * scale.y)),
                    static_cast<int>(std::lround(area.z * scale.x)), static_cast<int>(std::lround(area.w * scale.y))};
}
} // namespace

void TextInput::Start(glm::vec4 area)
{
    TextInputState& state = State();
    state.wanted = true;
    state.area = area;
    Apply();
}

void TextInput::Stop()
{
    State().wanted = false;
    Apply();
}

bool TextInput::active()
{
    return State().wanted;
}

void TextInput::Apply()
{
    if (!SDL_WasInit(SDL_INIT_VIDEO))
        return;
    const TextInputState& state = State();
    if (!state.wanted)
    {
        SDL_StopTextInput();
        return;
    }
    SDL_Rect rect = SystemRect(state.area);
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
}

} // namespace Engine

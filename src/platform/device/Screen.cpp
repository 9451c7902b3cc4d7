/*
 * Answers what size the game draws at by choosing among three sources: the resolution set by the
 * game, else the open window's size, else the fallback. It also stores the sleep timeout and
 * passes it on to SDL's screen saver switch.
 */
#include "device/Screen.h"

#include "base/Failure.h"
#include "base/Services.h"
#include "device/DeviceProfile.h"
#include "device/Window.h"

#include <SDL.h>
#include <fmt/format.h>

namespace Engine
{
namespace
{
struct ScreenState
{
    glm::ivec2 resolution{0, 0};
    glm::ivec2 fallback{1280, 720};
    int sleepTimeout = Screen::SystemSetting;
};

ScreenState& State()
{
    return Service<ScreenState>();
}

glm::ivec2 Resolution()
{
    const ScreenState& state = State();
    // Testing x alone is enough: the setter admits only positive pairs and the reset zeroes both.
    return state.resolution.x > 0 ? state.resolution : Screen::windowSize();
}
} // namespace

int Screen::width()
{
    return Resolution().x;
}

int Screen::height()
{
    return Resolution().y;
}

glm::ivec2 Screen::windowSize()
{
    const Window* window = Window::Current();
    return window && window->isOpen() ? window->size() : State().fallback;
}

float Screen::dpi()
{
    return DeviceProfile::Current().dpi;
}

void Screen::SetResolution(int width, int height)
{
    // Both sides may be 1 to 16384; a rejected size leaves the previous resolution in force.
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384)
        throw ArgumentFailure(fmt::format("Screen.SetResolution: {}x{} is not a size to draw at", width, height));
    State().resolution = {width, height};
}

void Screen::ResetResolution()
{
    State().resolution = {0, 0};
}

bool Screen::hasOwnResolution()
{
    return State().resolution.x > 0;
}

int Screen::sleepTimeout()
{
    return State().sleepTimeout;
}

void Screen::SetSleepTimeout(int seconds)
{
    // Stored first, so the getter reports the value even when video isn't running.
    State().sleepTimeout = seconds;
    // The desktop knows only on and off: a screen saver that may start, or none.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0)
        return;
    if (seconds == NeverSleep)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void Screen::SetFallbackSize(glm::ivec2 size)
{
    if (size.x > 0 && size.y > 0)
        State().fallback = size;
}

} // namespace Engine

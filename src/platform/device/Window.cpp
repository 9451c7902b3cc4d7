/*
 * Opens an SDL window, on a display or offscreen, and creates its OpenGL ES context later, at the
 * first request to make it current. Failures are logged and leave the window or context null,
 * which the other methods check. Windows form a chain through a shared current pointer, each
 * remembering the one before it.
 */
#include "device/Window.h"

#include "base/Log.h"
#include "device/TextInput.h"

#include <SDL.h>
#include <cstdlib>

namespace Engine
{
namespace
{
Window* s_Current = nullptr;
unsigned s_ContextsMade = 0;

// A variable that is set but empty counts as no display.
bool HasDisplay()
{
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

// SDL reads these attributes when it creates the window and context, so they must be set before
// either.
void AskForGlesThree()
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}
} // namespace

Window::Window(const Settings& settings) : m_Previous(s_Current)
{
    // Set before opening, because applying text input at the end of Open can ask for the current
    // window's size.
    s_Current = this;
    Open(settings);
}

// Released in reverse order of creation: the context needs its window, and the window needs video.
// Restoring the previous pointer relies on windows being destroyed newest first.
Window::~Window()
{
    if (m_Context)
        SDL_GL_DeleteContext(m_Context);
    if (m_Window)
        SDL_DestroyWindow(m_Window);
    if (m_VideoStarted)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    s_Current = m_Previous;
}

Window* Window::Current() noexcept
{
    return s_Current;
}

void Window::Open(const Settings& settings)
{
    if (settings.width <= 0 || settings.height <= 0)
    {
        Log::Error("window: {}x{} is not a size a window can have", settings.width, settings.height);
        return;
    }
    m_Offscreen = settings.headless || !HasDisplay();
    // The driver is chosen before video starts; a later window in the same process keeps the first choice.
    if (m_Offscreen && !SDL_WasInit(SDL_INIT_VIDEO))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // Touches and the mouse each arrive once, as themselves.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    {
        Log::Error("window: cannot start video: {}", SDL_GetError());
        return;
    }
    m_VideoStarted = true;
    // Asks SDL which driver is really running, since one started earlier ignores the hint; this
    // replaces the guess made above.
    m_Offscreen = std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
    AskForGlesThree();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (m_Offscreen)
        flags |= SDL_WINDOW_HIDDEN;
    m_Window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                                settings.height, flags);
    if (!m_Window)
    {
        Log::Error("window: cannot open a {}x{} window: {}", settings.width, settings.height, SDL_GetError());
        return;
    }
    m_Id = SDL_GetWindowID(m_Window);
    // The requested size stands in until the context exists and the drawable can be measured,
    // which on a high-density display may be larger.
    m_Size = {settings.width, settings.height};
    // Text input is on only while a text field has the focus: on a phone it is the on-screen keyboard.
    TextInput::Apply();
}

bool Window::MakeContextCurrent()
{
    if (m_Context)
        return SDL_GL_MakeCurrent(m_Window, m_Context) == 0;
    // A failed attempt is remembered, so later calls neither retry nor log again.
    if (!m_Window || m_ContextFailed)
        return false;
    m_Context = SDL_GL_CreateContext(m_Window);
    if (!m_Context)
    {
        m_ContextFailed = true;
        Log::Error("window: no OpenGL ES 3.0 context on the '{}' video driver: {}", SDL_GetCurrentVideoDriver(),
                   SDL_GetError());
        return false;
    }
    // Incremented before use, so the first context gets 1 and 0 still means that none was made.
    m_ContextSerial = ++s_ContextsMade;
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(m_Window, &width, &height);
    if (width > 0 && height > 0)
        m_Size = {width, height};
    // Presenting at the display's rate would make a headless run wait for a display it does not have.
    SDL_GL_SetSwapInterval(m_Offscreen ? 0 : 1);
    return true;
}

void Window::Present()
{
    if (m_Context)
        SDL_GL_SwapWindow(m_Window);
}

void Window::NoteResized(glm::ivec2 size)
{
    // A size with a zero side is ignored and the last usable one kept.
    if (size.x > 0 && size.y > 0)
        m_Size = size;
}

} // namespace Engine

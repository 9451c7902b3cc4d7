#pragma once

#include <glm/vec2.hpp>
#include <string>

struct SDL_Window;

namespace Engine
{

/// The game's window and its drawing surface. With a display it is a resizable desktop window; without one, or
/// when asked to be headless, it is an invisible surface of SDL's offscreen driver on the system's EGL, which draws
/// the same. The window opens at once; its OpenGL ES 3.0 context is made only when something is first drawn, so a
/// game that never draws never waits for a driver. When no window or context can be had, one error says why and
/// drawing does nothing. The newest window alive is current. Main thread only.
class Window
{
public:
    struct Settings
    {
        int width = 1280;
        int height = 720;
        bool headless = false;
        std::string title = "Velk";
    };

    explicit Window(const Settings& settings);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The current window, or null when none is alive.
    static Window* Current() noexcept;

    bool isOpen() const noexcept { return m_Window != nullptr; }
    /// True for the invisible surface of the offscreen driver.
    bool offscreen() const noexcept { return m_Offscreen; }
    /// Size in pixels of the drawable surface.
    glm::ivec2 size() const noexcept { return m_Size; }
    /// The operating system's number for this window, as its events carry it.
    unsigned id() const noexcept { return m_Id; }

    /// Makes the drawing context current, creating it on the first call. False when there is none; the reason
    /// is logged once.
    bool MakeContextCurrent();
    bool hasContext() const noexcept { return m_Context != nullptr; }
    /// Tells contexts apart: each context made in the process has its own number, never 0, so that an object
    /// uploaded to an earlier one knows to upload itself again.
    unsigned contextSerial() const noexcept { return m_ContextSerial; }
    /// Shows what was drawn since the last call.
    void Present();

    /// Called by the device layer when the system resized the window.
    void NoteResized(glm::ivec2 size);

private:
    void Open(const Settings& settings);

    SDL_Window* m_Window = nullptr;
    void* m_Context = nullptr;
    unsigned m_ContextSerial = 0;
    bool m_ContextFailed = false;
    bool m_Offscreen = false;
    bool m_VideoStarted = false;
    glm::ivec2 m_Size{0, 0};
    unsigned m_Id = 0;
    Window* m_Previous = nullptr;
};

} // namespace Engine

#pragma once

#include "base/Event.h"
#include "base/Ref.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine
{

class DrawBatch;
class Player;
class RenderTexture;

/// Draws each frame of one player in its draw phase: every usable camera in depth order into a picture of the
/// render resolution (`Screen`), then the renderers drawn over the screen, which is then scaled over the window and
/// shown. The context is made at the first frame that has a camera. The last picture can be read back. The player must
/// outlive this. Main thread only.
class FrameRenderer
{
public:
    explicit FrameRenderer(Player& player);
    ~FrameRenderer();
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    /// The renderer of the current player (the newest one made), or null when it draws nothing.
    static FrameRenderer* Current();

    /// Draws and shows one frame; what the draw phase runs. Skipped while there is no camera and no context yet.
    void DrawFrame();
    /// Draws and shows one frame even without a camera (an empty, black one then), making the context if need be.
    void DrawNow();

    /// The last frame's pixels, RGBA with rows from the top, of `width` x `height`; empty before any frame was
    /// drawn or without a context.
    std::vector<std::uint8_t> ReadPixels(int& width, int& height);
    /// Saves the last frame as a PNG file; false after an error naming the file.
    bool SaveScreenshot(const std::string& path);

    /// Raised last in each drawn frame, after the renderers drawn over the screen, with the screen picture bound
    /// and its width and height: where an immediate-mode overlay draws itself. Per player; a frame is drawn for
    /// it even without a camera.
    static Event<int, int>& overScreen();

    /// Draw calls of the last frame, all cameras together.
    int drawCalls() const noexcept { return m_DrawCalls; }
    int framesDrawn() const noexcept { return m_Frames; }

private:
    void Draw(const std::vector<class Camera*>& cameras);
    void PrepareScreen();
    void DrawOverlays();
    void DrawOverScreen();
    void Present();

    Player& m_Player;
    Event<>::Handler m_OnDraw;
    std::unique_ptr<DrawBatch> m_Batch;
    Ref<RenderTexture> m_Screen;
    int m_DrawCalls = 0;
    int m_Frames = 0;
};

} // namespace Engine

/*
 * Turns the player's draw event into one finished picture: the cameras render into an off-screen
 * target, overlay renderers and the over-screen event draw on top of it, and the result is copied
 * to the window. `DrawFrame` and `DrawNow` both end in `Draw`; only the first may skip a frame
 * that has nothing to show. The cameras and the overlays share one batch and one target. The
 * target outlives the frame, which is what lets `ReadPixels` and `SaveScreenshot` work afterwards
 * without drawing again.
 */
#include "render/FrameRenderer.h"

#include "base/Log.h"
#include "base/Services.h"
#include "device/Screen.h"
#include "device/Window.h"
#include "render/Camera.h"
#include "render/DrawBatch.h"
#include "render/GL.h"
#include "render/Graphics.h"
#include "render/ImageFile.h"
#include "render/RenderTexture.h"
#include "render/Renderer.h"
#include "render/Shader.h"
#include "scene/Player.h"
#include "scene/Time.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace Engine
{
namespace
{
/// The renderers drawn over the screen, by sorting order, then in the order they became usable.
std::vector<Renderer*> Overlays()
{
    std::vector<Renderer*> overlays;
    for (Renderer* renderer : Renderer::All())
        if (renderer->drawnOverScreen())
            overlays.push_back(renderer);
    std::stable_sort(overlays.begin(), overlays.end(),
                     [](const Renderer* a, const Renderer* b) { return a->sortingOrder < b->sortingOrder; });
    return overlays;
}

// A borrowed pointer, kept among the player's services; the renderer's destructor sets it back to
// null.
struct CurrentRenderer
{
    FrameRenderer* renderer = nullptr;
};

struct OverScreenState
{
    Event<int, int> pass;
};
} // namespace

Event<int, int>& FrameRenderer::overScreen()
{
    return ServiceHost::Current().Get<OverScreenState>().pass;
}

FrameRenderer::FrameRenderer(Player& player) : m_Player(player), m_Batch(std::make_unique<DrawBatch>())
{
    m_OnDraw = Event<>::Handler::Bind(*this, &FrameRenderer::DrawFrame);
    m_Player.onDraw.Add(m_OnDraw);
    m_Player.services().Get<CurrentRenderer>().renderer = this;
}

FrameRenderer::~FrameRenderer()
{
    m_Player.onDraw.Remove(m_OnDraw);
    // Another renderer of the same player may have registered since; the entry is cleared only
    // while it still points here, so that destroying the older one does not hide the newer.
    if (auto* current = m_Player.services().Find<CurrentRenderer>(); current && current->renderer == this)
        current->renderer = nullptr;
}

FrameRenderer* FrameRenderer::Current()
{
    if (!ServiceHost::Exists())
        return nullptr;
    const auto* current = ServiceHost::Current().Find<CurrentRenderer>();
    return current ? current->renderer : nullptr;
}

void FrameRenderer::PrepareScreen()
{
    const int width = Screen::width(), height = Screen::height();
    // The target is replaced only when the screen size changes; making it anew each frame would be
    // wasted work.
    if (!m_Screen || m_Screen->width() != width || m_Screen->height() != height)
        m_Screen = std::make_shared<RenderTexture>(width, height, "Screen");
}

void FrameRenderer::DrawFrame()
{
    // Once a context exists the frame is drawn even with no camera left, so the window turns black
    // instead of keeping its last picture.
    const std::vector<Camera*> cameras = Camera::allCameras();
    // Nothing to see yet: no reason to make a context and wait for a driver.
    if (cameras.empty() && Graphics::contextSerial() == 0 && Overlays().empty() && overScreen().Empty())
        return;
    Draw(cameras);
}

void FrameRenderer::DrawNow()
{
    Draw(Camera::allCameras());
}

void FrameRenderer::Draw(const std::vector<Camera*>& cameras)
{
    // Reset before the early return, so a frame that could not be drawn reports 0 draw calls;
    // `m_Frames` stays as it was in that case.
    m_DrawCalls = 0;
    if (!Graphics::Begin())
        return;
    PrepareScreen();
    // Game time for shaders that animate by themselves (scrolling textures), as t / 20, t, 2t, 3t.
    const float now = Time::time();
    Shader::SetGlobalVector("_Time", {now / 20, now, now * 2, now * 3});
    m_Screen->Bind();
    Graphics::Clear(true, true, {0, 0, 0, 1});
    for (Camera* camera : cameras)
    {
        camera->Render(*m_Batch, *m_Screen);
        m_DrawCalls += m_Batch->drawCalls();
    }
    DrawOverlays();
    DrawOverScreen();
    Present();
    ++m_Frames;
}

void FrameRenderer::DrawOverlays()
{
    // A camera may leave another target bound, so the screen picture is bound again before
    // anything is drawn over it.
    const std::vector<Renderer*> overlays = Overlays();
    if (overlays.empty() || !m_Screen->Bind())
        return;
    for (Renderer* overlay : overlays)
        overlay->Build(*m_Batch);
    const auto width = static_cast<float>(m_Screen->width()), height = static_cast<float>(m_Screen->height());
    // One unit is one pixel with the origin at the bottom left: at 1920 x 1080 the point (1920,
    // 1080) lands in the top right corner. The wide depth range keeps overlays with large z values
    // from being clipped.
    m_Batch->Flush(glm::ortho(0.0f, width, 0.0f, height, -100000.0f, 100000.0f));
    m_DrawCalls += m_Batch->drawCalls();
}

void FrameRenderer::DrawOverScreen()
{
    const Event<int, int>& pass = overScreen();
    if (pass.Empty() || !m_Screen->Bind())
        return;
    pass.Invoke(m_Screen->width(), m_Screen->height());
}

void FrameRenderer::Present()
{
    Window* window = Window::Current();
    if (!window)
        return;
    // The blit fills the window's whole viewport, so the picture is stretched when the sizes
    // differ: 1280 x 720 in a 2560 x 1440 window is drawn at twice its size.
    Graphics::SetTarget(nullptr);
    Graphics::Clear(true, true, {0, 0, 0, 1});
    Graphics::BlitHere(*m_Screen);
    window->Present();
}

std::vector<std::uint8_t> FrameRenderer::ReadPixels(int& width, int& height)
{
    // Zeroed first, so that each failing path returns a size of 0 x 0 along with the empty vector.
    width = height = 0;
    if (!m_Screen || m_Frames == 0 || !Graphics::Begin())
        return {};
    width = m_Screen->width();
    height = m_Screen->height();
    return m_Screen->ReadPixels();
}

bool FrameRenderer::SaveScreenshot(const std::string& path)
{
    int width = 0, height = 0;
    const auto pixels = ReadPixels(width, height);
    if (pixels.empty())
    {
        Log::Error("screenshot {}: no frame has been drawn", path);
        return false;
    }
    return WritePng(path, width, height, pixels);
}

} // namespace Engine

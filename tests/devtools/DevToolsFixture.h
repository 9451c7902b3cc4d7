#pragma once

#include "client/ClientFixture.h"
#include "content/Resources.h"
#include "device/Screen.h"
#include "device/Window.h"
#include "render/FrameRenderer.h"
#include "ui/GUI.h"
#include "ui/UiInput.h"

#include <cstdint>
#include <vector>

namespace Testing
{

/// The client's player with a headless window drawn by the real frame renderer and input fed through the device
/// layer, so that an overlay control is clicked as a player clicks it: `Click(Performance::ButtonRect(6))`.
class DevToolsFixture : public ClientFixture
{
protected:
    Engine::Window window{{kWidth, kHeight, true, "devtools test"}};
    Engine::FrameRenderer renderer{player};
    UiInput input{player};
    std::vector<std::uint8_t> pixels;
    int width = 0, height = 0;

    static constexpr int kWidth = 480;
    static constexpr int kHeight = 960;

    DevToolsFixture()
    {
        // The overlay's shader is a built-in resource.
        Engine::Resources::SetBuiltinFolder(VELK_BUILTIN_RESOURCES);
    }

    /// The middle of an overlay rectangle as a screen point from the bottom left.
    static glm::vec2 Middle(const Engine::GUIRect& rect)
    {
        return {rect.x + rect.width / 2, static_cast<float>(Engine::Screen::height()) - (rect.y + rect.height / 2)};
    }

    /// Hovers, presses and releases in the middle of `rect`, a frame each.
    void Click(const Engine::GUIRect& rect)
    {
        input.MoveTo(Middle(rect));
        Frame();
        input.Press();
        Frame();
        input.Release();
        Frame();
    }

    void Draw()
    {
        Frame();
        pixels = renderer.ReadPixels(width, height);
    }

    /// The pixel at overlay point (x, y), top-left origin, as 0xRRGGBBAA.
    std::uint32_t AtOverlay(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= width || y >= height)
        {
            ADD_FAILURE() << "no pixel " << x << "," << y << " in " << width << "x" << height;
            return 0;
        }
        const std::uint8_t* p =
            &pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4];
        return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
    }
};

} // namespace Testing

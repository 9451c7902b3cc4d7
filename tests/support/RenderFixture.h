#pragma once

#include "content/Resources.h"
#include "device/Window.h"
#include "render/Camera.h"
#include "render/FrameRenderer.h"
#include "render/RenderTypes.h"
#include "render/Sprite.h"
#include "render/SpriteRenderer.h"
#include "render/Texture.h"
#include "scene/SceneObject.h"
#include "scene/Transform.h"
#include "support/PlayerFixture.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Testing
{

/// A headless 100x100 window drawn by the real frame renderer, with the test package's resources (broken and
/// effect shaders, images) in front of the built-in ones. An orthographic camera of size 5 at the origin shows
/// the square from -5 to 5, ten pixels a unit, over a black background.
class RenderFixture : public PlayerFixture
{
protected:
    Engine::Window window{{100, 100, true, "render test"}};
    Engine::FrameRenderer renderer{player};
    std::vector<std::uint8_t> pixels;
    int width = 0, height = 0;

    RenderFixture()
    {
        Engine::RegisterRenderTypes();
        Engine::Resources::SetPackageRoot(std::string(VELK_RENDER_TEST_DATA));
    }

    Engine::Camera& AddCamera(const std::string& name = "Main Camera", glm::vec4 background = {0, 0, 0, 1})
    {
        auto& object = Engine::SceneObject::Create(name);
        object.transform().SetPosition({0, 0, -10});
        auto& camera = object.AddComponent<Engine::Camera>();
        camera.orthographic = true;
        camera.orthographicSize = 5;
        camera.backgroundColor = background;
        return camera;
    }

    /// A sprite of one colour, `units` wide and high, centred at `at`.
    Engine::SpriteRenderer& AddSprite(const std::string& name, std::uint32_t rgba, glm::vec2 at, float units = 2,
                                      Engine::Ref<Engine::Texture> texture = nullptr)
    {
        auto& object = Engine::SceneObject::Create(name);
        object.transform().SetPosition({at.x, at.y, 0});
        auto& sprite = object.AddComponent<Engine::SpriteRenderer>();
        if (!texture)
            texture = Engine::Texture::Solid(name, 4, 4, rgba);
        sprite.sprite = Engine::Sprite::Of(texture, static_cast<float>(texture->width()) / units);
        return sprite;
    }

    /// Runs a frame and reads back what it drew.
    void Draw()
    {
        Frame();
        pixels = renderer.ReadPixels(width, height);
    }

    /// The pixel at x from the left and y from the bottom, as 0xRRGGBBAA.
    std::uint32_t At(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= width || y >= height)
        {
            ADD_FAILURE() << "no pixel " << x << "," << y << " in " << width << "x" << height;
            return 0;
        }
        const auto row = static_cast<std::size_t>(height - 1 - y);
        const std::uint8_t* p = &pixels[(row * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4];
        return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
    }
    /// The pixel under world point (x, y) of the default camera.
    std::uint32_t AtWorld(float x, float y) const
    {
        return At(static_cast<int>((x + 5) * 10), static_cast<int>((y + 5) * 10));
    }
};

} // namespace Testing

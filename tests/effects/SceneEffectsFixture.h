#pragma once

#include "WidgetFixture.h"
#include "render/ImageFile.h"
#include "render/Light.h"
#include "render/MeshRenderer.h"

#include <cmath>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

namespace Testing
{

/// The widget fixture's real frame loop, canvas and input, with a white wall that fills the default camera's view
/// in front of it, lit by a main light that shines straight at it; resources written by the test are found
/// through the asset store's built-in fall-back.
class SceneEffectsFixture : public WidgetFixture
{
protected:
    Engine::MeshRenderer& AddWall()
    {
        auto& object = Engine::SceneObject::Create("Wall");
        object.transform().SetLocalScale({12, 12, 1});
        auto& wall = object.AddComponent<Engine::MeshRenderer>();
        wall.SetShape(Engine::MeshShape::Quad);
        return wall;
    }

    Engine::Light& AddLight() { return Engine::SceneObject::Create("Sun").AddComponent<Engine::Light>(); }

    /// Writes a PNG into the package's resources.
    void WriteImage(const std::string& path, int w, int h, const std::vector<std::uint8_t>& rgba)
    {
        WriteResource(path, "");
        ASSERT_TRUE(Engine::WritePng(package / ("resources/" + path), w, h, rgba));
    }

    /// Runs frames of 0.05 s for about `seconds`.
    void Run(double seconds)
    {
        for (int i = 0; i < static_cast<int>(std::lround(seconds / 0.05)); ++i)
            Advance(0.05);
    }

    static glm::vec3 Channels(std::uint32_t rgba)
    {
        return {static_cast<float>((rgba >> 24) & 0xFF) / 255.0f, static_cast<float>((rgba >> 16) & 0xFF) / 255.0f,
                static_cast<float>((rgba >> 8) & 0xFF) / 255.0f};
    }
};

} // namespace Testing

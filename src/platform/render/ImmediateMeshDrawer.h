#pragma once

#include "render/StreamBuffers.h"

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <span>

namespace Engine
{

class Texture;

/// Draws the triangle lists of an immediate-mode overlay into whatever target is bound, over what is there:
/// 2D vertices in target pixels with y down from the top, colours packed as RGBA bytes, and for each command its
/// texture and a clip rectangle. It keeps its buffers between frames and remakes them in a new context. Main
/// thread only.
class ImmediateMeshDrawer
{
public:
    struct Vertex
    {
        glm::vec2 position;
        glm::vec2 uv;
        std::uint32_t color;
    };

    struct Command
    {
        /// Left, top, right, bottom in target pixels; nothing outside it is drawn.
        glm::vec4 clip;
        Texture* texture;
        std::uint32_t firstIndex;
        std::uint32_t indexCount;
    };

    ImmediateMeshDrawer();
    ~ImmediateMeshDrawer();
    ImmediateMeshDrawer(const ImmediateMeshDrawer&) = delete;
    ImmediateMeshDrawer& operator=(const ImmediateMeshDrawer&) = delete;

    /// Draws one list of commands into a target of `width` x `height` pixels. Indices count from the start of
    /// `vertices`; a command whose indices or texture cannot be used is skipped. Returns the draw calls made.
    int Draw(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
             std::span<const Command> commands, int width, int height);

private:
    StreamBuffers m_Buffers;
};

} // namespace Engine

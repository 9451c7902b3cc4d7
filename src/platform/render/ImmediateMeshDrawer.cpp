/*
 * Draws a list of textured, clipped triangle ranges over the bound target, in pixel coordinates
 * counted from the top left. `Draw` uploads all vertices and indices once, sets the GL state it
 * depends on, then issues one draw call for each command that is valid and visible. It makes no
 * context and binds no target: the caller must have done both. The return value counts the calls
 * issued, not the commands given.
 */
#include "render/ImmediateMeshDrawer.h"

#include "render/GL.h"
#include "render/Graphics.h"
#include "render/Shader.h"
#include "render/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace Engine
{
namespace
{
/// The clip rectangle in the target's own rows (from the bottom), cut to the target; false when empty.
bool Scissor(const glm::vec4& clip, int width, int height)
{
    // The clip holds left, top, right and bottom, and is rounded outwards so that partly covered
    // pixels are kept. In a 100 x 50 target (10.2, 5.5, 20.1, 9) becomes 10, 5, 21, 9; as GL
    // counts rows from the bottom, the scissor starts at y = 50 - 9 = 41 and is 11 wide and 4
    // high.
    const int left = std::max(0, static_cast<int>(std::floor(clip.x)));
    const int top = std::max(0, static_cast<int>(std::floor(clip.y)));
    const int right = std::min(width, static_cast<int>(std::ceil(clip.z)));
    const int bottom = std::min(height, static_cast<int>(std::ceil(clip.w)));
    if (right <= left || bottom <= top)
        return false;
    glScissor(left, height - bottom, right - left, bottom - top);
    return true;
}

// Sets each state anew, since earlier drawing may have left other values. With culling off,
// triangles show whichever way they wind.
void PrepareState()
{
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
}
} // namespace

ImmediateMeshDrawer::ImmediateMeshDrawer()
    : m_Buffers(sizeof(Vertex), {{0, 2, GL_FLOAT, false, offsetof(Vertex, position)},
                                 {1, 2, GL_FLOAT, false, offsetof(Vertex, uv)},
                                 {2, 4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, color)}})
{
}

ImmediateMeshDrawer::~ImmediateMeshDrawer() = default;

int ImmediateMeshDrawer::Draw(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                              std::span<const Command> commands, int width, int height)
{
    if (vertices.empty() || indices.empty() || width <= 0 || height <= 0 || Graphics::contextSerial() == 0)
        return 0;
    const Ref<Shader> shader = Shader::Find("Immediate");
    if (!shader || !shader->Use())
        return 0;
    m_Buffers.Upload(std::as_bytes(vertices), indices);
    PrepareState();
    // Bottom and top are given as `height` and 0, which turns the y axis over so that y = 0 is the
    // target's top row.
    const glm::mat4 projection =
        glm::ortho(0.0f, static_cast<float>(width), static_cast<float>(height), 0.0f, -1.0f, 1.0f);
    glUniformMatrix4fv(shader->UniformLocation("u_ViewProjection"), 1, GL_FALSE, glm::value_ptr(projection));
    glUniform1i(shader->UniformLocation("_MainTex"), 0);
    glActiveTexture(GL_TEXTURE0);
    int drawCalls = 0;
    for (const Command& command : commands)
    {
        // The start is checked first so that the subtraction cannot wrap below zero. With 100
        // indices, a command starting at 90 may use 10; one asking for 12 is skipped whole.
        if (command.indexCount == 0 || command.firstIndex > indices.size() ||
            command.indexCount > indices.size() - command.firstIndex || !command.texture)
            continue;
        const unsigned texture = command.texture->GpuTexture();
        if (texture == 0 || !Scissor(command.clip, width, height))
            continue;
        glBindTexture(GL_TEXTURE_2D, texture);
        // With an index buffer bound, the last argument is an offset in bytes: a first index of 6
        // starts at byte 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(command.firstIndex * sizeof(std::uint32_t))); // NOLINT: offset
        ++drawCalls;
    }
    // `glClear` obeys the scissor too, so leaving it on would confine the next clear to the last
    // command's rectangle.
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    return drawCalls;
}

} // namespace Engine

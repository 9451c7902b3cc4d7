/*
 * Collects world-space triangles into shared vertex and index arrays and draws them as a list of
 * runs. `Add` either lengthens the last run or starts a new one, so the order of adding is the
 * order of drawing. `Flush` uploads both arrays once, then sets up state and issues one draw for
 * each run whose material applies. The batch is emptied afterwards, whether or not anything could
 * be drawn.
 */
#include "render/DrawBatch.h"

#include "render/GL.h"
#include "render/Graphics.h"
#include "render/LightmapSettings.h"
#include "render/Material.h"
#include "render/Shader.h"
#include "render/Texture.h"

#include <cstddef>
#include <glm/gtc/type_ptr.hpp>

namespace Engine
{
namespace
{
constexpr int kLightmapUnit = 14;

StreamBuffers::Attribute Floats(unsigned location, int size, std::size_t offset)
{
    return {location, size, GL_FLOAT, false, offset};
}
} // namespace

DrawBatch::DrawBatch()
    : m_Buffers(sizeof(Vertex), {Floats(0, 3, offsetof(Vertex, position)), Floats(1, 2, offsetof(Vertex, uv)),
                                 Floats(2, 4, offsetof(Vertex, color)), Floats(3, 3, offsetof(Vertex, normal)),
                                 Floats(4, 2, offsetof(Vertex, lightmapUv))})
{
}

DrawBatch::~DrawBatch() = default;

void DrawBatch::Add(const Ref<Material>& material, Texture* texture, bool depth, std::span<const Vertex> vertices,
                    std::span<const std::uint32_t> indices, int lightmap)
{
    // Indices arrive relative to their own vertices and are shifted to the shared array: with 4
    // vertices already held, 0, 1, 2 become 4, 5, 6.
    const auto base = static_cast<std::uint32_t>(m_Vertices.size());
    m_Vertices.insert(m_Vertices.end(), vertices.begin(), vertices.end());
    const std::size_t first = m_Indices.size();
    for (const std::uint32_t index : indices)
        m_Indices.push_back(base + index);
    if (!m_Runs.empty())
    {
        // Only the last run may grow. Joining an earlier one would change the drawing order, and
        // its indices would no longer be one contiguous range.
        Run& last = m_Runs.back();
        if (last.material == material && last.texture == texture && last.depth == depth && last.lightmap == lightmap)
        {
            last.indexCount += indices.size();
            return;
        }
    }
    // The run shares ownership of the material but keeps a bare texture pointer, so the texture
    // has to stay alive until the flush.
    m_Runs.push_back(Run{material, texture, depth, lightmap, first, indices.size()});
}

void DrawBatch::BindLightmap(Shader& shader, int lightmap)
{
    // Set on every run, since a program keeps its uniforms from the renderer drawn before.
    const int switched = shader.UniformLocation("_LightmapOn");
    // A negative location means that the program has no such uniform, so a shader without lightmap
    // support costs only this lookup.
    if (switched < 0)
        return;
    const LightmapData* maps = LightmapSettings::Find(lightmap);
    glUniform1f(switched, maps && maps->lightmapColor ? 1.0f : 0.0f);
    if (!maps || !maps->lightmapColor)
        return;
    // The last units, out of the way of the material's own textures.
    const auto bind = [&](const char* uniform, Texture* texture, int unit)
    {
        const int location = shader.UniformLocation(uniform);
        if (location < 0)
            return;
        glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
        if (texture)
            texture->GpuTexture();
        else
            glBindTexture(GL_TEXTURE_2D, 0);
        glUniform1i(location, unit);
    };
    bind("_Lightmap", maps->lightmapColor.get(), kLightmapUnit);
    bind("_LightmapDir", maps->lightmapDir.get(), kLightmapUnit + 1);
    if (const int directional = shader.UniformLocation("_LightmapDirOn"); directional >= 0)
        glUniform1f(directional, maps->lightmapDir ? 1.0f : 0.0f);
    // Leaves unit 0 active, so that later texture binds do not land on a lightmap unit.
    glActiveTexture(GL_TEXTURE0);
}

void DrawBatch::Flush(const glm::mat4& viewProjection)
{
    m_DrawCalls = 0;
    // Without a context the geometry is dropped rather than kept, so it cannot pile up or appear
    // in a later frame.
    if (m_Runs.empty() || Graphics::contextSerial() == 0)
        return Clear();
    m_Buffers.Upload(std::as_bytes(std::span(m_Vertices)), m_Indices);
    for (const Run& run : m_Runs)
    {
        if (!run.material->Apply(run.texture))
            continue;
        // `glUniform` calls write to the program in use, so the lightmap and matrix uniforms come
        // after the material is applied.
        BindLightmap(*run.material->shader(), run.lightmap);
        if (const int location = run.material->shader()->UniformLocation("u_ViewProjection"); location >= 0)
            glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(viewProjection));
        if (run.depth)
            glEnable(GL_DEPTH_TEST);
        else
            glDisable(GL_DEPTH_TEST);
        glDepthMask(run.depth ? GL_TRUE : GL_FALSE);
        // The last argument is a byte offset into the bound index buffer: a run starting at index
        // 6 begins at byte 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(run.firstIndex * sizeof(std::uint32_t))); // NOLINT: an offset
        ++m_DrawCalls;
    }
    glBindVertexArray(0);
    Clear();
}

void DrawBatch::Clear()
{
    // Clearing the vectors keeps their capacity for the next fill, while dropping the runs
    // releases their materials. The draw call count is left for `drawCalls` to report.
    m_Vertices.clear();
    m_Indices.clear();
    m_Runs.clear();
}

} // namespace Engine

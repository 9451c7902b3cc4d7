#pragma once

#include "base/Ref.h"
#include "render/StreamBuffers.h"

#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <span>
#include <vector>

namespace Engine
{

class Material;
class Shader;
class Texture;

/// One corner of drawn geometry, already in world space.
struct Vertex
{
    glm::vec3 position{0, 0, 0};
    glm::vec2 uv{0, 0};
    glm::vec4 color{1, 1, 1, 1};
    glm::vec3 normal{0, 0, -1};
    /// Where the corner lies in its renderer's lightmap; read only by lit shaders of lightmapped renderers.
    glm::vec2 lightmapUv{0, 0};
};

/// Geometry gathered on the CPU for one camera, in drawing order, then sent to the GPU in one buffer. Neighbours
/// that share material, texture and depth use become one draw call. Main thread only.
class DrawBatch
{
public:
    DrawBatch();
    ~DrawBatch();
    DrawBatch(const DrawBatch&) = delete;
    DrawBatch& operator=(const DrawBatch&) = delete;

    /// Appends triangles; `indices` count from the first of `vertices`. Null texture: the material's own.
    /// `lightmap` is the index of the scene's lightmap that the triangles sample, -1 for none.
    void Add(const Ref<Material>& material, Texture* texture, bool depth, std::span<const Vertex> vertices,
             std::span<const std::uint32_t> indices, int lightmap = -1);
    /// Draws what was added, seen through `viewProjection`, and empties the batch.
    void Flush(const glm::mat4& viewProjection);
    void Clear();

    /// Draw calls in the last flush.
    int drawCalls() const noexcept { return m_DrawCalls; }
    std::size_t runCount() const noexcept { return m_Runs.size(); }

private:
    struct Run
    {
        Ref<Material> material;
        Texture* texture;
        bool depth;
        int lightmap;
        std::size_t firstIndex;
        std::size_t indexCount;
    };
    static void BindLightmap(Shader& shader, int lightmap);

    std::vector<Vertex> m_Vertices;
    std::vector<std::uint32_t> m_Indices;
    std::vector<Run> m_Runs;
    StreamBuffers m_Buffers;
    int m_DrawCalls = 0;
};

} // namespace Engine

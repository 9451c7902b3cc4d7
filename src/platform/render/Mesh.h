#pragma once

#include "base/Ref.h"
#include "render/DrawBatch.h"
#include "scene/Asset.h"

#include <cstdint>
#include <vector>

namespace Engine
{

/// Triangles in an object's own space, kept on the CPU; renderers place them in the world each frame they are
/// drawn. Indices must name existing vertices (checked when set).
class Mesh final : public Asset
{
public:
    explicit Mesh(std::string name = "Mesh") : Asset(std::move(name)) {}

    const std::vector<Vertex>& vertices() const noexcept { return m_Vertices; }
    const std::vector<std::uint32_t>& indices() const noexcept { return m_Indices; }
    /// Replaces the geometry; an index count that is not a multiple of 3, or an index past the vertices, is an
    /// argument failure and leaves the mesh as it was.
    void Set(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);

    /// A 1 x 1 square in the x-y plane, facing -z, centred on the origin.
    static Ref<Mesh> Quad();
    /// A 1 x 1 x 1 cube centred on the origin.
    static Ref<Mesh> Cube();
    /// A sphere of diameter 1 made of `segments` slices around and `segments / 2` bands (at least 3 and 2).
    static Ref<Mesh> Sphere(int segments = 24);

private:
    std::vector<Vertex> m_Vertices;
    std::vector<std::uint32_t> m_Indices;
};

} // namespace Engine

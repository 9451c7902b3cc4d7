#pragma once

#include "ui/UIVertex.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Engine
{

/// The mesh that a graphic fills and mesh effects then change: vertices and triangles by index. Effects that
/// work on a plain list of triangle corners read it with `GetUIVertexStream` and write it back with
/// `AddUIVertexTriangleStream`. An index outside the vertices is an argument-out-of-range failure.
class VertexHelper
{
public:
    void Clear();

    int currentVertCount() const noexcept { return static_cast<int>(m_Vertices.size()); }
    int currentIndexCount() const noexcept { return static_cast<int>(m_Indices.size()); }

    void AddVert(const UIVertex& vertex) { m_Vertices.push_back(vertex); }
    void AddVert(glm::vec3 position, glm::vec4 color, glm::vec2 uv0);
    void AddTriangle(int a, int b, int c);
    /// Four corners in order around the quad: two triangles (0, 1, 2) and (2, 3, 0).
    void AddUIVertexQuad(const UIVertex (&quad)[4]);

    void PopulateUIVertex(UIVertex& vertex, int index) const;
    void SetUIVertex(const UIVertex& vertex, int index);

    /// Every triangle's three corners in order, three vertices a triangle.
    void GetUIVertexStream(std::vector<UIVertex>& stream) const;
    /// Replaces the mesh with these triangles, three corners each (a trailing partial triangle is dropped).
    void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream);

    std::span<const UIVertex> vertices() const noexcept { return m_Vertices; }
    std::span<const std::uint32_t> indices() const noexcept { return m_Indices; }

private:
    void Check(int index) const;

    std::vector<UIVertex> m_Vertices;
    std::vector<std::uint32_t> m_Indices;
};

} // namespace Engine

/*
 * Builds an indexed triangle mesh and converts it to and from a flat list of corners. Indices are
 * checked when a triangle is added, and vertices are removed only together with the indices, so
 * the stored indices stay within the vertices.
 */
#include "ui/VertexHelper.h"

#include "base/Failure.h"

#include <string>

namespace Engine
{

void VertexHelper::Clear()
{
    m_Vertices.clear();
    m_Indices.clear();
}

void VertexHelper::AddVert(glm::vec3 position, glm::vec4 color, glm::vec2 uv0)
{
    m_Vertices.push_back(UIVertex{position, color, uv0, {0, 0}});
}

void VertexHelper::Check(int index) const
{
    if (index < 0 || index >= currentVertCount())
        throw ArgumentOutOfRangeFailure("vertex index " + std::to_string(index) + " is outside the " +
                                        std::to_string(currentVertCount()) + " vertices of the mesh");
}

void VertexHelper::AddTriangle(int a, int b, int c)
{
    // All three are checked before anything is stored, so a failing triangle leaves the indices
    // unchanged.
    Check(a);
    Check(b);
    Check(c);
    m_Indices.insert(m_Indices.end(),
                     {static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(b), static_cast<std::uint32_t>(c)});
}

void VertexHelper::AddUIVertexQuad(const UIVertex (&quad)[4])
{
    const int first = currentVertCount();
    for (const UIVertex& vertex : quad)
        m_Vertices.push_back(vertex);
    // With 4 vertices already present, the quad takes 4 to 7 and its triangles are (4, 5, 6) and
    // (6, 7, 4).
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first + 2, first + 3, first);
}

void VertexHelper::PopulateUIVertex(UIVertex& vertex, int index) const
{
    Check(index);
    vertex = m_Vertices[static_cast<std::size_t>(index)];
}

void VertexHelper::SetUIVertex(const UIVertex& vertex, int index)
{
    Check(index);
    m_Vertices[static_cast<std::size_t>(index)] = vertex;
}

void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const
{
    stream.clear();
    stream.reserve(m_Indices.size());
    // Shared corners are repeated: a quad's 4 vertices become 6.
    for (const std::uint32_t index : m_Indices)
        stream.push_back(m_Vertices[index]);
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& stream)
{
    Clear();
    // 8 corners give 8 - 8 % 3 = 6, two whole triangles.
    const std::size_t whole = stream.size() - stream.size() % 3;
    m_Vertices.assign(stream.begin(), stream.begin() + static_cast<std::ptrdiff_t>(whole));
    m_Indices.resize(whole);
    for (std::size_t i = 0; i < whole; ++i)
        m_Indices[i] = static_cast<std::uint32_t>(i);
}

} // namespace Engine

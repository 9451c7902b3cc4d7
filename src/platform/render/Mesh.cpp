/*
 * Checks and stores triangle lists and builds the quad, cube and sphere. The flat shapes are put
 * together from Face() calls and the sphere from a grid of rings, and all three pass through
 * Set(), so they meet the same index checks as geometry given by a caller.
 */
#include "render/Mesh.h"

#include "base/Failure.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace Engine
{
namespace
{
/// Adds one face of four corners, counter-clockwise as seen from outside.
void Face(std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices, glm::vec3 normal, glm::vec3 right,
          glm::vec3 up)
{
    // Taken before the corners are added, so the indices below point at this face's own vertices.
    // The winding holds only if cross(right, up) is the opposite of normal, as in the calls below.
    const auto base = static_cast<std::uint32_t>(vertices.size());
    const glm::vec3 centre = normal * 0.5f;
    const glm::vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // With normal (0, 0, -1), right (1, 0, 0) and up (0, 1, 0), uv (1, 0) lands at (0.5, -0.5,
    // -0.5).
    for (const glm::vec2 uv : uvs)
        vertices.push_back(Vertex{centre + right * (uv.x - 0.5f) + up * (uv.y - 0.5f), uv, {1, 1, 1, 1}, normal});
    // Two triangles share the diagonal from corner 0 to 2; a second face, with base 4, adds 4, 5,
    // 6, 4, 6, 7.
    for (const std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u})
        indices.push_back(base + corner);
}
} // namespace

void Mesh::Set(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices)
{
    // Both checks come before the moves, so a failure leaves the old geometry whole. Empty lists
    // pass.
    if (indices.size() % 3 != 0)
        throw ArgumentFailure("Mesh '" + name() + "': the index count is not a multiple of 3");
    if (std::any_of(indices.begin(), indices.end(), [&](std::uint32_t i) { return i >= vertices.size(); }))
        throw ArgumentFailure("Mesh '" + name() + "': an index names no vertex");
    m_Vertices = std::move(vertices);
    m_Indices = std::move(indices);
}

Ref<Mesh> Mesh::Quad()
{
    auto mesh = std::make_shared<Mesh>("Quad");
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    Face(vertices, indices, {0, 0, -1}, {1, 0, 0}, {0, 1, 0});
    // Face() puts the square half a unit out along its normal, at z -0.5; this brings it back to
    // the origin's plane.
    for (Vertex& vertex : vertices)
        vertex.position.z = 0;
    mesh->Set(std::move(vertices), std::move(indices));
    return mesh;
}

Ref<Mesh> Mesh::Cube()
{
    auto mesh = std::make_shared<Mesh>("Cube");
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    // Corners are not shared between faces, since each face needs its own normals and uvs: 24
    // vertices and 36 indices in all.
    Face(vertices, indices, {0, 0, -1}, {1, 0, 0}, {0, 1, 0});
    Face(vertices, indices, {0, 0, 1}, {-1, 0, 0}, {0, 1, 0});
    Face(vertices, indices, {1, 0, 0}, {0, 0, 1}, {0, 1, 0});
    Face(vertices, indices, {-1, 0, 0}, {0, 0, -1}, {0, 1, 0});
    Face(vertices, indices, {0, 1, 0}, {1, 0, 0}, {0, 0, 1});
    Face(vertices, indices, {0, -1, 0}, {1, 0, 0}, {0, 0, -1});
    mesh->Set(std::move(vertices), std::move(indices));
    return mesh;
}

Ref<Mesh> Mesh::Sphere(int segments)
{
    const int around = std::max(segments, 3);
    const int bands = std::max(segments / 2, 2);
    auto mesh = std::make_shared<Mesh>("Sphere");
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    for (int band = 0; band <= bands; ++band)
    {
        const float v = static_cast<float>(band) / static_cast<float>(bands);
        const float polar = v * glm::pi<float>();
        // The last slice repeats the first one's position with u = 1 instead of 0, so the texture
        // does not run backwards across the seam.
        for (int slice = 0; slice <= around; ++slice)
        {
            const float u = static_cast<float>(slice) / static_cast<float>(around);
            const float azimuth = u * glm::two_pi<float>();
            // The minus on the cosine starts the rings at the bottom: polar 0 gives y = -1, and v
            // grows upwards.
            const glm::vec3 normal{std::sin(polar) * std::cos(azimuth), -std::cos(polar),
                                   std::sin(polar) * std::sin(azimuth)};
            vertices.push_back(Vertex{normal * 0.5f, {u, v}, {1, 1, 1, 1}, normal});
        }
    }
    const auto row = static_cast<std::uint32_t>(around + 1);
    for (std::uint32_t band = 0; band < static_cast<std::uint32_t>(bands); ++band)
        for (std::uint32_t slice = 0; slice < static_cast<std::uint32_t>(around); ++slice)
        {
            // `a` is on the lower ring and `b` straight above it. With 24 segments a row has 25
            // vertices, so band 1, slice 2 gives a = 27, b = 52 and the triangles 27, 28, 53 and
            // 27, 53, 52.
            const std::uint32_t a = band * row + slice, b = a + row;
            for (const std::uint32_t corner : {a, a + 1, b + 1, a, b + 1, b})
                indices.push_back(corner);
        }
    mesh->Set(std::move(vertices), std::move(indices));
    return mesh;
}

} // namespace Engine

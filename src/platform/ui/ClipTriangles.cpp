/*
 * Handles each triangle on its own, choosing by its bounding box: skipped when the box lies
 * outside the rectangle, copied whole when it lies inside, otherwise cut by the four edges in turn
 * and written as a fan. Corners are written anew for each triangle, so vertices shared in the
 * input are not shared in the output. The output vectors are not cleared, so several calls can
 * gather into the same pair.
 */
#include "ui/ClipTriangles.h"

#include <glm/common.hpp>

namespace Engine
{
namespace
{
UIVertex Between(const UIVertex& a, const UIVertex& b, float t)
{
    return {glm::mix(a.position, b.position, t), glm::mix(a.color, b.color, t), glm::mix(a.uv0, b.uv0, t),
            glm::mix(a.uv1, b.uv1, t)};
}

/// Keeps the part of a convex polygon on the inner side of one edge of the rectangle.
void ClipEdge(const std::vector<UIVertex>& in, std::vector<UIVertex>& out, int axis, float limit, bool keepBelow)
{
    // `in` and `out` must be different vectors, since `out` is emptied before `in` is read.
    out.clear();
    const auto inside = [&](const UIVertex& v)
    {
        return keepBelow ? v.position[axis] <= limit : v.position[axis] >= limit;
    };
    for (std::size_t i = 0; i < in.size(); ++i)
    {
        const UIVertex& current = in[i];
        const UIVertex& next = in[(i + 1) % in.size()];
        const bool currentIn = inside(current), nextIn = inside(next);
        if (currentIn)
            out.push_back(current);
        // A side that crosses the limit adds the crossing point: from x = 0 to x = 10 with the
        // limit at 4, t is 0.4.
        if (currentIn != nextIn)
        {
            const float span = next.position[axis] - current.position[axis];
            out.push_back(Between(current, next, span != 0 ? (limit - current.position[axis]) / span : 0.0f));
        }
    }
}
} // namespace

void ClipTriangles(std::span<const UIVertex> vertices, std::span<const std::uint32_t> indices, glm::vec4 rect,
                   std::vector<UIVertex>& out, std::vector<std::uint32_t>& outIndices)
{
    std::vector<UIVertex> polygon, scratch;
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3)
    {
        const UIVertex* corners[3] = {&vertices[indices[t]], &vertices[indices[t + 1]], &vertices[indices[t + 2]]};
        glm::vec2 low{corners[0]->position}, high{corners[0]->position};
        for (const UIVertex* corner : corners)
        {
            low = glm::min(low, glm::vec2(corner->position));
            high = glm::max(high, glm::vec2(corner->position));
        }
        if (high.x < rect.x || high.y < rect.y || low.x > rect.z || low.y > rect.w)
            continue;
        const auto first = static_cast<std::uint32_t>(out.size());
        if (low.x >= rect.x && low.y >= rect.y && high.x <= rect.z && high.y <= rect.w)
        {
            for (const UIVertex* corner : corners)
                out.push_back(*corner);
            outIndices.insert(outIndices.end(), {first, first + 1, first + 2});
            continue;
        }
        // Each cut reads what the one before it wrote, so after the fourth the result is back in
        // `polygon`.
        polygon = {*corners[0], *corners[1], *corners[2]};
        ClipEdge(polygon, scratch, 0, rect.x, false);
        ClipEdge(scratch, polygon, 0, rect.z, true);
        ClipEdge(polygon, scratch, 1, rect.y, false);
        ClipEdge(scratch, polygon, 1, rect.w, true);
        if (polygon.size() < 3)
            continue;
        out.insert(out.end(), polygon.begin(), polygon.end());
        // Five corners give the triangles (0, 1, 2), (0, 2, 3) and (0, 3, 4), each index offset by
        // `first`.
        for (std::uint32_t i = 1; i + 1 < polygon.size(); ++i)
            outIndices.insert(outIndices.end(), {first, first + i, first + i + 1});
    }
}

} // namespace Engine

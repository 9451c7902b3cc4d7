/*
 * Recolours vertices by their height, for a mesh as well as for a plain vertex list. Both public
 * methods hand `Colour` a way to read and to write a vertex, so one algorithm serves both: a first
 * pass finds the lowest and highest vertex, a second blends each vertex between the two colours.
 * The earlier vertex colour is replaced, alpha included.
 */
#include "client/ui/widgets/UIGradient.h"

#include "ui/VertexHelper.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

namespace Velk
{
namespace
{
glm::vec4 Blend(glm::vec4 bottom, glm::vec4 top, float fraction)
{
    // Blended as 8-bit colours are, so that the steps match what a 32-bit vertex colour can hold.
    const glm::vec4 mixed = bottom + (top - bottom) * std::clamp(fraction, 0.0f, 1.0f);
    // From 0 to 1 at a quarter of the way, 63.75 rounds to 64 and the channel becomes 64 / 255,
    // about 0.251.
    return glm::round(glm::clamp(mixed, 0.0f, 1.0f) * 255.0f) / 255.0f;
}

template <class Read, class Write>
void Colour(int count, Read read, Write write, glm::vec4 bottom, glm::vec4 top)
{
    // Without vertices there is no vertex 0 to start the range from.
    if (count == 0)
        return;
    float lowest = read(0).position.y, highest = lowest;
    for (int i = 1; i < count; ++i)
    {
        lowest = std::min(lowest, read(i).position.y);
        highest = std::max(highest, read(i).position.y);
    }
    const float height = highest - lowest;
    for (int i = 0; i < count; ++i)
    {
        Engine::UIVertex vertex = read(i);
        // With heights from -10 to 30, a vertex at 0 lies 10 / 40 = 0.25 of the way up. The test
        // on `height` avoids a division by zero.
        vertex.color = Blend(bottom, top, height > 0 ? (vertex.position.y - lowest) / height : 0.0f);
        write(i, vertex);
    }
}
} // namespace

void UIGradient::ModifyMesh(Engine::VertexHelper& mesh)
{
    if (!isActiveAndEnabled())
        return;
    // Coloured in place: an idle rebuild allocates nothing.
    Colour(
        mesh.currentVertCount(),
        [&](int i)
        {
            Engine::UIVertex vertex;
            mesh.PopulateUIVertex(vertex, i);
            return vertex;
        },
        [&](int i, const Engine::UIVertex& vertex) { mesh.SetUIVertex(vertex, i); }, bottomColor, topColor);
}

// Does not ask whether the component is enabled, as `ModifyMesh` does, so a disabled one colours
// the list too.
void UIGradient::ModifyVertices(std::vector<Engine::UIVertex>& vertices) const
{
    Colour(
        static_cast<int>(vertices.size()), [&](int i) { return vertices[static_cast<std::size_t>(i)]; },
        [&](int i, const Engine::UIVertex& vertex) { vertices[static_cast<std::size_t>(i)] = vertex; }, bottomColor,
        topColor);
}

void UIGradient::Describe(Engine::Fields<UIGradient>& fields)
{
    fields.Add("topColor", &UIGradient::topColor);
    fields.Add("bottomColor", &UIGradient::bottomColor);
}

} // namespace Velk

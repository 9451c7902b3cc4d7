/*
 * Keeps five axis values and draws them as one polygon. `SetValue` stores a value and asks for a
 * refresh; `ModifyMesh` drops the graphic's own vertices and writes five corners and three
 * triangles in their place.
 */
#include "client/ui/widgets/UIFivePolygon.h"

#include "base/Failure.h"
#include "scene/SceneObject.h"
#include "ui/Image.h"
#include "ui/VertexHelper.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>
#include <string>

namespace Velk
{

void UIFivePolygon::SetValue(int index, float v)
{
    if (index < 0 || index >= 5)
        throw Engine::ArgumentOutOfRangeFailure("UIFivePolygon.SetValue: axis " + std::to_string(index) +
                                                " is not 0 to 4");
    // A list stored with fewer axes is filled up with zeros, so that the write below stays in
    // range.
    if (values.size() < 5)
        values.resize(5, 0.0f);
    // A value that is no number falls outside every range, so it counts as the low end.
    values[static_cast<std::size_t>(index)] = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
    Refresh();
}

void UIFivePolygon::ModifyMesh(Engine::VertexHelper& mesh)
{
    if (!isActiveAndEnabled())
        return;
    if (const auto* image = sceneObject().GetComponent<Engine::Image>())
        color = image->color();
    mesh.Clear();
    const float step = glm::radians(72.0f);
    for (std::size_t k = 0; k < 5; ++k)
    {
        const float angle = static_cast<float>(k) * step;
        // Axis 0 gives (0, 1), straight up; axis 1 gives about (-0.95, 0.31), to the upper left.
        const glm::vec2 direction{-std::sin(angle), std::cos(angle)};
        const float value = k < values.size() ? values[k] : 0.0f;
        mesh.AddVert(glm::vec3(direction * value * radius, 0), color, {0, 0});
    }
    // The three triangles share corner 2, so no centre vertex is needed; with equal values they
    // tile the pentagon.
    mesh.AddTriangle(0, 1, 2);
    mesh.AddTriangle(2, 3, 4);
    mesh.AddTriangle(2, 4, 0);
}

void UIFivePolygon::Describe(Engine::Fields<UIFivePolygon>& fields)
{
    fields.Add("radius", &UIFivePolygon::radius);
    fields.Add("values", &UIFivePolygon::values);
    fields.Add("color", &UIFivePolygon::color);
}

} // namespace Velk

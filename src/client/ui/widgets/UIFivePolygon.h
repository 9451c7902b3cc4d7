#pragma once

#include "scene/Fields.h"
#include "ui/MeshModifier.h"

#include <glm/vec4.hpp>
#include <vector>

namespace Velk
{
/// Replaces its graphic's mesh by a five-axis radar polygon: axis k points up turned k × 72 degrees
/// counter-clockwise, and its corner lies at `values`[k] × `radius` along it. Takes the colour of the image on
/// its object. Main thread only.
class UIFivePolygon : public Engine::BaseMeshEffect
{
public:
    float radius = 40;
    /// Five axes; a missing one counts as 0.
    std::vector<float> values{1, 1, 1, 1, 1};
    glm::vec4 color{1, 1, 1, 1};

    /// Sets one axis (0 to 4), clamped to 0..1, and rebuilds the mesh.
    void SetValue(int index, float v);
    void ModifyMesh(Engine::VertexHelper& mesh) override;

    static void Describe(Engine::Fields<UIFivePolygon>& fields);
};
} // namespace Velk

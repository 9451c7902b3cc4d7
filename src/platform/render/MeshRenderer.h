#pragma once

#include "base/Ref.h"
#include "render/DrawBatch.h"
#include "render/Renderer.h"

#include <glm/vec4.hpp>
#include <vector>

namespace Engine
{

class Mesh;

/// Draws a mesh at its object's placement with depth testing. Without a material it uses the built-in "Lit"
/// shader, lit by the global `_LightDirection`. The mesh is placed in the world on the CPU, so meshes that share
/// material and texture draw in one call. Main thread only.
class MeshRenderer final : public Renderer
{
public:
    Ref<Mesh> mesh;
    glm::vec4 color{1, 1, 1, 1};

    /// Stored fields: those of a renderer and "color"; the mesh is given by code (a built-in shape).
    static void Describe(Fields<MeshRenderer>& fields);

    void Build(DrawBatch& batch) override;

private:
    std::vector<Vertex> m_Placed;
};

} // namespace Engine

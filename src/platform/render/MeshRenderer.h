#pragma once

#include "base/Ref.h"
#include "render/DrawBatch.h"
#include "render/Renderer.h"

#include <glm/vec4.hpp>
#include <vector>

namespace Engine
{

class Mesh;

/// The built-in shapes that a renderer can show without a mesh given by code.
enum class MeshShape
{
    None,
    Quad,
    Cube,
    Sphere,
};

/// Draws a mesh at its object's placement with depth testing. Without a material it uses the built-in "Lit"
/// shader, lit by the main light. A renderer with a `lightmapIndex` of 0 or more samples that lightmap of the
/// scene, at its mesh's texture coordinates scaled by `lightmapScaleOffset` xy and moved by its zw. The mesh is
/// placed in the world on the CPU, so meshes that share material, texture and lightmap draw in one call.
/// Main thread only.
class MeshRenderer final : public Renderer
{
public:
    Ref<Mesh> mesh;
    glm::vec4 color{1, 1, 1, 1};
    int lightmapIndex = -1;
    glm::vec4 lightmapScaleOffset{1, 1, 0, 0};

    /// The built-in shape last chosen (None: a mesh given by code); choosing one replaces the mesh.
    MeshShape shape() const noexcept { return m_Shape; }
    void SetShape(MeshShape shape);

    /// Stored fields: those of a renderer, "color", "shape", "lightmapIndex", "lightmapScaleOffset".
    static void Describe(Fields<MeshRenderer>& fields);

    void Build(DrawBatch& batch) override;

private:
    std::vector<Vertex> m_Placed;
    MeshShape m_Shape = MeshShape::None;
};

} // namespace Engine

/*
 * Places a mesh in the world on the CPU and adds it to a draw batch. SetShape() fills `mesh` with
 * a built-in shape, and Build() transforms a copy of whatever `mesh` holds, so the mesh itself
 * stays in object space.
 */
#include "render/MeshRenderer.h"

#include "base/Services.h"
#include "render/DrawBatch.h"
#include "render/Material.h"
#include "render/Mesh.h"
#include "scene/Fields.h"
#include "scene/Transform.h"

#include <glm/matrix.hpp>

namespace Engine
{
namespace
{
struct DefaultMeshMaterial
{
    Ref<Material> material = Material::WithShader("Lit");
};
} // namespace

void MeshRenderer::Describe(Fields<MeshRenderer>& fields)
{
    fields.Include(&Renderer::Describe);
    fields.Add("color", &MeshRenderer::color);
    // Goes through the setter so that loading a stored shape also creates its mesh.
    fields.Add("shape", &MeshRenderer::shape, &MeshRenderer::SetShape);
    fields.Add("lightmapIndex", &MeshRenderer::lightmapIndex);
    fields.Add("lightmapScaleOffset", &MeshRenderer::lightmapScaleOffset);
}

void MeshRenderer::SetShape(MeshShape shape)
{
    switch (shape)
    {
    case MeshShape::Quad:
        mesh = Mesh::Quad();
        break;
    case MeshShape::Cube:
        mesh = Mesh::Cube();
        break;
    case MeshShape::Sphere:
        mesh = Mesh::Sphere();
        break;
    // None leaves the current mesh in place, so a mesh given by code survives.
    case MeshShape::None:
        break;
    }
    m_Shape = shape;
}

void MeshRenderer::Build(DrawBatch& batch)
{
    if (!mesh || mesh->indices().empty())
        return;
    const Ref<Material>& used = material ? material : Service<DefaultMeshMaterial>().material;
    const glm::mat4& world = transform().localToWorldMatrix();
    // The inverse transpose keeps normals perpendicular under uneven scale: a scale of (2, 1, 1)
    // multiplies them by (0.5, 1, 1).
    const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(world)));
    m_Placed.assign(mesh->vertices().begin(), mesh->vertices().end());
    for (Vertex& vertex : m_Placed)
    {
        vertex.position = glm::vec3(world * glm::vec4(vertex.position, 1));
        const glm::vec3 normal = normals * vertex.normal;
        // Normalizing a zero vector would divide by zero, so such a normal stays as the mesh has
        // it.
        vertex.normal = glm::dot(normal, normal) > 0 ? glm::normalize(normal) : vertex.normal;
        vertex.color *= color;
        // With scale and offset (0.25, 0.25, 0.5, 0), uv (0.5, 0.5) becomes (0.625, 0.125).
        vertex.lightmapUv =
            vertex.uv * glm::vec2(lightmapScaleOffset) + glm::vec2(lightmapScaleOffset.z, lightmapScaleOffset.w);
    }
    batch.Add(used, nullptr, true, m_Placed, mesh->indices(), lightmapIndex >= 0 ? lightmapIndex : -1);
}

} // namespace Engine

#pragma once

#include "scene/Fields.h"
#include "ui/MeshModifier.h"
#include "ui/UIVertex.h"

#include <glm/vec4.hpp>
#include <vector>

namespace Velk
{
/// A vertical colour gradient over the graphic on the same object: each vertex takes the colour between
/// `bottomColor` at the lowest vertex and `topColor` at the highest, by its height (in 8-bit colour steps). A mesh
/// whose vertices all lie at one height takes `bottomColor`. Setting a colour does not rebuild the mesh; `Refresh`
/// does, and changes nothing else (an object hidden stays hidden). Main thread only.
class UIGradient : public Engine::BaseMeshEffect
{
public:
    glm::vec4 topColor{1, 1, 1, 1};
    glm::vec4 bottomColor{0, 0, 0, 1};

    void ModifyMesh(Engine::VertexHelper& mesh) override;
    /// Colours a list of vertices as the mesh is coloured.
    void ModifyVertices(std::vector<Engine::UIVertex>& vertices) const;

    /// Stored fields: "topColor", "bottomColor".
    static void Describe(Engine::Fields<UIGradient>& fields);
};
} // namespace Velk

#pragma once

#include "ui/MeshModifier.h"

namespace Engine
{

/// Gives every vertex of its graphic's mesh, as its second texture coordinate, where it lies in the graphic's
/// rectangle: (0, 0) at the lower left corner, (1, 1) at the upper right. For shaders that shade by position.
class PositionAsUV1 final : public BaseMeshEffect
{
public:
    void ModifyMesh(VertexHelper& mesh) override;
};

} // namespace Engine

#pragma once

#include "ui/Shadow.h"

namespace Engine
{

/// A shadow in four directions: copies moved by `effectDistance` with each sign of x and y, all under the
/// graphic, so that its edge is ringed in `effectColor`. It is a shadow to code that looks for one; code that
/// wants a plain shadow checks that it is not an outline.
class Outline final : public Shadow
{
public:
    void ModifyMesh(VertexHelper& mesh) override;
};

} // namespace Engine

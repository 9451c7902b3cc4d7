#pragma once

#include "ui/Graphic.h"

namespace Velk
{

/// A graphic that draws nothing and still takes raycasts: it catches clicks over its rectangle.
class UIRect : public Engine::Graphic
{
protected:
    void OnPopulateMesh(Engine::VertexHelper& mesh) override;
};

} // namespace Velk

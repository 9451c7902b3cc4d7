#pragma once

#include "ui/RawImage.h"

namespace Velk
{
/// A raw image whose texture repeats at its own pixel size: whenever its rect changes size under a canvas, the
/// part shown becomes (0, 0, width / texture width, height / texture height). Without a texture it keeps its part.
/// Main thread only.
class TiledImage : public Engine::RawImage
{
public:
    void OnRectTransformDimensionsChange() override;
};
} // namespace Velk

#pragma once

#include "base/Ref.h"

namespace Engine
{

class Material;

/// Scene-wide drawing settings. The skybox is drawn behind everything by cameras whose clear flags are
/// `Skybox`; its shader gets the camera's `_InverseViewProjection` and works out each pixel's view direction
/// from it. State of the current player; main thread only.
class RenderSettings
{
public:
    /// Null: such cameras clear to their background colour.
    static const Ref<Material>& skybox();
    static void SetSkybox(Ref<Material> material);
};

} // namespace Engine

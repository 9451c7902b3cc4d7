#pragma once

#include "base/Ref.h"

#include <glm/vec4.hpp>

namespace Engine
{

class Material;
class RenderTexture;
class Texture;

/// The drawing context as the drawing library sees it: it is made on the current window when something is first
/// drawn, and every GPU object checks `contextSerial` before use so that it uploads itself again into a new
/// context. Without a window or a driver nothing is drawn and one error has said why. Main thread only.
class Graphics
{
public:
    /// Makes the context current; false when there is none to draw with.
    static bool Begin();
    /// The serial of the current context, 0 when none is current.
    static unsigned contextSerial();

    /// Draws `source` over the whole of `destination` (null: the bound target) through `material`, whose shader
    /// reads `_MainTex`; null material: a plain copy.
    static void Blit(Texture& source, RenderTexture* destination, Material* material = nullptr);

    /// Draws `source` over the viewport of whatever target is bound.
    static void BlitHere(Texture& source, Material* material = nullptr);

    /// Makes `target` (null: the window) the place drawn into, over its whole size.
    static void SetTarget(RenderTexture* target);
    static void Clear(bool color, bool depth, glm::vec4 clearColor);
};

} // namespace Engine

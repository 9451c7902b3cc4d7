#pragma once

#include "base/Ref.h"

namespace Engine
{

class RenderTexture;

/// Render textures lent for the length of one drawing step, so that effects do not make GPU objects every
/// frame: `Get` gives a free texture of that size (made when none is free), `Release` gives it back. A few free
/// textures are kept, the oldest let go first. Sizes below one pixel become one. State of the current player;
/// main thread only.
class TemporaryTextures
{
public:
    static Ref<RenderTexture> Get(int width, int height);
    /// Null, or a texture released already, is ignored.
    static void Release(const Ref<RenderTexture>& texture);
    /// Free textures kept for reuse.
    static int freeCount();
};

} // namespace Engine

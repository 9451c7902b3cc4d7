#pragma once

#include "render/Texture.h"

#include <cstdint>
#include <vector>

namespace Engine
{

/// A texture that cameras and blits draw into, with a depth buffer of its own. It lives on the GPU only and is
/// made there at its first use; `ReadPixels` brings its contents back. A size of zero or less is an argument
/// failure. Main thread only.
class RenderTexture final : public Texture
{
public:
    RenderTexture(int width, int height, std::string name = "RenderTexture");
    ~RenderTexture() override;

    unsigned GpuTexture() override;
    /// Binds it as the target of drawing; false without a context.
    bool Bind();

    /// Its pixels, RGBA with rows from the top; empty without a context.
    std::vector<std::uint8_t> ReadPixels();

private:
    bool Create();

    unsigned m_Framebuffer = 0;
    unsigned m_Depth = 0;
};

} // namespace Engine

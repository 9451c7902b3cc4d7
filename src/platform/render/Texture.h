#pragma once

#include "base/Ref.h"
#include "scene/Asset.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine
{

enum class FilterMode
{
    Point,
    Bilinear,
};

enum class WrapMode
{
    Clamp,
    Repeat,
};

/// An image to draw with. The pixels stay on the CPU (RGBA, 8 bits each, rows from the top) and go to the GPU at
/// the first draw that uses them, again after a change, and again in a new context. A texture at resource path P
/// is P + ".png", ".jpg" or ".jpeg". Main thread only.
class Texture : public Asset
{
public:
    /// A texture of `width` x `height` RGBA pixels; a size of zero or less, or a pixel count that does not match,
    /// is an argument failure.
    Texture(std::string name, int width, int height, std::vector<std::uint8_t> pixels);
    ~Texture() override;

    /// Reads a PNG or JPEG file's bytes; a broken file is a format failure that names `fileName`.
    static Ref<Texture> Decode(const std::string& bytes, const std::string& fileName);
    /// A texture of one colour, for defaults and tests.
    static Ref<Texture> Solid(std::string name, int width, int height, std::uint32_t rgba);

    int width() const noexcept { return m_Width; }
    int height() const noexcept { return m_Height; }
    const std::vector<std::uint8_t>& pixels() const noexcept { return m_Pixels; }
    /// The RGBA value of one pixel, x from the left and y from the top; an argument failure outside the image.
    std::uint32_t GetPixel(int x, int y) const;
    void SetPixels(std::vector<std::uint8_t> pixels);

    FilterMode filterMode = FilterMode::Bilinear;
    WrapMode wrapMode = WrapMode::Clamp;

    /// The GPU name of the texture in the current context, uploading first when needed; 0 without a context.
    virtual unsigned GpuTexture();

protected:
    /// For textures that live on the GPU only (render textures).
    Texture(std::string name, int width, int height);
    void ApplySampling() const;

    int m_Width;
    int m_Height;
    unsigned m_Gpu = 0;
    unsigned m_Serial = 0;

private:
    std::vector<std::uint8_t> m_Pixels;
    bool m_Changed = true;
};

} // namespace Engine

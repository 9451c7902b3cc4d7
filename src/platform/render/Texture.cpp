/*
 * Keeps an image as RGBA bytes in memory and copies it to the GPU when a draw asks for it. Decode
 * and Solid both build a tightly packed pixel buffer and pass it to the public constructor, which
 * checks it through SetPixels. Two things make GpuTexture upload: the changed flag that SetPixels
 * raises, and a context serial that differs from the one the GPU name was made in.
 */
#include "render/Texture.h"

#include "base/Failure.h"
#include "render/GL.h"
#include "render/Graphics.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstring>
#include <fmt/format.h>
#include <memory>

namespace Engine
{
namespace
{
void CheckSize(const std::string& name, int width, int height)
{
    if (width <= 0 || height <= 0 || width > 16384 || height > 16384)
        throw ArgumentFailure(fmt::format("texture '{}': {}x{} is not a texture size", name, width, height));
}
} // namespace

Texture::Texture(std::string name, int width, int height, std::vector<std::uint8_t> pixels)
    : Asset(std::move(name)), m_Width(width), m_Height(height)
{
    // The size check has to come first: SetPixels multiplies the sides as unsigned numbers, where
    // a negative one would turn huge. The name is read through `this`, since the parameter has
    // been moved from.
    CheckSize(this->name(), width, height);
    SetPixels(std::move(pixels));
}

Texture::Texture(std::string name, int width, int height) : Asset(std::move(name)), m_Width(width), m_Height(height)
{
    CheckSize(this->name(), width, height);
    m_Changed = false;
}

Texture::~Texture()
{
    // A name is valid only in the context that made it. After a context change the same number may
    // belong to another texture, so it is not deleted then.
    if (m_Gpu && m_Serial == Graphics::contextSerial())
        glDeleteTextures(1, &m_Gpu);
}

Ref<Texture> Texture::Decode(const std::string& bytes, const std::string& fileName)
{
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 hands the stream to SDL_image, which closes it whether or not loading succeeds.
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> image(IMG_Load_RW(stream, 1), SDL_FreeSurface);
    if (!image)
        throw FormatFailure(fileName + ": not a readable PNG or JPEG image (" + IMG_GetError() + ")");
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> rgba(
        SDL_ConvertSurfaceFormat(image.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba)
        throw FormatFailure(fileName + ": cannot convert the image to RGBA (" + SDL_GetError() + ")");
    const auto row = static_cast<std::size_t>(rgba->w) * 4;
    std::vector<std::uint8_t> pixels(row * static_cast<std::size_t>(rgba->h));
    // Rows are copied one at a time because SDL may pad them: `pitch` can be larger than the `row`
    // bytes that hold pixels.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(pixels.data() + row * static_cast<std::size_t>(y),
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch, row);
    return std::make_shared<Texture>(Asset::NameOf(fileName), rgba->w, rgba->h, std::move(pixels));
}

Ref<Texture> Texture::Solid(std::string name, int width, int height, std::uint32_t rgba)
{
    CheckSize(name, width, height);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    // The highest byte of `rgba` is red and the lowest alpha, so 0xFF8000FF is stored as FF, 80,
    // 00, FF. GetPixel packs the bytes in the same order.
    for (std::size_t i = 0; i < pixels.size(); i += 4)
        for (std::size_t c = 0; c < 4; ++c)
            pixels[i + c] = static_cast<std::uint8_t>(rgba >> (24 - 8 * c));
    return std::make_shared<Texture>(std::move(name), width, height, std::move(pixels));
}

std::uint32_t Texture::GetPixel(int x, int y) const
{
    // A texture that lives only on the GPU has no pixels here, so every position fails for it.
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height || m_Pixels.empty())
        throw ArgumentFailure(fmt::format("texture '{}': no pixel at {}, {}", name(), x, y));
    const std::uint8_t* p =
        &m_Pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(m_Width) + static_cast<std::size_t>(x)) * 4];
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

void Texture::SetPixels(std::vector<std::uint8_t> pixels)
{
    // The count is checked before anything changes, so a refused buffer leaves the old pixels in
    // place.
    const auto expected = static_cast<std::size_t>(m_Width) * static_cast<std::size_t>(m_Height) * 4;
    if (pixels.size() != expected)
        throw ArgumentFailure(fmt::format("texture '{}': {} bytes for {}x{} RGBA pixels, which need {}", name(),
                                          pixels.size(), m_Width, m_Height, expected));
    m_Pixels = std::move(pixels);
    m_Changed = true;
}

void Texture::ApplySampling() const
{
    // Acts on whichever texture is bound, so the caller binds first. The minifying filter must be
    // set because GL's default expects mipmaps, and only level 0 is uploaded.
    const GLint filter = filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    const GLint wrap = wrapMode == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

unsigned Texture::GpuTexture()
{
    const unsigned serial = Graphics::contextSerial();
    if (serial == 0)
        return 0;
    if (m_Serial != serial)
    {
        glGenTextures(1, &m_Gpu);
        m_Serial = serial;
        // The new name has no image yet, so the pixels must go up again even if they have not
        // changed.
        m_Changed = true;
    }
    glBindTexture(GL_TEXTURE_2D, m_Gpu);
    if (m_Changed)
    {
        // Rows go up bottom first, so that texture coordinate v = 0 is the bottom of the image as drawn.
        const auto row = static_cast<std::size_t>(m_Width) * 4;
        std::vector<std::uint8_t> flipped(m_Pixels.size());
        for (int y = 0; y < m_Height; ++y)
            std::memcpy(flipped.data() + row * static_cast<std::size_t>(m_Height - 1 - y),
                        m_Pixels.data() + row * static_cast<std::size_t>(y), row);
        // Rows are packed without gaps. With an alignment of 8 left by other code, GL would expect
        // 16 bytes for each 12-byte row of an image 3 pixels wide.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, m_Width, m_Height, 0, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
        m_Changed = false;
    }
    // Done at each call because filterMode and wrapMode are plain public fields, and changing them
    // raises no flag.
    ApplySampling();
    return m_Gpu;
}

} // namespace Engine

/*
 * Converts between tightly packed RGBA bytes and image files by way of SDL surfaces. Both
 * directions copy row by row, because a surface's rows may be padded while the vector's are not,
 * and both free their surfaces before returning.
 */
#include "device/JpegFile.h"

#include "base/Failure.h"
#include "base/Log.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cstring>

namespace Engine
{

bool WriteJpeg(const std::string& path, int width, int height, const std::vector<std::uint8_t>& pixels, int quality)
{
    // The signs are checked before the casts, which would turn a negative size into a huge one. A
    // 2x2 picture needs exactly 16 bytes; this match keeps the row copies below inside the vector.
    if (width <= 0 || height <= 0 ||
        pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
        throw ArgumentFailure("JPEG " + path + ": the pixels do not match the size");
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24);
    if (!surface)
    {
        Log::Error("JPEG {}: {}", path, SDL_GetError());
        return false;
    }
    for (int y = 0; y < height; ++y)
    {
        const std::uint8_t* from = &pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 4];
        // Rows are `pitch` bytes apart, which can exceed width * 3: a row of 5 pixels uses 15
        // bytes but may occupy 16.
        auto* to = static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        for (int x = 0; x < width; ++x)
            std::memcpy(to + std::ptrdiff_t{x} * 3, from + std::ptrdiff_t{x} * 4, 3);
    }
    // Out-of-range qualities are pulled in rather than refused: 0 becomes 1 and 150 becomes 100.
    const bool saved = IMG_SaveJPG(surface, path.c_str(), std::clamp(quality, 1, 100)) == 0;
    if (!saved)
        Log::Error("JPEG {}: {}", path, IMG_GetError());
    SDL_FreeSurface(surface);
    return saved;
}

std::vector<std::uint8_t> ReadImageRgba(const std::string& path, int& width, int& height)
{
    // Cleared first so that a failed read leaves no old size behind.
    width = height = 0;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    // RGBA32 means the bytes lie in memory as R, G, B, A on either byte order, whatever format the
    // file was loaded in.
    SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (loaded)
        SDL_FreeSurface(loaded);
    if (!rgba)
    {
        Log::Error("image {}: {}", path, IMG_GetError());
        return {};
    }
    width = rgba->w;
    height = rgba->h;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    for (int y = 0; y < height; ++y)
        std::memcpy(&pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 4],
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(width) * 4);
    SDL_FreeSurface(rgba);
    return pixels;
}

} // namespace Engine

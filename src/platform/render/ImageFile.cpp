/*
 * Wraps a block of RGBA bytes in an SDL surface and saves it as a PNG, logging the reason for each
 * failure.
 */
#include "render/ImageFile.h"

#include "base/Log.h"

#include <SDL.h>
#include <SDL_image.h>

namespace Engine
{

bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& pixels)
{
    // SDL trusts the given size, so a short buffer would be read past its end: 2 x 2 pixels must
    // be exactly 16 bytes. The factors are widened first so that the product does not overflow an
    // int.
    if (width <= 0 || height <= 0 ||
        pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
    {
        Log::Error("{}: {} bytes are not {}x{} RGBA pixels", path, pixels.size(), width, height);
        return false;
    }
    // SDL only reads the pixels, though its interface takes them as writable.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), width, height,
                                                              32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface)
    {
        Log::Error("{}: cannot hold the picture: {}", path, SDL_GetError());
        return false;
    }
    const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    // The surface only borrowed the pixels, so this frees the surface and leaves the caller's
    // vector untouched.
    SDL_FreeSurface(surface);
    if (!saved)
        Log::Error("{}: cannot write the PNG file: {}", path, IMG_GetError());
    return saved;
}

} // namespace Engine

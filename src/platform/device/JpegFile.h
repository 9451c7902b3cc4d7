#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine
{

/// Writes RGBA pixels, rows from the top, as a JPEG file (alpha dropped) at `quality` 1..100, replacing the
/// file; false after an error that names the file. A size that does not match the pixels is an argument failure.
bool WriteJpeg(const std::string& path, int width, int height, const std::vector<std::uint8_t>& pixels,
               int quality = 75);

/// Reads a PNG or JPEG file as RGBA, rows from the top; empty (and width, height 0) after an error naming it.
std::vector<std::uint8_t> ReadImageRgba(const std::string& path, int& width, int& height);

} // namespace Engine

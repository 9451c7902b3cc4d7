#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine
{

/// Writes RGBA pixels, rows from the top, to a PNG file; false after an error that names the file.
bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& pixels);

} // namespace Engine

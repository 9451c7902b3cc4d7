/*
 * Derives an asset's name from its file path, accepting both kinds of slash.
 */
#include "scene/Asset.h"

namespace Engine
{

Asset::~Asset() = default;

std::string Asset::NameOf(std::string_view fileName)
{
    const auto slash = fileName.find_last_of("/\\");
    std::string_view stem = slash == std::string_view::npos ? fileName : fileName.substr(slash + 1);
    // A dot in first place is no extension, so ".config" keeps its whole name.
    if (const auto dot = stem.rfind('.'); dot != std::string_view::npos && dot > 0)
        stem = stem.substr(0, dot);
    return std::string(stem);
}

} // namespace Engine

/*
 * Reads the fixed list of system font files into faces and builds one default font on the first
 * face that loads. `Faces` and `DefaultFont` both go through `Loaded`, which does the reading on
 * its first call and keeps the result in a shared service. A file that cannot be opened or parsed
 * is logged and left out.
 */
#include "render/FontFallback.h"

#include "base/Failure.h"
#include "base/Log.h"
#include "base/Services.h"
#include "render/Font.h"
#include "render/FontFace.h"

#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <sstream>

namespace Engine
{
namespace
{
struct DefaultFonts
{
    bool loaded = false;
    std::vector<Ref<FontFace>> faces;
    Ref<Font> font;
};

Ref<FontFace> ReadFace(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
    {
        Log::Warning("default font {} is not installed; its scripts fall back to the other fonts", path);
        return nullptr;
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    try
    {
        // Calling `str()` on the moved stream hands its buffer over instead of copying a whole
        // font file.
        return FontFace::Load(std::move(bytes).str(), path);
    }
    catch (const Failure& failure)
    {
        Log::Error(failure.FullText());
        return nullptr;
    }
}

DefaultFonts& Loaded()
{
    auto& state = Service<DefaultFonts>();
    if (state.loaded)
        return state;
    // Set before the reading, so that an attempt that finds nothing is not repeated and its
    // messages are logged once.
    state.loaded = true;
    // Only faces that loaded are kept, so no entry is null, but an index here need not match one
    // in `Paths()`: without the first file, `faces[0]` comes from a later one.
    for (const std::string& path : FontFallback::Paths())
        if (auto face = ReadFace(path))
            state.faces.push_back(std::move(face));
    if (state.faces.empty())
    {
        Log::Error("no default font: none of {} exists (install the font packages in deps/debian-packages.txt)",
                   fmt::join(FontFallback::Paths(), ", "));
        return state;
    }
    state.font = std::make_shared<Font>(Asset::NameOf(FontFallback::Paths().front()), state.faces.front());
    return state;
}
} // namespace

const std::vector<std::string>& FontFallback::Paths()
{
    static const std::vector<std::string> paths{
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
        "/usr/share/fonts/truetype/tlwg/Loma.ttf",
    };
    return paths;
}

const std::vector<Ref<FontFace>>& FontFallback::Faces()
{
    return Loaded().faces;
}

Ref<Font> FontFallback::DefaultFont()
{
    return Loaded().font;
}

} // namespace Engine

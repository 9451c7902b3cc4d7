#pragma once

#include "base/Ref.h"

#include <string>
#include <vector>

namespace Engine
{

class Font;
class FontFace;

/// The default fonts: fixed files from the system's font packages, one for each group of scripts, tried in order
/// for a character that a font lacks. The first file that exists is also the font of a text that names none.
/// Read once per player, at first need; a missing file is a warning, none at all is one error. Main thread only.
class FontFallback
{
public:
    /// The files looked for, in order: Latin with Vietnamese, then Chinese with Korean and kana, then Thai.
    static const std::vector<std::string>& Paths();
    /// The faces of the files that exist, in the order of `Paths()`.
    static const std::vector<Ref<FontFace>>& Faces();
    /// The font of the first face, with the others as its fallbacks; null when there is none.
    static Ref<Font> DefaultFont();
};

} // namespace Engine

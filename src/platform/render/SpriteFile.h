#pragma once

#include "base/Ref.h"

#include <string>

namespace Engine
{

class Sprite;

/// Reads a picture file as a sprite of the whole picture at 100 pixels a unit. A PNG file may carry the
/// borders of a sliced sprite in a text entry "border" of four whole numbers: left, bottom, right, top pixels
/// ("16 16 16 16"), as image tools write text entries. A broken file is a format failure naming `fileName`; a
/// border that does not fit the picture is an argument failure naming it.
Ref<Sprite> ReadSpriteFile(const std::string& bytes, const std::string& fileName);

} // namespace Engine

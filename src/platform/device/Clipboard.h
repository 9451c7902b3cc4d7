#pragma once

#include <string>
#include <string_view>

namespace Engine
{

/// The system's clipboard, as UTF-8 text. Without a window (no video started) the player keeps a clipboard of
/// its own, so that copying and pasting still work between the game's own fields. Main thread only.
class Clipboard
{
public:
    static std::string GetText();
    static void SetText(std::string_view text);
};

} // namespace Engine

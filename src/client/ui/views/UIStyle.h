#pragma once

#include "scene/Fields.h"

#include <glm/vec4.hpp>

namespace Velk
{

/// How a view sits among the others: `popup` puts the click-outside blocker under it, `topmost` keeps it above
/// every view that is not topmost, `overlapped` lays it over the others without the mask, the focus or the fast
/// focus, and `overrideColor` makes `maskColor` its own mask colour instead of its root's default. A mask colour
/// with alpha 0 shows no mask. The default is all false and all zero.
struct UIStyle
{
    bool popup = false;
    bool topmost = false;
    bool overlapped = false;
    bool overrideColor = false;
    glm::vec4 maskColor{0, 0, 0, 0};

    /// Its own mask colour, no other flag.
    static UIStyle Get(glm::vec4 maskColor);
    /// The flags, with the root's mask colour.
    static UIStyle Get(bool popup, bool topmost, bool overlapped);
    static UIStyle Get(bool popup, bool topmost, bool overlapped, glm::vec4 maskColor);

    /// Whether a view of this style wants the mask under it.
    bool masked() const noexcept { return !overlapped && maskColor.a != 0; }

    static void Describe(Engine::Fields<UIStyle>& fields);
};

} // namespace Velk

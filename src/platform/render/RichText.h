#pragma once

#include "base/Utf8Text.h"
#include "render/TextGenerationSettings.h"

#include <glm/vec4.hpp>
#include <string_view>
#include <vector>

namespace Engine
{

/// One character of a text with the look that its markup gives it. Characters of a tag are kept, hidden, so
/// that positions in the text still line up with the characters.
struct StyledChar
{
    char32_t codePoint = 0;
    int byteIndex = 0;
    bool hidden = false;
    bool bold = false;
    bool italic = false;
    /// Pixels per em from a size tag; 0 for the text's own size.
    int size = 0;
    glm::vec4 color{1, 1, 1, 1};
};

/// The markup of rich text: `<color=#rrggbb>`, `<color=#rrggbbaa>`, `<color=name>`, `<b>`, `<i>` and `<size=n>`,
/// each closed by its `</name>`. Tags nest; a tag that is unknown, has a bad value, is never closed or closes
/// something other than the innermost open tag is not markup and shows as text.
class RichText
{
public:
    /// Styles the decoded characters; without `markup` every character shows, in the base style and colour.
    static std::vector<StyledChar> Apply(const DecodedText& text, bool markup, FontStyle style, glm::vec4 color);

    /// The colour of a tag value ("#rrggbb", "#rrggbbaa" or a name such as "red"); false for anything else.
    static bool ParseColor(std::u32string_view value, glm::vec4& color);
};

} // namespace Engine

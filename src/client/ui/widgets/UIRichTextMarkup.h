#pragma once

#include "client/ui/widgets/UIRichText.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Velk
{

/// Reads the markup of `UIRichText` into rows of elements. Spaces and TABs become the spacer tags "[space]" and
/// "[tab]", the text is cut into lines at LF (CR is an ordinary character) and each line is read on its own:
///
/// - a plain character is an element of the style "default";
/// - "[name]" is one element of `name` without a character, "[name=value]" one element a character of the value
///   (brackets inside a value nest; "[space]", "[tab]" and "[/br]" in it stand for a space, a TAB and a new row);
/// - a tag whose style is nowhere shows the line as plain text up to that tag and drops the rest;
/// - a line with an unbalanced bracket (a tag left open, a stray "]") shows as its plain text;
/// - an empty line is one "/br" element.
///
/// Bytes that are not UTF-8 read as U+FFFD. The time taken grows in step with the text's length.
class UIRichTextMarkup
{
public:
    /// What the reader asks of the widget: whether a style exists (loading it when it can), and a style's click.
    struct Styles
    {
        std::function<bool(const std::string&)> ensure;
        std::function<UIRichText::Click(const std::string&)> clickOf;
    };

    static std::vector<UIRichText::LineValue> Parse(std::string_view text, const Styles& styles);
    /// Appends the elements of a code point (two for one past the basic plane) in a style.
    static void Append(UIRichText::LineValue& row, const std::string& styleName, char32_t codePoint,
                       const UIRichText::Click& click);
};

} // namespace Velk

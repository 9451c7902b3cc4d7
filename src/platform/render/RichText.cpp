/*
 * Turns decoded text with markup into characters that each carry their own look. Apply first
 * collects the code points and finds the tags that pair up, then walks the characters once with a
 * stack of looks: an opening tag pushes a changed copy of the top, and its closing tag pops it.
 * Tags are located by character index, not byte index, and those without a partner are dropped
 * early, so they show as plain text. The walk relies on the tags being in text order and properly
 * nested.
 */
#include "render/RichText.h"

#include <array>
#include <optional>
#include <string>
#include <utility>

namespace Engine
{
namespace
{
enum class TagKind
{
    Color,
    Bold,
    Italic,
    Size,
};

// One tag as found in the text; `first` and `last` are the indices of its '<' and '>', both
// inclusive. `color` and `size` carry meaning only for an opening tag of that kind.
struct Tag
{
    int first = 0;
    int last = 0;
    TagKind kind = TagKind::Bold;
    bool closing = false;
    glm::vec4 color{};
    int size = 0;
};

struct NamedColor
{
    std::u32string_view name;
    std::uint32_t rgba;
};

// Values are packed as 0xRRGGBBAA, the layout that FromRgba unpacks. Names are compared exactly,
// so "Red" does not match.
constexpr std::array kNamedColors{
    NamedColor{U"aqua", 0x00ffffff},    NamedColor{U"black", 0x000000ff},     NamedColor{U"blue", 0x0000ffff},
    NamedColor{U"brown", 0xa52a2aff},   NamedColor{U"cyan", 0x00ffffff},      NamedColor{U"darkblue", 0x0000a0ff},
    NamedColor{U"fuchsia", 0xff00ffff}, NamedColor{U"green", 0x008000ff},     NamedColor{U"grey", 0x808080ff},
    NamedColor{U"gray", 0x808080ff},    NamedColor{U"lightblue", 0xadd8e6ff}, NamedColor{U"lime", 0x00ff00ff},
    NamedColor{U"magenta", 0xff00ffff}, NamedColor{U"maroon", 0x800000ff},    NamedColor{U"navy", 0x000080ff},
    NamedColor{U"olive", 0x808000ff},   NamedColor{U"orange", 0xffa500ff},    NamedColor{U"purple", 0x800080ff},
    NamedColor{U"red", 0xff0000ff},     NamedColor{U"silver", 0xc0c0c0ff},    NamedColor{U"teal", 0x008080ff},
    NamedColor{U"white", 0xffffffff},   NamedColor{U"yellow", 0xffff00ff},
};

// Takes red from the top byte and alpha from the lowest: 0xffa500ff gives 1, 165/255 (about
// 0.647), 0 and 1.
glm::vec4 FromRgba(std::uint32_t rgba)
{
    return {static_cast<float>((rgba >> 24) & 0xff) / 255.0f, static_cast<float>((rgba >> 16) & 0xff) / 255.0f,
            static_cast<float>((rgba >> 8) & 0xff) / 255.0f, static_cast<float>(rgba & 0xff) / 255.0f};
}

int HexDigit(char32_t c)
{
    if (c >= '0' && c <= '9')
        return static_cast<int>(c - '0');
    if (c >= 'a' && c <= 'f')
        return static_cast<int>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F')
        return static_cast<int>(c - 'A' + 10);
    return -1;
}

// Accepts 1 to 9999. The limit of four digits rules out overflow, and zero is refused because a
// size of 0 stands for the text's own size. `size` may have been changed even when the result is
// false.
bool ParseSize(std::u32string_view value, int& size)
{
    if (value.empty() || value.size() > 4)
        return false;
    size = 0;
    for (char32_t c : value)
    {
        if (c < '0' || c > '9')
            return false;
        size = size * 10 + static_cast<int>(c - '0');
    }
    return size > 0;
}

/// The tag that starts at `first` (a '<'), if the characters up to the next '>' make one.
std::optional<Tag> ReadTag(const std::u32string& text, int first)
{
    const auto close = text.find(U'>', static_cast<std::size_t>(first));
    if (close == std::u32string::npos)
        return std::nullopt;
    // The view leaves out both brackets: in "<size=20>" at index 0 the '>' is at 8, so the body is
    // the 7 characters "size=20".
    std::u32string_view body(text.data() + first + 1, close - static_cast<std::size_t>(first) - 1);
    Tag tag;
    tag.first = first;
    tag.last = static_cast<int>(close);
    if (!body.empty() && body.front() == U'/')
    {
        tag.closing = true;
        body.remove_prefix(1);
    }
    const auto equals = body.find(U'=');
    // Without an equals sign `equals` is npos, and the name is then the whole body.
    const std::u32string_view name = body.substr(0, equals);
    const std::u32string_view value = equals == std::u32string_view::npos ? U"" : body.substr(equals + 1);
    // An empty value alone cannot show whether there was an equals sign; this keeps "<b=>" from
    // passing as "<b>".
    const bool hasValue = equals != std::u32string_view::npos;
    // A closing tag must carry no value. An opening color or size tag without one fails in its
    // parser, which refuses an empty value.
    if (name == U"b" && !hasValue)
        tag.kind = TagKind::Bold;
    else if (name == U"i" && !hasValue)
        tag.kind = TagKind::Italic;
    else if (name == U"color" && (tag.closing ? !hasValue : RichText::ParseColor(value, tag.color)))
        tag.kind = TagKind::Color;
    else if (name == U"size" && (tag.closing ? !hasValue : ParseSize(value, tag.size)))
        tag.kind = TagKind::Size;
    else
        return std::nullopt;
    return tag;
}

/// The tags that pair up: an opening tag with the closing tag of its kind that follows while it is innermost.
std::vector<Tag> MatchedTags(const std::u32string& text)
{
    std::vector<Tag> found;
    // After a failed read the search moves on by one character only, so in "1 < 2 <b>" the first
    // '<' fails but the real tag is still found. After a success it skips to the tag's '>'.
    for (int at = 0; at < static_cast<int>(text.size()); ++at)
        if (text[static_cast<std::size_t>(at)] == U'<')
            if (auto tag = ReadTag(text, at))
            {
                found.push_back(*tag);
                at = tag->last;
            }
    std::vector<bool> matched(found.size(), false);
    // Indices into `found` of the opening tags still waiting, innermost last. A closing tag is
    // compared with the last one only and ignored if the kinds differ: in "<b><i>x</b>" the open
    // italic tag blocks the bold pair, so all three tags stay text.
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < found.size(); ++i)
    {
        if (!found[i].closing)
            open.push_back(i);
        else if (!open.empty() && found[open.back()].kind == found[i].kind)
        {
            matched[open.back()] = matched[i] = true;
            open.pop_back();
        }
    }
    std::vector<Tag> pairs;
    // Going through `found` again, rather than storing pairs as they close, keeps the tags in text
    // order.
    for (std::size_t i = 0; i < found.size(); ++i)
        if (matched[i])
            pairs.push_back(found[i]);
    return pairs;
}

struct Look
{
    bool bold;
    bool italic;
    int size;
    glm::vec4 color;
};

// Copies the current look and changes one property, so nested tags add up: a size tag inside a
// bold one stays bold.
void Enter(std::vector<Look>& looks, const Tag& tag)
{
    Look look = looks.back();
    switch (tag.kind)
    {
    case TagKind::Bold:
        look.bold = true;
        break;
    case TagKind::Italic:
        look.italic = true;
        break;
    case TagKind::Size:
        look.size = tag.size;
        break;
    case TagKind::Color:
        look.color = tag.color;
        break;
    }
    looks.push_back(look);
}
} // namespace

// Leaves `color` untouched when it returns false. An empty value matches no name and is refused.
bool RichText::ParseColor(std::u32string_view value, glm::vec4& color)
{
    if (!value.empty() && value.front() == U'#')
    {
        value.remove_prefix(1);
        if (value.size() != 6 && value.size() != 8)
            return false;
        std::uint32_t rgba = 0;
        for (char32_t c : value)
        {
            const int digit = HexDigit(c);
            if (digit < 0)
                return false;
            // Each digit takes four bits, so eight digits exactly fill the 32.
            rgba = (rgba << 4) | static_cast<std::uint32_t>(digit);
        }
        // Six digits lack alpha and get an opaque one: "#ff8000" becomes 0xff8000ff.
        color = FromRgba(value.size() == 6 ? (rgba << 8) | 0xff : rgba);
        return true;
    }
    for (const NamedColor& named : kNamedColors)
        if (named.name == value)
        {
            color = FromRgba(named.rgba);
            return true;
        }
    return false;
}

std::vector<StyledChar> RichText::Apply(const DecodedText& text, bool markup, FontStyle style, glm::vec4 color)
{
    std::vector<StyledChar> styled;
    styled.reserve(text.chars.size());
    // The bottom entry is the base look and is never popped, since each matched closing tag has
    // pushed its own look before.
    std::vector<Look> looks{{IsBold(style), IsItalic(style), 0, color}};
    std::u32string codePoints;
    for (const DecodedChar& c : text.chars)
        codePoints += c.codePoint;
    const std::vector<Tag> tags = markup ? MatchedTags(codePoints) : std::vector<Tag>{};

    std::size_t nextTag = 0;
    for (int i = 0; i < static_cast<int>(text.chars.size()); ++i)
    {
        // Only the next tag needs checking, as tags come in order without overlap. In "<b>x</b>"
        // indices 0 to 2 and 4 to 7 are hidden, and x at 3 shows in bold.
        const bool inTag = nextTag < tags.size() && i >= tags[nextTag].first;
        const DecodedChar& c = text.chars[static_cast<std::size_t>(i)];
        // This reference points into the stack and must not be used after the push or pop below,
        // which can invalidate it.
        const Look& look = looks.back();
        styled.push_back({c.codePoint, c.byteIndex, inTag, look.bold, look.italic, look.size, look.color});
        // The look changes only after the '>' has been stored, so it takes effect from the
        // following character.
        if (inTag && i == tags[nextTag].last)
        {
            const Tag& tag = tags[nextTag++];
            if (tag.closing)
                looks.pop_back();
            else
                Enter(looks, tag);
        }
    }
    return styled;
}

} // namespace Engine

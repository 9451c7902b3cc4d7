#include "client/ui/widgets/UIRichTextMarkup.h"

#include "base/Utf8Text.h"

#include <cstdint>

namespace Velk
{
namespace
{
using Click = UIRichText::Click;
using LineValue = UIRichText::LineValue;

constexpr std::u32string_view kSpaceTag = U"[space]";
constexpr std::u32string_view kTabTag = U"[tab]";
constexpr std::u32string_view kBreakTag = U"[/br]";

/// The three spacer sequences turned into a space, a TAB and LF. They all start with "[" and end with "]" with
/// no bracket inside, so no two matches overlap and one scan from the left gives the result of replacing them in
/// turn.
std::u32string Unescape(std::u32string_view text)
{
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();)
    {
        const std::u32string_view rest = text.substr(i);
        if (rest.starts_with(kSpaceTag))
        {
            out += U' ';
            i += kSpaceTag.size();
        }
        else if (rest.starts_with(kTabTag))
        {
            out += U'\t';
            i += kTabTag.size();
        }
        else if (rest.starts_with(kBreakTag))
        {
            out += U'\n';
            i += kBreakTag.size();
        }
        else
            out += text[i++];
    }
    return out;
}

/// The state of reading one line.
class LineReader
{
public:
    LineReader(const UIRichTextMarkup::Styles& styles, std::vector<LineValue>& rows) : m_Styles(styles), m_Rows(rows) {}

    void Read(const std::u32string& line)
    {
        m_Line = line;
        m_Rows.emplace_back();
        if (line.empty())
        {
            UIRichTextMarkup::Append(m_Rows.back(), UIRichText::BR, 0, {});
            return;
        }
        for (std::size_t i = 0; i < line.size(); ++i)
            if (!Step(line[i], i + 1))
                return;
        if (m_InTag)
            FallBack(line.size());
    }

private:
    /// Reads the character that ends the raw text at `rawEnd`; false when the rest of the line is dropped.
    bool Step(char32_t c, std::size_t rawEnd)
    {
        if (c == U']')
            return CloseBracket(rawEnd);
        if (c == U'[')
            OpenBracket();
        else if (c == U'=' && m_InTag)
        {
            if (m_AfterEquals)
                m_Value += c;
            else
            {
                m_Value.clear();
                m_AfterEquals = true;
            }
        }
        else if (!m_InTag)
            UIRichTextMarkup::Append(m_Rows.back(), UIRichText::DEFAULT, c, {});
        else if (m_AfterEquals)
            m_Value += c;
        else
            Engine::Utf8Text::Append(m_Name, c);
        return true;
    }

    void OpenBracket()
    {
        ++m_Opened;
        if (m_InTag)
        {
            m_Value += U'[';
            return;
        }
        m_Name.clear();
        m_Value.clear();
        m_InTag = true;
    }

    bool CloseBracket(std::size_t rawEnd)
    {
        if (!m_InTag)
        {
            // A "]" that closes nothing leaves the whole line unbalanced, so it shows as plain text whatever
            // follows: no later tag may load a template, cut the line short or start a row.
            FallBack(m_Line.size());
            return false;
        }
        if (m_Opened != m_Closed + 1)
        {
            m_Value += U']';
            ++m_Closed;
            return true;
        }
        m_Closed = m_Opened;
        m_InTag = false;
        m_AfterEquals = false;
        if (!m_Styles.ensure(m_Name))
        {
            FallBack(rawEnd);
            return false;
        }
        AddTag();
        return true;
    }

    void AddTag()
    {
        const Click click = m_Styles.clickOf(m_Name);
        if (m_Value.empty())
        {
            UIRichTextMarkup::Append(m_Rows.back(), m_Name, 0, click);
            return;
        }
        for (const char32_t c : Unescape(m_Value))
        {
            if (c == U'\n')
                m_Rows.emplace_back();
            else
                UIRichTextMarkup::Append(m_Rows.back(), m_Name, c, click);
        }
    }

    /// The raw text read so far, as plain characters, replaces the last row; rows that line breaks inside values
    /// started before it stay.
    void FallBack(std::size_t rawEnd)
    {
        LineValue& row = m_Rows.back();
        row.values.clear();
        for (const char32_t c : Unescape(std::u32string_view(m_Line).substr(0, rawEnd)))
            UIRichTextMarkup::Append(row, UIRichText::DEFAULT, c, {});
    }

    const UIRichTextMarkup::Styles& m_Styles;
    std::vector<LineValue>& m_Rows;
    std::u32string m_Line;
    std::uint64_t m_Opened = 0;
    std::uint64_t m_Closed = 0;
    bool m_InTag = false;
    bool m_AfterEquals = false;
    std::string m_Name;
    std::u32string m_Value;
};

std::u32string Decode(std::string_view bytes)
{
    const Engine::DecodedText decoded = Engine::Utf8Text::Decode(bytes);
    std::u32string out;
    out.reserve(decoded.chars.size());
    for (const Engine::DecodedChar& c : decoded.chars)
        out += c.codePoint;
    return out;
}
} // namespace

std::vector<LineValue> UIRichTextMarkup::Parse(std::string_view text, const Styles& styles)
{
    std::string marked;
    marked.reserve(text.size());
    for (const char c : text)
    {
        if (c == ' ')
            marked += "[space]";
        else if (c == '\t')
            marked += "[tab]";
        else
            marked += c;
    }
    std::vector<LineValue> rows;
    std::string_view rest = marked;
    for (;;)
    {
        const std::size_t end = rest.find('\n');
        LineReader(styles, rows).Read(Decode(rest.substr(0, end)));
        if (end == std::string_view::npos)
            break;
        rest.remove_prefix(end + 1);
    }
    return rows;
}

void UIRichTextMarkup::Append(LineValue& row, const std::string& styleName, char32_t codePoint, const Click& click)
{
    if (codePoint > 0xFFFF)
    {
        const char32_t offset = codePoint - 0x10000;
        row.values.push_back({styleName, static_cast<char16_t>(0xD800 + (offset >> 10)), click});
        row.values.push_back({styleName, static_cast<char16_t>(0xDC00 + (offset & 0x3FF)), click});
    }
    else
        row.values.push_back({styleName, static_cast<char16_t>(codePoint), click});
}

} // namespace Velk

/*
 * Edits the text of an InputField and turns key presses into edits and caret moves. The caret and
 * the anchor are byte positions in the UTF-8 text, and the selection is the span between them, in
 * either order. Typed and pasted characters pass one by one through Insert, which filters them,
 * and reach ReplaceSelection, where deletions and cuts end up too. Changed then redraws the label
 * and tells the listeners. Assign replaces the whole text instead and applies the same built-in
 * filters through Limited.
 */
#include "base/Utf8Text.h"
#include "device/Clipboard.h"
#include "scene/Time.h"
#include "ui/InputField.h"
#include "ui/Text.h"
#include "ui/Utf8Cursor.h"

#include <algorithm>

namespace Engine
{
namespace
{
// Both are in seconds: a held key waits half a second, then repeats at most 20 times a second.
constexpr float kRepeatDelay = 0.5f;
constexpr float kRepeatInterval = 0.05f;

bool IsDigit(char32_t c)
{
    return c >= '0' && c <= '9';
}
bool IsAsciiLetter(char32_t c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
/// Letters of other scripts count as letters for names.
bool IsNameLetter(char32_t c)
{
    return IsAsciiLetter(c) || c >= 0xC0;
}
char32_t ToUpper(char32_t c)
{
    return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
}
char32_t ToLower(char32_t c)
{
    return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
}

// Returns the character to keep, or 0 to refuse it. A digit is refused in front of an existing
// minus sign, so "-5" cannot become "3-5", while a minus typed at the start of "12" gives "-12".
char32_t ValidateNumber(const std::string& text, std::size_t at, char32_t c, bool decimal)
{
    const bool signAllowed = at == 0 && (text.empty() || text[0] != '-');
    if (IsDigit(c))
        return at == 0 && !text.empty() && text[0] == '-' ? 0 : c;
    if (c == '-' && signAllowed)
        return c;
    if (decimal && c == '.' && text.find('.') == std::string::npos)
        return c;
    return 0;
}

char32_t ValidateName(const std::string& text, std::size_t at, char32_t c)
{
    const char before = at > 0 ? text[at - 1] : ' ';
    const char after = at < text.size() ? text[at] : '\n';
    if (IsNameLetter(c))
        return before == ' ' || at == 0 ? ToUpper(c) : ToLower(c);
    if (c == '\'')
        return before != ' ' && before != '\'' && after != '\'' && text.find('\'') == std::string::npos ? c : 0;
    if (c == ' ')
        return at > 0 && before != ' ' && before != '\'' && after != ' ' ? c : 0;
    return 0;
}

char32_t ValidateEmail(const std::string& text, std::size_t at, char32_t c)
{
    static constexpr std::string_view kSymbols = "!#$%&'*+-/=?^_`{|}~";
    // The range test must come before the cast: U+0123 cut down to a char would be 0x23, which is
    // '#', and would pass.
    if (IsAsciiLetter(c) || IsDigit(c) || (c < 0x80 && kSymbols.find(static_cast<char>(c)) != std::string_view::npos))
        return c;
    if (c == '@')
        return text.find('@') == std::string::npos ? c : 0;
    if (c == '.')
    {
        // Treating the start as if a dot stood before it refuses a leading dot by the same test
        // that refuses two in a row.
        const char before = at > 0 ? text[at - 1] : '.';
        const char after = at < text.size() ? text[at] : '\n';
        return before != '.' && after != '.' ? c : 0;
    }
    return 0;
}
} // namespace

// Does nothing when the filtered value equals the current text, so listeners are not called for
// it. The clamps come before the unit conversion because the old positions may lie past the end of
// a shorter text.
void InputField::Assign(std::string_view value, bool notify)
{
    std::string next = Limited(Utf8Cursor::Sanitized(value));
    if (next == m_Text)
        return;
    m_Text = std::move(next);
    m_Caret = std::min(m_Caret, m_Text.size());
    m_Anchor = std::min(m_Anchor, m_Text.size());
    // A caret that landed inside a character after a cut steps back to its start.
    m_Caret = Utf8Cursor::ByteOfUnits(m_Text, Utf8Cursor::UnitsBefore(m_Text, m_Caret));
    m_Anchor = Utf8Cursor::ByteOfUnits(m_Text, Utf8Cursor::UnitsBefore(m_Text, m_Anchor));
    UpdateLabel();
    if (notify)
        onValueChanged.Invoke(m_Text);
}

// Each character is judged against those already kept, as if typed at the end: "1-2" in an Integer
// field becomes "12". The cut comes last so that refused characters don't use up the limit: with a
// limit of 3, "1a23" gives "123", not "12".
std::string InputField::Limited(std::string text) const
{
    if (m_CharacterValidation != CharacterValidation::None)
    {
        std::string valid;
        for (const DecodedChar& character : Utf8Text::Decode(text).chars)
            if (const char32_t kept = Validate(valid, valid.size(), character.codePoint))
                Utf8Text::Append(valid, kept);
        text = std::move(valid);
    }
    if (!multiLine())
        std::erase_if(text, [](char c) { return c == '\n' || c == '\r'; });
    if (m_CharacterLimit > 0)
        text = std::string(Utf8Cursor::CutToUnits(text, m_CharacterLimit));
    return text;
}

char32_t InputField::Validate(const std::string& text, std::size_t at, char32_t c) const
{
    switch (m_CharacterValidation)
    {
    case CharacterValidation::None:
        return c;
    case CharacterValidation::Integer:
        return ValidateNumber(text, at, c, false);
    case CharacterValidation::Decimal:
        return ValidateNumber(text, at, c, true);
    case CharacterValidation::Alphanumeric:
        return IsAsciiLetter(c) || IsDigit(c) ? c : 0;
    case CharacterValidation::Name:
        return ValidateName(text, at, c);
    case CharacterValidation::EmailAddress:
        return ValidateEmail(text, at, c);
    }
    return c;
}

void InputField::TypeText(const std::string& typed)
{
    // Insert can reach onValueChanged, whose listeners may destroy or unfocus the field, so both
    // are tested after each character and the remaining ones are dropped.
    const Handle<InputField> self(this);
    for (const DecodedChar& character : Utf8Text::Decode(typed).chars)
    {
        Insert(character.codePoint);
        if (!self || !m_Focused)
            return;
    }
    // What was composed has now arrived as typed text.
    m_Composition.clear();
    UpdateLabel();
}

// Adds one character in place of the selection, or drops it without any notice if the field is
// read-only or a filter refuses it.
void InputField::Insert(char32_t character)
{
    if (m_ReadOnly)
        return;
    const bool newline = character == '\n' || character == '\r';
    if (newline ? m_LineType != LineType::MultiLineNewline : (character < 0x20 || character == 0x7F))
        return;
    if (newline)
        character = '\n';
    // The filters see the text as it will be without the selection. With "-5" fully selected in an
    // Integer field, a new minus is accepted because the remaining text is empty.
    const std::size_t at = std::min(m_Caret, m_Anchor);
    std::string before = m_Text;
    before.erase(at, std::max(m_Caret, m_Anchor) - at);
    if (onValidateInput)
    {
        // A custom validator replaces the built-in one entirely. It gets the position in units,
        // not bytes, and its answer is refused if it is zero, negative, a surrogate or beyond the
        // last Unicode code point.
        const int answer = onValidateInput(before, Utf8Cursor::UnitsBefore(before, at), static_cast<int>(character));
        if (answer <= 0 || answer > 0x10FFFF || (answer >= 0xD800 && answer <= 0xDFFF))
            return;
        character = static_cast<char32_t>(answer);
    }
    else if (!(character = Validate(before, at, character)))
        return;
    // Counted after validation, which may have swapped the character. One above U+FFFF takes two
    // units, so with a limit of 5 and 4 units used it is refused whole.
    const int units = Utf8Text::Utf16Units(character);
    if (m_CharacterLimit > 0 && Utf8Text::Utf16Length(before) + units > m_CharacterLimit)
        return;
    std::string added;
    Utf8Text::Append(added, character);
    ReplaceSelection(added);
}

// With the caret at 5 and the anchor at 2, putting "X" into "abcdef" gives "abXf" with both at 3.
// Without a selection nothing is erased and this is a plain insertion. Changed comes last, once
// text and caret agree.
void InputField::ReplaceSelection(std::string_view with)
{
    const std::size_t at = std::min(m_Caret, m_Anchor);
    m_Text.replace(at, std::max(m_Caret, m_Anchor) - at, with);
    m_Caret = m_Anchor = at + with.size();
    Changed();
}

void InputField::DeleteBackward()
{
    if (m_ReadOnly)
        return;
    if (!HasSelection())
    {
        if (m_Caret == 0)
            return;
        // Stretches a selection over the previous character, so that one path handles both kinds
        // of deletion.
        m_Anchor = Utf8Cursor::Previous(m_Text, m_Caret);
    }
    ReplaceSelection({});
}

void InputField::DeleteForward()
{
    if (m_ReadOnly)
        return;
    if (!HasSelection())
    {
        if (m_Caret >= m_Text.size())
            return;
        m_Anchor = Utf8Cursor::Next(m_Text, m_Caret);
    }
    ReplaceSelection({});
}

// The label is updated before the listeners run, and nothing touches the field after them, since
// they may edit or destroy it.
void InputField::Changed()
{
    m_BlinkStart = Time::unscaledTime();
    UpdateLabel();
    onValueChanged.Invoke(m_Text);
}

void InputField::CopySelection(bool cut)
{
    // A password stays in its field.
    if (!HasSelection() || m_InputType == InputType::Password)
        return;
    const std::size_t at = std::min(m_Caret, m_Anchor);
    Clipboard::SetText(std::string_view(m_Text).substr(at, std::max(m_Caret, m_Anchor) - at));
    // In a read-only field a cut still copies, but leaves the text alone.
    if (cut && !m_ReadOnly)
        ReplaceSelection({});
}

// The target is only clamped to the end, so callers must pass the start of a character. With shift
// the anchor stays put and the selection grows or shrinks.
void InputField::MoveCaret(std::size_t to, bool shift)
{
    m_Caret = std::min(to, m_Text.size());
    if (!shift)
        m_Anchor = m_Caret;
    m_BlinkStart = Time::unscaledTime();
    UpdateLabel();
}

// Only the key pressed last repeats. Pressed at 10.0, it fires at once, again from 10.5 and then
// every 0.05 seconds. The next time is counted from now, so a slow frame yields one repeat rather
// than a burst.
bool InputField::Fired(KeyCode key)
{
    const float now = Time::unscaledTime();
    if (Input::GetKeyDown(key))
    {
        m_RepeatKey = key;
        m_NextRepeat = now + kRepeatDelay;
        return true;
    }
    // A held key repeats after a pause, as the system's own keys do.
    if (key == m_RepeatKey && Input::GetKey(key) && now >= m_NextRepeat)
    {
        m_NextRepeat = now + kRepeatInterval;
        return true;
    }
    return false;
}

// Returns whether the field is still focused after this frame's keys.
bool InputField::HandleKeys()
{
    const Handle<InputField> self(this);
    const bool shift = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
    const bool control = Input::GetKey(KeyCode::LeftControl) || Input::GetKey(KeyCode::RightControl);
    if (Input::GetKeyDown(KeyCode::Escape))
    {
        // Set first, so that it already holds while DeactivateInputField runs.
        m_Canceled = true;
        DeactivateInputField();
        return false;
    }
    if (Input::GetKeyDown(KeyCode::Return))
    {
        if (m_LineType != LineType::MultiLineNewline)
        {
            DeactivateInputField();
            return false;
        }
        Insert('\n');
    }
    if (control && Input::GetKeyDown(KeyCode::A))
        SelectAll();
    if (control && (Input::GetKeyDown(KeyCode::C) || Input::GetKeyDown(KeyCode::X)))
        CopySelection(Input::GetKeyDown(KeyCode::X));
    if (control && Input::GetKeyDown(KeyCode::V) && !m_ReadOnly)
        TypeText(Clipboard::GetText());
    if (self && Fired(KeyCode::Backspace))
        DeleteBackward();
    if (self && Fired(KeyCode::Delete))
        DeleteForward();
    if (!self)
        return false;
    // Without shift, an arrow collapses a selection to its edge on that side: with the caret at 5
    // and the anchor at 2, left goes to 2 and right stays at 5.
    if (Fired(KeyCode::LeftArrow))
        MoveCaret(HasSelection() && !shift ? std::min(m_Caret, m_Anchor) : Utf8Cursor::Previous(m_Text, m_Caret),
                  shift);
    if (Fired(KeyCode::RightArrow))
        MoveCaret(HasSelection() && !shift ? std::max(m_Caret, m_Anchor) : Utf8Cursor::Next(m_Text, m_Caret), shift);
    if (Fired(KeyCode::Home))
        MoveTextStart(shift);
    if (Fired(KeyCode::End))
        MoveTextEnd(shift);
    if (Fired(KeyCode::UpArrow))
        MoveVertically(-1, shift);
    if (Fired(KeyCode::DownArrow))
        MoveVertically(1, shift);
    return m_Focused;
}

} // namespace Engine

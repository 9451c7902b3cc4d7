/*
 * Turns the edited text into what is seen, and points on the screen back into places in the text.
 * `UpdateLabel` builds the display text (composition inserted, password masked), picks the window
 * of it that fits a single line, gives that to the text component and then has `UpdateCaret` place
 * the caret or selection from its layout. Three measures meet here: byte offsets into `m_Text`,
 * character indices into the display text, and indices into the shown window, which starts at
 * `m_ShownStart`. Layout positions are in pixels and are divided by `pixelsPerUnit` for local
 * units.
 */
#include "scene/SceneObject.h"
#include "scene/Transform.h"
#include "ui/InputField.h"
#include "ui/InputFieldCaret.h"
#include "ui/RectTransformUtility.h"
#include "ui/Text.h"
#include "ui/Utf8Cursor.h"

#include <algorithm>

namespace Engine
{
namespace
{
/// The line that holds character `index` of a layout.
std::size_t LineOf(const TextGenerator& layout, std::size_t index)
{
    std::size_t line = 0;
    const auto& lines = layout.lines();
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (static_cast<std::size_t>(lines[i].startCharIdx) <= index)
            line = i;
    return line;
}

/// The characters of a line: from its first to the first of the next (the caret stop after the last on the last).
std::pair<std::size_t, std::size_t> LineRange(const TextGenerator& layout, std::size_t line)
{
    const auto& lines = layout.lines();
    // The layout holds one entry more than the text has characters, the caret stop at the end. It
    // must not be empty, or this subtraction wraps; callers check that first.
    const std::size_t last = layout.characters().size() - 1;
    const std::size_t first = std::min(static_cast<std::size_t>(lines[line].startCharIdx), last);
    if (line + 1 >= lines.size())
        return {first, last};
    // A line ends before the first character of the next, so that its last stop stays on it.
    const auto next = static_cast<std::size_t>(lines[line + 1].startCharIdx);
    return {first, std::min(next > first ? next - 1 : first, last)};
}

/// The caret stop on a line nearest to `x`, in layout pixels.
std::size_t StopNear(const TextGenerator& layout, std::size_t line, float x)
{
    const auto [first, end] = LineRange(layout, line);
    const auto& chars = layout.characters();
    // The middle of a character decides: for one at 10 with width 8, an `x` of 13 gives the stop
    // before it and 15 goes on to the next.
    for (std::size_t i = first; i < end; ++i)
        if (chars[i].cursorPos.x + chars[i].charWidth / 2 > x)
            return i;
    return end;
}

bool SameRect(const RectTransform& a, const RectTransform& b)
{
    // Compares exactly the values that `CopyRect` sets; the two lists must stay the same, or a
    // change to the text's rectangle could go unnoticed.
    return a.anchorMin() == b.anchorMin() && a.anchorMax() == b.anchorMax() && a.pivot() == b.pivot() &&
           a.sizeDelta() == b.sizeDelta() && a.anchoredPosition() == b.anchoredPosition();
}

void CopyRect(const RectTransform& from, RectTransform& to)
{
    to.SetAnchorMin(from.anchorMin());
    to.SetAnchorMax(from.anchorMax());
    to.SetPivot(from.pivot());
    to.SetSizeDelta(from.sizeDelta());
    to.SetAnchoredPosition(from.anchoredPosition());
}
} // namespace

std::string InputField::DisplayText() const
{
    std::string source = m_Text;
    // Inserted before the masking, so that a password's composition is hidden too.
    if (m_Focused && !m_Composition.empty())
        source.insert(std::min(m_Caret, source.size()), m_Composition);
    if (m_InputType != InputType::Password)
        return source;
    std::string masked;
    // Counts characters, not bytes: "né" is three bytes but gives two asterisks, so character
    // indices hold for masked text as well.
    const std::size_t count = Utf8Cursor::Count(source);
    masked.reserve(count * m_AsteriskChar.size());
    for (std::size_t i = 0; i < count; ++i)
        masked += m_AsteriskChar;
    return masked;
}

std::size_t InputField::DisplayIndexOf(std::size_t byte) const
{
    const std::size_t before = Utf8Cursor::Count(std::string_view(m_Text).substr(0, std::min(byte, m_Text.size())));
    // A composition sits at the caret, so places from the caret on move right by its length. With
    // "abc", the caret at 1 and "xy" composing, byte 0 stays 0, byte 1 becomes 3 and byte 3
    // becomes 5.
    const bool afterComposition = m_Focused && byte >= m_Caret;
    return before + (afterComposition ? Utf8Cursor::Count(m_Composition) : 0);
}

void InputField::UpdateLabel()
{
    Text* shown = m_TextComponent.TryGet();
    if (!shown)
        return;
    const std::string display = DisplayText();
    std::size_t end = Utf8Cursor::Count(display);
    if (multiLine())
        m_ShownStart = 0;
    else
        end = ScrollToCaret(display);
    // The window is kept in characters but cut in bytes, so both ends are converted to avoid
    // splitting a character.
    const std::size_t from = Utf8Cursor::ByteOfCharacter(display, m_ShownStart);
    const std::size_t to = Utf8Cursor::ByteOfCharacter(display, end);
    m_ShownEnd = end;
    m_Shown = display.substr(from, to - from);
    shown->SetText(m_Shown);
    if (Graphic* hint = m_Placeholder.TryGet())
        hint->SetEnabled(m_Text.empty() && m_Composition.empty());
    // Comes last because it reads the window and the text set above.
    UpdateCaret();
}

std::size_t InputField::ScrollToCaret(const std::string& display)
{
    const std::size_t count = Utf8Cursor::Count(display);
    const Text& shown = *m_TextComponent;
    const RectTransform::Rect area = shown.rectTransform().rect();
    TextGenerationSettings settings = shown.GetGenerationSettings(area.size());
    // Measures the text as one unwrapped line at its normal size, so that `charWidth` is each
    // character's true advance.
    settings.horizontalOverflow = HorizontalWrapMode::Overflow;
    settings.verticalOverflow = VerticalWrapMode::Overflow;
    settings.resizeTextForBestFit = false;
    settings.richText = false;
    // Character widths are in layout pixels, so the width is converted: 100 units at 2 pixels per
    // unit leave room for 200.
    const float room = area.width * shown.pixelsPerUnit();
    // Before the first layout there is no width to fit: everything is shown.
    if (room <= 0 || !m_Measure.Populate(display, settings) || m_Measure.characters().size() < count + 1)
    {
        m_ShownStart = 0;
        return count;
    }
    const auto& chars = m_Measure.characters();
    // Returns the index after the last character that fits from `start`: with room 35 and
    // characters 10 wide, three fit.
    const auto runFrom = [&](std::size_t start)
    {
        float width = 0;
        std::size_t end = start;
        while (end < count && width + chars[end].charWidth <= room)
            width += chars[end++].charWidth;
        return end;
    };
    // An unfocused field counts its caret as 0, which brings the start of the text back into view.
    const std::size_t caret = m_Focused ? DisplayIndexOf(m_Caret) : 0;
    // Keeps the previous scroll where it can; it moves left at once when the caret is before the
    // window or the text got shorter.
    std::size_t start = std::min({m_ShownStart, count, caret});
    std::size_t end = runFrom(start);
    if (caret > end)
    {
        // The caret went past the right edge: the text that ends at it is shown.
        float width = 0;
        // Walks back from the caret while characters fit: with room 35, widths of 10 and the caret
        // at 5, `start` becomes 2 and the window is 2 to 5.
        start = caret;
        while (start > 0 && width + chars[start - 1].charWidth <= room)
            width += chars[--start].charWidth;
        end = runFrom(start);
    }
    // After a deletion near the end, text before the start moves back into view when there is room.
    if (end == count)
    {
        // With room 35 and widths of 10, a window starting at 4 in a text cut to five characters
        // uses only 10, so `start` moves back to 2.
        float width = 0;
        for (std::size_t i = start; i < end; ++i)
            width += chars[i].charWidth;
        while (start > 0 && width + chars[start - 1].charWidth <= room)
            width += chars[--start].charWidth;
    }
    m_ShownStart = start;
    return end;
}

void InputField::EnsureCaretGraphic()
{
    Text* shown = m_TextComponent.TryGet();
    // The caret is made as a sibling of the text, so a text without a parent gets none.
    if (m_CaretGraphic || !shown || !shown->sceneObject().parent())
        return;
    SceneObject& parent = *shown->sceneObject().parent();
    // A caret copied along with the field serves the copy.
    for (std::size_t i = 0; i < parent.childCount(); ++i)
        if (auto* found = parent.child(i).GetComponent<InputFieldCaret>())
        {
            m_CaretGraphic = found;
            return;
        }
    SceneObject& object = SceneObject::Create(sceneObject().name() + " Input Caret", &parent.transform());
    CopyRect(shown->rectTransform(), object.UseRectTransform());
    // Just before the text, so that the selection is drawn under its glyphs.
    object.transform().SetSiblingIndex(shown->transform().GetSiblingIndex());
    m_CaretGraphic = &object.AddComponent<InputFieldCaret>();
}

void InputField::UpdateCaret()
{
    InputFieldCaret* caret = m_CaretGraphic.TryGet();
    Text* shown = m_TextComponent.TryGet();
    if (!caret || !shown)
        return;
    // The rectangles are in the text's local units, so the caret's own rectangle has to follow any
    // change of the text's.
    if (!SameRect(shown->rectTransform(), caret->rectTransform()))
        CopyRect(shown->rectTransform(), caret->rectTransform());
    // Records the phase drawn now, which `LateUpdate` compares with to see when the next redraw is
    // due.
    m_BlinkShown = CaretBlinkOn();
    const TextGenerator& layout = shown->cachedTextGenerator();
    const auto& chars = layout.characters();
    if (!m_Focused || chars.empty() || layout.lines().empty())
    {
        caret->Show({}, caret->color());
        return;
    }
    const float unit = 1.0f / shown->pixelsPerUnit();
    const auto shownIndex = [&](std::size_t byte)
    {
        // Ends outside the window are pulled to its edge and then made relative to it: with a
        // window of 2 to 5, index 0 gives 0 and index 7 gives 3.
        const std::size_t index = std::clamp(DisplayIndexOf(byte), m_ShownStart, m_ShownEnd) - m_ShownStart;
        return std::min(index, chars.size() - 1);
    };
    const std::size_t caretAt = shownIndex(m_Caret), anchorAt = shownIndex(m_Anchor);
    std::vector<RectTransform::Rect> rects;
    if (caretAt == anchorAt)
    {
        // Layout `y` grows upwards, so a line's bottom edge is `topY` minus its height.
        const UILineInfo& line = layout.lines()[LineOf(layout, caretAt)];
        if (m_BlinkShown)
            rects.push_back({chars[caretAt].cursorPos.x * unit, (line.topY - line.height) * unit,
                             static_cast<float>(caretWidth), line.height * unit});
        caret->Show(std::move(rects), customCaretColor ? caretColor : shown->color());
        return;
    }
    const std::size_t low = std::min(caretAt, anchorAt), high = std::max(caretAt, anchorAt);
    for (std::size_t i = low; i < high;)
    {
        const std::size_t lineIndex = LineOf(layout, i);
        const UILineInfo& line = layout.lines()[lineIndex];
        // `LineRange` ends on an inclusive stop, hence the 1. With lines starting at 0 and 6, a
        // selection of 4 to 9 gives one rectangle for 4 to 6 and one for 6 to 9. `end` is past `i`
        // each time, so the loop ends.
        const std::size_t end = std::min(high, LineRange(layout, lineIndex).second + 1);
        const float left = chars[i].cursorPos.x;
        const float right = chars[end - 1].cursorPos.x + chars[end - 1].charWidth;
        rects.push_back({left * unit, (line.topY - line.height) * unit, (right - left) * unit, line.height * unit});
        i = end;
    }
    caret->Show(std::move(rects), selectionColor);
}

std::size_t InputField::ByteAtPoint(glm::vec2 screenPoint, const Camera* camera)
{
    Text* shown = m_TextComponent.TryGet();
    glm::vec2 local;
    // While composing, the layout holds characters that `m_Text` lacks, so a point cannot be
    // mapped to a byte and the caret stays put.
    if (!shown || !m_Composition.empty() ||
        !RectTransformUtility::ScreenPointToLocalPointInRectangle(shown->rectTransform(), screenPoint, camera, local))
        return m_Caret;
    const TextGenerator& layout = shown->cachedTextGenerator();
    if (layout.characters().empty() || layout.lines().empty())
        return m_Caret;
    const glm::vec2 pixels = local * shown->pixelsPerUnit();
    // Lines run from top to bottom, and the first whose bottom edge is at or below the point wins.
    // A point above the text takes the first line, one below it the last.
    std::size_t line = layout.lines().size() - 1;
    for (std::size_t i = 0; i < layout.lines().size(); ++i)
        if (pixels.y >= layout.lines()[i].topY - layout.lines()[i].height)
        {
            line = i;
            break;
        }
    // The stop counts from the start of the window, so the scroll is added back to get a character
    // of the text.
    return Utf8Cursor::ByteOfCharacter(m_Text, m_ShownStart + StopNear(layout, line, pixels.x));
}

void InputField::MoveVertically(int lines, bool shift)
{
    Text* shown = m_TextComponent.TryGet();
    if (!multiLine() || !shown)
    {
        // A single line has no line above or below, so up goes to the start and down to the end,
        // as they also do past the first or last line of several.
        MoveCaret(lines < 0 ? 0 : m_Text.size(), shift);
        return;
    }
    const TextGenerator& layout = shown->cachedTextGenerator();
    const std::size_t at = std::min(DisplayIndexOf(m_Caret), layout.characters().size() - 1);
    const auto line = static_cast<long>(LineOf(layout, at)) + lines;
    if (layout.characters().empty() || layout.lines().empty() || line < 0 ||
        line >= static_cast<long>(layout.lines().size()))
    {
        MoveCaret(lines < 0 ? 0 : m_Text.size(), shift);
        return;
    }
    // Aims for the caret's present `x`; no column is remembered between moves, so crossing a short
    // line loses the earlier one.
    const std::size_t stop = StopNear(layout, static_cast<std::size_t>(line), layout.characters()[at].cursorPos.x);
    MoveCaret(Utf8Cursor::ByteOfCharacter(m_Text, stop), shift);
}

} // namespace Engine

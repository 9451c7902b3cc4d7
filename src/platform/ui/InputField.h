#pragma once

#include "base/Callback.h"
#include "base/Event.h"
#include "render/TextGenerator.h"
#include "scene/Input.h"
#include "ui/Selectable.h"

#include <string>
#include <string_view>

namespace Engine
{

class InputFieldCaret;
class Text;

/// A box that edits one text (UTF-8), shown in `textComponent`, with `placeholder` shown while it is empty.
///
/// It takes the focus when it is selected (a press on it, `ActivateInputField`, or submit), selects all its
/// text, turns the system's text input on and draws a blinking caret (or the selection) on a graphic of its
/// own just under the text. While focused it takes the frame's typed text (keyboard and input method alike)
/// and the editing keys: arrows (with shift to select), Home and End, Backspace and Delete, Control with A, C, X
/// and V (select all and the clipboard; a password is never copied), Return (ends editing, or a new line for
/// `MultiLineNewline`) and Escape (ends editing and restores the text it had when it took the focus). Text still being
/// composed by an input method is shown at the caret but becomes part of the text only when it arrives as typed text.
/// It loses the focus when deselected or on `DeactivateInputField`, which raises `onEndEdit`. A single line scrolls
/// sideways to keep the caret in view.
///
/// Positions that callers see (`caretPosition`, the selection, the validation callback's position) count UTF-16
/// code units, as does `characterLimit`; a character is never split, so one past the basic plane takes two units
/// and is refused whole when only one is left. `onValueChanged` is raised after each change the user makes and
/// after `SetText` changes the text. Main thread only.
class InputField : public Selectable,
                   public IUpdateSelectedHandler,
                   public ISubmitHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler
{
public:
    enum class ContentType
    {
        Standard = 0,
        Autocorrected = 1,
        IntegerNumber = 2,
        DecimalNumber = 3,
        Alphanumeric = 4,
        Name = 5,
        EmailAddress = 6,
        Password = 7,
        Pin = 8,
        Custom = 9,
    };
    enum class LineType
    {
        SingleLine = 0,
        MultiLineSubmit = 1,
        MultiLineNewline = 2,
    };
    enum class InputType
    {
        Standard = 0,
        AutoCorrect = 1,
        Password = 2,
    };
    enum class CharacterValidation
    {
        None = 0,
        Integer = 1,
        Decimal = 2,
        Alphanumeric = 3,
        Name = 4,
        EmailAddress = 5,
    };

    /// Asked about each typed character with the text, the caret position and the character (a code point);
    /// it returns the character to insert, or 0 to refuse it. Replaces `characterValidation` while set.
    using Validation = Callback<int(const std::string&, int, int)>;

    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;
    Validation onValidateInput;

    /// Blinks a second; 0 keeps the caret on.
    float caretBlinkRate = 0.85f;
    /// Width of the caret, in canvas units.
    int caretWidth = 1;
    /// The caret takes this colour when `customCaretColor`, else the text's.
    glm::vec4 caretColor{50.0f / 255, 50.0f / 255, 50.0f / 255, 1};
    bool customCaretColor = false;
    glm::vec4 selectionColor{168.0f / 255, 206.0f / 255, 1, 192.0f / 255};

    const std::string& text() const noexcept { return m_Text; }
    /// Sets the text, cut to the limit and to the validation; raises `onValueChanged` when it changed.
    void SetText(std::string_view value) { Assign(value, true); }
    void SetTextWithoutNotify(std::string_view value) { Assign(value, false); }

    Text* textComponent() const { return m_TextComponent.TryGet(); }
    void SetTextComponent(Text* value);
    Graphic* placeholder() const { return m_Placeholder.TryGet(); }
    void SetPlaceholder(Graphic* value);

    int characterLimit() const noexcept { return m_CharacterLimit; }
    /// 0 is no limit; a longer text is cut to it.
    void SetCharacterLimit(int value);
    ContentType contentType() const noexcept { return m_ContentType; }
    /// Also sets the line type, input type and validation that the content type implies.
    void SetContentType(ContentType value);
    LineType lineType() const noexcept { return m_LineType; }
    void SetLineType(LineType value);
    InputType inputType() const noexcept { return m_InputType; }
    void SetInputType(InputType value);
    CharacterValidation characterValidation() const noexcept { return m_CharacterValidation; }
    void SetCharacterValidation(CharacterValidation value);
    /// The character a password shows for each of its own, as UTF-8.
    const std::string& asteriskChar() const noexcept { return m_AsteriskChar; }
    void SetAsteriskChar(std::string_view value);
    bool readOnly() const noexcept { return m_ReadOnly; }
    void SetReadOnly(bool value) { m_ReadOnly = value; }
    bool multiLine() const noexcept { return m_LineType != LineType::SingleLine; }

    bool isFocused() const noexcept { return m_Focused; }
    void ActivateInputField();
    void DeactivateInputField();

    int caretPosition() const;
    /// Moves the caret and collapses the selection there.
    void SetCaretPosition(int units);
    int selectionAnchorPosition() const;
    void SetSelectionAnchorPosition(int units);
    int selectionFocusPosition() const { return caretPosition(); }
    void SetSelectionFocusPosition(int units);
    void SelectAll();
    void MoveTextStart(bool shift);
    void MoveTextEnd(bool shift);
    /// Shows the text, caret and selection now rather than in the frame's late step.
    void ForceLabelUpdate();

    /// What the text component shows: the visible part of the text with any composition, masked for passwords.
    const std::string& shownText() const noexcept { return m_Shown; }

    void OnUpdateSelected(BaseEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnMove(AxisEventData& eventData) override;
    /// Dragging over a focused field selects from where the press put the caret.
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

    /// Stored fields: the selectable's, "textComponent", "placeholder", "contentType", "lineType", "inputType",
    /// "characterValidation", "characterLimit", "asteriskChar", "readOnly", "caretBlinkRate", "caretWidth",
    /// "customCaretColor", "caretColor", "selectionColor", "text".
    static void Describe(Fields<InputField>& fields);

    Steps PerFrameSteps() const override { return Steps::LateUpdate; }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnRectTransformDimensionsChange() override;

private:
    // Text changes, in InputFieldEditing.cpp.
    void Assign(std::string_view value, bool notify);
    std::string Limited(std::string text) const;
    char32_t Validate(const std::string& text, std::size_t at, char32_t character) const;
    void TypeText(const std::string& typed);
    void Insert(char32_t character);
    void ReplaceSelection(std::string_view with);
    void DeleteBackward();
    void DeleteForward();
    void CopySelection(bool cut);
    void Changed();
    bool HandleKeys();
    bool Fired(KeyCode key);
    void MoveCaret(std::size_t to, bool shift);
    void MoveVertically(int lines, bool shift);
    bool HasSelection() const noexcept { return m_Caret != m_Anchor; }

    // What is shown, in InputFieldDisplay.cpp.
    void UpdateLabel();
    std::string DisplayText() const;
    std::size_t DisplayIndexOf(std::size_t byte) const;
    std::size_t ScrollToCaret(const std::string& display);
    void UpdateCaret();
    void EnsureCaretGraphic();
    std::size_t ByteAtPoint(glm::vec2 screenPoint, const Camera* camera);
    bool CaretBlinkOn() const;

    Handle<Text> m_TextComponent;
    Handle<Graphic> m_Placeholder;
    Handle<InputFieldCaret> m_CaretGraphic;
    std::string m_Text;
    std::string m_AsteriskChar = "*";
    int m_CharacterLimit = 0;
    ContentType m_ContentType = ContentType::Standard;
    LineType m_LineType = LineType::SingleLine;
    InputType m_InputType = InputType::Standard;
    CharacterValidation m_CharacterValidation = CharacterValidation::None;
    bool m_ReadOnly = false;

    bool m_Focused = false;
    bool m_Canceled = false;
    bool m_DragSelecting = false;
    std::string m_OriginalText;
    std::int64_t m_EndedFrame = -1;
    // Byte offsets into the text, always on character boundaries: the caret and the other end of the selection.
    std::size_t m_Caret = 0;
    std::size_t m_Anchor = 0;
    std::string m_Composition;
    std::string m_SeenComposition;
    // The first shown character of the display text, for a single line that scrolls.
    std::size_t m_ShownStart = 0;
    std::size_t m_ShownEnd = 0;
    std::string m_Shown;
    float m_BlinkStart = 0;
    bool m_BlinkShown = true;
    KeyCode m_RepeatKey = KeyCode::None;
    float m_NextRepeat = 0;
    mutable TextGenerator m_Measure;
};

} // namespace Engine

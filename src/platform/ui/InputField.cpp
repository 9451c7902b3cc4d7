/*
 * Runs the editing life of a field: it gains and loses the focus, routes presses, drags and each
 * frame's input to the caret and the text, and keeps the settings consistent with one another.
 * Editing starts in `ActivateInputField`, reached from selection, submit, a press or a caller, and
 * ends in `DeactivateInputField`. Between the two, `OnUpdateSelected` takes typed text, keys and
 * composition, and `LateUpdate` blinks the caret. `UpdateLabel` rebuilds the shown text and then
 * the caret. The caret and the anchor are byte offsets, while callers pass UTF-16 units, so public
 * positions are converted both ways.
 */
#include "ui/InputField.h"

#include "device/Pointers.h"
#include "device/TextInput.h"
#include "scene/SceneObject.h"
#include "scene/Time.h"
#include "ui/Canvas.h"
#include "ui/EventSystem.h"
#include "ui/InputFieldCaret.h"
#include "ui/PointerEventData.h"
#include "ui/RectTransformUtility.h"
#include "ui/Text.h"
#include "ui/Utf8Cursor.h"

#include <algorithm>
#include <cmath>

namespace Engine
{
namespace
{
/// The field's rectangle on the screen, for the input method's candidate list.
glm::vec4 ScreenArea(const RectTransform& rect, const Canvas* canvas)
{
    // Corners 0 and 2 are opposite ones, so projecting these two is enough for x, y, width and
    // height.
    glm::vec3 corners[4];
    rect.GetWorldCorners(corners);
    const Camera* camera = canvas ? canvas->rootCanvas().eventCamera() : nullptr;
    const glm::vec2 low = RectTransformUtility::WorldToScreenPoint(camera, corners[0]);
    const glm::vec2 high = RectTransformUtility::WorldToScreenPoint(camera, corners[2]);
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}
} // namespace

void InputField::Describe(Fields<InputField>& fields)
{
    fields.Include(&Selectable::Describe);
    fields.Add("textComponent", &InputField::m_TextComponent);
    fields.Add("placeholder", &InputField::m_Placeholder);
    // Read through its setter, so that a file that names only the content type gets what that implies.
    fields.Add("contentType", &InputField::contentType, &InputField::SetContentType);
    // Bound to the member rather than to `SetLineType`, which could turn the content type into
    // `Custom`; the same goes for the input type and the validation below.
    fields.Add("lineType", &InputField::m_LineType);
    fields.Add("inputType", &InputField::m_InputType);
    fields.Add("characterValidation", &InputField::m_CharacterValidation);
    fields.Add("characterLimit", &InputField::characterLimit, &InputField::SetCharacterLimit);
    fields.Add("asteriskChar", &InputField::asteriskChar, &InputField::SetAsteriskChar);
    fields.Add("readOnly", &InputField::m_ReadOnly);
    fields.Add("caretBlinkRate", &InputField::caretBlinkRate);
    fields.Add("caretWidth", &InputField::caretWidth);
    fields.Add("customCaretColor", &InputField::customCaretColor);
    fields.Add("caretColor", &InputField::caretColor);
    fields.Add("selectionColor", &InputField::selectionColor);
    // Added after the limit and the validation, which cut the text, and bound to the setter that
    // raises no event.
    fields.Add("text", &InputField::text, &InputField::SetTextWithoutNotify);
}

void InputField::SetTextComponent(Text* value)
{
    m_TextComponent = value;
    // Typed markup must show as plain characters; tags taken out of the layout would break the
    // match between character indices and caret stops.
    if (value)
        value->SetSupportRichText(false);
    UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* value)
{
    m_Placeholder = value;
    UpdateLabel();
}

void InputField::SetCharacterLimit(int value)
{
    m_CharacterLimit = std::max(0, value);
    // Passing the present text through `Assign` again cuts it to the new limit, and raises
    // `onValueChanged` if that shortened it.
    Assign(m_Text, true);
}

void InputField::SetContentType(ContentType value)
{
    m_ContentType = value;
    switch (value)
    {
    case ContentType::Standard:
    case ContentType::Autocorrected:
        m_InputType = value == ContentType::Standard ? InputType::Standard : InputType::AutoCorrect;
        m_CharacterValidation = CharacterValidation::None;
        break;
    case ContentType::IntegerNumber:
    case ContentType::DecimalNumber:
    case ContentType::Alphanumeric:
    case ContentType::Name:
    case ContentType::EmailAddress:
        m_LineType = LineType::SingleLine;
        m_InputType = value == ContentType::Name ? InputType::AutoCorrect : InputType::Standard;
        // The five validations stand in the same order as these content types, one value lower:
        // `IntegerNumber` (2) gives `Integer` (1) and `EmailAddress` (6) gives `EmailAddress` (5).
        // Renumbering either enum breaks this cast.
        m_CharacterValidation = static_cast<CharacterValidation>(static_cast<int>(value) - 1);
        break;
    case ContentType::Password:
    case ContentType::Pin:
        m_LineType = LineType::SingleLine;
        m_InputType = InputType::Password;
        m_CharacterValidation = value == ContentType::Pin ? CharacterValidation::Integer : CharacterValidation::None;
        break;
    case ContentType::Custom:
        break;
    }
    UpdateLabel();
}

void InputField::SetLineType(LineType value)
{
    m_LineType = value;
    // Only `Standard` and `Autocorrected` leave the line type free. Any other type implies a
    // single line, so a number field made multi-line becomes `Custom` but keeps its validation.
    if (value != LineType::SingleLine && m_ContentType != ContentType::Standard &&
        m_ContentType != ContentType::Autocorrected)
        m_ContentType = ContentType::Custom;
    UpdateLabel();
}

void InputField::SetInputType(InputType value)
{
    m_InputType = value;
    m_ContentType = ContentType::Custom;
    UpdateLabel();
}

void InputField::SetCharacterValidation(CharacterValidation value)
{
    m_CharacterValidation = value;
    m_ContentType = ContentType::Custom;
}

void InputField::SetAsteriskChar(std::string_view value)
{
    const std::string clean = Utf8Cursor::Sanitized(value);
    // Keeps the first whole character, however many bytes it has: "ab" gives "a".
    m_AsteriskChar = clean.substr(0, Utf8Cursor::Next(clean, 0));
    UpdateLabel();
}

int InputField::caretPosition() const
{
    // For example, a caret after "é" and one emoji is at byte 6 (2 + 4) but at unit 3 (1 + 2).
    return Utf8Cursor::UnitsBefore(m_Text, m_Caret);
}

void InputField::SetCaretPosition(int units)
{
    m_Caret = m_Anchor = Utf8Cursor::ByteOfUnits(m_Text, std::max(0, units));
    UpdateLabel();
}

int InputField::selectionAnchorPosition() const
{
    return Utf8Cursor::UnitsBefore(m_Text, m_Anchor);
}

void InputField::SetSelectionAnchorPosition(int units)
{
    // The caret stays where it is, so moving the anchor alone stretches or shrinks the selection.
    m_Anchor = Utf8Cursor::ByteOfUnits(m_Text, std::max(0, units));
    UpdateLabel();
}

void InputField::SetSelectionFocusPosition(int units)
{
    m_Caret = Utf8Cursor::ByteOfUnits(m_Text, std::max(0, units));
    UpdateLabel();
}

void InputField::SelectAll()
{
    m_Anchor = 0;
    m_Caret = m_Text.size();
    UpdateLabel();
}

void InputField::MoveTextStart(bool shift)
{
    MoveCaret(0, shift);
}

void InputField::MoveTextEnd(bool shift)
{
    MoveCaret(m_Text.size(), shift);
}

void InputField::ActivateInputField()
{
    if (m_Focused || !m_TextComponent || !isActiveAndEnabled() || !IsInteractable())
        return;
    // Set before the field is selected below: if that selection calls `OnSelect`, the nested call
    // returns at the guard above.
    m_Focused = true;
    m_Canceled = false;
    m_OriginalText = m_Text;
    m_Composition.clear();
    // A composition already under way counts as seen, so `OnUpdateSelected` shows one only once it
    // changes.
    m_SeenComposition = Pointers::compositionText();
    m_RepeatKey = KeyCode::None;
    m_BlinkStart = Time::unscaledTime();
    // Must come before `SelectAll`, whose label update can draw the selection only on an existing
    // caret graphic.
    EnsureCaretGraphic();
    // Keys reach the selected object only.
    EventSystem* system = EventSystem::current();
    if (system && !system->alreadySelecting() && system->currentSelectedGameObject() != &sceneObject())
        system->SetSelectedGameObject(&sceneObject());
    TextInput::Start(ScreenArea(*sceneObject().rectTransform(), m_TextComponent->canvas()));
    SelectAll();
}

void InputField::DeactivateInputField()
{
    if (!m_Focused)
        return;
    // Cleared first, so that a call made back into this method from a callback below returns at
    // once.
    m_Focused = false;
    m_Composition.clear();
    m_EndedFrame = Time::frameCount();
    TextInput::Stop();
    // Restoring the text raises `onValueChanged`, whose handler may destroy this field; the handle
    // tells whether members may still be touched.
    const Handle<InputField> self(this);
    if (m_Canceled && m_Text != m_OriginalText)
        Assign(m_OriginalText, true);
    if (!self)
        return;
    // Collapses the selection and scrolls a single line back to its start. `onEndEdit` comes last,
    // when the field is already in its final state.
    m_Anchor = m_Caret;
    m_ShownStart = 0;
    UpdateLabel();
    onEndEdit.Invoke(m_Text);
}

void InputField::OnSelect(BaseEventData& eventData)
{
    Selectable::OnSelect(eventData);
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData)
{
    DeactivateInputField();
    Selectable::OnDeselect(eventData);
}

void InputField::OnSubmit(BaseEventData&)
{
    // Return that just ended the editing is not also the one that starts it again.
    if (!m_Focused && Time::frameCount() != m_EndedFrame)
        ActivateInputField();
}

void InputField::OnPointerDown(PointerEventData& eventData)
{
    // Read before the base handles the press, since that may select the field and so focus it. The
    // press that gives the focus leaves the whole text selected; only a later one places the
    // caret.
    const bool wasFocused = m_Focused;
    Selectable::OnPointerDown(eventData);
    if (!IsLeftButton(eventData))
        return;
    // A field still selected after Return ended its editing is not selected anew: the press focuses it itself.
    if (!m_Focused)
        ActivateInputField();
    if (!wasFocused || !m_Focused)
        return;
    const bool shift = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
    MoveCaret(ByteAtPoint(eventData.position, eventData.pressEventCamera()), shift);
}

void InputField::OnBeginDrag(PointerEventData& eventData)
{
    m_DragSelecting = m_Focused && IsLeftButton(eventData);
}

void InputField::OnDrag(PointerEventData& eventData)
{
    // The focus is checked again because editing can end in the middle of a drag.
    if (m_DragSelecting && m_Focused)
        MoveCaret(ByteAtPoint(eventData.position, eventData.pressEventCamera()), true);
}

void InputField::OnEndDrag(PointerEventData&)
{
    m_DragSelecting = false;
}

void InputField::OnMove(AxisEventData& eventData)
{
    // While editing, the arrow keys move the caret rather than the selection of controls.
    if (!m_Focused)
        Selectable::OnMove(eventData);
}

void InputField::OnUpdateSelected(BaseEventData& eventData)
{
    if (!m_Focused)
        return;
    // Typed text and keys can run callbacks that destroy the field or end the editing, so both are
    // checked after each step.
    const Handle<InputField> self(this);
    const std::string typed = Pointers::typedText();
    if (!typed.empty())
        TypeText(typed);
    if (!self || !m_Focused)
        return;
    // When `HandleKeys` returns false, the composition is left alone and the event is not marked
    // used.
    if (!HandleKeys() || !self || !m_Focused)
        return;
    // Taken when the input method changes it: text typed since then has already replaced it.
    const std::string& composing = Pointers::compositionText();
    if (composing != m_SeenComposition)
    {
        m_SeenComposition = composing;
        m_Composition = Utf8Cursor::Sanitized(composing);
        UpdateLabel();
    }
    eventData.Use();
}

void InputField::Awake()
{
    Selectable::Awake();
    // `Describe` stores the text component without `SetTextComponent`, so rich text is turned off
    // here for a loaded field.
    if (Text* shown = m_TextComponent.TryGet())
        shown->SetSupportRichText(false);
}

void InputField::OnEnable()
{
    Selectable::OnEnable();
    // Cleaning and cutting may shorten the text, so both offsets are then pulled back inside it: a
    // caret at 5 in a text cut to 3 bytes moves to 3.
    m_Text = Limited(Utf8Cursor::Sanitized(m_Text));
    m_Caret = std::min(m_Caret, m_Text.size());
    m_Anchor = std::min(m_Anchor, m_Text.size());
    UpdateLabel();
}

void InputField::OnDisable()
{
    DeactivateInputField();
    // Deactivating does nothing for an unfocused field, so the caret graphic is emptied here in
    // either case.
    if (InputFieldCaret* caret = m_CaretGraphic.TryGet())
        caret->Show({}, caret->color());
    Selectable::OnDisable();
}

void InputField::LateUpdate()
{
    if (!m_Focused)
        return;
    const bool blink = CaretBlinkOn();
    // Redraws only when the blink changes phase, not every frame.
    if (blink != m_BlinkShown)
    {
        m_BlinkShown = blink;
        UpdateCaret();
    }
}

bool InputField::CaretBlinkOn() const
{
    // Also keeps a rate of 0 out of the division below.
    if (caretBlinkRate <= 0)
        return true;
    // At the default rate of 0.85 the period is about 1.18 seconds, and the caret is on for the
    // first 0.59 of them. Counting from `m_BlinkStart` makes it start visible.
    const float period = 1.0f / caretBlinkRate;
    const float phase = std::fmod(Time::unscaledTime() - m_BlinkStart, period);
    return phase < period / 2;
}

void InputField::OnRectTransformDimensionsChange()
{
    // A single line shows as much as fits its new width.
    UpdateLabel();
}

void InputField::ForceLabelUpdate()
{
    UpdateLabel();
}

} // namespace Engine

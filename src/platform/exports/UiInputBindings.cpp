/*
 * Makes the dropdown and the text input field available to Lua. For dropdowns the main work is
 * turning a mixed script list of texts, sprites and option records into OptionData values before
 * the engine sees any of them. For input fields it is mapping four enums to bounded integers.
 * BindUiInput registers both controls, and both extend Selectable, so BindUiControls has to run
 * earlier, as it does in UiBindList.
 */
#include "base/Failure.h"
#include "exports/EnumArgument.h"
#include "exports/UiBindings.h"
#include "lua/Class.h"
#include "render/Sprite.h"
#include "ui/Dropdown.h"
#include "ui/InputField.h"
#include "ui/PointerEventData.h"

namespace Engine::Exports
{
namespace
{
using OptionData = Dropdown::OptionData;

/// An entry of an options list from a script: a text, a sprite, or an option record.
OptionData OptionOf(const Lua::ScriptRef& entry, std::size_t index)
{
    // An entry without an owning state is reported as nil. The message adds 1 because Lua lists
    // count from 1: index 0 here is options[1] for the script.
    Lua::State* state = entry.Owner();
    if (!state)
        throw ArgumentFailure("options[" + std::to_string(index + 1) + "] is nil");
    lua_State* L = state->L();
    // The entry has to be on the Lua stack to be inspected. Its position is kept as an absolute
    // index, which stays valid if later calls push more values above it.
    entry.Push(L);
    const int at = lua_gettop(L);
    OptionData option;
    // Records a failed match instead of throwing at once, so that the stack is restored before the
    // error leaves the function.
    bool known = true;
    // Compares the exact type because lua_isstring would also accept numbers, and lua_tostring
    // would then convert them in place. The sprite branch excludes nil explicitly, so that nil is
    // not taken for an option with an empty image.
    if (lua_type(L, at) == LUA_TSTRING)
        option.text = lua_tostring(L, at);
    else if (Lua::Convert<OptionData>::Match(L, at))
        option = Lua::Convert<OptionData>::Check(L, at);
    else if (Lua::Convert<Ref<Sprite>>::Match(L, at) && !lua_isnil(L, at))
        option.image = Lua::Convert<Ref<Sprite>>::Check(L, at);
    else
        known = false;
    // Removes the pushed entry and anything above it. If the stack held 3 values before the push,
    // at is 4 and the top goes back to 3.
    lua_settop(L, at - 1);
    if (!known)
        throw ArgumentFailure("options[" + std::to_string(index + 1) +
                              "] must be a text, a sprite or an Engine.UI.Dropdown.OptionData");
    return option;
}

// Keeps the script's order and passes the zero-based index along for messages. The first unusable
// entry throws and the partly built vector is discarded; an empty list gives an empty vector.
std::vector<OptionData> OptionsOf(const std::vector<Lua::ScriptRef>& entries)
{
    std::vector<OptionData> options;
    options.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
        options.push_back(OptionOf(entries[i], i));
    return options;
}

// Converts the whole list before calling the dropdown, so if the third of five entries is
// unusable, none of the five is added.
void AddOptions(Dropdown& dropdown, const std::vector<Lua::ScriptRef>& entries)
{
    dropdown.AddOptions(OptionsOf(entries));
}

// Setter of the "options" property. Conversion comes first here too, so a bad entry leaves the
// previous options in place.
void SetOptions(Dropdown& dropdown, const std::vector<Lua::ScriptRef>& entries)
{
    dropdown.SetOptions(OptionsOf(entries));
}

// Serves the property called "template", a reserved word in C++ that no function or member here
// could use as its name.
Handle<RectTransform> TemplateOf(const Dropdown& dropdown)
{
    return dropdown.templateRect();
}
// This getter and the next three return the dropdown's caption and item parts as handles; their
// setters are bound directly to Dropdown.
Handle<Text> CaptionText(const Dropdown& dropdown)
{
    return dropdown.captionText();
}
Handle<Image> CaptionImage(const Dropdown& dropdown)
{
    return dropdown.captionImage();
}
Handle<Text> ItemText(const Dropdown& dropdown)
{
    return dropdown.itemText();
}
Handle<Image> ItemImage(const Dropdown& dropdown)
{
    return dropdown.itemImage();
}

// Returns a Text handle, while Placeholder below returns the more general Graphic, so a
// placeholder need not be a text.
Handle<Text> TextComponent(const InputField& field)
{
    return field.textComponent();
}
Handle<Graphic> Placeholder(const InputField& field)
{
    return field.placeholder();
}

int ContentTypeOf(const InputField& field)
{
    return static_cast<int>(field.contentType());
}
// The bound 9 is Custom, the last entry of the ContentType table in BindInputField.
void SetContentType(InputField& field, int value)
{
    field.SetContentType(EnumArgument<InputField::ContentType>(value, 9, "contentType"));
}
int LineTypeOf(const InputField& field)
{
    return static_cast<int>(field.lineType());
}
// The bound 2 is MultiLineNewline, so the valid line types are 0 to 2.
void SetLineType(InputField& field, int value)
{
    field.SetLineType(EnumArgument<InputField::LineType>(value, 2, "lineType"));
}
int InputTypeOf(const InputField& field)
{
    return static_cast<int>(field.inputType());
}
// Input types are numbered apart from content types: Password is 2 here but 7 as a content type,
// so the two numbers cannot be swapped.
void SetInputType(InputField& field, int value)
{
    field.SetInputType(EnumArgument<InputField::InputType>(value, 2, "inputType"));
}
int ValidationOf(const InputField& field)
{
    return static_cast<int>(field.characterValidation());
}
// The bound 5 is EmailAddress, the last entry of the CharacterValidation table.
void SetValidation(InputField& field, int value)
{
    field.SetCharacterValidation(EnumArgument<InputField::CharacterValidation>(value, 5, "characterValidation"));
}

// Gives the property setter a plain string parameter and no result, whatever the exact signature
// of the member it calls.
void SetText(InputField& field, const std::string& text)
{
    field.SetText(text);
}
void SetTextWithoutNotify(InputField& field, const std::string& text)
{
    field.SetTextWithoutNotify(text);
}
// Passes the complete string on, without checking here that it holds exactly one character.
void SetAsterisk(InputField& field, const std::string& character)
{
    field.SetAsteriskChar(character);
}

// Registers the option record as well as the control, since scripts may build records themselves
// and put them in an options list.
void BindDropdown(Lua::State& state)
{
    // Three constructors cover an empty option, a text, and a text with a sprite. An option with
    // only a sprite can be made by setting image on an empty record.
    Lua::Class<OptionData>(state, "Engine.UI.Dropdown.OptionData")
        .Constructor<>()
        .Constructor<std::string>()
        .Constructor<std::string, Ref<Sprite>>()
        .Property("text", &OptionData::text)
        .Property("image", &OptionData::image);
    // Reading options calls the member directly, while assigning and AddOptions both go through
    // OptionOf, so the two accept the same kinds of entry.
    Lua::Class<Dropdown, Selectable>(state, "Engine.UI.Dropdown")
        .Property("template", &TemplateOf, &Dropdown::SetTemplate)
        .Property("captionText", &CaptionText, &Dropdown::SetCaptionText)
        .Property("captionImage", &CaptionImage, &Dropdown::SetCaptionImage)
        .Property("itemText", &ItemText, &Dropdown::SetItemText)
        .Property("itemImage", &ItemImage, &Dropdown::SetItemImage)
        .Property("options", &Dropdown::options, &SetOptions)
        .Property("value", &Dropdown::value, &Dropdown::SetValue)
        .Property("alphaFadeSpeed", &Dropdown::alphaFadeSpeed)
        .Event("onValueChanged", &Dropdown::onValueChanged)
        .Method("SetValueWithoutNotify", &Dropdown::SetValueWithoutNotify)
        .Method("AddOptions", Lua::Extension(&AddOptions))
        .Method("ClearOptions", &Dropdown::ClearOptions)
        .Method("RefreshShownValue", &Dropdown::RefreshShownValue)
        .Method("Show", &Dropdown::Show)
        .Method("Hide", &Dropdown::Hide)
        .Method("IsExpanded", &Dropdown::IsExpanded)
        .Method("OnPointerClick", &Dropdown::OnPointerClick)
        .Method("OnSubmit", &Dropdown::OnSubmit)
        .Method("OnCancel", &Dropdown::OnCancel);
}

// Registers the class first and then the four enums whose names extend it. Each table's last
// number has to match the bound in its setter above.
void BindInputField(Lua::State& state)
{
    // The text property writes through SetText, and SetTextWithoutNotify is offered separately as
    // a method. The multiLine and isFocused properties are given no setter function.
    Lua::Class<InputField, Selectable>(state, "Engine.UI.InputField")
        .Property("text", &InputField::text, &SetText)
        .Property("textComponent", &TextComponent, &InputField::SetTextComponent)
        .Property("placeholder", &Placeholder, &InputField::SetPlaceholder)
        .Property("characterLimit", &InputField::characterLimit, &InputField::SetCharacterLimit)
        .Property("contentType", &ContentTypeOf, &SetContentType)
        .Property("lineType", &LineTypeOf, &SetLineType)
        .Property("inputType", &InputTypeOf, &SetInputType)
        .Property("characterValidation", &ValidationOf, &SetValidation)
        .Property("asteriskChar", &InputField::asteriskChar, &SetAsterisk)
        .Property("readOnly", &InputField::readOnly, &InputField::SetReadOnly)
        .Property("multiLine", &InputField::multiLine)
        .Property("isFocused", &InputField::isFocused)
        .Property("caretPosition", &InputField::caretPosition, &InputField::SetCaretPosition)
        .Property("selectionAnchorPosition", &InputField::selectionAnchorPosition,
                  &InputField::SetSelectionAnchorPosition)
        .Property("selectionFocusPosition", &InputField::selectionFocusPosition, &InputField::SetSelectionFocusPosition)
        .Property("caretBlinkRate", &InputField::caretBlinkRate)
        .Property("caretWidth", &InputField::caretWidth)
        .Property("caretColor", &InputField::caretColor)
        .Property("customCaretColor", &InputField::customCaretColor)
        .Property("selectionColor", &InputField::selectionColor)
        .Event("onValueChanged", &InputField::onValueChanged)
        .Event("onEndEdit", &InputField::onEndEdit)
        .Event("onValidateInput", &InputField::onValidateInput)
        .Method("SetTextWithoutNotify", Lua::Extension(&SetTextWithoutNotify))
        .Method("ActivateInputField", &InputField::ActivateInputField)
        .Method("DeactivateInputField", &InputField::DeactivateInputField)
        .Method("SelectAll", &InputField::SelectAll)
        .Method("MoveTextStart", &InputField::MoveTextStart)
        .Method("MoveTextEnd", &InputField::MoveTextEnd)
        .Method("ForceLabelUpdate", &InputField::ForceLabelUpdate)
        .Method("OnSubmit", &InputField::OnSubmit);
    // Ten consecutive values, 0 to 9. Inserting one in the middle would shift the numbers that
    // scripts may have stored, besides the bound in SetContentType.
    Lua::Enum<InputField::ContentType>(state, "Engine.UI.InputField.ContentType",
                                       {{"Standard", 0},
                                        {"Autocorrected", 1},
                                        {"IntegerNumber", 2},
                                        {"DecimalNumber", 3},
                                        {"Alphanumeric", 4},
                                        {"Name", 5},
                                        {"EmailAddress", 6},
                                        {"Password", 7},
                                        {"Pin", 8},
                                        {"Custom", 9}});
    Lua::Enum<InputField::LineType>(state, "Engine.UI.InputField.LineType",
                                    {{"SingleLine", 0}, {"MultiLineSubmit", 1}, {"MultiLineNewline", 2}});
    Lua::Enum<InputField::InputType>(state, "Engine.UI.InputField.InputType",
                                     {{"Standard", 0}, {"AutoCorrect", 1}, {"Password", 2}});
    // Name is 4 and EmailAddress 5 here, but 5 and 6 among the content types, so each table
    // applies only to its own property.
    Lua::Enum<InputField::CharacterValidation>(
        state, "Engine.UI.InputField.CharacterValidation",
        {{"None", 0}, {"Integer", 1}, {"Decimal", 2}, {"Alphanumeric", 3}, {"Name", 4}, {"EmailAddress", 5}});
}
} // namespace

// Neither control derives from the other, so these two calls do not depend on each other's order.
void BindUiInput(Lua::State& state)
{
    BindDropdown(state);
    BindInputField(state);
}

} // namespace Engine::Exports

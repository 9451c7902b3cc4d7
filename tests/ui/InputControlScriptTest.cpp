/*
 * Drives a drop-down and an input field from Lua and checks that script and C++ see the same
 * control. `Run` executes a chunk and `Eval` returns an expression's result as text, so numbers
 * and booleans are compared as strings. Globals such as `dropdown` and `heard` outlive their
 * chunk, and later calls build on them in order.
 */
#include "InputControlsFixture.h"
#include "UiScripts.h"
#include "ui/DropdownItem.h"

namespace Testing
{
namespace
{
/// The drop-down and the input field as scripts see them.
using InputControlScriptTest = UiScripts<InputControlsFixture>;

TEST_F(InputControlScriptTest, ScriptFillsADropdownAndHearsThePick)
{
    Engine::Dropdown& dropdown = MakeDropdown();
    Run(R"(
        local Dropdown = Engine.UI.Dropdown
        dropdown = Engine.SceneObject.Find("Dropdown"):GetComponent(Dropdown)
        dropdown.options = { "Sword", Dropdown.OptionData("Shield") }
        dropdown:AddOptions({ Dropdown.OptionData("Bow", nil), "Staff" })
        picked = {}
        dropdown.onValueChanged = function(value) picked[#picked + 1] = value .. ":" .. dropdown.captionText.text end
        dropdown.value = 3
        dropdown:SetValueWithoutNotify(1)
    )");
    EXPECT_EQ(Eval("dropdown.options.Count"), "4");
    // getItem counts from 0, unlike a Lua table, so 2 is the third option.
    EXPECT_EQ(Eval("dropdown.options:getItem(2).text"), "Bow");
    // The caption is already updated when the callback runs, and SetValueWithoutNotify(1) adds
    // nothing to `picked`.
    EXPECT_EQ(Eval("table.concat(picked, ',')"), "3:Staff");
    EXPECT_EQ(Eval("dropdown.value"), "1");

    Run("dropdown:Show()");
    EXPECT_EQ(Eval("dropdown:IsExpanded()"), "true");
    auto items = Engine::SceneObject::Find("Dropdown List")->GetComponentsInChildren<Engine::DropdownItem>();
    ASSERT_EQ(items.size(), 4u);
    Click(Centre(*items[0]));
    EXPECT_EQ(Eval("table.concat(picked, ',')"), "3:Staff,0:Sword");
    EXPECT_EQ(dropdown.value(), 0);

    // pcall returns the error message second; it must name the bad entry. The % signs escape the
    // brackets in the Lua pattern.
    EXPECT_EQ(Eval("select(2, pcall(function() dropdown:AddOptions({ 12 }) end)):find('options%[1%]') ~= nil"), "true");
    Run("dropdown:ClearOptions()");
    EXPECT_EQ(Eval("dropdown.options.Count"), "0");
}

TEST_F(InputControlScriptTest, ScriptEditsAnInputFieldAndHearsItsEvents)
{
    MakeField();
    Run(R"(
        local InputField = Engine.UI.InputField
        field = Engine.SceneObject.Find("Field"):GetComponent(InputField)
        field.characterLimit = 4
        heard = {}
        field.onValueChanged = function(text) heard[#heard + 1] = "change " .. text end
        field.onEndEdit = function(text) heard[#heard + 1] = "end " .. text end
        field.onValidateInput = function(text, position, character)
            if character == string.byte("!") then return 0 end
            return character
        end
        field.text = "你好😀吗"
        field:ActivateInputField()
    )");
    // 你, 好 and 😀 take 1 + 1 + 2 units, which uses up the limit of 4, so 吗 is cut.
    EXPECT_EQ(Eval("field.text"), "你好😀");
    EXPECT_EQ(Eval("field.isFocused"), "true");
    EXPECT_EQ(Eval("field.caretPosition"), "4") << "positions count UTF-16 code units";
    Run("field.caretPosition = 2");
    // The callback answers 0 for "!", which drops it without a change event. Delete then removes
    // both units of 😀 after position 2.
    Type("!");
    Key(Engine::KeyCode::Delete);
    Key(Engine::KeyCode::Return);
    EXPECT_EQ(Eval("table.concat(heard, ', ')"), "change 你好😀, change 你好, end 你好");
    EXPECT_EQ(Eval("field.isFocused"), "false");

    Run("field.contentType = Engine.UI.InputField.ContentType.Password");
    EXPECT_EQ(Eval("field.inputType == Engine.UI.InputField.InputType.Password"), "true");
    EXPECT_EQ(Eval("select(2, pcall(function() field.lineType = 7 end)):find('lineType') ~= nil"), "true");
}

} // namespace
} // namespace Testing

/*
 * Checks how an input field edits, limits, masks, validates and scrolls its text, and when it
 * gains and loses the focus. The fixture queues text, keys and pointer moves, a frame delivers
 * them, and the test then reads the field's text, the part it shows, its caret and the events it
 * raised. Where a test walks through a list of steps, a step starts from what the one before it
 * left, so the order matters. Positions and limits count UTF-16 units while the strings are UTF-8:
 * 😀 is one character, two units and four bytes.
 */
#include "InputControlsFixture.h"
#include "device/Clipboard.h"
#include "device/TextInput.h"
#include "scene/Instantiate.h"
#include "scene/Template.h"
#include "ui/InputFieldCaret.h"

#include <functional>

namespace Testing
{
namespace
{
using Engine::InputField;
using Engine::KeyCode;

class InputFieldTest : public InputControlsFixture
{
protected:
    // Made before the constructor's body runs, which needs the field to attach its listeners.
    InputField& field = MakeField();
    std::vector<std::string> changes;
    std::vector<std::string> ends;

    InputFieldTest()
    {
        // The listeners append in order, so a test can check how often an event came and with
        // which text, and clear the lists between cases.
        field.onValueChanged.Add([this](const std::string& text) { changes.push_back(text); });
        field.onEndEdit.Add([this](const std::string& text) { ends.push_back(text); });
    }

    // Focuses by a click rather than by ActivateInputField, so the way through the event system is
    // covered too. A failed ASSERT leaves only this helper; the calling test runs on.
    void Focus()
    {
        Click(Centre(field));
        ASSERT_TRUE(field.isFocused());
    }
};

TEST_F(InputFieldTest, TypedAndComposedTextEditsAtTheCaret)
{
    struct Step
    {
        const char* name;
        std::function<void()> act;
        std::string text;
        // Differs from `text` while a composition stands: the field holds "Hi 你好" and shows "Hi
        // 你好shi", with the caret still at 5.
        std::string shown;
        int caret; // in UTF-16 units
    };
    const std::vector<Step> steps{
        {"Latin", [this] { Type("Hi "); }, "Hi ", "Hi ", 3},
        {"Chinese as typed text", [this] { Type("你好"); }, "Hi 你好", "Hi 你好", 5},
        {"a composition is shown, not kept", [this] { Compose("shi"); }, "Hi 你好", "Hi 你好shi", 5},
        {"the composition arrives as text",
         [this]
         {
             // Queued without a frame of its own, so the end of the composition and the character
             // that came of it reach the field in the same frame.
             Engine::Pointers::QueueComposition("");
             Type("世");
         },
         "Hi 你好世", "Hi 你好世", 6},
        {"backspace takes a whole character", [this] { Key(KeyCode::Backspace); }, "Hi 你好", "Hi 你好", 5},
        {"left twice",
         [this]
         {
             // Two steps go back over 好 and 你, from 5 to 3, just behind the space that the next
             // step deletes.
             Key(KeyCode::LeftArrow);
             Key(KeyCode::LeftArrow);
         },
         "Hi 你好", "Hi 你好", 3},
        {"backspace before the caret", [this] { Key(KeyCode::Backspace); }, "Hi你好", "Hi你好", 2},
        {"shift and Home select to the start", [this] { Key(KeyCode::Home, KeyCode::LeftShift); }, "Hi你好", "Hi你好",
         0},
        {"typing replaces the selection", [this] { Type("Yo, "); }, "Yo, 你好", "Yo, 你好", 4},
        {"delete at the end does nothing",
         [this]
         {
             // The end of "Yo, 你好" is 6: four units for "Yo, " and one for each Chinese character.
             Key(KeyCode::End);
             Key(KeyCode::Delete);
         },
         "Yo, 你好", "Yo, 你好", 6},
        {"delete after the caret",
         [this]
         {
             Key(KeyCode::Home);
             Key(KeyCode::Delete);
         },
         "o, 你好", "o, 你好", 0},
        {"a four-byte character",
         [this]
         {
             // The end is at 5 and 😀 takes two units, so the caret lands on 7; the backspace in
             // the next step has to take both and return to 5.
             Key(KeyCode::End);
             Type("😀");
         },
         "o, 你好😀", "o, 你好😀", 7},
        {"backspace over it", [this] { Key(KeyCode::Backspace); }, "o, 你好", "o, 你好", 5},
        {"a composition the input method leaves standing once its text arrived",
         [this]
         {
             // No empty composition is queued here: the field itself must stop showing "ma" once 吗
             // has arrived, and keep it hidden through another frame.
             Compose("ma");
             Type("吗");
             Frame();
         },
         "o, 你好吗", "o, 你好吗", 6},
    };
    Focus();
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.name);
        step.act();
        EXPECT_EQ(field.text(), step.text);
        EXPECT_EQ(field.shownText(), step.shown);
        EXPECT_EQ(field.caretPosition(), step.caret);
        EXPECT_TRUE(field.isFocused());
    }
    // Guards front() and back(), which are undefined on an empty vector.
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.front(), "H") << "each typed character is a change";
    EXPECT_EQ(changes.back(), "o, 你好吗");
    EXPECT_EQ(std::count(changes.begin(), changes.end(), "Hi 你好"), 2) << "typed once, and again by a backspace";
    EXPECT_TRUE(ends.empty());
}

// Typing and setting treat a character that does not fit differently. Typed characters are judged
// one by one: with a limit of 2, "a😀b" loses 😀, which would make 3 units, and still takes b. A
// text set by the program is cut at the limit, or one unit earlier where the cut would fall inside
// a pair: "ab😀" at 3 becomes "ab". A limit of 0 means no limit.
TEST_F(InputFieldTest, CharacterLimitCountsCodeUnitsAndNeverSplitsACharacter)
{
    struct Case
    {
        int limit;
        bool typed; // typed, or set by the program
        std::string input;
        std::string text;
    };
    const std::vector<Case> cases{
        {3, true, "a😀😀", "a😀"},       {3, true, "😀a😀", "😀a"},   {2, true, "a😀b", "ab"},
        {3, false, "😀😀", "😀"},        {3, false, "ab😀", "ab"},  {4, false, "ab😀c", "ab😀"},
        {2, false, "你好吗", "你好"}, {0, false, "😀😀😀", "😀😀😀"}, {1, true, "é😀", "é"},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.input + " limited to " + std::to_string(test.limit));
        // Emptied before the limit changes, so the last case's text does not meet the new limit.
        field.SetTextWithoutNotify("");
        field.SetCharacterLimit(test.limit);
        if (test.typed)
        {
            field.ActivateInputField();
            Type(test.input);
            field.DeactivateInputField();
        }
        else
            field.SetText(test.input);
        EXPECT_EQ(field.text(), test.text);
    }
    field.SetCharacterLimit(0);
    field.SetText("ab😀cd");
    // Three units would end in the middle of 😀, which follows the two units of "ab", so the cut
    // moves back to 2.
    field.SetCharacterLimit(3);
    EXPECT_EQ(field.text(), "ab") << "a lower limit cuts the text, never half a pair";
}

// The mask goes by characters, not units or bytes: "pä😀" is three characters, four units and seven
// bytes, and shows three asterisks.
TEST_F(InputFieldTest, PasswordShowsOneAsteriskACharacter)
{
    field.SetContentType(InputField::ContentType::Password);
    EXPECT_EQ(field.inputType(), InputField::InputType::Password);
    Focus();
    Type("pä😀");
    EXPECT_EQ(field.text(), "pä😀");
    EXPECT_EQ(field.shownText(), "***");
    Compose("x");
    EXPECT_EQ(field.shownText(), "****") << "a composition is masked too";
    // The composition still stands, so the new mask covers the three typed characters and "x". It
    // must show at once, as no frame runs before the check.
    field.SetAsteriskChar("●x");
    EXPECT_EQ(field.shownText(), "●●●●") << "the first character of the given text";
    EXPECT_EQ(field.textComponent()->text(), field.shownText());
}

// The line type decides whether Return ends editing or adds a line break. Escape raises onEndEdit
// as well, with the text as it was when editing began.
TEST_F(InputFieldTest, ReturnAndEscapeEndEditing)
{
    struct Case
    {
        const char* name;
        InputField::LineType lineType;
        KeyCode key;
        bool focusedAfter;
        std::string text;
        std::vector<std::string> ends;
    };
    const std::vector<Case> cases{
        {"submit on one line", InputField::LineType::SingleLine, KeyCode::Return, false, "old new", {"old new"}},
        {"submit on many lines", InputField::LineType::MultiLineSubmit, KeyCode::Return, false, "old new", {"old new"}},
        {"a new line", InputField::LineType::MultiLineNewline, KeyCode::Return, true, "old new\n", {}},
        {"escape restores the text", InputField::LineType::SingleLine, KeyCode::Escape, false, "old", {"old"}},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        ends.clear();
        field.SetLineType(test.lineType);
        field.SetText("old");
        field.ActivateInputField();
        // Focus selects the whole text, so the caret first goes to the end without a selection;
        // otherwise " new" would replace "old".
        field.MoveTextEnd(false);
        Type(" new");
        Key(test.key);
        Frame();
        EXPECT_EQ(field.isFocused(), test.focusedAfter) << "Return that ends editing does not start it again";
        EXPECT_EQ(field.text(), test.text);
        EXPECT_EQ(ends, test.ends);
        // No click selects the field in this loop, so activating it has to do that, and the end of
        // editing must leave it selected.
        EXPECT_EQ(events.currentSelectedGameObject(), &field.sceneObject());
        // The new-line case is still focused here. An end of editing it reports now is wiped by
        // the clear at the top of the next pass.
        field.DeactivateInputField();
    }
    Click(Centre(field));
    EXPECT_TRUE(field.isFocused()) << "a press focuses a field that stayed selected after Return";
}

TEST_F(InputFieldTest, FocusComesWithAClickAndGoesWithAClickElsewhere)
{
    field.SetText("Alice");
    changes.clear();
    EXPECT_FALSE(Engine::TextInput::active());
    Click(Centre(field));
    EXPECT_TRUE(field.isFocused());
    EXPECT_TRUE(Engine::TextInput::active()) << "text input is on while a field has the focus";
    EXPECT_EQ(field.selectionAnchorPosition(), 0) << "all is selected on focus";
    EXPECT_EQ(field.caretPosition(), 5);
    Type("Bob");
    EXPECT_EQ(field.text(), "Bob");
    EXPECT_FALSE(field.placeholder()->enabled());
    // The field spans x from 10 to 90: 11 is at the left edge of the text, for position 0, and 88
    // lies past "Bob", for position 3.
    Click({11, 50});
    EXPECT_EQ(field.caretPosition(), 0) << "a press on a focused field puts the caret there";
    EXPECT_EQ(field.selectionAnchorPosition(), 0);
    Click({88, 50});
    EXPECT_EQ(field.caretPosition(), 3);
    EXPECT_TRUE(field.isFocused());
    // A drag spread over frames: the press puts the anchor at 0 and the moves carry the caret to
    // 3. "Carol" then replaces what was selected.
    MoveTo({11, 50});
    Frame();
    Press();
    Frame();
    MoveTo({40, 50});
    Frame();
    MoveTo({88, 50});
    Frame();
    Release();
    Frame();
    EXPECT_EQ(field.selectionAnchorPosition(), 0) << "a drag selects from the press";
    EXPECT_EQ(field.caretPosition(), 3);
    Type("Carol");
    EXPECT_EQ(field.text(), "Carol");

    // A point outside the field's 10..90 by 40..60. Losing the focus ends editing, hence a single
    // entry in `ends` for all the edits so far.
    Click({95, 95});
    EXPECT_FALSE(field.isFocused());
    EXPECT_FALSE(Engine::TextInput::active());
    EXPECT_EQ(ends, std::vector<std::string>{"Carol"});
    Type("lost");
    EXPECT_EQ(field.text(), "Carol") << "text typed without the focus goes nowhere";

    field.SetText("");
    EXPECT_TRUE(field.placeholder()->enabled()) << "the placeholder shows while the text is empty";
    field.SetReadOnly(true);
    // Activated first, so that the read-only state is what stops the input, and not a missing
    // focus.
    field.ActivateInputField();
    Type("x");
    Key(KeyCode::Backspace);
    EXPECT_EQ(field.text(), "") << "a read-only field edits nothing";
}

TEST_F(InputFieldTest, HeldKeysRepeatAndUpAndDownCrossLines)
{
    Focus();
    Type("abcdef");
    input.KeyDown(KeyCode::Backspace);
    Frame();
    EXPECT_EQ(field.text(), "abcde");
    // The press itself deleted one letter. After 0.3 seconds no repeat has come; after about 0.61
    // in all there are exactly two, from "abcde" to "abc".
    Advance(0.3);
    EXPECT_EQ(field.text(), "abcde") << "a held key waits before it repeats";
    Advance(0.25);
    Advance(0.06);
    EXPECT_EQ(field.text(), "abc") << "then repeats";
    input.KeyUp(KeyCode::Backspace);
    Advance(0.5);
    EXPECT_EQ(field.text(), "abc");

    field.SetLineType(InputField::LineType::MultiLineNewline);
    // Two lines do not fit the field's height; the second is drawn below it.
    field.textComponent()->SetVerticalOverflow(Engine::VerticalWrapMode::Overflow);
    // Positions run a 0, b 1, line break 2, c 3, d 4 and the end 5. Up from 5 therefore gives 2,
    // the place before the break.
    field.SetText("ab\ncd");
    field.MoveTextEnd(false);
    Key(KeyCode::UpArrow);
    EXPECT_EQ(field.caretPosition(), 2) << "the end of the line above";
    Key(KeyCode::DownArrow);
    EXPECT_EQ(field.caretPosition(), 5);
    Key(KeyCode::DownArrow);
    EXPECT_EQ(field.caretPosition(), 5) << "past the last line: the end";
    Key(KeyCode::UpArrow, KeyCode::LeftShift);
    EXPECT_EQ(field.selectionAnchorPosition(), 5) << "shift selects across lines";
    EXPECT_EQ(field.caretPosition(), 2);
}

TEST_F(InputFieldTest, ControlKeysSelectAllAndUseTheClipboard)
{
    struct Step
    {
        const char* name;
        std::function<void()> act;
        std::string text;
    };
    const std::vector<Step> steps{
        {"type", [this] { Type("one two"); }, "one two"},
        {"select the last word and cut it",
         [this]
         {
             // The caret goes from 7 to 4 while the anchor stays at 7, which selects "two"; the
             // cut leaves the space before it.
             for (int i = 0; i < 3; ++i)
                 Key(KeyCode::LeftArrow, KeyCode::LeftShift);
             Key(KeyCode::X, KeyCode::LeftControl);
         },
         "one "},
        {"paste it twice",
         [this]
         {
             Key(KeyCode::V, KeyCode::LeftControl);
             Key(KeyCode::V, KeyCode::LeftControl);
         },
         "one twotwo"},
        {"select all and copy, then paste over the selection",
         [this]
         {
             // Pasting over the full selection leaves the text as it was, but with the caret at
             // the end, where the next step's paste goes in.
             Key(KeyCode::A, KeyCode::LeftControl);
             Key(KeyCode::C, KeyCode::LeftControl);
             Key(KeyCode::V, KeyCode::LeftControl);
         },
         "one twotwo"},
        {"a pasted text keeps to the limit",
         [this]
         {
             // The text has ten units and the clipboard ten more; a limit of 12 lets in the first
             // two, "on".
             field.SetCharacterLimit(12);
             Key(KeyCode::V, KeyCode::LeftControl);
         },
         "one twotwoon"},
    };
    Focus();
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.name);
        step.act();
        EXPECT_EQ(field.text(), step.text);
    }
    EXPECT_EQ(Engine::Clipboard::GetText(), "one twotwo");

    field.SetContentType(InputField::ContentType::Password);
    field.SelectAll();
    Key(KeyCode::X, KeyCode::LeftControl);
    EXPECT_EQ(field.text(), "one twotwoon") << "a password is neither cut";
    EXPECT_EQ(Engine::Clipboard::GetText(), "one twotwo") << "nor copied";
}

// A character is judged against the text accepted so far: a second minus, decimal point or @ is
// dropped, and so is a dot right after a dot. The Name type also changes letters: "jOHN  smith"
// gets capitals at the start of its words, small letters elsewhere and a single space.
TEST_F(InputFieldTest, ValidationKeepsOnlyAcceptableCharacters)
{
    struct Case
    {
        InputField::ContentType type;
        std::string typed;
        std::string text;
    };
    const std::vector<Case> cases{
        {InputField::ContentType::IntegerNumber, "-12a3-4", "-1234"},
        {InputField::ContentType::DecimalNumber, "3.1.4x", "3.14"},
        {InputField::ContentType::Alphanumeric, "a b_9!", "ab9"},
        {InputField::ContentType::Pin, "12ab34", "1234"},
        {InputField::ContentType::Name, "jOHN  smith", "John Smith"},
        {InputField::ContentType::EmailAddress, "me@@a..b", "me@a.b"},
        {InputField::ContentType::Standard, "any thing!", "any thing!"},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.typed);
        field.SetContentType(test.type);
        field.SetText("");
        field.ActivateInputField();
        Type(test.typed);
        field.DeactivateInputField();
        EXPECT_EQ(field.text(), test.text);
    }

    field.SetContentType(InputField::ContentType::Standard);
    // The callback gets the place where the character would go and returns the one to insert, or 0
    // for none. At 0, 1 and 2 the letters become capitals, as 'b' - 'a' + 'A' gives 'B'; d, e and
    // f each arrive at position 3 and are refused.
    field.onValidateInput = InputField::Validation(
        [](const std::string&, int position, int character) {
            return position >= 3 ? 0 : character >= 'a' && character <= 'z' ? character - 'a' + 'A' : character;
        });
    field.SetText("");
    field.ActivateInputField();
    Type("abcdef");
    EXPECT_EQ(field.text(), "ABC") << "the callback changes or refuses each character";
}

TEST_F(InputFieldTest, TheCaretBlinksAtTheEndOfALongLineThatScrolls)
{
    field.customCaretColor = true;
    field.caretColor = {1, 0, 0, 1};
    field.caretWidth = 2;
    Focus();
    const std::string longText = "The quick brown fox jumps over the lazy dog";
    Type(longText);
    EXPECT_EQ(field.text(), longText);
    ASSERT_LT(field.shownText().size(), longText.size()) << "only what fits is shown";
    EXPECT_TRUE(longText.ends_with(field.shownText())) << "the end, where the caret is";

    // Neither the fixture nor the test adds a caret; the field brings its own.
    auto* caret = field.sceneObject().GetComponentInChildren<Engine::InputFieldCaret>();
    ASSERT_TRUE(caret);
    ASSERT_EQ(caret->shownRects().size(), 1u);
    const Engine::RectTransform::Rect bar = caret->shownRects()[0];
    // The bar is given in the caret's local space. Its middle is turned into canvas coordinates,
    // so the pixel read below lies inside the two units of its width and not on an edge.
    const glm::vec3 middle = caret->rectTransform().TransformPoint({bar.x + bar.width / 2, bar.y + bar.height / 2, 0});
    EXPECT_GE(middle.x, 10);
    EXPECT_LE(middle.x, 90) << "the caret stays inside the field";
    Draw();
    EXPECT_EQ(At(static_cast<int>(middle.x), static_cast<int>(middle.y)), 0xFF0000FFu) << "the caret is drawn";

    // The rate counts blinks a second, so at a rate of 2 this would be 0.25 seconds.
    Advance(1 / field.caretBlinkRate / 2);
    Draw();
    EXPECT_NE(At(static_cast<int>(middle.x), static_cast<int>(middle.y)), 0xFF0000FFu)
        << "half a period later it is off";

    Key(KeyCode::Home);
    EXPECT_TRUE(field.shownText().starts_with("The")) << "home scrolls back to the start";
}

// An input field as a template holds it; its text and placeholder are paths within the file.
constexpr const char* kLogin = R"({
  "name": "Password",
  "components": [
    { "RectTransform": { "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [80, 20],
                         "anchoredPosition": [10, 40] } },
    { "Image": {} },
    { "InputField": { "textComponent": { "object": "Text" }, "placeholder": { "object": "Hint" },
                      "contentType": "Password", "characterLimit": 6,
                      "asteriskChar": "#", "text": "secret!", "lineType": "SingleLine" } } ],
  "children": [
    { "name": "Text", "components": [ { "RectTransform": { "anchorMin": [0, 0], "anchorMax": [1, 1],
                                                           "sizeDelta": [0, 0] } }, { "Text": {} } ] },
    { "name": "Hint", "components": [ { "RectTransform": {} }, { "Text": { "m_Text": "Password" } } ] } ] })";

// Runs on the plain fixture, so the fields here come from the template alone. The template stores
// the seven characters "secret!" with a limit of 6, and names a content type but no input type;
// the field has to settle both while loading.
TEST_F(InputControlsFixture, InputFieldComesFromATemplateAndWorks)
{
    const auto login = Engine::Template::Read(kLogin, "UI/Login.prefab");
    Engine::SceneObject& copy = Engine::Instantiate(*login, &canvasObject.transform());
    Frame();
    auto* field = copy.GetComponent<InputField>();
    ASSERT_TRUE(field);
    // The path in the template must lead to the copy's own child, or several copies would write to
    // one text.
    EXPECT_EQ(field->textComponent(), copy.child(0).GetComponent<Engine::Text>());
    EXPECT_EQ(field->text(), "secret") << "the stored text keeps to the limit";
    EXPECT_EQ(field->inputType(), InputField::InputType::Password) << "as the content type implies";
    EXPECT_EQ(field->shownText(), "######");
    EXPECT_FALSE(field->placeholder()->enabled());
    std::vector<std::string> ends;
    field->onEndEdit.Add([&ends](const std::string& text) { ends.push_back(text); });
    // The click selects "secret", so "x" replaces it.
    Click(Centre(*field));
    Type("x");
    Key(KeyCode::Return);
    EXPECT_EQ(ends, std::vector<std::string>{"x"});

    // Copies the live object and not the template, so the edited text and the mask character must
    // come along: "x" shows as one #.
    Engine::SceneObject& second = Engine::Instantiate(copy, &canvasObject.transform());
    Frame();
    auto* secondField = second.GetComponent<InputField>();
    ASSERT_TRUE(secondField);
    EXPECT_EQ(secondField->text(), "x");
    EXPECT_EQ(secondField->shownText(), "#");
}

} // namespace
} // namespace Testing

/*
 * Feeds markup to a rich text widget and compares the rows it draws with expected ones. Rows lists
 * each row as strings: a run as its template and text, a picture or spacer as its name and width,
 * an empty line as "/br". The tests go through parsing, sizes and alignment, the setters,
 * wrapping, chat fonts and a missing default style. The last two cover drawing that leads back
 * into the widget. Most tests change the text to cause a redraw, because an equal text draws
 * nothing.
 */
#include "RichTextFixture.h"
#include "render/FontFallback.h"
#include "render/Material.h"
#include "scene/ComponentType.h"
#include "scene/RectTransform.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace Testing
{
namespace
{
using Drawn = std::vector<std::vector<std::string>>;

TEST_F(RichTextFixture, MarkupDrawsRunsPicturesAndSpacers)
{
    // One widget runs through all rows, so each case also checks that nothing of the previous text
    // remains. A line that cannot be read is shown whole as typed. In a readable line an unknown
    // tag is shown as text and what follows it on that line is dropped.
    const struct
    {
        const char* name;
        const char* text;
        Drawn rows;
    } cases[] = {
        {"a space between letters", "a b", {{"Default:a", "space 8", "Default:b"}}},
        {"a tab", "a\tb", {{"Default:a", "tab 32", "Default:b"}}},
        {"a style change starts a run", "[gold=x]y", {{"Gold:x", "Default:y"}}},
        {"brackets nest in a value", "[gold=a[b]c]", {{"Gold:a[b]c"}}},
        {"a second equals sign is text", "[gold=a=b]", {{"Gold:a=b"}}},
        {"a space inside a value", "[gold=hi there]", {{"Gold:hi there"}}},
        {"a style from the folder", "see [link=this]", {{"Default:see", "space 8", "link:this"}}},
        {"a picture without a value", "[coin]5", {{"coin 12", "Default:5"}}},
        {"a line break inside a value", "[gold=one[/br]two]", {{"Gold:one"}, {"Gold:two"}}},
        {"an empty line", "x\n\ny", {{"Default:x"}, {"/br"}, {"Default:y"}}},
        {"CR is a character", "a\rb", {{"Default:a\rb"}}},
        {"a pair past the basic plane", "\xF0\x9F\x98\x80!", {{"Default:\xF0\x9F\x98\x80!"}}},
        {"bytes that are not UTF-8", "\xFF", {{"Default:\xEF\xBF\xBD"}}},
        // Lines that cannot be read show as plain text.
        {"a stray closing bracket", "a]b", {{"Default:a]b"}}},
        {"a bracket pair the wrong way round", "a][b", {{"Default:a][b"}}},
        {"a stray bracket before an unknown tag", "a]b[nosuch]c", {{"Default:a]b[nosuch]c"}}},
        {"a stray bracket before a break in a value", "a][gold=x[/br]y]", {{"Default:a][gold=x\ny]"}}},
        {"a tag left open", "[gold=ab", {{"Default:[gold=ab"}}},
        {"spaces come back in the plain text", "[gold=a b", {{"Default:[gold=a b"}}},
        {"an unknown tag drops the rest of its line",
         "[nosuch=q]rest\nnext",
         {{"Default:[nosuch=q]"}, {"Default:next"}}},
        {"a tag that leads out of the style folder", "[../Secret=q]z", {{"Default:[../Secret=q]"}}},
        {"an absolute tag", "[/UI/Secret=q]", {{"Default:[/UI/Secret=q]"}}},
        {"a tag without a name", "[=q]", {{"Default:[=q]"}}},
        {"a tag naming a file of another kind", "[coin.png]", {{"Default:[coin.png]"}}},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.name);
        widget.SetText(test.text);
        EXPECT_EQ(Rows(), test.rows);
    }
}
TEST_F(RichTextFixture, TheBlockIsSizedWhenTheSetterReturns)
{
    widget.SetText("[coin][coin]\n[coin]");
    // A picture is 12 wide and 6 high here: two side by side make 24, and two rows make 12.
    EXPECT_EQ(widget.GetPreferredSize(), glm::vec2(24, 12));
    Draw();
    SaveFrame("widgets-rich-text");
    // The block hangs from the top at 100, so the first row covers 94 to 100 and the second 88 to
    // 94. The second picture of a row covers 12 to 24 across, with 18 as its middle.
    EXPECT_EQ(At(18, 97), 0xFFCC00FFu) << "the second picture of the first row";
    EXPECT_EQ(At(6, 91), 0xFFCC00FFu) << "the picture of the second row";
    EXPECT_EQ(At(18, 91), 0x000000FFu) << "nothing beside it";
    widget.SetVerticalSpacing(3);
    widget.SetPadding({1, 2, 4, 8});
    // Left and right padding add 1 + 2 = 3 to the width. The height gains the spacing of 3 once,
    // for the one gap between two rows, and 4 + 8 = 12 for top and bottom.
    EXPECT_EQ(widget.GetPreferredSize(), glm::vec2(24 + 3, 12 + 3 + 12));

    // Spacers are as tall as the default text, an empty line too.
    widget.SetPadding({});
    widget.SetVerticalSpacing(0);
    widget.SetText("\n");
    // One line break makes two empty rows, each as tall as the font and without width.
    EXPECT_EQ(widget.GetPreferredSize(), glm::vec2(0, 2 * kFontSize));

    const struct
    {
        Engine::TextAnchor align;
        glm::vec2 pivot;
    } aligns[] = {{Engine::TextAnchor::UpperLeft, {0, 1}},
                  {Engine::TextAnchor::MiddleCenter, {0.5f, 0.5f}},
                  {Engine::TextAnchor::LowerRight, {1, 0}},
                  {Engine::TextAnchor::UpperRight, {1, 1}}};
    for (const auto& test : aligns)
    {
        widget.SetAlign(test.align);
        // The pivot follows the corner that the alignment names, with y counted upwards, so that
        // upper gives 1 and lower 0.
        EXPECT_EQ(widget.rectTransform()->pivot(), test.pivot);
    }
}

TEST_F(RichTextFixture, SettersRefreshOnlyOnChange)
{
    widget.SetText("ab");
    // The handle turns false when its text is destroyed, which makes it a probe for whether the
    // rows have been drawn again.
    Engine::Handle<Engine::Text> run = RunWithText("ab");
    ASSERT_TRUE(run);
    widget.SetText("ab");
    widget.SetMaxWidth(0);
    widget.SetPadding({});
    widget.SetVerticalSpacing(0);
    EXPECT_TRUE(run) << "nothing changed, nothing was drawn again";
    widget.SetLanguage("ko");
    EXPECT_TRUE(run) << "the language acts at the next refresh";
    widget.SetMaxWidth(-5);
    EXPECT_EQ(widget.maxWidth(), 0);
    // The width was 0 before and is 0 after, yet the rows were replaced: -5 differs from the
    // stored 0, and that alone causes the refresh.
    EXPECT_FALSE(run);

    // The material acts at the next refresh too, on every run.
    const auto material = Engine::Material::WithShader("UI/Gray");
    widget.SetCustomMaterial(material);
    EXPECT_NE(RunWithText("ab")->material(), material);
    // A different text forces the refresh. It uses two styles to show that the material reaches
    // the runs of both.
    widget.SetText("a[gold=b]");
    EXPECT_EQ(RunWithText("a")->material(), material);
    EXPECT_EQ(RunWithText("b")->material(), material);
}

TEST_F(RichTextFixture, WrappingBreaksBetweenCharactersAndKeepsRowsInOrder)
{
    const float w = Advance(U'W');
    ASSERT_GT(w, 0);
    // Three and a half letters of width leave room for three; the spare half keeps the rounding
    // down from cutting off the third.
    widget.SetMaxWidth(static_cast<int>(std::floor(w * 3.5f)));
    const struct
    {
        const char* name;
        const char* text;
        Drawn rows;
    } cases[] = {
        {"four letters wrap after the third", "WWWW", {{"Default:WWW"}, {"Default:W"}}},
        {"an overflow follows its own row",
         "WWWWWWWW\nab",
         {{"Default:WWW"}, {"Default:WWW"}, {"Default:WW"}, {"Default:ab"}}},
        {"spacers count nothing",
         "W W W W",
         {{"Default:W", "space 8", "Default:W", "space 8", "Default:W", "space 8"}, {"Default:W"}}},
        {"a pair stays whole", "WWW\xF0\x9F\x98\x80", {{"Default:WWW"}, {"Default:\xF0\x9F\x98\x80"}}},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.name);
        widget.SetText(test.text);
        EXPECT_EQ(Rows(), test.rows);
    }

    // A picture wider than the width stays at the start of its row; the next one starts another, and so does
    // the second half of nothing: with 1 pixel every character stands alone, a pair as one.
    widget.SetMaxWidth(10);
    widget.SetText("[coin][coin]");
    EXPECT_EQ(Rows(), (Drawn{{"coin 12"}, {"coin 12"}}));
    widget.SetMaxWidth(1);
    // The literal is split because b is a hex digit: written together, \x80b would be read as one
    // escape.
    widget.SetText("a\xF0\x9F\x98\x80"
                   "b");
    EXPECT_EQ(Rows(), (Drawn{{"Default:a"}, {"Default:\xF0\x9F\x98\x80"}, {"Default:b"}}));
}

TEST_F(RichTextFixture, ALanguageGivesEveryRunItsChatFontAtTheNextRefresh)
{
    std::ifstream file(Engine::FontFallback::Paths().front(), std::ios::binary);
    std::ostringstream font;
    font << file.rdbuf();
    // Both files hold the same font data, so only the font's name can show which one a run uses.
    for (const char* stem : {"Chat", "Chat_ko"})
        WriteResource(std::string("Fonts/") + stem + ".ttf", font.str());
    WriteResource("UI/RichText/say.prefab", R"({ "name": "say", "components": [
        { "RectTransform": {} }, { "Text": { "fontSize": 10, "font": { "asset": "Fonts/Chat.ttf" } } } ] })");
    widget.SetText("[say=hi]");
    EXPECT_EQ(RunWithText("hi")->font()->name(), "Chat");
    widget.SetLanguage("ko");
    // SetLanguage alone draws nothing again, so each step also sets a text that differs from the
    // last.
    widget.SetText("[say=hello]");
    EXPECT_EQ(RunWithText("hello")->font()->name(), "Chat_ko");
    widget.SetLanguage("fr");
    widget.SetText("[say=salut]");
    // The run shows the font of its template and not the Korean one used just before, so the
    // choice starts from the template each time.
    EXPECT_EQ(RunWithText("salut")->font()->name(), "Chat") << "no file for French: the run keeps its font";
}

TEST_F(RichTextFixture, WithoutADefaultStylePlainCharactersAreNotDrawn)
{
    // The default style is the first entry of the list, so erasing the first entry removes it.
    widget.styles.erase(widget.styles.begin());
    widget.SetText("ab [gold=c]\n\n");
    EXPECT_EQ(Rows(), (Drawn{{"space 8", "Gold:c"}, {"/br"}, {"/br"}}));
    // Row heights normally come from the default text. Without one the size must still be a
    // number.
    for (const float size : {widget.GetPreferredSize().x, widget.GetPreferredSize().y})
        EXPECT_TRUE(std::isfinite(size));
}

/// Sets the text of the rich text above it when it wakes, as a script behind a picture might.
class RewriteOnWake : public Engine::Component
{
public:
    // Awake runs while the widget is still making the rows that this object belongs to, so the
    // SetText call comes in the middle of a draw. Without a widget above it nothing happens.
    void Awake() override
    {
        if (auto* widget = sceneObject().GetComponentInParent<Velk::UIRichText>())
            widget->SetText("after");
    }
};

TEST_F(RichTextFixture, ATextSetWhileRowsAreDrawnIsDrawnNext)
{
    // The type is registered before the template that names it is loaded, since the template
    // refers to it by this string.
    Engine::ComponentTypes::Register<RewriteOnWake>("Testing.RewriteOnWake");
    WriteResource("UI/RichText/bell.prefab", R"({ "name": "bell", "components": [
        { "RectTransform": { "sizeDelta": [8, 8] } }, { "Image": {} }, { "Testing.RewriteOnWake": {} } ] })");
    widget.SetText("[bell]x[coin]\ny");
    // Nothing of the interrupted text is left, neither the letters and the picture after the bell
    // nor the second row.
    EXPECT_EQ(Rows(), (Drawn{{"Default:after"}}));
    EXPECT_EQ(widget.text(), "after");
}

TEST_F(RichTextFixture, StylesThatLeadBackIntoTheWidgetEnd)
{
    // A picture style whose template holds rich text that draws the same picture again.
    WriteResource("UI/RichText/loop.prefab", R"({ "name": "loop", "components": [
        { "RectTransform": {} }, { "VerticalLayoutGroup": {} }, { "ContentSizeFitter": {} },
        { "Velk.UIRichText": { "_text": "[loop]x" , "styles": [
            { "styleName": "default", "uiObject": { "object": "Plain", "component": "RectTransform" } } ] } } ],
      "children": [ { "name": "Plain", "components": [ { "RectTransform": {} }, { "Text": { "fontSize": 10 } } ] } ] })");
    widget.SetText("[loop]");
    int depth = 0;
    for (const Engine::SceneObject* object = &widget.sceneObject(); object;)
    {
        const Engine::SceneObject* next = nullptr;
        // The search also returns the object it starts from, hence the first test. Taking the
        // first other one found moves one level inwards per round, and the loop ends where there
        // is none.
        for (auto* nested : object->GetComponentsInChildren<Velk::UIRichText>())
            if (&nested->sceneObject() != object && !next)
                next = &nested->sceneObject();
        object = next;
        depth += next ? 1 : 0;
    }
    EXPECT_EQ(depth, 8) << "eight copies, one inside the other; the last one draws nothing";

    // An editor style whose template is the widget itself is left out.
    Velk::UIRichText::Style self;
    self.styleName = "self";
    self.uiObject = widget.rectTransform();
    widget.styles.push_back(self);
    widget.SetText("[self=a]b");
    // With the style left out, "self" is an unknown tag like any other: it is shown as typed and
    // the "b" after it is dropped.
    EXPECT_EQ(Rows(), (Drawn{{"Default:[self=a]"}}));
}

} // namespace
} // namespace Testing

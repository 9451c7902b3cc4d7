/*
 * Checks the widgets that work on a text: a number that counts to a target, a character limit for
 * an input field, and two kinds of underline. Objects are built through AddText or read from a
 * template, and the tests then step frames by hand to see when a change takes effect. Where Lua
 * drives a widget, StartScripts comes first and the script finds the same object that the C++ side
 * inspects. The static helpers Format, Limited and UnderscoreCount are also called directly with
 * tables of edge values.
 */
#include "WidgetFixture.h"
#include "client/ui/widgets/LinkButton.h"
#include "client/ui/widgets/TxtLimit.h"
#include "client/ui/widgets/TxtScroll.h"
#include "client/ui/widgets/UIUnderline.h"
#include "device/Pointers.h"
#include "scene/Instantiate.h"
#include "scene/Template.h"
#include "ui/InputField.h"
#include "ui/Text.h"

#include <cmath>
#include <limits>

namespace Testing
{
namespace
{
class TextWidgetsTest : public WidgetFixture
{
protected:
    /// A black text of size 20 over `min`..`max`.
    Engine::Text& AddText(const std::string& name, const std::string& content, glm::vec2 min, glm::vec2 max)
    {
        // AddImage is used for the object and its placed rect; the image itself gives way to the
        // text on the same object.
        Engine::Image& face = AddImage(name, 0xFFFFFFFFu, min, max);
        face.DestroyImmediate();
        auto& text = face.sceneObject().AddComponent<Engine::Text>();
        text.SetFontSize(20);
        text.SetColor({0, 0, 0, 1});
        text.SetText(content);
        return text;
    }
};

TEST_F(TextWidgetsTest, ScrollCountsToTheTargetInGameTime)
{
    AddText("Score", "", {0, 0}, {100, 30}).sceneObject().AddComponent<Velk::TxtScroll>();
    StartScripts();
    Lua("score = Engine.SceneObject.Find('Score'):GetComponent(Velk.TxtScroll)");
    const struct
    {
        // Arguments of StartScroll as Lua source: first value, target, seconds, and whether the
        // number is shown as a percentage with one decimal.
        const char* start;
        const char* shown; // at the start, after each second, and whether it still runs
    } cases[] = {
        {"0, 50, 2, false", "0 | 25 | 50 stopped"},
        {"80, 20, 3, true", "80.0% | 60.0% | 40.0% | 20.0% stopped"},
        {"5, 5, 1, false", "5 stopped"},
        {"0, 10, 0, false", "10 stopped"},
        {"10, 0, -1, true", "0.0% stopped"},
    };
    auto& text = *Engine::SceneObject::Find("Score")->GetComponent<Engine::Text>();
    auto& scroll = *Engine::SceneObject::Find("Score")->GetComponent<Velk::TxtScroll>();
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.start);
        Lua(std::string("score:StartScroll(") + test.start + ")");
        std::string shown = text.text();
        // A scroll of zero or negative length has already stopped here, so the loop body never
        // runs and the target is the only text seen. The size bound ends the loop if a scroll
        // never stops; the overlong text then fails the comparison instead of hanging the test.
        while (scroll.started && shown.size() < 100)
        {
            // Sixty frames are one second of game time: from 0 to 50 in 2 seconds, the first round
            // reads 25 and the second 50.
            Frames(60);
            shown += " | " + text.text();
        }
        EXPECT_EQ(shown + " stopped", test.shown);
        // The durations 0 and -1 are the ones that matter here, since a division by such a time
        // must not leave an infinite or undefined step behind.
        EXPECT_TRUE(std::isfinite(scroll.interval));
    }
}

TEST_F(TextWidgetsTest, ScrollFormatsHalvesAwayFromZero)
{
    const struct
    {
        // The values 2.5 and 12.25 are exact in binary, so they are true halves: rounding to even
        // would give 2 and 12.2, while 3 and 12.3 are wanted. The small negative values must lose
        // their sign rather than show as -0, and a value that is not a number shows as 0.
        float value;
        bool ratio;
        const char* text;
    } cases[] = {
        {2.5f, false, "3"},      {-2.5f, false, "-3"},   {-0.2f, false, "0"},
        {12.25f, true, "12.3%"}, {-0.01f, true, "0.0%"}, {std::numeric_limits<float>::quiet_NaN(), false, "0"},
    };
    for (const auto& test : cases)
        EXPECT_EQ(Velk::TxtScroll::Format(test.value, test.ratio), test.text) << test.value;
}

TEST_F(TextWidgetsTest, LimitCutsAtWakeAndAfterEachEditWithoutSplittingAPair)
{
    Engine::Image& face = AddImage("Name", 0xFFFFFFFFu, {10, 40}, {90, 60});
    auto& shown = AddText("Shown", "", {0, 0}, {80, 20});
    shown.transform().SetParent(&face.transform(), false);
    auto& field = face.sceneObject().AddComponent<Engine::InputField>();
    field.SetTextComponent(&shown);
    field.SetText("abcdefg");
    // The object is switched off while the limit is added, so that the component wakes only after
    // m_MaxCharCnt is set. Waking with 5 then cuts the seven letters to "abcde".
    face.sceneObject().SetActive(false);
    auto& limit = face.sceneObject().AddComponent<TxtLimit>();
    limit.m_MaxCharCnt = 5;
    face.sceneObject().SetActive(true);
    EXPECT_EQ(field.text(), "abcde");

    Click(Centre(face));
    ASSERT_TRUE(field.isFocused());
    // Puts the caret behind the fifth letter, so the typed text is appended and not inserted at
    // the place of the click.
    field.SetCaretPosition(5);
    Engine::Pointers::QueueText("xyz");
    Frame();
    EXPECT_EQ(field.text(), "abcdexyz") << "the cut comes when the edit ends";
    // Return ends the edit, and only then is the limit applied again: the eight characters go back
    // to five.
    input.KeyDown(Engine::KeyCode::Return);
    Frame();
    input.KeyUp(Engine::KeyCode::Return);
    Frame();
    EXPECT_EQ(field.text(), "abcde");

    const struct
    {
        // The limit counts UTF-16 units, so the four-byte character takes two of them. With limit
        // 3 there is room for "ab" and half a pair, so the whole character is dropped; with 4 it
        // fits and only the "c" goes. The literal is split before "c" because that letter would
        // otherwise be read as another hex digit of the escape. A limit of 0 or below cuts
        // nothing.
        const char* text;
        int limit;
        const char* cut;
    } cases[] = {
        {"ab\xF0\x9F\x98\x80"
         "c",
         3, "ab"},
        {"ab\xF0\x9F\x98\x80"
         "c",
         4, "ab\xF0\x9F\x98\x80"},
        {"\xE4\xBD\xA0\xE5\xA5\xBD", 1, "\xE4\xBD\xA0"},
        {"abc", 0, "abc"},
        {"abc", -1, "abc"},
    };
    for (const auto& test : cases)
        EXPECT_EQ(TxtLimit::Limited(test.text, test.limit), test.cut) << test.text << " to " << test.limit;
}

TEST_F(TextWidgetsTest, LimitWithoutAnInputFieldSaysSo)
{
    // The message has to be announced before the component runs. Without an input field the limit
    // of 2 has no effect, and the plain text keeps all seven letters.
    log.Expect("需要InputField组件");
    AddText("Plain", "abcdefg", {0, 0}, {50, 20}).sceneObject().AddComponent<TxtLimit>().m_MaxCharCnt = 2;
    Frame();
    EXPECT_EQ(Engine::SceneObject::Find("Plain")->GetComponent<Engine::Text>()->text(), "abcdefg");
}

TEST_F(TextWidgetsTest, LinkUnderscoresFitTheTextAndTheCopyDoesNotCopyAgain)
{
    auto& link = AddText("Terms", "Terms of use", {10, 40}, {90, 60});
    link.SetHorizontalOverflow(Engine::HorizontalWrapMode::Overflow);
    // linkText is set before the first frame, so the widget has its text by the time the frames
    // below build the copy.
    link.sceneObject().AddComponent<LinkButton>().linkText = &link;
    Frames(3);
    Engine::Transform* underline = link.transform().Find("Underline");
    ASSERT_NE(underline, nullptr);
    EXPECT_EQ(underline->childCount(), 0) << "one copy, not a chain of copies";
    // A copy that kept its LinkButton would go on to make a copy of itself.
    EXPECT_EQ(underline->sceneObject().GetComponent<LinkButton>(), nullptr);
    const std::string bars = underline->sceneObject().GetComponent<Engine::Text>()->text();
    // Measures one underscore at the same font size as the link, so the two preferred widths can
    // be divided to get the expected count.
    Engine::Text& one = AddText("One", "_", {0, 0}, {10, 10});
    EXPECT_EQ(bars,
              std::string(static_cast<std::size_t>(std::nearbyint(link.preferredWidth() / one.preferredWidth())), '_'));
    EXPECT_GE(bars.size(), 2u);

    const struct
    {
        // The quotient is rounded with halves going to the even number: 35 / 10 is 3.5 and gives
        // 4, while 25 / 10 is 2.5 and gives 2. The result is never below 1, which also covers 5 /
        // 10, a zero or negative width, an underscore without width and an infinite width.
        float width;
        float underscore;
        int count;
    } cases[] = {
        {35, 10, 4}, {25, 10, 2}, {14, 10, 1},  {5, 10, 1},
        {10, 0, 1},  {0, 0, 1},   {-30, 10, 1}, {std::numeric_limits<float>::infinity(), 10, 1},
    };
    for (const auto& test : cases)
        EXPECT_EQ(LinkButton::UnderscoreCount(test.width, test.underscore), test.count)
            << test.width << " / " << test.underscore;
}

TEST_F(TextWidgetsTest, TheUnderlineFollowsTheRectAtOnceAndTheContentInTheNextFrame)
{
    auto& text = AddText("Title", "Title", {10, 40}, {90, 70});
    auto& underline = text.sceneObject().AddComponent<Velk::UIUnderline>();
    StartScripts();
    Lua("u = Engine.SceneObject.Find('Title'):GetComponent(Velk.UIUnderline); u.color = Engine.Vector4(1, 0, 0, 1)");
    Frame();
    Engine::Transform* bar = text.transform().Find("underline");
    ASSERT_NE(bar, nullptr);
    // Packs the bar's position into x and y and its size into z and w, read afresh at each call so
    // that one comparison covers the whole placement.
    const auto placement = [&]
    {
        const auto* rect = bar->sceneObject().rectTransform();
        return glm::vec4(rect->anchoredPosition(), rect->sizeDelta());
    };
    // The bar is as wide as the rect, 90 - 10 = 80, and 2 high; it sits half the font size of 20
    // below the middle.
    EXPECT_EQ(placement(), glm::vec4(0, -10, 80, 2));
    Draw();
    SaveFrame("widgets-underline");
    // The rect runs from 40 to 70 in height, so its middle is 55 and the bar lies at 55 - 10 = 45.
    EXPECT_EQ(At(50, 45), 0xFF0000FFu) << "a red bar half a font size below the middle";

    text.sceneObject().rectTransform()->SetSizeDelta({60, 30});
    EXPECT_EQ(placement(), glm::vec4(0, -10, 60, 2)) << "a new size moves it at once";
    // The font size alone is not watched: the bar stays at -10 until the content changes too, and
    // only then moves to -30 / 2 = -15.
    text.SetFontSize(30);
    Frame();
    EXPECT_EQ(placement(), glm::vec4(0, -10, 60, 2)) << "the same content does not move it";
    text.SetText("Longer title");
    Frame();
    EXPECT_EQ(placement(), glm::vec4(0, -15, 60, 2));
    // The bar is moved and not made anew for each change.
    EXPECT_EQ(text.transform().childCount(), 1);
    (void)underline;
}
TEST_F(TextWidgetsTest, EachWidgetIsSetUpFromATemplate)
{
    const auto stored = Engine::Template::Read(R"({ "name": "Form", "components": [ { "RectTransform": {} } ],
      "children": [
        { "name": "Link", "components": [ { "RectTransform": { "sizeDelta": [80, 20] } },
            { "Text": { "m_Text": "Help", "horizontalOverflow": "Overflow" } },
            { "LinkButton": { "linkText": { "object": "Link", "component": "Text" } } },
            { "Velk.UIUnderline": { "color": [0, 1, 0, 1] } },
            { "Velk.TxtScroll": { "maxValue": 7 } } ] },
        { "name": "Name", "components": [ { "RectTransform": { "sizeDelta": [80, 20] } }, { "Image": {} },
            { "InputField": { "text": "abcdef" } }, { "TxtLimit": { "m_MaxCharCnt": 3 } } ] } ] })",
                                               "UI/Form.prefab");
    Engine::SceneObject& form = Engine::Instantiate(*stored, &canvasObject.transform());
    Frame();
    Engine::Transform& link = *form.transform().Find("Link");
    // The two names differ only in case: LinkButton makes "Underline" and UIUnderline makes
    // "underline", so both can live under one text.
    ASSERT_NE(link.Find("Underline"), nullptr);
    ASSERT_NE(link.Find("underline"), nullptr);
    EXPECT_EQ(link.Find("underline")->sceneObject().GetComponent<Engine::Image>()->color(), glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(link.sceneObject().GetComponent<Velk::TxtScroll>()->maxValue, 7.0f);
    // The limit of 3 set in the template already applies when the field wakes, so no edit is
    // needed to cut "abcdef".
    EXPECT_EQ(form.transform().Find("Name")->sceneObject().GetComponent<Engine::InputField>()->text(), "abc");
}
} // namespace
} // namespace Testing

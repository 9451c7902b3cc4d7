/*
 * Checks how clicks on a rich text find their callbacks. Note makes callbacks that record a name
 * in `clicks`, and ClickRun presses the middle of the run with a given text. Callbacks come either
 * from AddClickListener, for a whole style, or from AddFunctionStyle, for a single piece. A click
 * is bound while the rows are drawn, so the tests register first and then cause a redraw.
 */
#include "RichTextFixture.h"

namespace Testing
{
namespace
{
class RichTextClickTest : public RichTextFixture
{
protected:
    std::vector<std::string> clicks;

    Velk::UIRichText::Click Note(const std::string& what)
    {
        // The callback holds its own copy of the name but only a pointer to the fixture, so it
        // must not be called after the test has ended.
        return [this, what]
        {
            clicks.push_back(what);
        };
    }

    /// Clicks the middle of the run that shows `text`.
    void ClickRun(const std::string& text)
    {
        Engine::Text* run = RunWithText(text);
        // A failed ASSERT leaves only this helper; the calling test goes on and fails at its own
        // checks.
        ASSERT_NE(run, nullptr) << text;
        Click(Centre(*run));
    }
};

TEST_F(RichTextClickTest, AStyleClickReachesItsElementsFromTheNextRefresh)
{
    widget.SetText("[gold=x]y");
    widget.AddClickListener("gold", Note("gold"));
    ClickRun("x");
    EXPECT_TRUE(clicks.empty()) << "rows drawn before the registration have no click";

    // The text differs from the first one on purpose: setting an equal text does not draw the rows
    // again, and the listener would stay unbound.
    widget.SetText("[gold=xx]y");
    ClickRun("y");
    EXPECT_TRUE(clicks.empty());
    ClickRun("xx");
    EXPECT_EQ(clicks, std::vector<std::string>{"gold"});
}

TEST_F(RichTextClickTest, APlainCharacterNeverSharesARunWithAClickableOne)
{
    widget.AddClickListener("default", Note("tagged"));
    widget.SetText("a[default=b]");
    // Both letters use the default style, yet they are two runs: merged into one, the plain letter
    // would answer clicks as well.
    EXPECT_EQ(Rows(), (std::vector<std::vector<std::string>>{{"Default:a", "Default:b"}}));
    ClickRun("a");
    EXPECT_TRUE(clicks.empty());
    ClickRun("b");
    EXPECT_EQ(clicks, std::vector<std::string>{"tagged"});
}

TEST_F(RichTextClickTest, FunctionModeDrawsItsPiecesAndEachClickHasARunOfItsOwn)
{
    widget.SetText("old");
    widget.BeginFunctionMode();
    widget.AddFunctionStyle("hi");
    widget.AddFunctionStyle("link", "ab");
    widget.AddFunctionStyle("link", "cd", Note("first"));
    widget.AddFunctionStyle("link", "ef", Note("second"));
    widget.AddFunctionStyle("coin", "ignored");
    widget.AddFunctionStyle("nosuch", "skipped");
    widget.AddFunctionStyle("space", "nothing");
    widget.EndFunctionMode();
    // A single argument is text in the default style. The picture ignores its value, the unknown
    // style is skipped, and the piece named "space" adds nothing to the row. The three links stay
    // apart although they share a style, since their clicks differ.
    EXPECT_EQ(Rows(),
              (std::vector<std::vector<std::string>>{{"Default:hi", "link:ab", "link:cd", "link:ef", "coin 12"}}));

    // "ef" is pressed before "cd", so the recorded order shows that each run calls its own
    // callback. "hi" and "ab" were added without one and record nothing.
    for (const char* run : {"hi", "ab", "ef", "cd"})
        ClickRun(run);
    EXPECT_EQ(clicks, (std::vector<std::string>{"second", "first"}));

    // The markup comes back at the next refresh; styles loaded for pieces stay with the widget.
    widget.SetText("[link=zz]");
    EXPECT_EQ(Rows(), (std::vector<std::vector<std::string>>{{"link:zz"}}));
}

TEST_F(RichTextClickTest, AClickMayRewriteTheTextThatRaisedIt)
{
    int count = 0;
    // SetText replaces the rows while the click of one of them is still running. The new text uses
    // the same style, so its run is clickable again: "go" leads to "again1", and that to "again2".
    widget.AddClickListener("gold", [&] { widget.SetText("[gold=again" + std::to_string(++count) + "]"); });
    widget.SetText("[gold=go]");
    ClickRun("go");
    ClickRun("again1");
    EXPECT_EQ(Rows(), (std::vector<std::vector<std::string>>{{"Gold:again2"}}));
}

TEST_F(RichTextClickTest, ScriptsDriveTheWidget)
{
    StartScripts();
    Lua(R"lua(
        chat = Engine.SceneObject.Find("Chat"):GetComponent(Velk.UIRichText)
        clicked = 0
        chat:AddClickListener("link", function() clicked = clicked + 1 end)
        chat.text = "[link=Bob] hi"
        width = chat:GetPreferredSize().x
        chat.maxWidth = -5
        chat.align = 4
        chat.padding = Engine.RectOffset(1, 2, 3, 4)
        ok, failure = pcall(function() chat.pivot = 9 end)
        styles = chat.styles.Count .. " " .. chat.styles:getItem(0).styleName
        chat:BeginFunctionMode()
        chat:AddFunctionStyle("x")
        chat:AddFunctionStyle("coin", "")
        chat:AddFunctionStyle("link", "go", function() clicked = clicked + 10 end)
        chat:EndFunctionMode()
    )lua");
    EXPECT_GT(std::stof(Eval("width")), 0);
    EXPECT_EQ(Eval("chat.maxWidth"), "0");
    EXPECT_EQ(Eval("chat.align"), "4");
    EXPECT_EQ(Eval("chat.padding.bottom"), "4");
    // Alignment 4 is the middle centre, whose pivot is 0.5 both ways. The refused pivot 9 has left
    // it alone.
    EXPECT_EQ(Eval("chat.rectTransform.pivot.x"), "0.5");
    EXPECT_EQ(Eval("ok"), "false");
    EXPECT_NE(Eval("failure").find("UIRichText.pivot must be from 0 to 8, got 9"), std::string::npos)
        << Eval("failure");
    // The link style was already loaded from the folder when the script read this, so the count of
    // 2 covers the editor list only.
    EXPECT_EQ(Eval("styles"), "2 default");
    EXPECT_EQ(Rows(), (std::vector<std::vector<std::string>>{{"Default:x", "coin 12", "link:go"}}));
    ClickRun("go");
    // The style's listener would add 1 and the piece's own click adds 10. The sum is 10 and not
    // 11, so a piece with its own click does not call the listener too.
    EXPECT_EQ(Eval("clicked"), "10");

    // Styles set from a script replace the editor list.
    Lua(R"lua(
        local gold = Velk.UIRichText.Style()
        gold.styleName = "default"
        gold.uiObject = chat.styles:getItem(1).uiObject
        chat.styles = { gold }
        chat.text = "plain"
    )lua");
    EXPECT_EQ(Rows(), (std::vector<std::vector<std::string>>{{"Gold:plain"}}));
}

TEST_F(RichTextClickTest, ATextStoredInTheTemplateShowsOnceTheWidgetWakes)
{
    widget.SetText("kept");
    Engine::SceneObject& copy = Engine::Instantiate(widget.sceneObject(), &canvasObject.transform());
    const auto& rows = copy.GetComponent<Velk::UIRichText>();
    std::size_t drawn = 0;
    for (std::size_t i = 0; i < copy.childCount(); ++i)
        drawn += copy.child(i).name() == "horizon" && !copy.child(i).IsDestroyed();
    EXPECT_EQ(drawn, 1u) << "the copied rows were drawn again, not doubled";
    EXPECT_EQ(rows->GetPreferredSize(), widget.GetPreferredSize());
}
} // namespace
} // namespace Testing

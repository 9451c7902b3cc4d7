/*
 * Checks that a widget holding several captured looks can switch between them from Lua. The
 * fixture builds an icon and a label, captures their state into looks, changes the live objects
 * between captures, then starts the scripts and keeps the widget in the Lua global `tab`. The test
 * drives `tab` and reads results both from the scene objects and through Lua, so each step builds
 * on the state the previous one left.
 */
#include "client/ui/widgets/UIState.h"

#include "WidgetFixture.h"
#include "client/ui/widgets/UIGradient.h"
#include "ui/Outline.h"
#include "ui/Text.h"

namespace Testing
{
namespace
{
/// A tab with a label, an icon and a gradient, and two looks authored by capturing them: "1" (the first, bright)
/// and "dim", which hides the icon through its outline snapshot.
class StateTest : public WidgetFixture
{
protected:
    // Initialisers run in declaration order: `widget` is added to the object that `icon` has
    // already created.
    Engine::Image& icon = AddImage("Icon", 0xFFFFFFFFu, {10, 20}, {30, 40});
    Engine::Text& label = MakeLabel();
    UIState& widget = icon.sceneObject().AddComponent<UIState>();

    Engine::Text& MakeLabel()
    {
        auto& object = Engine::SceneObject::Create("Label", &canvasObject.transform());
        object.UseRectTransform();
        auto& text = object.AddComponent<Engine::Text>();
        object.AddComponent<Velk::UIGradient>();
        object.AddComponent<Engine::Outline>();
        return text;
    }

    UIState::State Capture(const std::string& name, bool enable)
    {
        UIState::State look;
        look.name = name;
        look.rectTransforms.emplace_back().SetRectTransform(icon.sceneObject().rectTransform());
        look.uiImages.emplace_back().SetImage(&icon);
        look.uiTexts.emplace_back().SetText(&label);
        look.uiOutLine.emplace_back().SetShadow(label.sceneObject().GetComponent<Engine::Outline>());
        look.uiGradient.emplace_back().SetGradient(label.sceneObject().GetComponent<Velk::UIGradient>());
        // Set after `SetShadow`, so this value overrides the captured one. The outline sits on the
        // label, so false makes the label's object inactive when the look is applied.
        look.uiOutLine.back().enable = enable;
        return look;
    }

    StateTest()
    {
        icon.rectTransform().SetAnchoredPosition3D({10, 20, 7});
        label.SetText("On");
        widget.states.push_back(Capture("1", true));
        icon.SetColor({0.5f, 0.5f, 0.5f, 1});
        icon.rectTransform().SetAnchoredPosition({60, 60});
        label.SetText("Off");
        label.sceneObject().GetComponent<Velk::UIGradient>()->topColor = {1, 0, 0, 1};
        widget.states.push_back(Capture("dim", false));
        // A duplicate name with the opposite `enable`: selecting "dim" must give index 1 and a
        // hidden label, so the first match wins.
        widget.states.push_back(Capture("dim", true));
        StartScripts();
        Lua("tab = Engine.SceneObject.Find('Icon'):GetComponent(UIState)");
    }
};

TEST_F(StateTest, SwitchingLooksWritesEverySnapshotBack)
{
    const struct
    {
        const char* call;
        const char* shows; // label text, icon x, whether the label is active, index
    } cases[] = {
        {"tab:SetState('dim')", "Off 60 hidden 1"},
        {"tab:SetState(1)", "On 10 shown 0"},
        {"tab:SetState('nothing')", "On 10 shown 0"},
        {"tab:SetState('dim')", "Off 60 hidden 1"},
    };
    // Order matters: the unknown name expects exactly what the row before it left. The number 1
    // picks the look named "1" at index 0, not the one at index 1.
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.call);
        Lua(test.call);
        const std::string shows = label.text() + " " + std::to_string(int(icon.rectTransform().anchoredPosition().x)) +
                                  " " + (label.sceneObject().activeSelf() ? "shown " : "hidden ") + Eval("tab.index");
        EXPECT_EQ(shows, test.shows);
    }
    EXPECT_FALSE(label.sceneObject().activeSelf()) << "the gradient's rebuild does not show what the look hid";
    Lua("tab:SetState(1)");
    EXPECT_EQ(icon.rectTransform().anchoredPosition(), glm::vec2(10, 20)) << "whatever the z was";
    EXPECT_EQ(icon.color(), glm::vec4(1, 1, 1, 1));
    EXPECT_EQ(Eval("tab.currentStateName"), "1");
    EXPECT_EQ(Eval("tab:GetText('Label') == Engine.SceneObject.Find('Label'):GetComponent(Engine.UI.Text)"), "true");
    EXPECT_EQ(Eval("tab:GetImage('Label')"), "nil");
    // Three looks occupy indices 0 to 2, so 5 is out of range: the name becomes empty and even the
    // captured 'Icon' is no longer found.
    Lua("tab.index = 5");
    EXPECT_EQ(Eval("tab.currentStateName"), "");
    EXPECT_EQ(Eval("tab:GetRectTransform('Icon')"), "nil");
    EXPECT_EQ(label.text(), "On") << "setting the index applies nothing";
}

} // namespace
} // namespace Testing

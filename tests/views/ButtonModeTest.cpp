/*
 * Clicks a panel's two buttons through simulated input and measures in which frame each click
 * reaches the view's OnButtonClick. The panel's script notes the control's name and the distance
 * in frames from `clickedAt`, which Click sets just before the release. Because the button mode is
 * read when a view is bound, a test has to set it before opening the panel to see its effect. The
 * last test leaves clicks aside and checks which types the panel's collection hands out.
 */
#include "ViewsFixture.h"
#include "client/ui/views/IControl.h"
#include "client/ui/views/UIComponentCollection.h"
#include "client/ui/views/UIView.h"
#include "client/ui/widgets/UIButton.h"
#include "content/Resources.h"
#include "device/Window.h"
#include "scene/SceneObject.h"
#include "ui/Button.h"
#include "ui/EventSystem.h"
#include "ui/Image.h"
#include "ui/UiInput.h"

namespace
{
// A panel with the client's button "Buy" at (10, 10) and the toolkit's button "Go" at (60, 10), both 30x20.
constexpr const char* kPanel = R"({ "name": "Panel", "components": [
    { "RectTransform": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] } },
    { "UIComponentCollection": { "components": [ { "object": "Buy", "component": "UIButton" },
        { "object": "Go", "component": "Button" }, { "object": "Buy", "component": "Image" } ] } } ],
  "children": [
    { "name": "Buy", "components": [
        { "RectTransform": { "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [30, 20],
                             "anchoredPosition": [10, 10] } },
        { "Image": {} },
        { "UIButton": { "targetGraphic": { "object": "Buy", "component": "Image" }, "transition": "None" } } ] },
    { "name": "Go", "components": [
        { "RectTransform": { "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [30, 20],
                             "anchoredPosition": [60, 10] } },
        { "Image": {} }, { "Button": { "transition": "None" } } ] } ] })";

/// Views of the panel clicked through the device layer, in either button mode.
class ButtonMode : public Testing::ViewsFixture
{
protected:
    // Members are built in the order they are declared, so the window exists before the input that
    // acts on it, and both exist before the constructor body runs.
    Engine::Window window{{100, 100, true, "button mode test"}};
    Testing::UiInput input{player};

    ButtonMode()
    {
        // The built-in folder and the panel's prefab are set up before the scripts start, and the
        // event system is ensured before a click is made.
        Engine::Resources::SetBuiltinFolder(VELK_BUILTIN_RESOURCES);
        content.Write("assets/ui/UI/Panel.prefab", kPanel);
        Start();
        Engine::EventSystem::Ensure();
        Lua(R"(
            Panel = class('Panel')
            function Panel:OnCreated() Velk.UIScriptableView.Initialize(self, 'UI/Panel', 0) end
            function Panel:OnButtonClick(control)
                Trace(control.sceneObject.name .. '@' .. (Engine.Time.frameCount - clickedAt))
            end
        )");
    }

    /// Clicks at `at`; scripts see the frame of the release as `clickedAt`.
    void Click(glm::vec2 at)
    {
        input.MoveTo(at);
        Frame();
        input.Press();
        Frame();
        // The chunk runs ahead of the release frame, hence the + 1. A report made in the release
        // frame itself therefore reads "@0".
        Lua("clickedAt = Engine.Time.frameCount + 1");
        input.Release();
        Frame();
    }
};

TEST_F(ButtonMode, TheClientsButtonReportsAfterItsPressAnimationOnlyInButtonMode)
{
    const struct
    {
        const char* mode;
        const char* buy; // frames after the release frame: the dip takes 0.2 s
        // With frames of a sixtieth of a second, 0.2 s are twelve frames. Counting the release
        // frame as the first, the report comes 11 frames after it.
        const char* go;
    } cases[] = {
        {"false", "Buy@0", "Go@0"},
        {"true", "Buy@11", "Go@0"},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(std::string("button mode ") + test.mode);
        Lua(std::string("Velk.UIScriptableView.SetButtonMode(") + test.mode + ") panel = root:Open(Panel, false)");
        Frame();
        // The point (20, 20) lies within "Buy", which spans 10 to 40 by 10 to 30; (70, 20) lies
        // within "Go", which spans 60 to 90.
        Click({20, 20});
        // Twenty frames go well past the eleventh, so a second report by another way would show in
        // the trace too.
        Frames(20);
        EXPECT_EQ(Trace(), test.buy) << "once, by one way only";
        Click({70, 20});
        Frames(20);
        EXPECT_EQ(Trace(), test.go) << "the toolkit's buttons report at once in either mode";
        // Closing with true destroys the view, so the next case builds and binds a new one under
        // its own mode.
        Lua("root:Close(Panel, true)");
        Frame();
    }
}

TEST_F(ButtonMode, TheModeHoldsForBindingsMadeAfterItChanges)
{
    Lua("panel = root:Open(Panel, false)");
    Frame();
    // The panel is already bound when the mode changes, so its button goes on reporting in the
    // release frame.
    Lua("Velk.UIScriptableView.SetButtonMode(true)");
    Click({20, 20});
    Frames(20);
    EXPECT_EQ(Trace(), "Buy@0") << "the open view was bound before the change";
}

TEST_F(ButtonMode, TheCollectionHandsOutTheClientsControlsByTheirMarks)
{
    Lua("panel = root:Open(Panel, false)");
    Frame();
    // The indices follow the prefab's list: 0 is the client's button on "Buy", 1 the toolkit's
    // button on "Go", 2 the image on "Buy".
    auto& collection = *Engine::SceneObject::Find("Panel")->GetComponent<Velk::UIComponentCollection>();
    EXPECT_EQ(collection.Get<Velk::IControl>(0), dynamic_cast<Velk::IControl*>(collection.Get<UIButton>(0)));
    EXPECT_NE(collection.Get<Velk::IComponent>(0), nullptr);
    // A component of the wrong type raises an exception instead of giving null, so callers cannot
    // use Get to probe for a type.
    EXPECT_THROW(collection.Get<Velk::IControl>(1), Engine::InvalidCastFailure) << "the toolkit's button has no mark";
    EXPECT_THROW(collection.Get<Velk::IComponent>(2), Engine::InvalidCastFailure);
}
} // namespace

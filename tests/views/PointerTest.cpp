/*
 * Draws views in a headless 100x100 window and clicks them through the device layer, so that hits,
 * masks and blockers are checked together. The fixture writes the templates, starts the root and
 * then defines script classes whose hooks note what they hear. Click() feeds the input and runs
 * frames, while Draw() runs a frame and copies the pixels that At() reads. Positions count from
 * the bottom left, one unit to a pixel.
 */
#include "ViewsFixture.h"
#include "client/assets/Assets.h"
#include "client/ui/views/UIView.h"
#include "content/Resources.h"
#include "device/Window.h"
#include "render/FrameRenderer.h"
#include "scene/RectTransform.h"
#include "scene/Template.h"
#include "ui/EventSystem.h"
#include "ui/UiInput.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace
{
// Packed as red, green, blue, alpha from the high byte down, the layout that At() returns.
constexpr std::uint32_t kBlack = 0x000000FF, kRed = 0xFF0000FF, kWhite = 0xFFFFFFFF;

// A panel whose controls sit by their corners from the screen's bottom left: a button "Go" at (10, 10), a toggle
// "Tab" at (10, 70) and a slider "Level" from (10, 40) to (90, 60).
const char* const kPanelControls = R"(
    { "name": "Go", "components": [
        { "RectTransform": { "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [30, 20],
                             "anchoredPosition": [10, 10] } },
        { "Image": {} }, { "Button": { "transition": "None" } } ] },
    { "name": "Tab", "components": [
        { "RectTransform": { "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [20, 20],
                             "anchoredPosition": [10, 70] } },
        { "Image": {} }, { "Toggle": { "isOn": false, "toggleTransition": "None" } } ] },
    { "name": "Level", "components": [
        { "RectTransform": { "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [80, 20],
                             "anchoredPosition": [10, 40] } },
        { "Image": {} },
        { "Slider": { "fillRect": { "object": "Level/Area/Fill" }, "minValue": 0, "maxValue": 8,
                      "wholeNumbers": true, "value": 0, "direction": "LeftToRight" } } ],
      "children": [
        { "name": "Area", "components": [ { "RectTransform": { "anchorMin": [0, 0], "anchorMax": [1, 1],
                                                               "sizeDelta": [0, 0] } } ],
          "children": [ { "name": "Fill", "components": [ { "RectTransform": {} } ] } ] } ] } )";

/// An animation that plays until the test ends it.
struct HeldTween final : Velk::UIViewTween
{
    // The test clears this flag to end the animation, and the root notices on the next frame.
    bool playing = false;
    int count() const override { return 1; }
    void Play() override { playing = true; }
    bool isPlaying() const override { return playing; }
    void Complete() override { playing = false; }
    void Rewind() override {}
};

/// A small view of the client's own in the top right corner, whose open animation the test holds.
struct Corner : Velk::UIView
{
    // Shared with openTween, so the test's pointer reaches the same object that the root asks
    // about.
    std::shared_ptr<HeldTween> tween = std::make_shared<HeldTween>();
    void OnCreated() override
    {
        Initialize(Assets::LoadAsset<Engine::Template>("UI/Corner"));
        openTween = tween;
    }
};

/// The views drawn in a headless window and clicked through the device layer and the event system.
class PointerViews : public Testing::ViewsFixture
{
protected:
    // Members are built in this order and destroyed in reverse, so the window is there for the
    // whole life of the renderer and the input.
    Engine::Window window{{100, 100, true, "views test"}};
    Engine::FrameRenderer renderer{player};
    Testing::UiInput input{player};
    std::vector<std::uint8_t> pixels;
    int width = 0, height = 0;

    PointerViews()
    {
        Engine::Resources::SetBuiltinFolder(VELK_BUILTIN_RESOURCES);
        // The panel itself has no Image, so the gaps between its controls show what lies beneath,
        // as at (95, 95).
        content.Write("assets/ui/UI/Panel.prefab", std::string(R"({ "name": "Panel", "components": [
            { "RectTransform": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] } },
            { "UIComponentCollection": { "components": [ { "object": "Go", "component": "Button" },
                { "object": "Tab", "component": "Toggle" }, { "object": "Level", "component": "Slider" } ] } } ],
            "children": [ )") + kPanelControls + " ] }");
        // A small popup in the middle, with a red mask of its own.
        ViewTemplate("Tip", R"({ "popup": true, "overrideColor": true, "maskColor": [1, 0, 0, 1] })",
                     R"({ "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [10, 10] })");
        ViewTemplate("Corner", "{}", R"({ "anchorMin": [1, 1], "anchorMax": [1, 1], "sizeDelta": [10, 10] })");
        Start();
        Engine::EventSystem::Ensure();
        Lua(R"(
            Panel = class('Panel')
            function Panel:OnCreated() Velk.UIScriptableView.Initialize(self, 'UI/Panel', 0) end
            function Panel:OnButtonClick(control) Trace('click:' .. control.sceneObject.name) end
            function Panel:OnValueChanged(control, value) Trace(control.sceneObject.name .. ':' .. tostring(value)) end
            Tip = class('Tip')
            function Tip:OnCreated() Velk.UIScriptableView.Initialize(self, 'UI/Tip', 0) end
            function Tip:OnClosed() Trace('Tip closed') end
        )");
    }

    // The callback lets the click run frames while it is in progress, so the event system can take
    // it in.
    void Click(glm::vec2 at)
    {
        input.Click(at, [this] { Frame(); });
    }

    void Draw()
    {
        Frame();
        pixels = renderer.ReadPixels(width, height);
    }

    // Needs a Draw() first, and x and y inside the picture. Rows are stored top first, hence the
    // flip: at height 100, y = 20 is row 79, and with x = 20 the pixel starts at byte (79 * 100 +
    // 20) * 4 = 31680.
    std::uint32_t At(int x, int y) const
    {
        const auto row = static_cast<std::size_t>(height - 1 - y);
        const std::uint8_t* p = &pixels[(row * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4];
        return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
    }
};

TEST_F(PointerViews, AScriptViewHandlesItsControlsUnderRealPointerInput)
{
    Lua("panel = root:Open(Panel, false)");
    Frame();
    Click({20, 20});
    Click({20, 80});
    // The slider spans 80 units from x = 10, so x = 80 is (80 - 10) / 80 = 0.875 of the way, and
    // 0.875 * 8 gives 7. The script receives a float, hence "7.0" in the trace.
    Click({80, 50});
    EXPECT_EQ(Trace(), "click:Go Tab:true Level:7.0");
    Lua("root:Close(Panel)");
    Frame();
    Click({20, 20});
    EXPECT_EQ(Trace(), "");
}

TEST_F(PointerViews, TheMaskIsDrawnAndTheBlockerSwallowsClicksOutsideThePopup)
{
    Lua("root:Open(Panel, false)");
    Draw();
    EXPECT_EQ(At(20, 20), kWhite);
    EXPECT_EQ(At(95, 95), kBlack);
    Lua("root:Open(Tip, false)");
    Draw();
    // The mask's alpha is 1, so the white button beneath must not tint it; a blended colour would
    // fail here.
    EXPECT_EQ(At(20, 20), kRed) << "the mask covers the panel";
    EXPECT_EQ(At(95, 95), kRed);
    EXPECT_EQ(At(50, 50), kWhite) << "the popup lies over its mask";
    // A click on the panel's button lands on the blocker: the popup hides, the button hears nothing.
    Click({20, 20});
    EXPECT_EQ(Trace(), "Tip closed");
    // False covers two facts at once: Tip is no longer open, and it is still kept as a hidden
    // view.
    EXPECT_EQ(Eval("root:Exists(Tip) or not root:Exists(Tip, true)"), "false");
    Draw();
    EXPECT_EQ(At(20, 20), kWhite);
    Click({20, 20});
    // The same click as before now reaches the button, so the blocker went away with the popup.
    EXPECT_EQ(Trace(), "click:Go");
}

TEST_F(PointerViews, TheTweenBlockerSwallowsClicksWhileAViewAnimates)
{
    Lua("root:Open(Panel, false)");
    Frame();
    // Corner sits far from (20, 20) and is not a popup, so what stops the first click is the layer
    // raised for its running tween.
    Corner& corner = *Root().Open<Corner>(nullptr, false);
    Frame();
    Click({20, 20});
    EXPECT_EQ(Trace(), "") << "the button lies under the blocker";
    // Ends the animation without Complete(). The next frame finds isPlaying() false and takes the
    // blocker away, so the frame has to come before the second click.
    corner.tween->playing = false;
    Frame();
    Click({20, 20});
    EXPECT_EQ(Trace(), "click:Go");
}

} // namespace

/*
 * Works buttons, toggles, sliders and scroll bars with simulated pointer and keys, and checks
 * their values, callbacks, colours and the selection. Input is set first and takes effect in the
 * Frame that follows, so presses, moves and releases each get a frame of their own. Tables of
 * cases reuse one canvas and one pointer; they either destroy their controls and move the pointer
 * away after each case, or keep one control and set its value again.
 */
#include "UiEventsFixture.h"
#include "scene/World.h"
#include "ui/Button.h"
#include "ui/CanvasGroup.h"
#include "ui/Scrollbar.h"
#include "ui/Slider.h"
#include "ui/Toggle.h"
#include "ui/ToggleGroup.h"

#include <functional>

namespace Testing
{
namespace
{
using Journal = std::vector<std::string>;

// Adds builders for controls and their inner rectangles to the event fixture, and a drag made of
// single steps.
class ControlsTest : public UiEventsFixture
{
protected:
    // The image comes first: it gives the control an area for the pointer to hit and a graphic to
    // show its state on. Without a parent the choice is left to AddImage.
    template <class T>
    T& AddControl(const std::string& name, glm::vec2 min, glm::vec2 max, Engine::SceneObject* parent = nullptr)
    {
        return AddImage(name, 0xFFFFFFFFu, min, max, parent).sceneObject().template AddComponent<T>();
    }

    /// A rectangle that fills its parent, for the areas and handles of sliders and scroll bars.
    Engine::RectTransform& Filling(const std::string& name, Engine::SceneObject& parent)
    {
        auto& object = Engine::SceneObject::Create(name, &parent.transform());
        auto& rect = object.UseRectTransform();
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({1, 1});
        // With the anchors in the parent's corners, the size is what is added to the parent's, so
        // 0 matches it exactly.
        rect.SetSizeDelta({0, 0});
        rect.SetAnchoredPosition({0, 0});
        return rect;
    }

    // A frame follows each change, so the press lands at the start point and the move is seen
    // while the button is held. With equal points this is a plain press and release.
    void Drag(glm::vec2 from, glm::vec2 to)
    {
        MoveTo(from);
        Frame();
        Press();
        Frame();
        MoveTo(to);
        Frame();
        Release();
        Frame();
    }
};

TEST_F(ControlsTest, ButtonClicksOnlyWhenReleasedOverItselfWhileInteractable)
{
    struct Case
    {
        const char* name;
        // May be empty, for cases that need no preparation.
        std::function<void(Engine::Button&)> prepare;
        std::function<void(Engine::Button&)> act;
        int clicks;
    };
    const auto click = [this](Engine::Button& button)
    {
        Click(Centre(button));
    };
    const std::vector<Case> cases{
        {"clicked", nullptr, click, 1},
        {"not interactable", [](Engine::Button& button) { button.SetInteractable(false); }, click, 0},
        {"under a group that forbids interaction",
         [](Engine::Button& button)
         { button.sceneObject().AddComponent<Engine::CanvasGroup>().SetInteractable(false); },
         click, 0},
        {"disabled component", [](Engine::Button& button) { button.SetEnabled(false); }, click, 0},
        {"released elsewhere", nullptr,
         [this](Engine::Button& button)
         {
             // The way from the centre (50, 40) to (95, 95) is about 71 pixels, far over the usual
             // threshold of 10. Raising it keeps the move from turning into a drag, so only the
             // place of the release can prevent the click.
             events.pixelDragThreshold = 1000;
             MoveTo(Centre(button));
             Frame();
             Press();
             Frame();
             MoveTo({95, 95});
             Frame();
             Release();
             Frame();
         },
         0},
        {"pressed elsewhere and released over it", nullptr,
         [this](Engine::Button& button)
         {
             // This point is outside the button, which spans (20, 20) to (80, 60).
             MoveTo({95, 95});
             Frame();
             Press();
             Frame();
             MoveTo(Centre(button));
             Frame();
             Release();
             Frame();
         },
         0},
        {"submitted with Return once selected", nullptr,
         [this](Engine::Button& button)
         {
             button.Select();
             input.KeyDown(Engine::KeyCode::Return);
             Frame();
             // Lets go of the key and runs a frame, so the next case does not begin with Return
             // held down.
             input.KeyUp(Engine::KeyCode::Return);
             Frame();
         },
         1},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        // Undoes the raised threshold of the case that is released elsewhere.
        events.pixelDragThreshold = 10;
        auto& button = AddControl<Engine::Button>("Button", {20, 20}, {80, 60});
        int clicks = 0;
        button.onClick.Add([&clicks] { ++clicks; });
        // Calling an empty std::function throws, so it is tested first.
        if (test.prepare)
            test.prepare(button);
        test.act(button);
        EXPECT_EQ(clicks, test.clicks);
        // The next case puts its button in the same place, so this one must go. Its handler also
        // refers to the local count, which ends with this round of the loop.
        Engine::DestroyImmediate(&button.sceneObject());
        // Takes the pointer off the area, so the next button does not start out hovered.
        MoveTo({95, 95});
        Frame();
    }
}

TEST_F(ControlsTest, KeysWorkTheSelectedControl)
{
    auto& left = AddControl<Engine::Button>("Left", {10, 40}, {40, 60});
    auto& right = AddControl<Engine::Button>("Right", {60, 40}, {90, 60});
    auto& below = AddControl<Engine::Button>("Below", {10, 5}, {40, 25});
    // Sits on the right button only, so the journal shows what reaches that one object. The first
    // arrow key is sent to the left button and leaves no move here.
    auto& recorder = right.sceneObject().AddComponent<EventRecorder>();
    recorder.journal = &journal;
    std::vector<std::string> clicked;
    // The button pointer is captured by value, as the loop variable ends with each round; the list
    // outlives the loop and is captured by reference.
    for (Engine::Button* button : {&left, &right, &below})
        button->onClick.Add([&clicked, button] { clicked.push_back(button->sceneObject().name()); });
    left.Select();
    struct Step
    {
        Engine::KeyCode key;
        const char* selected;
    };
    // The arrows pick the neighbour by position: Right lies beside Left, and Below under it.
    // Return clicks the selected button, and Escape leaves the selection where it is.
    const std::vector<Step> steps{
        {Engine::KeyCode::RightArrow, "Right"}, {Engine::KeyCode::Return, "Right"},
        {Engine::KeyCode::Escape, "Right"},     {Engine::KeyCode::LeftArrow, "Left"},
        {Engine::KeyCode::DownArrow, "Below"},  {Engine::KeyCode::Return, "Below"},
    };
    for (const Step& step : steps)
    {
        // Down, frame, up, frame makes one separate press of each key, with none held over into
        // the next step.
        input.KeyDown(step.key);
        Frame();
        input.KeyUp(step.key);
        Frame();
        ASSERT_TRUE(events.currentSelectedGameObject());
        EXPECT_EQ(events.currentSelectedGameObject()->name(), step.selected);
    }
    EXPECT_EQ(clicked, (std::vector<std::string>{"Right", "Below"}));
    // A move goes to the object selected when it is sent; there the button moves the selection on first.
    EXPECT_EQ(TakeJournal(), (Journal{"Right.select", "Right.submit", "Right.cancel", "Right.deselect", "Right.move"}));
}

TEST_F(ControlsTest, ButtonShowsItsStateOnItsTargetGraphic)
{
    auto& button = AddControl<Engine::Button>("Button", {20, 20}, {80, 60});
    Engine::ColorBlock colors = button.colors();
    // Without a fade the new colour is complete after one frame; otherwise the checks would meet a
    // blend of two colours.
    colors.fadeDuration = 0;
    button.SetColors(colors);
    Engine::Graphic& target = *button.targetGraphic();
    ASSERT_EQ(&target, button.sceneObject().GetComponent<Engine::Graphic>()) << "the object's own graphic by default";

    MoveTo(Centre(button));
    Frame();
    EXPECT_EQ(target.rendererColor(), colors.highlightedColor);
    Press();
    Frame();
    EXPECT_TRUE(button.IsPressed());
    EXPECT_EQ(target.rendererColor(), colors.pressedColor);
    EXPECT_EQ(events.currentSelectedGameObject(), &button.sceneObject()) << "a press selects the button";
    Release();
    Frame();
    EXPECT_FALSE(button.IsPressed());
    // The pointer is still over the button, so being selected takes precedence over being
    // highlighted.
    EXPECT_EQ(target.rendererColor(), colors.selectedColor);
    button.SetInteractable(false);
    Frame();
    EXPECT_EQ(target.rendererColor(), colors.disabledColor);
    EXPECT_EQ(events.currentSelectedGameObject(), nullptr) << "a control that cannot be used gives up the selection";
}

TEST_F(ControlsTest, ToggleGroupKeepsOneOnUnlessItAllowsSwitchingOff)
{
    struct Case
    {
        bool allowSwitchOff;
        std::vector<int> clicks;          // toggles clicked in turn
        std::vector<bool> on;             // then which toggles are on
        std::vector<std::string> changes; // value changes heard, "index:value", from the group's start on
    };
    // The old toggle's off is heard before the new one's on. Where switching off is forbidden, the
    // first toggle goes on at the start, and a click on the one already on leaves it on but
    // reports "on" again. Where it is allowed, nothing goes on by itself and a second click
    // switches off.
    const std::vector<Case> cases{
        {false, {}, {true, false, false}, {"0:on"}},
        {false, {1}, {false, true, false}, {"0:on", "0:off", "1:on"}},
        {false, {1, 1}, {false, true, false}, {"0:on", "0:off", "1:on", "1:on"}},
        {false, {2, 0}, {true, false, false}, {"0:on", "0:off", "2:on", "2:off", "0:on"}},
        {true, {}, {false, false, false}, {}},
        {true, {1, 1}, {false, false, false}, {"1:on", "1:off"}},
        {true, {0, 2}, {false, false, true}, {"0:on", "0:off", "2:on"}},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(testing::Message() << "allowSwitchOff " << test.allowSwitchOff << ", " << test.clicks.size()
                                        << " clicks");
        auto& holder = Engine::SceneObject::Create("Group", &canvasObject.transform());
        holder.UseRectTransform();
        auto& group = holder.AddComponent<Engine::ToggleGroup>();
        group.SetAllowSwitchOff(test.allowSwitchOff);
        std::vector<Engine::Toggle*> toggles;
        std::vector<std::string> changes;
        for (int i = 0; i < 3; ++i)
        {
            // Gives the spans 5 to 25, 35 to 55 and 65 to 85, so that no click can hit two
            // toggles.
            const float x = 5.0f + 30.0f * static_cast<float>(i);
            auto& toggle = AddControl<Engine::Toggle>("Toggle" + std::to_string(i), {x, 40}, {x + 20, 60});
            toggle.SetGroup(&group);
            // Added before the first frame, so that the "0:on" from the group's start is heard
            // too.
            toggle.onValueChanged.Add([&changes, i](bool on)
                                      { changes.push_back(std::to_string(i) + (on ? ":on" : ":off")); });
            toggles.push_back(&toggle);
        }
        // The group starts in this frame and switches the first toggle on if one has to be on.
        Frame();
        for (int index : test.clicks)
            Click(Centre(*toggles[static_cast<std::size_t>(index)]));
        std::vector<bool> on;
        for (const Engine::Toggle* toggle : toggles)
            on.push_back(toggle->isOn());
        EXPECT_EQ(on, test.on);
        EXPECT_EQ(changes, test.changes);
        EXPECT_EQ(group.AnyTogglesOn(), std::find(on.begin(), on.end(), true) != on.end());
        // The toggles are not children of the group's object, so destroying that object alone
        // would leave them on the canvas for the next case.
        for (Engine::Toggle* toggle : toggles)
            Engine::DestroyImmediate(&toggle->sceneObject());
        Engine::DestroyImmediate(&holder);
        MoveTo({95, 95});
        Frame();
    }
}

TEST_F(ControlsTest, ToggleGroupSwitchesAllOffAndRefusesStrangers)
{
    auto& group = canvasObject.AddComponent<Engine::ToggleGroup>();
    auto& first = AddControl<Engine::Toggle>("First", {10, 10}, {30, 30});
    auto& second = AddControl<Engine::Toggle>("Second", {40, 10}, {60, 30});
    auto& stranger = AddControl<Engine::Toggle>("Stranger", {70, 10}, {90, 30});
    first.SetGroup(&group);
    second.SetGroup(&group);
    // One toggle is on before the group starts, so the group has no need to pick the first.
    second.SetIsOn(true);
    Frame();
    EXPECT_EQ(group.ActiveToggles(), std::vector<Engine::Toggle*>{&second});
    EXPECT_FALSE(first.isOn());
    group.SetAllTogglesOff();
    EXPECT_FALSE(group.AnyTogglesOn());
    // This toggle was never given the group, which therefore refuses to treat it as a member.
    EXPECT_THROW(group.NotifyToggleOn(stranger), Engine::ArgumentFailure);
}

TEST_F(ControlsTest, SliderTakesItsValueFromThePointer)
{
    // A slider from x 10 to 90 whose fill and handle areas span it.
    auto& slider = AddControl<Engine::Slider>("Slider", {10, 40}, {90, 60});
    // The inner call makes the area and the outer one the rectangle within it. The slider moves
    // the anchors of that rectangle, and anchors are shares of the parent, so the area sets the
    // track.
    slider.SetFillRect(&Filling("Fill", Filling("Fill Area", slider.sceneObject()).sceneObject()));
    slider.SetHandleRect(&Filling("Handle", Filling("Handle Area", slider.sceneObject()).sceneObject()));
    // The handle is 4 units wide around its anchors, which the slider keeps at the value.
    slider.handleRect()->SetSizeDelta({4, 0});
    slider.SetMaxValue(10);
    std::vector<float> heard;
    slider.onValueChanged.Add([&heard](float value) { heard.push_back(value); });

    struct Case
    {
        const char* name;
        bool whole;
        glm::vec2 from, to;
        float value;
    };
    // The track is 80 pixels long, so x 30 is a quarter of it and gives 2.5. With whole numbers x
    // 43 is 33 / 80 * 10 = 4.125 and becomes 4. Past either end the value stops at 10 or 0.
    const std::vector<Case> cases{
        {"press on the track", false, {30, 50}, {30, 50}, 2.5f},
        {"drag to the right", false, {30, 50}, {70, 50}, 7.5f},
        {"drag past the end", false, {50, 50}, {200, 50}, 10.0f},
        {"drag past the start", false, {50, 50}, {-50, 50}, 0.0f},
        {"whole numbers", true, {30, 50}, {43, 50}, 4.0f},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        slider.SetWholeNumbers(test.whole);
        // Starts from a value that none of the cases expects, so each drag has to change it. The
        // list is cleared afterwards, so that it holds only what the drag causes.
        slider.SetValueWithoutNotify(5);
        heard.clear();
        Drag(test.from, test.to);
        EXPECT_FLOAT_EQ(slider.value(), test.value);
        // Calling back() on an empty vector is undefined, so the test stops here if nothing was
        // heard.
        ASSERT_FALSE(heard.empty());
        EXPECT_FLOAT_EQ(heard.back(), test.value);
        EXPECT_FLOAT_EQ(slider.fillRect()->anchorMax().x, test.value / 10);
        EXPECT_FLOAT_EQ(slider.handleRect()->anchorMin().x, test.value / 10);
    }
}

TEST_F(ControlsTest, ScrollbarHandleFollowsTheDrag)
{
    // A track from x 10 to 90 with a handle of a quarter of it.
    auto& bar = AddControl<Engine::Scrollbar>("Scrollbar", {10, 40}, {90, 60});
    bar.SetHandleRect(&Filling("Handle", Filling("Sliding Area", bar.sceneObject()).sceneObject()));
    bar.SetSize(0.25f);
    struct Case
    {
        const char* name;
        // 0 leaves the value free. With 3 steps it can be 0, 0.5 or 1: a drag of 20 pixels is a
        // third of the way and settles on 0.5.
        int steps;
        float start;
        float by;
        float value;
    };
    // The handle has 60 pixels to move in, so 30 pixels are half the way.
    const std::vector<Case> cases{
        {"half way", 0, 0, 30, 0.5f},
        {"to the end and beyond", 0, 0.5f, 100, 1},
        {"back to the start", 0, 1, -100, 0},
        {"in steps", 3, 0, 20, 0.5f},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        bar.SetNumberOfSteps(test.steps);
        bar.SetValue(test.start);
        Frame();
        // The drag has to begin on the handle, wherever the start value put it. At 0.5 it spans
        // 0.375 to 0.625 of the track, so its centre is at x 50.
        const glm::vec2 grab = Centre(*bar.handleRect());
        Drag(grab, grab + glm::vec2{test.by, 0});
        EXPECT_NEAR(bar.value(), test.value, 1e-5f);
        // The handle's left edge has only the free three quarters of the track to move in: at
        // value 1 it stands at 0.75, and the handle fills the rest.
        EXPECT_NEAR(bar.handleRect()->anchorMin().x, bar.value() * 0.75f, 1e-5f);
    }
}

} // namespace
} // namespace Testing

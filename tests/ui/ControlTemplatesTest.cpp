/*
 * Builds a panel of controls from template text and works it with the pointer, then feeds in
 * broken templates and checks the failure text. In the first test, Read turns the text into a
 * template, Instantiate copies it under the canvas, and a frame passes before the controls are
 * looked up by name and clicked. In the second, Read alone has to fail, so nothing is
 * instantiated.
 */
#include "UiEventsFixture.h"
#include "base/Failure.h"
#include "scene/Instantiate.h"
#include "scene/Template.h"
#include "scene/World.h"
#include "ui/Button.h"
#include "ui/Slider.h"
#include "ui/Toggle.h"
#include "ui/ToggleGroup.h"

namespace Testing
{
namespace
{
// A panel with a group of two tabs, a slider of whole numbers and a button without a tint, each placed by its
// corner from the panel's bottom left.
constexpr const char* kPanel = R"({
  "name": "Panel",
  "components": [ { "RectTransform": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] } },
                  { "ToggleGroup": { "allowSwitchOff": false } } ],
  "children": [
    { "name": "Tab1", "components": [
        { "RectTransform": { "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [20, 20],
                             "anchoredPosition": [10, 70] } },
        { "Image": {} },
        { "Toggle": { "group": { "object": "" }, "isOn": false, "toggleTransition": "None" } } ] },
    { "name": "Tab2", "components": [
        { "RectTransform": { "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [20, 20],
                             "anchoredPosition": [40, 70] } },
        { "Image": {} },
        { "Toggle": { "group": { "object": "" }, "isOn": true } } ] },
    { "name": "Level", "components": [
        { "RectTransform": { "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [80, 20],
                             "anchoredPosition": [10, 40] } },
        { "Image": {} },
        { "Slider": { "fillRect": { "object": "Level/Area/Fill" }, "minValue": 0, "maxValue": 8,
                      "wholeNumbers": true, "value": 3, "direction": "LeftToRight" } } ],
      "children": [
        { "name": "Area", "components": [ { "RectTransform": { "anchorMin": [0, 0], "anchorMax": [1, 1],
                                                               "sizeDelta": [0, 0] } } ],
          "children": [ { "name": "Fill", "components": [ { "RectTransform": {} } ] } ] } ] },
    { "name": "Go", "components": [
        { "RectTransform": { "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [30, 20],
                             "anchoredPosition": [10, 10] } },
        { "Image": {} },
        { "Button": { "transition": "None", "interactable": true, "navigation": { "mode": "Vertical" },
                      "colors": { "fadeDuration": 0.25 } } } ] } ] })";

TEST_F(UiEventsFixture, ControlsComeFromTemplatesAndWork)
{
    // The path is a label for the text given here; failures quote it, as the second test checks.
    const auto panelTemplate = Engine::Template::Read(kPanel, "UI/Panel.prefab");
    Engine::SceneObject& panel = Engine::Instantiate(*panelTemplate, &canvasObject.transform());
    Frame();

    auto* tab1 = Engine::SceneObject::Find("Tab1")->GetComponent<Engine::Toggle>();
    auto* tab2 = Engine::SceneObject::Find("Tab2")->GetComponent<Engine::Toggle>();
    auto* group = panel.GetComponent<Engine::ToggleGroup>();
    // The pointers are used below without further checks, so the test has to stop here if one is
    // null.
    ASSERT_TRUE(tab1 && tab2 && group);
    EXPECT_EQ(tab1->group(), group) << "references within the copy lead to the copy";
    EXPECT_EQ(tab1->toggleTransition, Engine::Toggle::ToggleTransition::None);
    EXPECT_FALSE(tab1->isOn());
    EXPECT_TRUE(tab2->isOn());
    // The tabs share a group that keeps one of them on, so a single click changes both: the first
    // goes on and the second off.
    Click(Centre(*tab1));
    EXPECT_TRUE(tab1->isOn());
    EXPECT_FALSE(tab2->isOn());

    auto* level = Engine::SceneObject::Find("Level")->GetComponent<Engine::Slider>();
    ASSERT_TRUE(level);
    EXPECT_EQ(level->value(), 3);
    // The template names the fill by a path from the level object, and it has to lead to the
    // rectangle inside this copy.
    EXPECT_EQ(level->fillRect(), Engine::SceneObject::Find("Fill")->rectTransform());
    // The fill shows the share of the range: 3 out of 0 to 8 puts its right anchor at 0.375.
    EXPECT_FLOAT_EQ(level->fillRect()->anchorMax().x, 3.0f / 8);
    // The track runs from x 10 to 90. The press at 70.8 is 0.76 of the way, which is 6.08 on a
    // range of 8 and becomes 6.
    Click({10 + 80 * 0.76f, 50});
    EXPECT_EQ(level->value(), 6) << "a press on the track sets the value, rounded to a whole number";

    auto* go = Engine::SceneObject::Find("Go")->GetComponent<Engine::Button>();
    ASSERT_TRUE(go);
    EXPECT_EQ(go->transition(), Engine::Selectable::Transition::None);
    EXPECT_EQ(go->navigation().mode, Engine::Navigation::Mode::Vertical);
    EXPECT_FLOAT_EQ(go->colors().fadeDuration, 0.25f);
    // The template gives only the fade duration, so the multiplier must keep its default of 1 and
    // not become 0.
    EXPECT_FLOAT_EQ(go->colors().colorMultiplier, 1) << "a record given in part keeps its other members";
    int clicks = 0;
    go->onClick.Add([&clicks] { ++clicks; });
    Click(Centre(*go));
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiEventsFixture, BadControlFieldsNameTheFileAndTheField)
{
    struct Case
    {
        const char* component;
        const char* fragment;
    };
    // Four kinds of mistake: a field the control does not have, a direction that does not exist, a
    // reference to an object missing from the template, and text where a number belongs. The
    // fragment is the word that leads the reader to the mistake.
    const std::vector<Case> cases{
        {R"({ "Button": { "onClicked": 1 } })", "onClicked"},
        {R"({ "Slider": { "direction": "Sideways" } })", "Sideways"},
        {R"({ "Toggle": { "group": { "object": "Nowhere" } } })", "Nowhere"},
        {R"({ "Scrollbar": { "numberOfSteps": "many" } })", "numberOfSteps"},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.component);
        // Wraps the component in an otherwise valid object, with its RectTransform first, so that
        // the fragment under test is the only thing wrong.
        const std::string text =
            std::string(R"({ "name": "Bad", "components": [ { "RectTransform": {} }, )") + test.component + " ] }";
        try
        {
            Engine::Template::Read(text, "UI/Bad.prefab");
            // Records the failure without throwing, so the handler below is not entered and the
            // other cases still run.
            ADD_FAILURE() << "the template was read";
        }
        catch (const Engine::Failure& failure)
        {
            // The text must hold both the file and the fragment, since either alone would leave
            // the author of a template searching. An exception of another type is not caught here
            // and fails the test.
            EXPECT_NE(failure.FullText().find("UI/Bad.prefab"), std::string::npos) << failure.FullText();
            EXPECT_NE(failure.FullText().find(test.fragment), std::string::npos) << failure.FullText();
        }
    }
}

} // namespace
} // namespace Testing

#include "../client/ClientFixture.h"
#include "client/ui/lists/UIRadioGroup.h"
#include "client/ui/widgets/UIState.h"
#include "content/Resources.h"
#include "device/Window.h"
#include "scene/Instantiate.h"
#include "scene/SceneObject.h"
#include "scene/Template.h"
#include "scene/Transform.h"
#include "ui/EventSystem.h"
#include "ui/UiInput.h"

#include <string>

namespace
{

std::string Tab(const std::string& name, int x, bool on, bool withState)
{
    const std::string at = std::to_string(x);
    return R"({ "name": ")" + name + R"(", "components": [
        { "RectTransform": { "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [20, 20],
                             "anchoredPosition": [)" +
           at + R"(, 0] } },
        { "Image": {} },)" +
           (withState ? R"( { "UIState": { "states": [ { "name": "lit" }, { "name": "dim" } ] } },)" : "") +
           R"( { "Velk.UITabButton": { "isOn": )" + (on ? "true" : "false") +
           R"(, "toggleTransition": "None", "group": { "object": "Bar", "component": "ToggleGroup" },)" +
           (withState ? R"( "m_State": { "object": "Bar/)" + name + R"(", "component": "UIState" },)" : "") +
           R"( "m_OnStateName": "lit", "m_OffStateName": "dim" } } ] })";
}

/// A bar of tabs "0", "1", "2" and "x" side by side at the bottom of a 100x100 screen, 20 wide each, tab 0 on
/// and without looks; and a switch "Mute" above them with a shape for on and none for off. Taps go through the
/// device layer and the event system; the scripts' sound manager notes each sound it is asked for.
class Tabs : public Testing::ClientFixture
{
protected:
    Engine::Window window{{100, 100, true, "tabs"}};
    Testing::UiInput input{player};

    Tabs()
    {
        Engine::Resources::SetBuiltinFolder(VELK_BUILTIN_RESOURCES);
        const std::string bar = R"({ "name": "Canvas", "components": [
            { "RectTransform": {} }, { "Canvas": {} }, { "GraphicRaycaster": {} } ],
          "children": [
            { "name": "Bar", "components": [
                { "RectTransform": { "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                                     "sizeDelta": [80, 20] } },
                { "ToggleGroup": {} }, { "UIRadioGroup": {} } ],
              "children": [ )" + Tab("0", 0, true, false) +
                                ", " + Tab("1", 20, false, true) + ", " + Tab("2", 40, false, true) + ", " +
                                Tab("x", 60, false, true) + R"( ] },
            { "name": "Mute", "components": [
                { "RectTransform": { "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [20, 20],
                                     "anchoredPosition": [0, 50] } },
                { "Image": {} },
                { "Velk.UIToggleButton": { "isOn": false, "toggleTransition": "None", "soundname": "ui/switch",
                                           "m_OnState": { "object": "Mute/Shape" } } } ],
              "children": [ { "name": "Shape", "components": [ { "RectTransform": {} } ] } ] } ] })";
        Engine::Instantiate(*Engine::Template::Read(bar, "Bar.prefab"));
        Engine::EventSystem::Ensure();
        StartScripts();
        Lua(R"(
            heard, sounds = {}, {}
            AudioManager = { PlaySound = function(name) sounds[#sounds + 1] = name end }
            group = Engine.SceneObject.Find('Bar'):GetComponent(UIRadioGroup)
            group.enterHandler = function(index) heard[#heard + 1] = index end
            function Heard() local text = table.concat(heard, ' ') heard = {} return text end
        )");
        Frame();
    }

    void Tap(glm::vec2 at)
    {
        input.Click(at, [this] { Frame(); });
    }

    std::string LookOf(const std::string& tab)
    {
        return Engine::SceneObject::Find(tab)->GetComponent<UIState>()->currentStateName();
    }
};

TEST_F(Tabs, TappingATabReportsTheTabLeftAndTheTabTakenAndShowsTheirLooks)
{
    // At start every tab with an index reports itself, on or off (tab 0 has no looks), and shows its look.
    EXPECT_EQ(Eval("Heard()"), "0 1 2");
    EXPECT_EQ(LookOf("1"), "dim");
    Tap({30, 10});
    EXPECT_EQ(Eval("Heard()"), "0 1");
    EXPECT_EQ(Eval("group.selectIndex"), "1");
    EXPECT_EQ(LookOf("1"), "lit");
    EXPECT_EQ(Eval("table.concat(sounds, ' ')"), "ui/ui_click");
    Tap({50, 10});
    EXPECT_EQ(Eval("Heard()"), "1 2");
    EXPECT_EQ(LookOf("1"), "dim");
    EXPECT_EQ(LookOf("2"), "lit");
    // A tab whose name is no index switches like the others but reports nothing of itself.
    Tap({70, 10});
    EXPECT_EQ(Eval("Heard()"), "2");
    EXPECT_EQ(Eval("group.selectIndex"), "2");
}

TEST_F(Tabs, TheGroupSelectsByIndexKeepsItsLabelsAndClearsAllButTheFirstTab)
{
    struct Case
    {
        const char* code;
        const char* heard;
        const char* selected;
    };
    Eval("Heard()");
    const Case cases[] = {
        {"group.selectIndex = 2", "0 2", "2"}, {"group.selectIndex = 2", "", "2"}, // already on: nothing switches
        {"group.selectIndex = 7", "", "7"},                                        // no such tab: only noted
        {"group:DoChange(-4)", "-4", "-4"},                                        // reported as given
        {"group.selectIndex = 0", "2 0", "0"}, // the tab that was on reports as it goes off
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.code);
        Lua(c.code);
        EXPECT_EQ(Eval("Heard()"), c.heard);
        EXPECT_EQ(Eval("group.selectIndex"), c.selected);
    }
    // Labels are kept as text in the running game; no tab is built from them.
    Lua("group.Values = 'Weapons,Armour,Potions'");
    EXPECT_EQ(Eval("group.Values"), "Weapons,Armour,Potions");
    EXPECT_EQ(Eval("group.transform.childCount"), "4");
    // A handler that clears itself while it runs finishes its call.
    Lua("group.enterHandler = function(i) heard[#heard + 1] = i group.enterHandler = nil end group:DoChange(5)");
    EXPECT_EQ(Eval("Heard()"), "5");
    Lua("group:DoChange(6)");
    EXPECT_EQ(Eval("Heard()"), "");
    Lua("group:Clear()");
    EXPECT_EQ(Eval("group.transform.childCount"), "1");
    EXPECT_EQ(Eval("group.transform:GetChild(0).sceneObject.name"), "0");
}

TEST_F(Tabs, ASwitchShowsItsOnShapeOnlyWhileOnAndLeavesAnEmptyOffSlotAlone)
{
    Engine::SceneObject& shape = Engine::SceneObject::Find("Mute")->transform().GetChild(0).sceneObject();
    EXPECT_FALSE(shape.activeSelf());
    Tap({10, 60});
    EXPECT_TRUE(shape.activeSelf());
    Tap({10, 60});
    EXPECT_FALSE(shape.activeSelf());
    EXPECT_EQ(Eval("table.concat(sounds, ' ')"), "ui/switch ui/switch");
    EXPECT_EQ(Eval("Engine.SceneObject.Find('Mute'):GetComponent(Velk.UIToggleButton).soundname"), "ui/switch");
}

} // namespace

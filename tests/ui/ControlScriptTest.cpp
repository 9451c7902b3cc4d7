/*
 * Runs Lua snippets against the event system and the controls, and reads the results back as text
 * with Eval. Pointer input still comes from the fixture through Click and MoveTo, so a script
 * handler is reached by the same events as a native one. Names a later snippet or Eval needs are
 * Lua globals; locals end with their snippet.
 */
#include "UiEventsFixture.h"
#include "UiScripts.h"

namespace Testing
{
namespace
{
/// The event system and controls as scripts see them, with the engine's and the toolkit's classes registered.
using ControlScriptTest = UiScripts<UiEventsFixture>;

TEST_F(ControlScriptTest, ScriptSetsOnClickAndHearsTheClick)
{
    // The rectangle spans (30, 40) to (70, 60), so the clicks at (50, 50) hit its middle. The
    // handler reads the selected object's name, which works because the press has selected the
    // button before the click is heard.
    Run(R"(
        local object = Engine.SceneObject("Go")
        object.transform:SetParent(Engine.SceneObject.Find("Canvas").transform, false)
        local rect = object:AddComponent(Engine.RectTransform)
        rect.anchorMin = Engine.Vector2(0, 0)
        rect.anchorMax = Engine.Vector2(0, 0)
        rect.pivot = Engine.Vector2(0, 0)
        rect.sizeDelta = Engine.Vector2(40, 20)
        rect.anchoredPosition = Engine.Vector2(30, 40)
        object:AddComponent(Engine.UI.Image)
        button = object:AddComponent(Engine.UI.Button)
        clicks = {}
        button.onClick = function() clicks[#clicks + 1] = Engine.EventSystems.EventSystem.current.currentSelectedGameObject.name end
    )");
    Click({50, 50});
    EXPECT_EQ(Eval("#clicks"), "1");
    EXPECT_EQ(Eval("clicks[1]"), "Go");

    Run("button.interactable = false");
    Click({50, 50});
    EXPECT_EQ(Eval("#clicks"), "1") << "a button that cannot be used hears no click";

    // The button is made usable again first, so that only the missing handler can explain the
    // silence.
    Run("button.interactable = true; button.onClick = nil");
    Click({50, 50});
    EXPECT_EQ(Eval("#clicks"), "1") << "clearing onClick removes the handler";
}

TEST_F(ControlScriptTest, ScriptsReadThePointerAndTheHits)
{
    AddImage("Back", 0xFFFFFFFFu, {10, 10}, {90, 90});
    AddImage("Front", 0xFFFFFFFFu, {30, 30}, {70, 70});
    // The move and the frame let the event system see the pointer, which IsPointerOverGameObject
    // relies on. RaycastAll goes by the position set in its own data.
    MoveTo({50, 50});
    Frame();
    // The engine's list counts from 0, hence the loop to Count - 1, while the Lua table of names
    // counts from 1. The front image comes first.
    Run(R"(
        local system = Engine.EventSystems.EventSystem.current
        local data = Engine.EventSystems.PointerEventData(system)
        data.position = Engine.Vector2(50, 50)
        local hits = system:RaycastAll(data)
        names = {}
        for i = 0, hits.Count - 1 do names[#names + 1] = hits:getItem(i).gameObject.name end
    )");
    EXPECT_EQ(Eval("table.concat(names, ',')"), "Front,Back");
    EXPECT_EQ(Eval("Engine.EventSystems.EventSystem.current:IsPointerOverGameObject(-1)"), "true");
    EXPECT_EQ(Eval("Engine.EventSystems.EventSystem.current.pixelDragThreshold"), "10");
}

TEST_F(ControlScriptTest, ScriptListensThroughAnEventTrigger)
{
    Engine::Image& image = AddImage("Target", 0xFFFFFFFFu, {20, 20}, {80, 80});
    image.sceneObject().AddComponent<Engine::EventTrigger>();
    // The trigger was added natively and is only looked up here. Its local name ends with the
    // snippet, yet the listeners stay with the component and hear the click below.
    Run(R"(
        local Type = Engine.EventSystems.EventTriggerType
        local trigger = Engine.SceneObject.Find("Target"):GetComponent(Engine.EventSystems.EventTrigger)
        heard = {}
        trigger:AddListener(Type.PointerDown, function(data) heard[#heard + 1] = "down " .. tostring(data.eligibleForClick) end)
        trigger:AddListener(Type.PointerClick, function(data) heard[#heard + 1] = "click " .. data.clickCount .. " " .. data.pointerPress.name end)
    )");
    Click({50, 50});
    EXPECT_EQ(Eval("table.concat(heard, ', ')"), "down true, click 1 Target");
}

} // namespace
} // namespace Testing

#include "../client/ClientFixture.h"
#include "../ui/EventRecorder.h"
#include "../ui/UiInput.h"
#include "client/ui/lists/UITableViewCell.h"
#include "client/ui/widgets/UIEventListener.h"
#include "device/Screen.h"
#include "scene/RectTransform.h"
#include "scene/SceneObject.h"
#include "ui/Button.h"
#include "ui/Canvas.h"
#include "ui/EventSystem.h"
#include "ui/GraphicRaycaster.h"
#include "ui/Image.h"

#include <algorithm>

namespace
{

/// A screen with a button (its label over the whole of it) in the bottom-left quarter and a list cell's trigger in
/// the top-right one, both under a full-screen overlay whose pointer listener the script hands to `AutoInput`.
class AutoInputScripts : public Testing::ClientFixture
{
protected:
    Testing::UiInput input{player};
    Engine::SceneObject& canvas = MakeCanvas();
    Engine::Button& button = MakeButton();
    Engine::SceneObject& cell = Place("Cell", {0.5f, 0.5f}, {1, 1}, canvas);
    std::vector<std::string> journal;
    int clicks = 0;

    AutoInputScripts()
    {
        Engine::EventSystem::Ensure();
        cell.AddComponent<Velk::UITableViewCellTrigger>();
        cell.AddComponent<Testing::EventRecorder>().journal = &journal;
        button.onClick.Add([this] { ++clicks; });
        Place("Overlay", {0, 0}, {1, 1}, canvas).AddComponent<UIEventListener>();
        StartScripts();
        Lua(R"(
            local overlay = Engine.SceneObject.Find("Overlay"):GetComponent(UIEventListener)
            overlay.onPointerClick = function(go, data) AutoInput.PassClick(data) end
            overlay.onBeginDrag = function(go, data) AutoInput.PassBeginDrag(data) end
            overlay.onDrag = function(go, data) AutoInput.PassDrag(data) end
            overlay.onEndDrag = function(go, data) AutoInput.PassEndDrag(data) end
        )");
        Frame();
    }

    static Engine::SceneObject& MakeCanvas()
    {
        auto& object = Engine::SceneObject::Create("Canvas");
        object.UseRectTransform();
        object.AddComponent<Engine::Canvas>();
        object.AddComponent<Engine::GraphicRaycaster>();
        return object;
    }

    /// An image stretched between the anchors `min` and `max` of its parent.
    static Engine::SceneObject& Place(const std::string& name, glm::vec2 min, glm::vec2 max,
                                      Engine::SceneObject& parent)
    {
        auto& object = Engine::SceneObject::Create(name, &parent.transform());
        auto& rect = object.UseRectTransform();
        rect.SetAnchorMin(min);
        rect.SetAnchorMax(max);
        rect.SetSizeDelta({0, 0});
        object.AddComponent<Engine::Image>();
        return object;
    }

    Engine::Button& MakeButton()
    {
        Engine::SceneObject& object = Place("Buy", {0, 0}, {0.5f, 0.5f}, canvas);
        Place("Label", {0, 0}, {1, 1}, object);
        return object.AddComponent<Engine::Button>();
    }

    /// A point at the fraction `at` of the screen.
    static glm::vec2 On(glm::vec2 at)
    {
        return {at.x * static_cast<float>(Engine::Screen::width()),
                at.y * static_cast<float>(Engine::Screen::height())};
    }

    void Click(glm::vec2 at)
    {
        input.Click(at, [this] { Frame(); });
    }
};

TEST_F(AutoInputScripts, AnOverlaysListenerHandsClicksAndDragsOnToWhatLiesBelow)
{
    Click(On({0.25f, 0.25f}));
    EXPECT_EQ(clicks, 1) << "the label's hit reaches its button";

    // A drag that begins on the cell stays with it, also over the button.
    input.MoveTo(On({0.75f, 0.75f}));
    Frame();
    input.Press();
    Frame();
    for (int step = 0; step <= 10; ++step)
    {
        input.MoveTo(On({0.75f, 0.75f - 0.05f * static_cast<float>(step)}));
        Frame();
    }
    input.MoveTo(On({0.25f, 0.25f}));
    Frame();
    // Released where nothing lies below: the overlay's own click after its drag then reaches no one.
    input.MoveTo(On({0.75f, 0.1f}));
    Frame();
    input.Release();
    Frame();
    ASSERT_GE(journal.size(), 3u);
    EXPECT_EQ(journal.front(), "Cell.beginDrag");
    EXPECT_EQ(journal.back(), "Cell.endDrag");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Cell.drag"), static_cast<long>(journal.size()) - 2);
    EXPECT_EQ(clicks, 1) << "the button took nothing of the drag";
}

} // namespace

#include "client/utilities/AutoInput.h"

#include "TableFixture.h"
#include "ui/Button.h"
#include "ui/PointerEventData.h"

using namespace Testing;
using Velk::AutoInput;
using Velk::UITableView;
using Velk::UITableViewCell;

namespace
{

/// Hands every click and drag it catches on to what lies below; with `nested`, also once more from inside.
class PassingOverlay : public Engine::Component,
                       public Engine::IPointerClickHandler,
                       public Engine::IBeginDragHandler,
                       public Engine::IDragHandler,
                       public Engine::IEndDragHandler
{
public:
    int clicks = 0;
    void OnPointerClick(Engine::PointerEventData& data) override
    {
        ++clicks;
        AutoInput::PassClick(data);
    }
    void OnBeginDrag(Engine::PointerEventData& data) override { AutoInput::PassBeginDrag(data); }
    void OnDrag(Engine::PointerEventData& data) override { AutoInput::PassDrag(data); }
    void OnEndDrag(Engine::PointerEventData& data) override { AutoInput::PassEndDrag(data); }
};

class AutoInputTest : public TableFixture
{
protected:
    std::vector<int> clicked;

    AutoInputTest()
    {
        Fill(10);
        table.onCellClick.Add([this](UITableView&, UITableViewCell&, Engine::SceneObject&, const Velk::ItemData& d)
                              { clicked.push_back(ValueOf(d)); });
        Frames(2);
    }

    PassingOverlay& AddOverlay(const std::string& name)
    {
        return AddImage(name, 0x00000010u, {0, 0}, {100, 100}).sceneObject().AddComponent<PassingOverlay>();
    }
};

TEST_F(AutoInputTest, AnOverlayHandsClicksAndDragsToTheListBelow)
{
    AddOverlay("Overlay");
    Click(Centre(*table.GetCellAt(1)));
    EXPECT_EQ(clicked, (std::vector<int>{1}));
    ASSERT_NE(AutoInput::dragTarget(), nullptr);
    EXPECT_NE(AutoInput::dragTarget()->GetComponent<Velk::UITableViewCellTrigger>(), nullptr);
}

TEST_F(AutoInputTest, StackedOverlaysThatBothPassEndAtTheControlBelow)
{
    PassingOverlay& lower = AddOverlay("Lower");
    PassingOverlay& upper = AddOverlay("Upper");
    Click(Centre(*table.GetCellAt(2)));
    EXPECT_EQ(upper.clicks, 1);
    EXPECT_EQ(lower.clicks, 1);
    EXPECT_EQ(clicked, (std::vector<int>{2}));
}

TEST_F(AutoInputTest, AutoClickSubmitsToControlsAndClicksGraphics)
{
    int pressed = 0;
    Engine::Image& image = AddImage("Button", 0xFFFFFFFFu, {0, 0}, {10, 10});
    auto& button = image.sceneObject().AddComponent<Engine::Button>();
    button.onClick.Add([&] { ++pressed; });
    Frame();
    AutoInput::AutoClick(button);
    EXPECT_EQ(pressed, 1);
    AutoInput::AutoClick(*table.GetCellAt(0));
    EXPECT_EQ(clicked, (std::vector<int>{0}));
    auto& bare = Engine::SceneObject::Create("Bare").AddComponent<Velk::Scheduler::SchedulerBehaviour>();
    AutoInput::AutoClick(bare);
    EXPECT_EQ(pressed, 1);
}

} // namespace

/*
 * Sends real pointer moves, presses and releases to one pad and checks which Lua callbacks the two
 * event listeners raise, and in what order. The callbacks append to a Lua table, `journal`, which
 * the tests read back as one string, while holds are only counted because they come every frame.
 * Input takes effect when a frame runs, so each step is followed by one. The journal is cleared
 * between steps, since the listener and its callbacks stay on the pad.
 */
#include "WidgetFixture.h"
#include "client/ui/widgets/UIEventListener.h"
#include "client/ui/widgets/VelkEventListener.h"

namespace Testing
{
namespace
{
class ListenerTest : public WidgetFixture
{
protected:
    Engine::Image& pad = AddImage("Pad", 0xFFFFFFFFu, {20, 20}, {80, 80});

    ListenerTest()
    {
        StartScripts();
        Lua(R"lua(
            journal = {}
            function note(text) journal[#journal + 1] = text end
            pad = Engine.SceneObject.Find("Pad")
            holds = 0
        )lua");
    }

    // Joins the notes in the order they were raised, so comparing the string checks order as well
    // as content.
    std::string Journal() { return Eval("table.concat(journal, ', ')"); }
};

TEST_F(ListenerTest, HoldingRaisesTheHoldEveryFrameAfterHalfASecondUntilReleaseOrExit)
{
    Lua(R"lua(
        listener = UIEventListener.Get(pad)
        same = UIEventListener.Get(pad) == listener
        none = UIEventListener.Get(nil)
        listener.onPointerHold = function(go, data) holds = holds + 1; holdAt = data.position.x end
        listener.onPointerDown = function(go) note("down " .. go.name) end
        listener.onPointerUp = function(go) note("up") end
        listener.onPointerExit = function(go) note("exit") end
        listener.onDestroy = function() note("destroy") end
    )lua");
    EXPECT_EQ(Eval("same"), "true");
    EXPECT_EQ(Eval("none"), "nil");
    const struct
    {
        const char* name;
        bool leave; // move off the pad while held, instead of releasing
        const char* journal;
    } cases[] = {
        {"released", false, "down Pad, up"},
        {"left while still down", true, "down Pad, exit"},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.name);
        // Both cases share one listener, so notes and holds of the case before would otherwise
        // count here.
        Lua("journal = {}; holds = 0");
        MoveTo({50, 50});
        Frame();
        Press();
        Frame();
        Frames(60);
        // A second held: the hold starts once half of it has passed (the float sum of the frame times lands
        // within a frame of exactly 0.5 s) and comes every frame after.
        const int holds = std::stoi(Eval("holds"));
        EXPECT_GE(holds, 30);
        EXPECT_LE(holds, 32);
        // The position comes from the event data of the latest hold and still matches the point of
        // the press.
        EXPECT_EQ(Eval("holdAt"), "50.0");
        if (test.leave)
            MoveTo({5, 5});
        else
            Release();
        Frame();
        // Ten more frames would add ten holds if holding went on after the release or exit.
        Frames(10);
        EXPECT_EQ(std::stoi(Eval("holds")), holds) << "stopped at once";
        EXPECT_EQ(Journal(), test.journal);
        // In the second case the button is still down here. Letting go only after the journal was
        // read keeps "up" out of the expected text and lets the next press start from a released
        // pointer.
        Release();
        Frame();
    }
    Lua("listener:Destroy()");
    EXPECT_EQ(Eval("journal[#journal]"), "destroy");
    EXPECT_NE(pad.sceneObject().GetComponent<UIEventListener>(), nullptr) << "Destroy only tells the scripts";
}

TEST_F(ListenerTest, TheFrameworkListenerReducesEventsAndKeepsDragsFromClicking)
{
    Lua(R"lua(
        v = Velk.VelkEventListener.Get(pad)
        v.onClick = function(go) note("click") end
        v.onClickBaseEvent = function(go, data) note("base") end
        v.onPress = function(go, down) note("press " .. tostring(down)) end
        v.onDragOver = function(go) note("over") end
        v.onDragOut = function(go) note("out") end
        v.onDrag = function(go, delta) note("drag") end
    )lua");
    Click({50, 50});
    EXPECT_EQ(Journal(), "over, press true, press false, click, base");
    Lua("journal = {}");
    MoveTo({30, 30});
    Frame();
    Press();
    Frame();
    // The path stays on the pad, which spans 20 to 80, so the release happens over the object that
    // was pressed. Only the drag can therefore be what holds back "click". A frame after each step
    // lets the move be seen.
    for (int x = 30; x <= 70; x += 10)
    {
        MoveTo({static_cast<float>(x), 50});
        Frame();
    }
    Release();
    Frame();
    const std::string seen = Journal();
    EXPECT_EQ(seen.find("click"), std::string::npos) << seen;
    EXPECT_NE(seen.find("drag"), std::string::npos) << seen;
    EXPECT_NE(seen.find("base"), std::string::npos) << "the event data still comes: " << seen;
    EXPECT_FALSE(pad.sceneObject().GetComponent<Velk::VelkEventListener>()->m_Dragging);
    EXPECT_NE(Eval("select(2, pcall(Velk.VelkEventListener.Get, nil))").find("nil"), std::string::npos);
}

} // namespace
} // namespace Testing

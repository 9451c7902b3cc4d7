/*
 * Checks how the root opens, closes, pushes and goes back between views when scripts call it with
 * the various argument lists. The fixture defines small Lua helpers that reduce views to letters,
 * and gives each case three new view classes. A big table runs one call per row and compares its
 * result at once and the live views and push states after the next frame. The remaining tests
 * follow single sequences in which timing matters, such as pushing a view whose opening is still
 * queued, or going back before a closing has been carried out.
 */
#include "ViewsFixture.h"

#include <sstream>
#include <string>
#include <vector>

namespace
{
class Navigation : public Testing::ViewsFixture
{
protected:
    Navigation()
    {
        ViewTemplate("Bag");
        Start();
        // The first flag of Popup's style brings up the layer object that Blocker looks for, so
        // Blocker tells whether a view was opened with that style. Live asks Exists without its
        // second argument, which leaves out views that are closed but kept.
        Lua(R"(
            function Ctx(from) return Velk.UIContext.Get({ from = from }) end
            function Popup() return Velk.UIStyle.Get(true, false, false) end
            function From(cls) return tostring(root:Get(cls).context:Get('from')) end
            function Blocker() return Engine.SceneObject.Find('__UI_EVENT_LAYER__') ~= nil end
            -- A view as its class's letter, anything else as text.
            function N(v) if type(v) == 'table' and v.class then return v.class.name:sub(1, 1) end return tostring(v) end
            function Live()
                local live = {}
                for _, cls in ipairs({ A, B, C }) do if root:Exists(cls) then live[#live + 1] = cls.name:sub(1, 1) end end
                return table.concat(live, ',')
            end
        )");
    }

    /// Fresh view classes A, B and C (all built from one template), so that no case sees another's views.
    void FreshViews(int index)
    {
        // CloseAll(false) closes the views but keeps them, so the old instances can still be found
        // under their old names. The new names, such as A7 after A6, are what separates the cases.
        // The helpers use just the first letter, so expectations need no number.
        Lua("root:CloseAll(false) root:Update()");
        Frame();
        const std::string n = std::to_string(index);
        Lua("A = Noting('A" + n + "', 'UI/Bag') B = Noting('B" + n + "', 'UI/Bag') C = Noting('C" + n + "', 'UI/Bag')");
    }

    /// Runs the chunks of `setup` ('|' between them), each followed by a frame.
    void Setup(const std::string& setup)
    {
        std::istringstream chunks(setup);
        // An empty setup runs nothing, since getline fails at once on an empty stream. Because '|'
        // separates the chunks, no chunk may contain one itself.
        for (std::string chunk; std::getline(chunks, chunk, '|');)
        {
            Lua(chunk);
            Frame();
        }
    }
};

TEST_F(Navigation, EveryScriptOverloadDoesWhatItsArgumentsSay)
{
    // The setups build on each other. `kept` leaves A closed but alive; `pushed` has B open, A
    // destroyed and one push state; `pushedTwice` has C open above two states, one for A and one
    // for B.
    const std::string open = "root:Open(A, Ctx('a'), false)";
    const std::string kept = open + "|root:Close(A, false)";
    const std::string pushed = open + "|root:OpenAndPush(B, A)";
    const std::string pushedTwice = pushed + "|root:OpenAndPush(C, B)";
    struct Case
    {
        std::string setup;
        std::string call;
        std::string result; // the call's result: a view's letter, or text
        std::string live;   // live views after the next pass, bottom first
        std::size_t states; // push states after it
        // The default is a Lua expression that is always true, so rows without a further condition
        // pass this check.
        std::string after = "true";
    };
    // The trailing flag decides whether a closed view is destroyed: Close(A) leaves nothing for
    // Exists(A, true) to find, Close(A, false) does. For Close a third argument of false keeps the
    // push state, so one remains instead of none. Pushing from an A that is not open records
    // nothing. Going back from C to A takes both states away, whereas going back to C, which was
    // never pushed, closes B, returns nil and leaves the state. Rows with `or` chain two calls,
    // which works because Close returns nil.
    const std::vector<Case> cases = {
        {"", "root:Open(A, false)", "A", "A", 0},
        {"", "root:Open(A, Ctx('x'), false)", "A", "A", 0, "From(A) == 'x'"},
        {"", "root:Open(A, Popup(), false)", "A", "A", 0, "Blocker()"},
        {"", "root:Open(A, Popup(), Ctx('y'), false)", "A", "A", 0, "Blocker() and From(A) == 'y'"},
        {open, "root:Close(A)", "nil", "", 0, "not root:Exists(A, true)"},
        {open, "root:Close(A, false)", "nil", "", 0, "root:Exists(A, true)"},
        {pushed, "root:Close(B, true, false)", "nil", "", 1},
        {pushed, "root:Close(B)", "nil", "", 0},
        {pushed, "root:Close(B, true)", "nil", "", 0},
        {pushed, "root:CloseAll(false)", "nil", "", 0, "root:Exists(B, true)"},
        {open, "root:OpenAndClose(B, A)", "B", "B", 0, "not root:Exists(A, true)"},
        {open, "root:OpenAndClose(B, A, false)", "B", "B", 0, "root:Exists(A, true)"},
        {open, "root:OpenAndClose(B, A, Ctx('c'))", "B", "B", 0, "From(B) == 'c'"},
        {open, "root:OpenAndClose(B, A, Ctx('c'), false)", "B", "B", 0, "From(B) == 'c' and root:Exists(A, true)"},
        {open, "root:OpenAndClose(B, A, Popup())", "B", "B", 0, "Blocker() and not root:Exists(A, true)"},
        {open, "root:OpenAndClose(B, A, Popup(), false)", "B", "B", 0, "Blocker() and root:Exists(A, true)"},
        {open, "root:OpenAndClose(B, A, Popup(), Ctx('c'))", "B", "B", 0, "Blocker() and From(B) == 'c'"},
        {open, "root:OpenAndClose(B, A, Popup(), Ctx('c'), false)", "B", "B", 0,
         "Blocker() and From(B) == 'c' and root:Exists(A, true)"},
        {"", "root:OpenOrClose(A)", "nil", "A", 0},
        {open, "root:OpenOrClose(A)", "nil", "", 0, "not root:Exists(A, true)"},
        {open, "root:OpenOrClose(A, false)", "nil", "", 0, "root:Exists(A, true)"},
        {"", "root:OpenOrClose(A, Ctx('o'))", "nil", "A", 0, "From(A) == 'o'"},
        {open, "root:OpenOrClose(A, Ctx('o'), false)", "nil", "", 0, "root:Exists(A, true)"},
        {"", "root:OpenOrClose(A, Popup())", "nil", "A", 0, "Blocker()"},
        {open, "root:OpenOrClose(A, Popup(), false)", "nil", "", 0, "root:Exists(A, true)"},
        {"", "root:OpenOrClose(A, Popup(), Ctx('o'))", "nil", "A", 0, "Blocker() and From(A) == 'o'"},
        {"", "root:OpenOrClose(A, Popup(), Ctx('o'), true)", "nil", "A", 0, "From(A) == 'o'"},
        {open, "(root:Close(A, false)) or root:OpenOrClose(A)", "nil", "A", 0},
        {open, "root:OpenAndPush(B, A)", "B", "B", 1, "not root:Exists(A, true)"},
        {open, "root:OpenAndPush(B, A, false)", "B", "B", 1, "root:Exists(A, true)"},
        {open, "root:OpenAndPush(B, A, Ctx('p'))", "B", "B", 1, "From(B) == 'p'"},
        {open, "root:OpenAndPush(B, A, Ctx('p'), false)", "B", "B", 1, "From(B) == 'p' and root:Exists(A, true)"},
        {open, "root:OpenAndPush(B, A, Popup())", "B", "B", 1, "Blocker()"},
        {open, "root:OpenAndPush(B, A, Popup(), false)", "B", "B", 1, "Blocker() and root:Exists(A, true)"},
        {open, "root:OpenAndPush(B, A, Popup(), Ctx('p'))", "B", "B", 1, "Blocker() and From(B) == 'p'"},
        {open, "root:OpenAndPush(B, A, Popup(), Ctx('p'), false)", "B", "B", 1,
         "Blocker() and From(B) == 'p' and root:Exists(A, true)"},
        {"", "root:OpenAndPush(B, A)", "B", "B", 0},
        {pushed, "root:CloseAndBack(root:Get(B))", "A", "A", 0, "From(A) == 'a' and not root:Exists(B, true)"},
        {pushed, "root:CloseAndBack(root:Get(B), false)", "A", "A", 0, "From(A) == 'a' and root:Exists(B, true)"},
        {pushedTwice, "root:CloseAndBack(root:Get(C), A)", "A", "A", 0, "From(A) == 'a' and not root:Exists(C, true)"},
        {pushedTwice, "root:CloseAndBack(root:Get(C), A, false)", "A", "A", 0, "root:Exists(C, true)"},
        {pushed, "root:CloseAndBack(root:Get(B), C)", "nil", "", 1},
        {pushed, "(root:Close(B)) or root:CloseAndBack(root:Get(B, true))", "nil", "", 0},
        {open, "root:Exists('A1')", "false", "A", 0},
        {open, "root:Exists(A.name)", "true", "A", 0},
        {kept, "root:Exists(A.name, true)", "true", "", 0},
        {open, "root:Exists(A)", "true", "A", 0},
        {open, "root:Exists(root:Get(A))", "true", "A", 0},
        {kept, "root:Exists(A, false)", "false", "", 0},
        {kept, "root:Exists(A, true)", "true", "", 0},
        {open, "root:Get(A.name)", "A", "A", 0},
        {kept, "root:Get(A.name, false)", "nil", "", 0},
        {kept, "root:Get(A.name, true)", "A", "", 0},
        {open, "root:Get(A)", "A", "A", 0},
        {kept, "root:Get(A, true)", "A", "", 0},
    };
    int index = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.call + " after " + (c.setup.empty() ? "nothing" : c.setup));
        FreshViews(++index);
        Setup(c.setup);
        // The result is compared before a frame has passed, since the calls hand back their view
        // at once; the live views and the states are read after the pass that carries out the
        // queued work.
        EXPECT_EQ(Eval("N(" + c.call + ")"), c.result);
        Frame();
        EXPECT_EQ(Eval("Live()"), c.live);
        EXPECT_EQ(Root().pushStates().size(), c.states);
        EXPECT_EQ(Eval(c.after), "true");
        // Reading the trace empties it, so the notes of this case do not pile up for the next.
        Trace();
    }
}

// Elsewhere a trailing flag may be left out, but Open has no form without it: a class alone
// matches no overload.
TEST_F(Navigation, OpenNeedsItsCanvasFlag)
{
    FreshViews(1);
    EXPECT_NE(ErrorOf("root:Open(A)").find("No matched override function to call"), std::string::npos);
    EXPECT_EQ(Eval("N(root:Open(A, false))"), "A");
}

TEST_F(Navigation, GoingBackReopensThePushedViewWithItsContextAndStyle)
{
    FreshViews(1);
    // A gets both a style and a context, B gets neither, so a layer or a context seen later can be
    // traced to A.
    Setup("root:Open(A, Velk.UIStyle.Get(true, false, false), Ctx('first'), false)|root:OpenAndPush(B, A)");
    // The new view is made at once; in the pass openings go before closings, and the focus moves last.
    EXPECT_EQ(Trace(), "A1.created true:2 A1.OnAppear A1.OnOpened:first A1.fast:true A1.focus:true "
                       "B1.created true:2 B1.OnAppear B1.OnOpened:nil "
                       "A1.fast:false A1.focus:false A1.OnClosed A1.OnDisappear A1.OnDestroyed "
                       "B1.fast:true B1.focus:true");
    // The layer went away with A. It comes back after the return although A was destroyed, so the
    // style and the context must have been held by the push state.
    EXPECT_EQ(Eval("Blocker()"), "false");
    EXPECT_EQ(Eval("N(root:CloseAndBack(root:Get(B)))"), "A");
    Frame();
    EXPECT_EQ(Eval("From(A) .. ' ' .. tostring(Blocker())"), "first true");
}

TEST_F(Navigation, PushingAViewWhoseOpeningIsQueuedKeepsItsContext)
{
    FreshViews(1);
    // No frame passes between the two calls, so A's opening is still waiting when it is pushed.
    // The context has to be taken from the queued opening, as A has not been through a pass yet.
    Lua("root:Open(A, Ctx('queued'), false) root:OpenAndPush(B, A, false)");
    Frame();
    EXPECT_EQ(Eval("Live()"), "B");
    Lua("root:CloseAndBack(root:Get(B))");
    Frame();
    EXPECT_EQ(Eval("From(A)"), "queued");
}

TEST_F(Navigation, GoingBackBeforeThePushedViewHasClosedKeepsItsContext)
{
    FreshViews(2);
    Lua("root:Open(A, Ctx('kept'), false)");
    Frame();
    // All three calls run in one chunk, so A's closing is still queued when the return asks for A
    // again. The new context is fetched last: had A's context been released to the pool on the
    // way, this call could have been given the same object, and A would share it.
    Lua("b = root:OpenAndPush(B, A, false) back = root:CloseAndBack(b) other = Velk.UIContext.Get()");
    Frame();
    EXPECT_EQ(Eval("Live()"), "A");
    EXPECT_EQ(Eval("N(back)"), "A");
    EXPECT_EQ(Eval("From(A)"), "kept");
    EXPECT_EQ(Eval("other ~= root:Get(A).context"), "true") << "the context did not go back to the pool";
}

} // namespace

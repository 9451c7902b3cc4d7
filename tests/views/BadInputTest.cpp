/*
 * Opens, closes and looks up views with broken classes, wrong arguments and names that cannot be
 * read, and checks where each failure shows up. An error reaches the calling script when the call
 * itself cannot succeed, while one raised inside a script callback goes to the log, which must
 * have been told to expect it. After a failure the tests inspect the root, the scene and the Lua
 * heap for anything left over. The traces show which callbacks a view still received.
 */
#include "ViewsFixture.h"
#include "client/ui/views/UIScriptableView.h"

namespace
{
class BadInput : public Testing::ViewsFixture
{
protected:
    BadInput()
    {
        // Written before Start so that the scripts find the template. Its collection holds two
        // controls, which is why asking for three fails in a case below.
        ViewTemplate("Bag");
        // The table `made` holds its values weakly, and Made runs a full collection before
        // counting, so it counts just the instances that something else still refers to. Failing
        // wraps the __call of the class's metatable to record each instance as it is made, before
        // the given body runs as its OnCreated.
        Start();
        // Every instance made lands in a weak list, so that a test can see that none outlives a failed open.
        Lua(R"(
            made = setmetatable({}, { __mode = 'v' })
            function Made()
                collectgarbage('collect')
                local count = 0
                for _ in pairs(made) do count = count + 1 end
                return count
            end
            function Failing(name, body)
                local cls = class(name)
                local new = getmetatable(cls).__call
                getmetatable(cls).__call = function(c) local self = new(c) made[#made + 1] = self return self end
                cls.OnCreated = body
                return cls
            end
        )");
    }
};

TEST_F(BadInput, AFailedOpenLeavesNothingBehind)
{
    struct Case
    {
        const char* name;
        const char* onCreated;
        const char* error;  // part of the error that the open raises
        const char* logged; // part of the error that the script host logs, or empty
    };
    // In the last three cases the open raises the same general error because no template was
    // built, and the cause stands in the log. The class without a name is turned down with its own
    // message and logs nothing.
    const Case cases[] = {
        {"a class without a name", "nil", "the view class has no name", ""},
        {"a missing template", "function(self) Velk.UIScriptableView.Initialize(self, 'UI/Missing', 1) end",
         "did not build its template", "no view template 'UI/Missing'"},
        {"OnCreated failing before Initialize", "function(self) error('broken view') end", "did not build its template",
         "broken view"},
        {"a count beyond the controls", "function(self) Velk.UIScriptableView.Initialize(self, 'UI/Bag', 3) end",
         "did not build its template", "3 controls asked of a collection of 2"},
    };
    int index = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // An empty string means that nothing may be expected in the log.
        if (*c.logged)
            log.Expect(c.logged);
        // A number in the name, Bad1 to Bad4, gives every case a class of its own.
        const std::string cls = "Bad" + std::to_string(++index);
        Lua(cls + " = Failing('" + cls + "', " + c.onCreated + ")");
        // Failing needs a name to make the class, so the name is taken away afterwards.
        if (std::string(c.name) == "a class without a name")
            Lua(cls + ".name = nil");
        EXPECT_NE(ErrorOf("root:Open(" + cls + ", false)").find(c.error), std::string::npos);
        // The root's lists and the pending script class must be clear as soon as the open has
        // failed. The scene and the instance count are read after one more frame.
        EXPECT_TRUE(Root().entities().empty());
        EXPECT_EQ(Root().openingCount(), 0u);
        EXPECT_FALSE(Velk::UIScriptableView::ScriptClass);
        Frame();
        EXPECT_EQ(Eval("Engine.SceneObject.Find('Canvas').transform.childCount"), "0");
        EXPECT_EQ(Eval("Engine.SceneObject.Find('Bag')"), "nil");
        // A count of zero shows that no reference in the host or in Lua keeps the failed instance
        // alive.
        EXPECT_EQ(Eval("Made()"), "0");
    }
}

// Here OnCreated fails after Initialize has built the template. The error is logged, the open
// itself does not fail, and the view still gets its OnOpened; the same error before Initialize
// makes the open fail.
TEST_F(BadInput, AScriptErrorAfterTheViewIsBuiltIsLoggedAndTheViewGoesOn)
{
    log.Expect("late failure");
    Lua(R"(
        Late = Failing('Late', function(self)
            Velk.UIScriptableView.Initialize(self, 'UI/Bag', 0)
            error('late failure')
        end)
        function Late:OnOpened() Trace('opened') end
        root:Open(Late, false)
    )");
    Frame();
    EXPECT_EQ(Trace(), "opened");
}

TEST_F(BadInput, ScriptCallsWithWrongArgumentsFailAsScriptErrors)
{
    Lua("Bag = Noting('Bag')");
    struct Case
    {
        const char* call;
        const char* error;
    };
    // The braced list lives until the loop ends, so taking its elements by reference is valid.
    for (const Case& c : {Case{"root:Open(Bag, 1, false)", "No matched override function to call"},
                          Case{"root:Close()", "No matched override function to call"},
                          Case{"Velk.UIScriptableView.Initialize({}, 'UI/Bag', 1)", "no live view in __VIEW__"},
                          Case{"Velk.UIScriptableView.GetComponents(Engine.SceneObject.Find('Canvas').transform, 1)",
                               "has no UIComponentCollection"},
                          Case{"Velk.UIContext()", "Can't new this object"}})
    {
        SCOPED_TRACE(c.call);
        // The call after << runs only when the check fails, to show the actual error.
        EXPECT_NE(ErrorOf(c.call).find(c.error), std::string::npos) << ErrorOf(c.call);
    }
}

TEST_F(BadInput, AClassRefusingTheFieldsTheHostWritesStillOpens)
{
    // The instances refuse the fields that the root hands them; everything else is stored as usual.
    Lua(R"(
        Guarded = Noting('Guarded', 'UI/Bag')
        function Guarded.__newindex(t, k, v)
            if k == 'root' or k == 'context' or k == 'canvas' or k == 'raycaster' then error('refused ' .. k) end
            rawset(t, k, v)
        end
        function Guarded:OnOpened() Trace('opened:' .. tostring(rawget(self, 'context'))) end
    )");
    // One refusal is expected for each of the four fields, and they must be announced before the
    // open that causes them.
    for (const char* field : {"refused root", "refused context", "refused canvas", "refused raycaster"})
        log.Expect(field);

    // From a coroutine's protected call: the open succeeds there and the coroutine goes on.
    Lua(R"(
        coroutine.wrap(function()
            local ok, view = pcall(root.Open, root, Guarded, false)
            Trace(tostring(ok) .. ':' .. tostring(view ~= nil and view.class == Guarded))
        end)()
    )");
    Frame();
    // The creation and "true:true" are noted while the coroutine runs, and everything from
    // OnAppear on follows in the frame. The context reads as nil because its write was refused, so
    // nothing was stored.
    EXPECT_EQ(Trace(),
              "Guarded.created true:2 true:true Guarded.OnAppear opened:nil Guarded.fast:true Guarded.focus:true");

    // The close clears the fields it handed over, through __newindex too, since they were never stored.
    for (const char* field : {"refused context", "refused canvas", "refused raycaster"})
        log.Expect(field);
    // Three refusals are expected on closing against four on opening: `root` is not among the
    // fields cleared.
    Lua("root:Close(Guarded, true, false)");
    Frame();
    EXPECT_EQ(Trace(),
              "Guarded.fast:false Guarded.focus:false Guarded.OnClosed Guarded.OnDisappear Guarded.OnDestroyed");

    // From host code with no script running.
    for (const char* field : {"refused root", "refused context", "refused canvas", "refused raycaster"})
        log.Expect(field);
    // The class is fetched from its Lua global and the value is popped once the handle is made,
    // which leaves the stack balanced. The check of Top at the end would show a value left behind
    // by this or by the open.
    lua_State* L = Script().L();
    lua_getglobal(L, "Guarded");
    const Engine::Lua::ScriptTable cls = Engine::Lua::ScriptTable::At(L, -1);
    lua_pop(L, 1);
    EXPECT_TRUE(Root().Open(cls, std::nullopt, nullptr, false));
    Frame();
    EXPECT_EQ(Trace(), "Guarded.created true:2 Guarded.OnAppear opened:nil Guarded.fast:true Guarded.focus:true");
    EXPECT_EQ(Eval("root:Exists(Guarded, false)"), "true");
    EXPECT_EQ(Script().Top(), 0);
}

TEST_F(BadInput, NamesThatCannotBeWrittenAsTextAreTheScriptsErrors)
{
    // A name whose __tostring fails is read in protected mode: logged, and the open or look-up fails cleanly,
    // also from a coroutine's protected call.
    for (int i = 0; i < 3; ++i)
        log.Expect("no text");
    // The three expected errors come from the open, from Exists on an instance, and from a context
    // key that shares the failing metatable. The open fails with an error that pcall catches,
    // Exists answers false, and the context still holds its readable key, so "kept" gives 2.
    Lua(R"(
        Unnamed = Noting('Unnamed', 'UI/Bag')
        Unnamed.name = setmetatable({}, { __tostring = function() error('no text') end })
        coroutine.wrap(function()
            local ok, err = pcall(root.Open, root, Unnamed, false)
            Trace(tostring(ok) .. ':' .. tostring(string.find(err, 'cannot be written as text', 1, true) ~= nil))
            Trace(tostring(root:Exists(Unnamed())))
            local context = Velk.UIContext.Get({ [setmetatable({}, getmetatable(Unnamed.name))] = 1, kept = 2 })
            Trace(tostring(context:Get('kept')))
        end)()
    )");
    EXPECT_EQ(Trace(), "false:true false 2");
    EXPECT_TRUE(Root().entities().empty());
}

TEST_F(BadInput, InitializeWithNoCountReturnsOnlyTrue)
{
    // select('#') counts the returned values, including nil ones, so a result of 1 shows that
    // nothing follows the flag when no controls are asked for.
    Lua(R"(
        Counted = class('Counted')
        function Counted:OnCreated() results = select('#', Velk.UIScriptableView.Initialize(self, 'UI/Bag', 0)) end
        root:Open(Counted, false)
    )");
    EXPECT_EQ(Eval("results"), "1");
}

} // namespace

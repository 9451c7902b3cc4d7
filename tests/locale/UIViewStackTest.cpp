/*
 * Drives Velk.UIViewStack by script and compares its whole visible state as one string. The
 * fixture pushes four views, and pages appear under the holder only as they are selected. Within a
 * test the steps build on each other, because the children and the event log carry over from one
 * selection to the next.
 */
#include "LocaleFixture.h"

#include <string>
#include <vector>

namespace
{
using Testing::LocaleFixture;

class UIViewStackTest : public LocaleFixture
{
protected:
    UIViewStackTest()
    {
        WriteResource("UI/Page.prefab", R"({ "name": "Page", "components": [ { "RectTransform": {} } ] })");
        // The views are bag at 0, shop at 1, a second bag at 2 and one with empty name and path at
        // 3. state() gives index, name, the children in order with + for active and - for
        // inactive, then the indices the event has reported, as in "1 shop [bag- shop+] 0,1".
        Lua(R"lua(
            holder = Engine.SceneObject("Tabs")
            stack = holder:AddComponent(Velk.UIViewStack)
            events = {}
            stack.onValueChanged = function(index) events[#events + 1] = tostring(index) end
            stack:Push("bag", "UI/Page")
            stack:Push("shop", "UI/Page")
            stack:Push("bag", "UI/Page")
            stack:Push("", "")
            function shown()
                local items = {}
                for i = 0, holder.transform.childCount - 1 do
                    local child = holder.transform:GetChild(i).sceneObject
                    items[#items + 1] = child.name .. (child.activeSelf and "+" or "-")
                end
                return table.concat(items, " ")
            end
            function state()
                return tostring(stack.selectedIndex) .. " " .. tostring(stack.selectedName) .. " [" .. shown() .. "] "
                    .. table.concat(events, ",")
            end
        )lua");
    }
};

TEST_F(UIViewStackTest, SelectingMakesAPageOnceThenOnlyShowsAndHidesIt)
{
    EXPECT_EQ(Eval("state()"), "-1 nil [] ");
    struct Step
    {
        std::string code;
        std::string state;
    };
    // Selecting the current index again raises no event. The name 'bag' keeps index 0 when that is
    // selected, but picks 2 when coming from 1; an unknown name changes nothing. Index 99 is held
    // to the last view, 3, which has no page to show, and -7 becomes -1. An empty name deselects,
    // even though view 3 is named so.
    const std::vector<Step> steps{
        {"stack.selectedIndex = 0", "0 bag [bag+] 0"},
        {"stack.selectedIndex = 0", "0 bag [bag+] 0"},
        {"stack.selectedIndex = 1", "1 shop [bag- shop+] 0,1"},
        {"stack.selectedIndex = 0", "0 bag [bag+ shop-] 0,1,0"},
        {"stack.selectedName = 'bag'", "0 bag [bag+ shop-] 0,1,0"},
        {"stack.selectedName = 'shop'", "1 shop [bag- shop+] 0,1,0,1"},
        {"stack.selectedName = 'bag'", "2 bag [bag- shop- bag+] 0,1,0,1,2"},
        {"stack.selectedName = 'none of them'", "2 bag [bag- shop- bag+] 0,1,0,1,2"},
        {"stack.selectedIndex = 99", "3  [bag- shop- bag-] 0,1,0,1,2,3"},
        {"stack.selectedIndex = -7", "-1 nil [bag- shop- bag-] 0,1,0,1,2,3,-1"},
        {"stack.selectedName = ''", "-1 nil [bag- shop- bag-] 0,1,0,1,2,3,-1"},
        {"stack.selectedIndex = 1", "1 shop [bag- shop+ bag-] 0,1,0,1,2,3,-1,1"},
        {"stack.selectedName = ''", "-1 nil [bag- shop- bag-] 0,1,0,1,2,3,-1,1,-1"},
    };
    for (const Step& step : steps)
    {
        Lua(step.code);
        EXPECT_EQ(Eval("state()"), step.state) << step.code;
    }
    EXPECT_EQ(Eval("stack.selectedValue"), "nil");
    // Children stand in the order their pages were first shown, here 0, 1, 2, so the shop page is
    // child 1.
    Lua("stack.selectedIndex = 1");
    EXPECT_EQ(Eval("stack.selectedValue == holder.transform:GetChild(1)"), "true");
}

TEST_F(UIViewStackTest, ClearForgetsThePagesWithoutTouchingTheirObjects)
{
    // Clear resets the index to -1 without an event, as the log still ends at 1, and the shop page
    // stays active.
    Lua("stack.selectedIndex = 1; stack:Clear()");
    EXPECT_EQ(Eval("state()"), "-1 nil [shop+] 1");
    // A view may be given an existing object in place of a path: shop is reused under the new name
    // and no child is added.
    Lua("stack:Push('given', '', holder.transform:GetChild(0)); stack.selectedIndex = 0");
    EXPECT_EQ(Eval("state()"), "0 given [shop+] 1,0");
    Lua("stack:Push('later', 'UI/Page'); stack.selectedIndex = 1");
    EXPECT_EQ(Eval("state()"), "1 later [shop- later+] 1,0,1");
    Lua("local page = Velk.UIViewStack.View() page.name = 'made' page.path = 'UI/Page' stack:Push(page) "
        "stack.selectedName = 'made'");
    EXPECT_EQ(Eval("state()"), "2 made [shop- later- made+] 1,0,1,2");
}

TEST_F(UIViewStackTest, AHandlerMaySelectAgainOrClearTheStack)
{
    // The added handler runs after the recording one, so the log shows 1 before the nested
    // selection adds 0. The shop page is already made by then, which is why it comes first among
    // the children.
    Lua(R"lua(
        stack.onValueChanged = {"+=", function(index)
            if index == 1 then stack.selectedIndex = 0 end
            if index == 2 then stack:Clear() end
        end}
        stack.selectedIndex = 1
    )lua");
    EXPECT_EQ(Eval("state()"), "0 bag [shop- bag+] 1,0");
    Lua("stack.selectedIndex = 2");
    // Clearing from inside the handler leaves the page just shown active and logs nothing beyond
    // the 2.
    EXPECT_EQ(Eval("state()"), "-1 nil [shop- bag- bag+] 1,0,2");
}

} // namespace

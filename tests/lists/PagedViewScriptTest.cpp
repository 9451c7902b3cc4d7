/*
 * Drives a paged view from Lua and checks what a script sees of it: when pages are made, how
 * items, indices and pages map to each other, how presses are reported and how bad calls fail. The
 * fixture builds the view from a JSON template, registers its page template and adds four stories,
 * with callbacks that append to the Lua list `trace`. Tests let frames pass so that the view can
 * rebuild, then compare values that Eval returns as text. Trace() also empties the list, so a
 * check sees only what happened since the one before.
 */
#include "../client/ClientFixture.h"
#include "scene/Instantiate.h"
#include "scene/SceneObject.h"
#include "scene/Template.h"

#include <gmock/gmock.h>

using testing::HasSubstr;

namespace
{

/// A horizontal paged view "News" of 60x60 pages with a page template "Story" (a child carrying a label), driven
/// by scripts.
class PagedViewScripts : public Testing::ClientFixture
{
protected:
    PagedViewScripts()
    {
        Engine::Instantiate(*Engine::Template::Read(R"({ "name": "Canvas", "components": [
            { "RectTransform": { "sizeDelta": [100, 100] } }, { "Canvas": {} } ],
          "children": [
            { "name": "News", "components": [
                { "RectTransform": { "sizeDelta": [60, 60] } }, { "Image": {} },
                { "Velk.UIScrollView": { "m_Movement": "Horizontal", "m_LongPressTimeout": 300 } } ],
              "children": [
                { "name": "Story", "active": false, "components": [
                    { "RectTransform": { "sizeDelta": [60, 60] } }, { "Image": {} },
                    { "Velk.UIScrollViewCell": { "m_Identifier": "story" } } ],
                  "children": [ { "name": "Title", "components": [
                        { "RectTransform": { "sizeDelta": [40, 10] } }, { "Text": {} } ] } ] } ] } ] })",
                                                    "Canvas.prefab"));
        StartScripts();
        // Needs the canvas in place, since it finds "News" by name. Lua lists count from 1 and the
        // view from 0, so stories[3] is the item at index 2. The callback reaches the label as
        // child 0 of the page, which ties it to the template's layout.
        Lua(R"(
            news = Engine.SceneObject.Find('News'):GetComponent(Velk.UIScrollView)
            news:AddCellTemplate(news.transform:GetChild(0).sceneObject)
            trace = {}
            function Trace() local text = table.concat(trace, ' ') trace = {} return text end
            news.onInit = function(view, cell, data)
                cell.transform:GetChild(0):GetComponent(Engine.UI.Text).text = data.title
                trace[#trace + 1] = 'init:' .. data.title
            end
            news.onPageChange = function(view, cell) trace[#trace + 1] = 'page:' .. view.pageIndex end
            stories = {}
            for i = 1, 4 do stories[i] = { title = 'story' .. i } news:AddData(stories[i], 'story') end
        )");
    }
};

TEST_F(PagedViewScripts, AScriptFillsThePagesAndTurnsThem)
{
    Frames(2);
    // Of the four items only the first gets a page, and that page is set up before the page change
    // is reported.
    EXPECT_EQ(Eval("Trace()"), "init:story1 page:0");
    EXPECT_EQ(Eval("news.dataCount"), "4");
    Lua("news:LookAt(2)");
    Frames(2);
    // The view goes straight to page 2; page 1 is passed over without being set up.
    EXPECT_EQ(Eval("Trace()"), "init:story3 page:2");
    EXPECT_EQ(Eval("news:GetCell(2).transform:GetChild(0):GetComponent(Engine.UI.Text).text"), "story3");
    EXPECT_EQ(Eval("news:GetCell(2).dataIndex .. ' ' .. news:GetCell(2).identifier"), "2 story");
    EXPECT_EQ(Eval("news:GetCell(2).width .. 'x' .. news:GetCell(2).height"), "60.0x60.0");
    // Items are compared by identity: a new table with the same title is not found and gives -1.
    EXPECT_EQ(Eval("news:GetIndex(stories[3]) .. ' ' .. news:GetIndex({ title = 'story3' })"), "2 -1");
    EXPECT_EQ(Eval("news:GetData(news:GetCell(2)) == stories[3]"), "true");
    EXPECT_EQ(Eval("news:GetCell(stories[3]) == news:GetCell(2)"), "true");
    EXPECT_EQ(Eval("news:GetCell(1)"), "nil") << "a page is made when it is first needed";
    // The items before a page go: the page keeps its number, the lookups follow its item.
    Lua("news:RemoveData(0) news:RemoveData(-1) news:RemoveData(10)");
    Frames(2);
    // Only index 0 exists among the three removals; -1 and 10 change nothing, so 4 items become 3.
    EXPECT_EQ(Eval("news.dataCount"), "3");
    // The items left are story2, story3 and story4. The page of story3 still has 2 as its
    // dataIndex, while looking the page up gives 1, the place its item holds now.
    EXPECT_EQ(Eval("news:GetCell(1).dataIndex .. ' ' .. news:GetIndex(news:GetCell(1))"), "2 1");
    EXPECT_EQ(Eval("news:GetData(news:GetCell(1)).title"), "story3");
    Lua("news:RemoveAll()");
    Frames(2);
    // An empty view has no current page, which shows as -1.
    EXPECT_EQ(Eval("news.dataCount .. ' ' .. news.pageIndex"), "0 -1");
}

TEST_F(PagedViewScripts, PressesFromScriptsAndTheEventFields)
{
    Frames(2);
    // The closing Trace() throws away what the first build reported, so the next check holds the
    // press alone.
    Lua(R"(
        news.onPress = function(view, cell, target) trace[#trace + 1] = 'press:' .. target.name end
        news.onLongPress = function(view, cell, target) trace[#trace + 1] = 'long' end
        news.onClick = function(view, cell, target) trace[#trace + 1] = 'click:' .. cell.sceneObject.name end
        Trace()
        local page = news:GetCell(0)
        news:HandlePress(true, page, page.sceneObject)
    )");
    EXPECT_EQ(Eval("Trace()"), "press:0");
    // The template sets the long press to 300, in milliseconds, so 0.31 seconds is just past it.
    // The further 0.2 seconds show that holding on does not report it again.
    Advance(0.31);
    Frame();
    Advance(0.2);
    EXPECT_EQ(Eval("Trace()"), "long");
    // A release may come without a page. The click with a nil page reports nothing, and the one
    // with a nil target still does, so a single entry is expected.
    Lua("news:HandlePress(false, nil, nil) news:HandleClick(news:GetCell(0), nil) news:HandleClick(nil, nil)");
    Advance(1);
    EXPECT_EQ(Eval("Trace()"), "click:0");
    EXPECT_THAT(ErrorOf("local f = news.onPageChange"), HasSubstr("onPageChange is write only"));
    // Assigning nil takes the handler off, so turning to page 3 leaves only the init in the trace.
    Lua("news.onPageChange = nil news:LookAt(3)");
    Frames(2);
    EXPECT_EQ(Eval("Trace()"), "init:story4");
    EXPECT_THAT(ErrorOf("news:GetIndex()"), HasSubstr("No matched override"));
    Lua("news.disableScroll = true news.isOptimization = false");
    EXPECT_EQ(Eval("tostring(news.disableScroll) .. tostring(news.isOptimization)"), "truefalse");
}

TEST_F(PagedViewScripts, AnIdentifierWithoutATemplateIsAFailureThatNamesIt)
{
    // The four stories hold indices 0 to 3, so the new item is at 4. Adding it raises nothing; the
    // template is looked for when the page is made, in the frames after the expectation is set.
    Lua("news:AddData({ title = 'ad' }, 'advert') news:LookAt(4)");
    log.Expect("'advert'");
    Frames(2);
    // The canvas object carries no page cell and cannot serve as a template. The call reports this
    // at once, so the expectation has to come first.
    log.Expect("UIScrollCell");
    Lua("news:AddCellTemplate(Engine.SceneObject.Find('Canvas'))");
}

} // namespace

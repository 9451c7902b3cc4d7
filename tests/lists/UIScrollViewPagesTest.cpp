/*
 * Checks how a paged scroll view makes, keeps, switches and looks up its pages, and what it
 * reports for presses inside them. The view works in steps: calls such as LookAt and InsertData
 * are followed by two frames before their effect on the pages is checked. Items and pages are
 * separate things here, as a page is made from its item when first needed and then outlives edits
 * to the list with its old number. Callbacks note what they were given, so the tests can compare
 * both the order and the content of the reports.
 */
#include "PagesFixture.h"
#include "scene/Time.h"
#include "ui/CanvasScaler.h"

#include <gmock/gmock.h>

using namespace Testing;
using Velk::UIScrollView;
using Velk::UIScrollViewCell;

namespace
{

using UIScrollViewPages = PagesFixture;

constexpr const char* kHorizontal = R"({ "m_Movement": "Horizontal" })";

TEST_F(UIScrollViewPages, PagesAreMadeOnceWhenNeededAndOnlyTheNeighboursOfTheCurrentOneStayActive)
{
    UIScrollView& view = MakePages(kHorizontal, 10);
    std::vector<int> made;
    // Joins the item's value and the page's number in one figure: item 1 on page 1 gives 1 * 100 +
    // 1 = 101, so a page bound to the wrong item would show.
    view.onInit.Add([&](UIScrollView&, UIScrollViewCell& cell, const Velk::ItemData& data)
                    { made.push_back(ValueOf(data) * 100 + cell.dataIndex()); });
    Frames(2);
    EXPECT_EQ(made, std::vector<int>{0});
    EXPECT_EQ(view.GetCell(1), nullptr);
    // A drag forward brings the second page into view and makes it.
    Drag({70, 50}, {50, 50}, false);
    // The drag moves the content 20 - 10 = 10, which is enough to bring the edge of page 1 into
    // view while the finger is still down.
    EXPECT_EQ(made, (std::vector<int>{0, 101}));
    Release();
    Frames(60);
    // Visits the remaining pages one at a time, with frames in between, so that each one is made
    // before the count below.
    for (int page = 2; page < 10; ++page)
    {
        view.LookAt(page);
        Frames(2);
    }
    view.LookAt(1);
    Frames(2);
    ASSERT_EQ(made.size(), 10u) << "pages are kept, never made twice";
    UIScrollViewCell& fourth = *view.GetCell(3);
    EXPECT_EQ(fourth.sceneObject().name(), "3");
    // Pages are placed by their centre: half a page, 30, plus three pages of 60 to the right, and
    // half a page down from the top.
    EXPECT_EQ(fourth.transform().localPosition(), glm::vec3(30 + 3 * 60, -30, 0));
    view.LookAt(5);
    Frames(2);
    for (int page = 0; page < 10; ++page)
        EXPECT_EQ(view.GetCell(page)->sceneObject().activeSelf(), page >= 4 && page <= 6) << page;
    // Without the optimisation nothing is switched.
    view.isOptimization = false;
    // Page 5 is far from page 0 and would be switched off with the optimisation on.
    view.LookAt(0);
    Frames(2);
    EXPECT_TRUE(view.GetCell(5)->sceneObject().activeSelf());
}

TEST_F(UIScrollViewPages, EditsKeepThePagesNumbersButLookupsAnswerForEachPagesOwnItem)
{
    UIScrollView& view = MakePages(kHorizontal, 3);
    Frames(2);
    view.LookAt(1);
    // A jump locks touch at once and the lock is lifted when the jump has been carried out, two
    // frames later.
    EXPECT_TRUE(view.touchLocked());
    Frames(2);
    EXPECT_FALSE(view.touchLocked());
    UIScrollViewCell& second = *view.GetCell(1);
    // The items are now 1 and 2. The page of item 1 keeps its number and name, both 1, while
    // GetIndex looks its item up in the list and answers 0.
    view.RemoveData(0);
    Frames(2);
    EXPECT_EQ(second.dataIndex(), 1);
    EXPECT_EQ(second.sceneObject().name(), "1");
    EXPECT_EQ(view.GetIndex(second), 0);
    EXPECT_EQ(ValueOf(view.GetData(second)), 1);
    EXPECT_EQ(view.GetIndex(Item(2)), 1);
    EXPECT_EQ(view.GetCell(Item(1)), &second);
    // Inserting makes the new item current.
    view.InsertData(1, Item(7), "page");
    Frames(2);
    EXPECT_EQ(view.pageIndex, 1);
    EXPECT_EQ(ValueOf(view.GetData(view.pageIndex)), 7);
    // Indices outside the items are ignored; lookups answer null or -1.
    view.InsertData(view.dataCount(), Item(8), "page");
    view.InsertData(-1, Item(8), "page");
    view.RemoveData(-1);
    view.RemoveData(99);
    view.LookAt(-2);
    view.LookAt(40);
    // A jump to a page that doesn't exist must not take the touch lock, as no step would follow to
    // lift it.
    EXPECT_FALSE(view.touchLocked());
    EXPECT_EQ(view.dataCount(), 3);
    EXPECT_EQ(view.GetCell(-1), nullptr);
    EXPECT_EQ(view.GetCell(3), nullptr);
    EXPECT_EQ(view.GetData(99), nullptr);
    EXPECT_EQ(view.GetIndex(Item(8)), -1);
    view.RemoveAll();
    EXPECT_FALSE(view.touchLocked());
    // In an empty view even index 0 equals the count, so nothing is inserted and no page is
    // current.
    view.InsertData(0, Item(9), "page");
    Frames(2);
    EXPECT_EQ(view.dataCount(), 0);
    EXPECT_EQ(view.pageIndex, -1);
}

TEST_F(UIScrollViewPages, TapsPressesAndLongPressesOnControlsInsideAPage)
{
    UIScrollView& view = MakePages(kHorizontal, 3);
    std::vector<std::string> heard;
    auto note = [&](const char* what)
    {
        // The label is captured by value because it is a parameter of the outer lambda and is gone
        // once that returns; the list outlives the calls and is held by reference.
        return [&heard, what](UIScrollView&, UIScrollViewCell& cell, Engine::SceneObject* target)
        {
            heard.push_back(std::string(what) + ":" + cell.sceneObject().name() + ":" +
                            (target ? target->name() : "none") + "@" +
                            std::to_string(static_cast<int>(std::lround(Engine::Time::time() * 10))));
        };
    };
    view.onClick.Add(note("click"));
    view.onPress.Add(note("press"));
    view.onLongPress.Add(note("long"));
    Frames(2);
    MoveTo({50, 50});
    Frame();
    const float pressed = Engine::Time::time();
    Press();
    Frame();
    // Long presses come at 0.7 seconds and then every 0.2, so letting go after 1.15 falls between
    // the third at 1.1 and a fourth at 1.3. The click is still raised after them.
    while (Engine::Time::time() < pressed + 1.15f)
        Frame();
    Release();
    Frames(30);
    const auto at = [&](float seconds)
    {
        // Adds before rounding to tenths of a second, as the handlers round the absolute time;
        // rounding the two parts apart could differ by one.
        return std::to_string(std::lround((pressed + seconds) * 10));
    };
    EXPECT_EQ(heard, (std::vector<std::string>{"press:0:Knob@" + at(1 / 60.0f), "long:0:Knob@" + at(0.7f),
                                               "long:0:Knob@" + at(0.9f), "long:0:Knob@" + at(1.1f),
                                               "click:0:Knob@" + at(1.15f)}));
    // A drag that begins cancels the pending long press.
    heard.clear();
    Drag({50, 50}, {35, 50}, false);
    Frames(60);
    Release();
    Frames(60);
    // Only the press is left: 15 pixels are past the drag threshold, so neither a long press nor a
    // click follows.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_THAT(heard[0], testing::StartsWith("press:"));
}

TEST_F(UIScrollViewPages, BadTemplatesAndHandlersThatEmptyTheViewAreSafe)
{
    UIScrollView& view = MakePages(kHorizontal, 2);
    log.Expect("UIScrollCell");
    // The canvas object carries no cell component, so it is refused with a logged message. Each
    // expectation has to be set before the call that logs.
    view.AddCellTemplate(&canvasObject);
    log.Expect("'poster'");
    view.AddData(Item(5), "poster");
    Frame();
    view.LookAt(2);
    Frame();
    // Handlers that take the items away under the running step.
    view.onInit.Add([](UIScrollView& from, UIScrollViewCell&, const Velk::ItemData&) { from.RemoveData(0); });
    view.onPageChange.Add([](UIScrollView& from, UIScrollViewCell*) { from.RemoveAll(); });
    // Drops the pages made so far, so that the new items get pages of their own and onInit runs
    // with the handler in place.
    view.RemoveAll();
    for (int i = 0; i < 3; ++i)
        view.AddData(Item(i), "page");
    Frames(3);
    Drag({70, 50}, {40, 50});
    Frames(30);
    EXPECT_EQ(view.dataCount(), 0);
    EXPECT_EQ(view.GetCell(0), nullptr);
}

} // namespace

namespace
{

TEST_F(UIScrollViewPages, FullScreenPagesTakeTheScalersResolutionShapedLikeTheScreen)
{
    // Registering the page template fixes the page size, which needs a scaler.
    EXPECT_THROW(MakePages(R"({ "m_IsFulScreen": true })"), Engine::InvalidOperationFailure);
    // The screen is square, so a wide reference resolution grows in height.
    canvasObject.AddComponent<Engine::CanvasScaler>().referenceResolution = {90.7f, 45};
    UIScrollView& view = MakePages(R"({ "m_IsFulScreen": true, "m_Movement": "Horizontal" })", 2);
    // The width of 90.7 is kept and the height grows from 45 to the same, as the screen is square.
    // Both then lose their fraction; rounding would give 91.
    EXPECT_EQ(view.pageSize(), glm::vec2(90, 90));
    Frames(2);
    EXPECT_EQ(view.GetCell(0)->size(), glm::vec2(90, 90)) << "the page takes its size from its full-screen image";
}

} // namespace

/*
 * Drives a paged scroll view with simulated pointer input, frame by frame, and checks where its
 * content comes to rest. The tests build a view with MakePages, move it with Drag, MoveTo and
 * Release or with LookAt, then run enough frames for the motion to die down. Scroll gives the
 * offset along the view's own axis: a page is 60 long and later pages lie at larger values on both
 * axes, so page 2 rests at 120. The release and the settling are checked apart, because the page
 * is chosen at the release while the content still has to travel there.
 */
#include "PagesFixture.h"

using namespace Testing;
using Velk::UIScrollView;
using Velk::UIScrollViewCell;

namespace
{

using UIScrollViewMotion = PagesFixture;

constexpr const char* kHorizontal = R"({ "m_Movement": "Horizontal" })";
constexpr const char* kVertical = R"({ "m_Movement": "Vertical" })";

TEST_F(UIScrollViewMotion, AReleaseSettlesOnTheSameTheNextOrThePreviousPageOnBothAxes)
{
    // The page shown before the drag is start, and page is the one expected after it. Less the 10
    // pixels, the first drag moves the content 12 - 10 = 2 and stays, the second 25 - 10 = 15 and
    // flips, and the third 55 - 10 = 45, still a single page.
    struct Case
    {
        const char* name;
        const char* settings;
        int count;
        int start;
        glm::vec2 from, to;
        int page;
    };
    // The event system starts a drag 10 pixels in, so the content trails the finger by that much.
    const Case cases[] = {
        {"a short drag stays", kHorizontal, 5, 0, {65, 50}, {53, 50}, 0},
        {"a longer drag flips", kHorizontal, 5, 0, {65, 50}, {40, 50}, 1},
        {"a long drag flips one page only", kHorizontal, 5, 1, {77, 50}, {22, 50}, 2},
        {"back from the first page never flips", kHorizontal, 5, 0, {25, 50}, {55, 50}, 0},
        {"on past the last page never flips", kHorizontal, 3, 2, {65, 50}, {35, 50}, 2},
        {"back a page", kHorizontal, 5, 3, {25, 50}, {55, 50}, 2},
        {"up flips on in a vertical view", kVertical, 5, 0, {50, 25}, {50, 55}, 1},
        {"down flips back in a vertical view", kVertical, 5, 2, {50, 65}, {50, 35}, 1},
        {"sideways does nothing to a vertical view", kVertical, 5, 1, {25, 50}, {75, 50}, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        UIScrollView& view = MakePages(c.settings, c.count);
        StartOn(view, c.start);
        std::vector<int> changes;
        // A report without a cell is noted as -1, so it can't pass for a page.
        view.onPageChange.Add([&](UIScrollView& from, UIScrollViewCell* cell)
                              { changes.push_back(cell ? from.GetIndex(*cell) : -1); });
        Drag(c.from, c.to);
        EXPECT_EQ(changes, std::vector<int>{c.page}) << "one report per release, also when the page stays";
        Frames(60);
        EXPECT_EQ(view.pageIndex, c.page);
        EXPECT_EQ(view.currentIndex(), c.page);
        EXPECT_NEAR(Scroll(view), 60.0f * static_cast<float>(c.page), 1e-3);
        // The axis across the movement must stay at 0: x (index 0) in a vertical view, y in a
        // horizontal one.
        EXPECT_EQ(view.content()->anchoredPosition()[view.m_Movement == UIScrollView::Movement::Vertical ? 0 : 1],
                  0.0f);
        // The handler above writes to this pass's local vector, so the view has to go before the
        // vector does. It would also share the screen with the next case's view.
        Engine::Destroy(&view.sceneObject());
        Frame();
    }
}

TEST_F(UIScrollViewMotion, AViewLeftBetweenPagesAtRestOrWithoutInertiaStillSettles)
{
    for (const char* settings : {R"({ "m_Movement": "Horizontal", "m_Inertia": false })", kHorizontal})
    {
        SCOPED_TRACE(settings);
        UIScrollView& view = MakePages(settings, 4);
        StartOn(view, 1);
        Drag({70, 50}, {40, 50}, false);
        // Held still until the finger's speed has died away.
        Frames(120);
        Release();
        Frame();
        // Page 1 rests at 60 and the drag adds 30 - 10 = 20, so the content is let go near 80,
        // between two pages and with no speed to carry it on.
        const float released = Scroll(view);
        EXPECT_GT(released, 75);
        Frames(90);
        EXPECT_EQ(view.pageIndex, 2);
        EXPECT_NEAR(Scroll(view), 120, 1e-3);
        Engine::Destroy(&view.sceneObject());
        Frame();
    }
}

TEST_F(UIScrollViewMotion, SpringingBackFromBeforeTheFirstPageKeepsItCurrent)
{
    UIScrollView& view = MakePages(kHorizontal, 4);
    Frames(2);
    Drag({25, 50}, {60, 50});
    EXPECT_LT(Scroll(view), -20);
    // Checked in each frame, not just at the end, since a spring that shot past 0 could make page
    // 1 current for a moment.
    for (int i = 0; i < 60; ++i)
    {
        Frame();
        ASSERT_EQ(view.currentIndex(), 0) << "frame " << i;
    }
    EXPECT_NEAR(Scroll(view), 0, 1e-3);
    EXPECT_EQ(view.GetCell(1), nullptr) << "the second page never came into view";
}

TEST_F(UIScrollViewMotion, AClampedViewHoldsThePagesInsideTheirRange)
{
    UIScrollView& view = MakePages(R"({ "m_Movement": "Horizontal", "m_IsClamped": true })", 3);
    Frames(2);
    Drag({25, 50}, {70, 50}, false);
    // Compared exactly and with the finger still down: the clamp acts during the drag, not as a
    // spring back after it.
    EXPECT_EQ(Scroll(view), 0);
    Release();
    Frames(30);
    view.LookAt(2);
    Frames(2);
    Drag({75, 50}, {25, 50}, false);
    // Page 2 is the last, so 2 * 60 = 120 is the furthest offset even though the finger went 50
    // pixels on.
    EXPECT_EQ(Scroll(view), 120);
    Release();
    Frames(30);
    EXPECT_EQ(view.pageIndex, 2);
}

TEST_F(UIScrollViewMotion, PagesStopWhileTheFingerIsOutsideTheViewAndFollowItBack)
{
    UIScrollView& view = MakePages(kHorizontal, 4);
    Frames(2);
    Drag({70, 50}, {50, 50}, false);
    const float inside = Scroll(view);
    EXPECT_GT(inside, 5);
    // Leaves the view straight upwards first, so that the sideways move that follows happens
    // wholly outside and must not scroll.
    MoveTo({50, 90});
    Frame();
    MoveTo({10, 90});
    Frame();
    EXPECT_EQ(Scroll(view), inside);
    MoveTo({40, 50});
    Frame();
    // Counted from where the finger was last inside: x went from 50 to 40, hence 10 more. The
    // detour to x = 10 leaves no trace.
    EXPECT_NEAR(Scroll(view), inside + 10, 1e-3);
    Release();
    Frame();
}

TEST_F(UIScrollViewMotion, AFlingKeepsGoingAfterReleaseAndStillLandsOnTheNextPage)
{
    struct Case
    {
        const char* settings;
        glm::vec2 from, to;
    };
    // Two steps of 5 a frame: a quick flick towards the next page.
    for (const Case& c : {Case{kHorizontal, {75, 50}, {45, 50}}, Case{kVertical, {50, 25}, {50, 55}}})
    {
        SCOPED_TRACE(c.settings);
        UIScrollView& view = MakePages(c.settings, 4);
        Frames(2);
        Drag(c.from, c.to, true, 2);
        const float released = Scroll(view);
        Frame();
        EXPECT_GT(Scroll(view), released) << "the spring carries on in the drag's direction";
        Frames(90);
        EXPECT_EQ(view.pageIndex, 1);
        EXPECT_NEAR(Scroll(view), 60, 1e-3);
        Engine::Destroy(&view.sceneObject());
        Frame();
    }
}

} // namespace

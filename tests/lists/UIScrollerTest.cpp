#include "ListFixture.h"
#include "scene/Time.h"

#include <cmath>

using namespace Testing;
using Velk::UIScroller;

namespace
{

/// A scroller over a 60x60 view whose content, 60 wide and `length` long, starts at the top (vertical) or the
/// left (horizontal) edge.
class ScrollerTest : public ListFixture
{
protected:
    Engine::SceneObject& view = AddView("View");
    Engine::RectTransform* content = nullptr;
    UIScroller* scroller = nullptr;

    UIScroller& Make(UIScroller::Direction direction, float length = 300,
                     UIScroller::MovementType movement = UIScroller::MovementType::Elastic)
    {
        auto& rect = Engine::SceneObject::Create("Content", &view.transform()).UseRectTransform();
        const bool vertical = direction == UIScroller::Direction::Vertical;
        rect.SetAnchorMin({0, 1});
        rect.SetAnchorMax({0, 1});
        rect.SetPivot({0, 1});
        rect.SetSizeDelta(vertical ? glm::vec2(60, length) : glm::vec2(length, 60));
        rect.SetAnchoredPosition({0, 0});
        content = &rect;
        auto& component = view.AddComponent<UIScroller>();
        component.m_Direction = direction;
        component.m_MovementType = movement;
        component.SetContent(&rect);
        scroller = &component;
        Frame();
        return component;
    }

    glm::vec2 At() const { return content->anchoredPosition(); }
};

TEST_F(ScrollerTest, DragMovesTheContentWithThePointerAfterTheThreshold)
{
    Make(UIScroller::Direction::Vertical);
    // The drag begins once the pointer is 10 pixels from the press; from there the content follows it.
    Drag({50, 40}, {50, 55}, false);
    const float begun = At().y;
    MoveTo({50, 75});
    Frame();
    EXPECT_NEAR(At().y - begun, 20, 1e-3);
    EXPECT_EQ(At().x, 0);
    EXPECT_TRUE(scroller->dragging());
    Release();
    Frame();
    EXPECT_FALSE(scroller->dragging());
}

TEST_F(ScrollerTest, ElasticPastAnEdgeFollowsTheRubberBandAndSpringsBack)
{
    Make(UIScroller::Direction::Vertical);
    // Pulled down: 10 pixels go to the threshold, the other 30 past the edge, of which the band gives less.
    Drag({50, 70}, {50, 30}, false);
    EXPECT_NEAR(At().y, -UIScroller::RubberDelta(30, 60), 1e-3);
    EXPECT_LT(At().y, -1);
    Release();
    Frame();
    Frames(60);
    EXPECT_NEAR(At().y, 0, 0.05);
    EXPECT_LE(At().y, 0.0f);
}

TEST_F(ScrollerTest, ClampedDragWheelAndInertiaNeverPassAnEdge)
{
    Make(UIScroller::Direction::Vertical, 300, UIScroller::MovementType::Clamped);
    Drag({50, 70}, {50, 30}, false);
    EXPECT_EQ(At().y, 0);
    Release();
    Frame();
    MoveTo({50, 50});
    input.Scroll({0, 3});
    Frame();
    EXPECT_EQ(At().y, 0);
    // A fast fling towards the far end of shorter content stops on it.
    content->SetSizeDelta({60, 100});
    Drag({50, 25}, {50, 75}, true, 2);
    EXPECT_GT(scroller->velocity(), 0);
    Frames(120);
    EXPECT_NEAR(At().y, 40, 1e-3);
}

TEST_F(ScrollerTest, InertiaDecaysByTheRateEachRealSecondAndStopsBelowOneUnit)
{
    Make(UIScroller::Direction::Vertical, 30000);
    Drag({50, 25}, {50, 75}, true, 2);
    const float start = scroller->velocity();
    ASSERT_GT(start, 100);
    const float before = At().y;
    Engine::Time::SetTimeScale(0.25f); // physics run on real time
    Advance(1.0);
    EXPECT_NEAR(scroller->velocity(), start * 0.135f, start * 1e-4f);
    EXPECT_GT(At().y, before);
    Engine::Time::SetTimeScale(1);
    scroller->SetVelocity(0.9f);
    Frame();
    EXPECT_EQ(scroller->velocity(), 0);
}

TEST_F(ScrollerTest, TouchDownStopsInertia)
{
    Make(UIScroller::Direction::Vertical, 30000);
    Drag({50, 25}, {50, 75}, true, 2);
    ASSERT_GT(scroller->velocity(), 100);
    MoveTo({50, 50});
    Frame();
    Press();
    Frame();
    EXPECT_EQ(scroller->velocity(), 0);
    const float held = At().y;
    Frames(5);
    EXPECT_EQ(At().y, held);
}

TEST_F(ScrollerTest, WheelStepsFollowTheDominantAxis)
{
    struct Case
    {
        UIScroller::Direction direction;
        glm::vec2 wheel;
        float moved; // along the scroll axis
    };
    const Case cases[] = {
        {UIScroller::Direction::Vertical, {0, 1}, -20},  {UIScroller::Direction::Vertical, {0, -2}, 40},
        {UIScroller::Direction::Vertical, {2, 1}, 40},   {UIScroller::Direction::Vertical, {1, 1}, -20},
        {UIScroller::Direction::Horizontal, {1, 0}, 20}, {UIScroller::Direction::Horizontal, {0, 1}, -20},
        {UIScroller::Direction::Horizontal, {1, 1}, 20}, {UIScroller::Direction::Horizontal, {1, -2}, 40},
    };
    UIScroller& s = Make(UIScroller::Direction::Vertical, 3000);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.wheel.x << "," << c.wheel.y);
        s.m_Direction = c.direction;
        const int a = static_cast<int>(c.direction);
        // Away from both edges, so that no spring back mixes in.
        content->SetSizeDelta({3000, 3000});
        content->SetAnchoredPosition({-1000, 1000});
        Frame();
        const float before = At()[a];
        MoveTo({50, 50});
        input.Scroll(c.wheel);
        Frame();
        EXPECT_NEAR(At()[a] - before, c.moved, 1e-3);
        EXPECT_EQ(s.velocity(), 0);
    }
}

TEST_F(ScrollerTest, ScrollLockBlocksDragButNotItsEnd)
{
    Make(UIScroller::Direction::Vertical);
    Drag({50, 40}, {50, 55}, false);
    const float held = At().y;
    scroller->SetDisableScroll(true);
    MoveTo({50, 75});
    Frame();
    EXPECT_EQ(At().y, held);
    input.Scroll({0, -1});
    Frame();
    EXPECT_EQ(At().y, held);
    Release();
    Frame();
    EXPECT_FALSE(scroller->dragging());
}

TEST_F(ScrollerTest, NormalisedPositionAtTheEndsAndOfShortContent)
{
    Make(UIScroller::Direction::Vertical, 300);
    EXPECT_NEAR(scroller->normalizedPosition(), 1, 1e-6);
    scroller->SetNormalizedPosition(0);
    EXPECT_NEAR(At().y, 240, 1e-3);
    EXPECT_NEAR(scroller->normalizedPosition(), 0, 1e-6);
    // Within a hundredth of a unit nothing moves and the speed stays.
    scroller->SetVelocity(50);
    scroller->SetNormalizedPosition(0.00001f);
    EXPECT_NEAR(At().y, 240, 1e-3);
    EXPECT_EQ(scroller->velocity(), 50);
    scroller->SetNormalizedPosition(std::nanf(""));
    EXPECT_NEAR(At().y, 240, 1e-3);

    // Content shorter than the view reads only 0 or 1, and a pull on it springs back.
    content->SetSizeDelta({60, 30});
    content->SetAnchoredPosition({0, 0});
    Frame();
    EXPECT_EQ(scroller->normalizedPosition(), 0);
    Drag({50, 40}, {50, 70});
    Frames(60);
    EXPECT_NEAR(At().y, 0, 0.05);
    EXPECT_TRUE(std::isfinite(scroller->normalizedPosition()));
}

} // namespace

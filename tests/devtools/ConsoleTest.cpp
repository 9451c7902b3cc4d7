/*
 * Drives the in-game console through logged lines, overlay clicks and finger gestures, and checks
 * its entries, visibility and scroll position. Logged lines are looked for only after a frame has
 * run, because that is when the console takes them in. Touches are given from the bottom left
 * while the overlay measures from the top left, so a finger that moves down the screen has a
 * falling y.
 */
#include "DevToolsFixture.h"
#include "base/Log.h"
#include "client/devtools/IngameConsole.h"
#include "scene/SceneObject.h"

#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace
{
class ConsoleTest : public Testing::DevToolsFixture
{
protected:
    IngameConsole& console = Engine::SceneObject::Create("Console").AddComponent<IngameConsole>();

    // Fingers 0, 1 and 2 land at x 100, 200 and 300, within the 480-pixel window, and all go down
    // in the same frame, which the swipe tests depend on.
    void TouchesDown(std::initializer_list<int> ids, float y)
    {
        for (const int id : ids)
            input.TouchDown(id, {100.0f + 100.0f * static_cast<float>(id), y});
        Frame();
    }
    void TouchesTo(std::initializer_list<int> ids, float y)
    {
        for (const int id : ids)
            input.TouchMove(id, {100.0f + 100.0f * static_cast<float>(id), y});
        Frame();
    }
    void TouchesUp(std::initializer_list<int> ids)
    {
        for (const int id : ids)
            input.TouchUp(id, {100.0f + 100.0f * static_cast<float>(id), 0});
        // The first frame delivers the lift; the second lets the lifted fingers disappear before
        // another swipe begins.
        Frame();
        Frame();
    }

    /// Where the first button of the window's row lies, from the overlay's usual metrics: a title bar of 19
    /// pixels and 8 pixels of padding.
    glm::vec2 FirstButton() const
    {
        // The last terms, 15 and 9, step inside the button so that the point is not on its edge.
        const Engine::GUIRect area = console.WindowRect();
        return {area.x + 8 + 15, area.y + 19 + 8 + 9};
    }
};
} // namespace

TEST_F(ConsoleTest, ALoggedLineBecomesAnEntryAndAnErrorShowsTheHiddenConsole)
{
    Frame();
    Engine::Log::Info("hello from the game");
    Frame();
    ASSERT_FALSE(console.entries().empty());
    EXPECT_EQ(console.entries().back().Message, "hello from the game");
    EXPECT_EQ(console.entries().back().Type, Engine::LogKind::Log);
    EXPECT_FALSE(console.IsVisible()) << "a plain message leaves the console hidden";

    // Fills the list far beyond the window's height, so that its end lies well away from scroll
    // position 0.
    for (int i = 0; i < 60; ++i)
        Engine::Log::Info("filler " + std::to_string(i));
    log.Expect("the server went away");
    Engine::Log::Error("the server went away");
    Frame();
    EXPECT_EQ(console.entries().back().Type, Engine::LogKind::Error);
    EXPECT_TRUE(console.IsVisible());

    Frame();
    Draw();
    EXPECT_GT(console.textScroll().y, 500) << "shown at its end";
    // Catches a huge "go to the end" value that was never brought back to the list's real length.
    EXPECT_LT(console.textScroll().y, 1e6f) << "and the end is a real place";
    const Engine::GUIRect area = console.WindowRect();
    EXPECT_NE(AtOverlay(static_cast<int>(area.x + area.width / 2), static_cast<int>(area.y + area.height / 2)),
              0x000000FFu)
        << "the window is drawn";
    EXPECT_EQ(AtOverlay(static_cast<int>(area.x / 2), static_cast<int>(area.y + 40)), 0x000000FFu)
        << "nothing left of the window";
}

TEST_F(ConsoleTest, LinesLoggedOnAnotherThreadArriveInOrderOnTheMainThread)
{
    Frame();
    std::thread worker(
        []
        {
            for (int i = 0; i < 200; ++i)
                Engine::Log::Info("worker line " + std::to_string(i));
        });
    // The main thread keeps running frames while the worker is still logging, so lines are handed
    // over during the writing and not only after it.
    while (console.entries().size() < 200)
        Frame();
    worker.join();
    Frame();
    std::vector<std::string> lines;
    // Picks out the worker's lines, so other messages in the console do not upset the count.
    for (const auto& entry : console.entries())
        if (entry.Message.starts_with("worker line "))
            lines.push_back(entry.Message);
    ASSERT_EQ(lines.size(), 200u);
    EXPECT_EQ(lines.front(), "worker line 0");
    EXPECT_EQ(lines.back(), "worker line 199");
}

TEST_F(ConsoleTest, WithoutAutoShowAnErrorIsListedButTheConsoleStaysHidden)
{
    console.m_autoShowOnError = false;
    log.Expect("quietly broken");
    Engine::Log::Error("quietly broken");
    Frame();
    EXPECT_EQ(console.entries().size(), 1u);
    EXPECT_FALSE(console.IsVisible());
}

TEST_F(ConsoleTest, ClearPressedThroughTheOverlayEmptiesTheList)
{
    console.SetIsVisible(true);
    Engine::Log::Info("one");
    Engine::Log::Info("two");
    Frames(2);
    ASSERT_GE(console.entries().size(), 2u);
    const glm::vec2 clear = FirstButton();
    // A 1x1 rectangle makes Click aim at this very point; it also converts the point to the
    // bottom-left origin of the input.
    Click({clear.x, clear.y, 1, 1});
    EXPECT_TRUE(console.entries().empty());
}

TEST_F(ConsoleTest, OneFingerDraggedInsideTheWindowScrollsTheList)
{
    console.SetIsVisible(true);
    for (int i = 0; i < 100; ++i)
        Engine::Log::Info("line " + std::to_string(i));
    Frames(2);
    ASSERT_EQ(console.textScroll().y, 0);
    // The finger rises from 300 to 420 in two steps, 40 and then 80, and the list scrolls by their
    // sum, 120. Lifting the finger must not change that.
    input.TouchDown(0, {240, 300});
    Frame();
    input.TouchMove(0, {240, 340});
    Frame();
    input.TouchMove(0, {240, 420});
    Frame();
    EXPECT_NEAR(console.textScroll().y, 120, 1) << "the list follows the finger up";
    input.TouchUp(0, {240, 420});
    Frames(2);
    EXPECT_NEAR(console.textScroll().y, 120, 1);

    console.SetIsVisible(false);
    input.TouchDown(0, {240, 300});
    Frame();
    input.TouchMove(0, {240, 400});
    Frame();
    EXPECT_NEAR(console.textScroll().y, 120, 1) << "a hidden console does not scroll";
}

TEST_F(ConsoleTest, AThreeFingerSwipeDownTogglesOncePerSwipe)
{
    Frame();
    TouchesDown({0, 1, 2}, 800);
    // 800 to 600 is a swipe of 200 pixels and does nothing yet; 800 to 450 is 350 and toggles. The
    // distance counts from where the fingers landed, not from the last frame.
    TouchesTo({0, 1, 2}, 600);
    EXPECT_FALSE(console.IsVisible()) << "200 pixels are not enough";
    TouchesTo({0, 1, 2}, 450);
    EXPECT_TRUE(console.IsVisible());
    TouchesTo({0, 1, 2}, 100);
    EXPECT_TRUE(console.IsVisible()) << "the same swipe toggles once";
    TouchesUp({0, 1, 2});

    TouchesDown({0, 1, 2}, 800);
    TouchesTo({0, 1, 2}, 400);
    EXPECT_FALSE(console.IsVisible()) << "a second swipe toggles back";
}

TEST_F(ConsoleTest, ASwipeWhoseFirstFingersLandedEarlierDoesNotToggle)
{
    Frame();
    TouchesDown({0, 1}, 800);
    Frame();
    // The third finger lands after the other two. The 500 pixels that follow would be far enough,
    // so only the separate landing keeps the console hidden.
    TouchesDown({2}, 800);
    TouchesTo({0, 1, 2}, 300);
    EXPECT_FALSE(console.IsVisible());
}

TEST(ConsoleText, LongMessagesAreCutAtWholeCharacters)
{
    const std::string note = "\n (LOG信息过多,已被省略,点击查看详情...)";
    std::string chinese;
    for (int i = 0; i < 300; ++i)
        chinese += "字";
    struct Case
    {
        std::string message;
        std::string shown;
    };
    // The limit counts characters, not bytes: 256 are shown whole, while 257 are cut to 255 plus
    // the note. The Chinese text has 300 characters of 3 bytes each, so its cut falls at byte 255
    // * 3 = 765, between two characters.
    const Case cases[] = {
        {"short", "short"},
        {std::string(256, 'a'), std::string(256, 'a')},
        {std::string(257, 'a'), std::string(255, 'a') + note},
        {chinese, chinese.substr(0, std::size_t{255} * 3) + note},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IngameConsole::ShownText(c.message), c.shown) << c.message.size() << " bytes";
}

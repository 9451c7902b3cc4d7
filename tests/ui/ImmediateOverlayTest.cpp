/*
 * Runs immediate-mode panels above a canvas and checks who receives the pointer, how often a panel
 * is called, what a failing panel leaves behind and which pixels it covers. The panels only count
 * and draw; the tests set their public fields between frames and read the counts back. Overlay
 * rectangles count y from the top, while pointer positions and pixel reads count it from the
 * bottom, so on the 100-unit screen one is 100 minus the other.
 */
#include "ui/ImmediateOverlay.h"

#include "UiEventsFixture.h"
#include "base/Failure.h"
#include "ui/GUI.h"
#include "ui/GUIBehaviour.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace
{
/// A bare button near the top left of the 100x100 screen (overlay y grows downwards), counting its clicks.
class ButtonPanel final : public GUIBehaviour
{
public:
    int clicks = 0;
    int frames = 0;
    enum class Fail
    {
        None,
        Failure,
        Other,
    };
    Fail fail = Fail::None;

    void OnGUI() override
    {
        ++frames;
        // The button comes before any failure, so it is handled even in a frame that ends with a
        // throw.
        if (GUI::Button({10, 10, 80, 26}, "Press"))
            ++clicks;
        if (fail == Fail::None)
            return;
        // Left open on purpose: the overlay must close them after the failure.
        GUI::BeginWindow(3, {0, 50, 100, 50}, "Broken");
        glm::vec2 scroll{0, 0};
        GUI::BeginScrollView("list", 0, scroll);
        if (fail == Fail::Failure)
            throw InvalidOperationFailure("panel failed");
        // An int has no message and no exception base class, so only a handler that catches
        // everything can stop it.
        throw 42;
    }
};

/// Two labels side by side, for the font's characters.
class TwoLabels final : public GUIBehaviour
{
public:
    std::string left, right;

    void OnGUI() override
    {
        GUI::Label({10, 60, 30, 30}, left);
        GUI::Label({50, 60, 30, 30}, right);
    }
};

class ImmediateOverlayTest : public Testing::UiEventsFixture
{
protected:
    // The panel sits on the canvas object itself, which is why the log speaks of "OnGUI of
    // Canvas".
    ButtonPanel& panel = canvasObject.AddComponent<ButtonPanel>();
    // The screen point of the button's middle, from the bottom left: overlay (50, 23).
    const glm::vec2 onButton{50, 77};
    // The button spans overlay y 10 to 36, which is 64 to 90 on the screen, so 20 is well clear of
    // it.
    const glm::vec2 offButton{50, 20};
};
} // namespace

TEST_F(ImmediateOverlayTest, AButtonClickedThroughTheOverlayAnswersOnceAndTheCanvasBelowNeverSeesIt)
{
    // The recorder covers the whole screen, so any press the overlay lets through ends up in the
    // journal.
    AddRecorded("Below", {0, 0}, {100, 100});
    Frame();
    Click(onButton);
    EXPECT_EQ(panel.clicks, 1);
    // Hovering may reach the canvas; pressing must not.
    for (const std::string& entry : TakeJournal())
        EXPECT_TRUE(entry != "Below.down" && entry != "Below.up" && entry != "Below.click") << entry;

    Click(offButton);
    EXPECT_EQ(panel.clicks, 1);
    EXPECT_FALSE(TakeJournal().empty()) << "a press beside the overlay must reach the canvas";
}

TEST_F(ImmediateOverlayTest, APressThatBeganBesideTheButtonIsNotAClickWhenReleasedOnIt)
{
    Frame();
    // A frame after each step lets the overlay see the move, the press and the release one at a
    // time. Run together, the press could seem to have begun on the button.
    MoveTo(offButton);
    Frame();
    Press();
    Frame();
    MoveTo(onButton);
    Frame();
    Release();
    Frame();
    EXPECT_EQ(panel.clicks, 0);
}

TEST_F(ImmediateOverlayTest, RunsOncePerFrameOnlyWhileUsable)
{
    // Three frames must give exactly three calls, so there is no second pass per frame for layout
    // or input.
    Frames(3);
    EXPECT_EQ(panel.frames, 3);
    panel.SetEnabled(false);
    Frames(2);
    EXPECT_EQ(panel.frames, 3);
    EXPECT_FALSE(ImmediateOverlay::Covers(onButton)) << "a hidden overlay keeps no place on the screen";
    panel.SetEnabled(true);
    Frame();
    EXPECT_EQ(panel.frames, 4);
}

TEST_F(ImmediateOverlayTest, AFailingOnGuiIsLoggedAndTheNextFramesStillDraw)
{
    // The first case logs the failure's type and message; the second has neither to offer, so the
    // object's name is logged instead.
    const std::pair<ButtonPanel::Fail, const char*> cases[] = {
        {ButtonPanel::Fail::Failure, "InvalidOperationException: panel failed"},
        {ButtonPanel::Fail::Other, "OnGUI of Canvas failed"},
    };
    for (const auto& [fail, logged] : cases)
    {
        panel.fail = fail;
        log.Expect(logged);
        Frame();
        panel.fail = ButtonPanel::Fail::None;
        Frames(2);
        // Clicks add up over both cases, so the count is compared with its value just before. One
        // more click shows that the window and scroll area left open no longer disturb later
        // frames.
        const int clicks = panel.clicks;
        Click(onButton);
        EXPECT_EQ(panel.clicks, clicks + 1) << logged;
    }
}

TEST_F(ImmediateOverlayTest, DrawsOverTheCanvasesAndOnlyWhereItsControlsAre)
{
    AddImage("Backdrop", 0x00FF00FFu, {0, 0}, {100, 100});
    // A window shows nothing in its first frame, while it measures itself.
    Frame();
    Draw();
    EXPECT_EQ(At(50, 20), 0x00FF00FFu) << "the canvas shows where the overlay has nothing";
    EXPECT_NE(At(50, 77), 0x00FF00FFu) << "the button is drawn over the canvas";
    // Screen (12, 72) is overlay (12, 28), just inside the button's left edge at 10 and its bottom
    // at 36. The next probe, x 5, is just outside.
    EXPECT_NE(At(12, 72), 0x00FF00FFu) << "near the button's lower left corner";
    EXPECT_EQ(At(5, 77), 0x00FF00FFu) << "left of the button";
}

TEST_F(ImmediateOverlayTest, CharactersBeyondTheBuiltInFontComeFromTheSystemFontsFromTheNextFrame)
{
    panel.SetEnabled(false);
    auto& labels = canvasObject.AddComponent<TwoLabels>();
    // Pixels of the square under each label, as text; equal blocks mean the same glyph was drawn.
    const auto blocks = [&]
    {
        std::string left, right;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 16; ++x)
            {
                // The labels begin at overlay y 60, so the 20 rows below that are screen rows 20
                // to 39. The columns start at each label's own left edge, 10 and 50, which makes
                // the blocks comparable.
                left += std::to_string(At(10 + x, 100 - 60 - 20 + y)) + ",";
                right += std::to_string(At(50 + x, 100 - 60 - 20 + y)) + ",";
            }
        return std::pair{left, right};
    };
    // Drawing the same character twice first proves that the position does not alter the pixels.
    // Without that, the later difference between the blocks would say nothing about the glyphs.
    labels.left = "?";
    labels.right = "?";
    Frame();
    Draw();
    const auto [questionLeft, questionRight] = blocks();
    ASSERT_EQ(questionLeft, questionRight) << "the same glyph draws the same";

    labels.left = "中";
    labels.right = "文";
    // The first frame meets the new characters and the second can draw them, as their glyphs
    // arrive a frame late.
    Frames(2);
    Draw();
    const auto [zhong, wen] = blocks();
    EXPECT_NE(zhong, wen) << "two different characters, not the fallback twice";
    // Also compared with the question mark, so a character replaced by that sign does not pass.
    EXPECT_NE(zhong, questionLeft);
}

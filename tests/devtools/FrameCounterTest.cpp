/*
 * Runs frames of a known length and checks the rate that an FPS counter writes on its label.
 * AddCounter puts each counter on a label under one shared canvas, and Shown reads the text back
 * from the same object. One test uses half-second periods at several frame rates, the other a
 * period of zero and a clock that stands still.
 */
#include "client/ClientTypes.h"
#include "client/devtools/FPS.h"
#include "scene/SceneObject.h"
#include "scene/Time.h"
#include "support/PlayerFixture.h"
#include "ui/Canvas.h"
#include "ui/Text.h"

#include <gtest/gtest.h>

namespace
{
class FrameCounterTest : public Testing::PlayerFixture
{
protected:
    Engine::SceneObject& canvas = MakeCanvas();

    /// A new counter on a label of its own; it starts measuring in the next frame.
    FPS& AddCounter(float frequency = 0.5f)
    {
        auto& label = Engine::SceneObject::Create("Fps", &canvas.transform());
        label.UseRectTransform();
        label.AddComponent<Engine::Text>();
        auto& counter = label.AddComponent<FPS>();
        counter.frequency = frequency;
        return counter;
    }

    static const std::string& Shown(const FPS& counter)
    {
        return counter.sceneObject().GetComponent<Engine::Text>()->text();
    }

private:
    static Engine::SceneObject& MakeCanvas()
    {
        // This runs as the initialiser of canvas, so the client types are registered before a test
        // adds an FPS component.
        Velk::RegisterClientTypes();
        auto& object = Engine::SceneObject::Create("Canvas");
        object.UseRectTransform();
        object.AddComponent<Engine::Canvas>();
        return object;
    }
};
} // namespace

TEST_F(FrameCounterTest, ShowsTheFramesOfEachPeriodPerSecondOfRealTime)
{
    struct Case
    {
        double frameSeconds;
        // Includes the frame in which the counter starts. 33 frames of 1/60 s last 0.55 s, 13 of
        // 1/20 s last 0.65 s and 18 of 1/30 s last 0.6 s: past one period of 0.5 s, short of a
        // second one.
        int frames;
        std::string shown;
    };
    // Each case runs a little more than one half-second period; nothing shows before the first period ends.
    const Case cases[] = {{1.0 / 60, 33, "60 fps"}, {1.0 / 20, 13, "20 fps"}, {1.0 / 30, 18, "30 fps"}};
    for (const Case& c : cases)
    {
        FPS& counter = AddCounter();
        Frame(c.frameSeconds);
        EXPECT_EQ(Shown(counter), "") << "before a period has passed";
        // Counts from 1 because the frame above was already the first.
        for (int i = 1; i < c.frames; ++i)
            Frame(c.frameSeconds);
        EXPECT_EQ(Shown(counter), c.shown) << c.frameSeconds;
        counter.sceneObject().SetActive(false);
    }
}

TEST_F(FrameCounterTest, AZeroPeriodMeasuresEveryFrameAndAStoppedClockShowsNoRate)
{
    FPS& counter = AddCounter(0);
    Frames(5);
    EXPECT_EQ(Shown(counter), "60 fps");
    EXPECT_EQ(counter.FramesPerSec(), 60);
    // A rate taken over zero seconds would mean a division by zero, so the counter has to keep its
    // 60.
    Frame(0);
    Frame(0);
    EXPECT_EQ(counter.FramesPerSec(), 60) << "no real time passed: the last figure stays";
}

/*
 * Clicks the buttons of the performance panel and checks what several of them set off: the memory
 * log, the test actors and the Lua profiler. Press looks a label up in the action list and clicks
 * the rectangle of that index, so these tests do not depend on a button's place. Each of them runs
 * a frame before the first press, so that the panel has started. Two further tests cover the
 * layout and the drawing.
 */
#include "client/devtools/Performance.h"

#include "DevToolsFixture.h"
#include "client/devtools/ActorTest.h"
#include "client/devtools/MemMonitor.h"
#include "scene/SceneObject.h"
#include "scene/Transform.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

using Optimize::Performance;

namespace
{
// Each function appends its own name to the global calls, which is nil at first, hence the "or".
// One call of memtotal and then one of Snapshot give "memtotal Snapshot", so the text shows the
// order as well as the number of calls.
constexpr const char* kProfiler = R"(
local Profiler = {}
function Profiler.memtotal() calls = (calls or "") .. "memtotal " end
function Profiler.Snapshot() calls = (calls or "") .. "Snapshot" end
return Profiler
)";

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The index of the button labelled `label`.
int ButtonOf(const std::string& label)
{
    const auto& actions = Performance::Actions();
    for (std::size_t i = 0; i < actions.size(); ++i)
        if (label == actions[i].label)
            return static_cast<int>(i);
    // ADD_FAILURE marks the test as failed but does not end it, so the caller still gets an index
    // that it can use.
    ADD_FAILURE() << "no button " << label;
    return 0;
}

class PerformanceTest : public Testing::DevToolsFixture
{
protected:
    Engine::SceneObject& panelObject = Engine::SceneObject::Create("Performance");
    Performance& panel = panelObject.AddComponent<Performance>();

    void Press(const std::string& label) { Click(Performance::ButtonRect(ButtonOf(label))); }
};
} // namespace

TEST_F(PerformanceTest, ButtonsComeInTheirOrderDownTheLeftEdge)
{
    std::vector<std::string> labels;
    for (const auto& action : Performance::Actions())
        labels.emplace_back(action.label);
    EXPECT_EQ(labels, (std::vector<std::string>{"CShape GC", "Lua GC", "Unload Assets", "_", "Lua DUMP", "ChangeScene",
                                                "Sync Acts", "AsyncActs", "Fini Actors", "Clear Asset", "Quit"}));
    // Index 10 is the last of the eleven labels above, Quit.
    const Engine::GUIRect last = Performance::ButtonRect(10);
    EXPECT_EQ(last.x, 10);
    EXPECT_EQ(last.y, 410);
    EXPECT_EQ(last.width, 80);
    EXPECT_EQ(last.height, 26);
}

TEST_F(PerformanceTest, StartingHalvesTheResolutionKeepsTheObjectAndOpensTheMemoryLogUntilQuit)
{
    Frame();
    EXPECT_EQ(Engine::Screen::width(), kWidth / 2);
    EXPECT_EQ(Engine::Screen::height(), kHeight / 2);
    // After one frame the file holds just its heading, with no line of figures yet.
    EXPECT_EQ(ReadFile(Optimize::MemMonitor::FilePath()), "managed heap, managed used, script heap\n");
    // at throws when no module is registered, and the cast gives null when the first one is of
    // another type, which the next line catches.
    auto* monitor = dynamic_cast<Optimize::MemMonitor*>(panel.moduleManager().modules().at(0).get());
    ASSERT_NE(monitor, nullptr);
    EXPECT_TRUE(monitor->open());

    Press("Quit");
    EXPECT_FALSE(monitor->open());
}

TEST_F(PerformanceTest, SyncActsMakesTheTestTemplatesBeforeThePlacedCameraAndFiniActorsEndsThem)
{
    // Only this template is written, so a single object is expected from the button.
    WriteResource("UI/Prefabs/Lua/DevTestPanel.prefab", R"({ "name": "DevTestPanel", "components": [] })");
    Frame();
    Press("Sync Acts");
    const auto made = Optimize::ActorTest::tester().created();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->name(), "DevTestPanel");
    const Engine::SceneObject* camera = Engine::SceneObject::Find("Camera");
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->transform().position(), glm::vec3(0, 2, 2));
    // From (0, 2, 2) to (0, 1, 0) the direction is (0, -1, -2): z is negative and y is half of z.
    // Comparing the two with each other keeps the check independent of the vector's length.
    const glm::vec3 forward = camera->transform().forward();
    EXPECT_LT(forward.z, 0) << "looks back towards the origin";
    EXPECT_NEAR(forward.y, forward.z * 0.5f, 1e-4f) << "and down at (0, 1, 0)";

    Press("Fini Actors");
    EXPECT_TRUE(Optimize::ActorTest::tester().created().empty());
    EXPECT_EQ(Engine::SceneObject::Find("DevTestPanel"), nullptr);
}

TEST_F(PerformanceTest, AsyncActsMakesEachTestCharacterWhenItsTemplateArrives)
{
    WriteResource("Character/DevTestHero/DevTestHero_0_high.prefab", R"({ "name": "DevTestHero" })");
    Frame();
    Press("AsyncActs");
    // The template arrives some frames after the press. The loop ends with the first object made,
    // or after 60 frames, in which case the size check below fails instead of the test hanging.
    for (int i = 0; i < 60 && Optimize::ActorTest::tester().created().empty(); ++i)
        Frame();
    const auto made = Optimize::ActorTest::tester().created();
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->name(), "DevTestHero");
    Press("Fini Actors");
    EXPECT_TRUE(Optimize::ActorTest::tester().created().empty());
}

TEST_F(PerformanceTest, LuaDumpRunsTheProfilerOfTheScripts)
{
    // The module is written before the scripts start, and both come before the press, which needs
    // them.
    WriteModule("Utile/Profiler", kProfiler);
    StartScripts();
    Frame();
    Press("Lua DUMP");
    EXPECT_EQ(Eval("calls"), "memtotal Snapshot");
}

TEST_F(PerformanceTest, TheButtonsAreDrawnOverTheFrame)
{
    Frame();
    Draw();
    const Engine::GUIRect first = Performance::ButtonRect(0);
    // A point 3 in and 3 down lies on the button. 120 to the right is past a width of 80, and 33
    // down is past a height of 26, so both of those points must show the bare overlay value
    // 0x000000FF.
    EXPECT_NE(AtOverlay(static_cast<int>(first.x) + 3, static_cast<int>(first.y) + 3), 0x000000FFu);
    EXPECT_EQ(AtOverlay(static_cast<int>(first.x) + 120, static_cast<int>(first.y) + 3), 0x000000FFu);
    EXPECT_EQ(AtOverlay(static_cast<int>(first.x) + 3, static_cast<int>(first.y) + 33), 0x000000FFu)
        << "between two buttons";
}

/*
 * Drives small client utilities through Lua chunks and checks what they leave in the scene, the
 * data folder, the console or Lua globals. Tests set up objects or files in C++, run a chunk with
 * `Lua`, let `Frame` or `Frames` carry deferred work, then read values with `Eval` or raised
 * errors with `ErrorOf`. Errors that are logged rather than raised are announced with `log.Expect`
 * beforehand. Callbacks write to Lua globals, so a later `Eval` in the same test sees them.
 */
#include "base/Failure.h"
#include "client/ClientFixture.h"
#include "client/utilities/GetUrlContent.h"
#include "client/utilities/PkgCollector.h"
#include "device/HttpPeer.h"
#include "device/Preferences.h"
#include "scene/SceneObject.h"
#include "ui/Image.h"
#include "ui/Outline.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace Testing
{
namespace
{
/// The small utilities as the scripts call them.
class DeviceUtilitiesTest : public ClientFixture
{
protected:
    DeviceUtilitiesTest() { StartScripts(); }
};

TEST_F(DeviceUtilitiesTest, DaysInMonthFollowTheGregorianCalendar)
{
    struct Case
    {
        int year, month;
        const char* days;
    };
    // Century years split: 2000 divides by 400 and keeps 29 days, while 1900 divides by 100 but
    // not by 400 and has 28.
    const Case cases[] = {{2024, 2, "29"}, {2023, 2, "28"}, {2000, 2, "29"},  {1900, 2, "28"},
                          {2023, 1, "31"}, {2023, 4, "30"}, {2023, 12, "31"}, {1, 11, "30"}};
    for (const Case& c : cases)
        EXPECT_EQ(Eval("DateUtil.DaysInMonth(" + std::to_string(c.year) + ", " + std::to_string(c.month) + ")"), c.days)
            << c.year << "-" << c.month;
    EXPECT_NE(ErrorOf("DateUtil.DaysInMonth(2024, 13)").find("ArgumentOutOfRange"), std::string::npos);
    EXPECT_NE(ErrorOf("DateUtil.DaysInMonth(2024, 0)").find("month must be 1 to 12"), std::string::npos);
}

TEST_F(DeviceUtilitiesTest, ColoursGoToTheImageAndToOneOutline)
{
    Engine::SceneObject& badge = Engine::SceneObject::Create("Badge");
    badge.UseRectTransform();
    auto& image = badge.AddComponent<Engine::Image>();
    Engine::SceneObject::Create("Bare");
    Lua(R"(
        local badge = Engine.SceneObject.Find("Badge")
        ColorManager.SetImageColor(badge, {1, 0.5, 0.25, 0.75})
        ColorManager.SetOutLineColor(badge, {0, 1, 0, 1})
        ColorManager.SetOutLineColor(badge, {0, 0, 1, 0.5})
        ColorManager.SetImageColor(Engine.SceneObject.Find("Bare"), {1, 1, 1, 1})
    )");
    EXPECT_EQ(image.color(), glm::vec4(1, 0.5f, 0.25f, 0.75f));
    EXPECT_EQ(badge.GetComponents<Engine::Outline>().size(), 1u) << "the second call reuses the outline";
    EXPECT_EQ(badge.GetComponent<Engine::Outline>()->effectColor(), glm::vec4(0, 0, 1, 0.5f));
    EXPECT_EQ(Engine::SceneObject::Find("Bare")->GetComponent<Engine::Image>(), nullptr);

    EXPECT_NE(ErrorOf("ColorManager.SetImageColor(Engine.SceneObject.Find('Badge'), {1, 0, 0})").find("four numbers"),
              std::string::npos);
    // The colour is checked before an outline is added, so a refused call must leave Bare without
    // one.
    EXPECT_NE(ErrorOf("ColorManager.SetOutLineColor(Engine.SceneObject.Find('Bare'), {})").find("four numbers"),
              std::string::npos);
    EXPECT_EQ(Engine::SceneObject::Find("Bare")->GetComponent<Engine::Outline>(), nullptr);
    EXPECT_EQ(Eval("ColorManager() ~= nil"), "true");
}

TEST_F(DeviceUtilitiesTest, TheCacheFolderIsWipedWhetherOrNotItExists)
{
    const std::filesystem::path folder = PkgCollector::FolderPath();
    EXPECT_EQ(folder, data.Path() / "cache" / "CollectPkg");
    Lua("PkgCollector.Clear()");
    EXPECT_FALSE(std::filesystem::exists(folder));
    // A file two levels down forces the wipe to be recursive, since a plain remove fails on a
    // folder that is not empty.
    data.Write("cache/CollectPkg/a/b.bin", "bytes");
    Lua("PkgCollector.Collect('anything'); PkgCollector.Clear()");
    EXPECT_FALSE(std::filesystem::exists(folder));
    EXPECT_TRUE(std::filesystem::exists(data.Path() / "cache")) << "only the one folder goes";
}

TEST_F(DeviceUtilitiesTest, ADownloadReturnsTheTextOrNothingWithAConsoleLine)
{
    // The byte 0xE9 is a whole letter in Latin-1 but an unfinished sequence in UTF-8, so U+FFFD
    // must take its place instead of the download failing.
    HttpPeer peer({{"/notice", HttpPeer::Response("200 OK", "维护中")},
                   {"/latin", HttpPeer::Response("200 OK", "caf\xe9")},
                   {"/gone", HttpPeer::Response("404 Not Found", "")}});
    Lua("loader = GetUrlContent.InitializeTransition()");
    EXPECT_EQ(Eval("loader:GetWebRequest('" + peer.Url("/notice") + "')"), "维护中");
    EXPECT_EQ(Eval("loader:GetWebRequest('" + peer.Url("/latin") + "')"), "caf\uFFFD") << "read as UTF-8";

    testing::internal::CaptureStdout();
    const std::string closed = "http://127.0.0.1:" + std::to_string(HttpPeer::ClosedPort()) + "/x";
    EXPECT_EQ(Eval("GetUrlContent():GetWebRequest('" + closed + "') == nil"), "true");
    EXPECT_EQ(Eval("loader:GetWebRequest('" + peer.Url("/gone") + "') == nil"), "true");
    const std::string console = testing::internal::GetCapturedStdout();
    EXPECT_NE(console.find("onnect"), std::string::npos) << console;
    EXPECT_NE(console.find("404"), std::string::npos) << console;

    EXPECT_NE(ErrorOf("loader:GetWebRequest('not an address')").find("FormatException"), std::string::npos);

    GetUrlContent loader;
    EXPECT_THROW(loader.GetWebRequest("/relative/path"), Engine::FormatFailure);
    EXPECT_EQ(loader.url, "/relative/path") << "the address is kept before it is checked";
}

TEST_F(DeviceUtilitiesTest, AMissingMovieStillFinishesInTheNextSchedulerPass)
{
    // No movie file is written, so playing fails; the callback must still come, or a script
    // waiting for the end of the movie would hang.
    log.Expect("no such file");
    Lua(R"(
        calls = 0
        VideoManager.instance:PlayVideo("opening", function(arg) calls = calls + 1; kind = type(arg) end)
    )");
    EXPECT_EQ(Eval("VideoManager.instance.videoName"), "opening");
    EXPECT_EQ(Eval("calls"), "0") << "the finish waits for the scheduler";
    Frames(2);
    EXPECT_EQ(Eval("calls .. ' ' .. kind"), "1 table");
    Lua("VideoManager.instance:FinishVideo()");
    EXPECT_EQ(Eval("calls"), "2") << "the function is kept";

    Lua("other = VideoManager(); other:FinishVideo()");
    EXPECT_EQ(Eval("other.overFunc == nil and VideoManager.instance ~= other"), "true");
    log.Expect("not a plain file name");
    Lua("other:PlayVideo('../../etc/passwd', function() calls = 10 end)");
    Frames(2);
    EXPECT_EQ(Eval("calls"), "10");
}

TEST_F(DeviceUtilitiesTest, AMovieThatPlaysFinishesAfterThePlayerHasEnded)
{
    // A stand-in for the system's movie player that takes a moment and ends.
    TempFolder tools;
    const std::string program = tools.Write("ffplay", "#!/bin/sh\nsleep 0.2\n");
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    const char* searched = std::getenv("PATH");
    // Copied into a string because the pointer from getenv may go stale once setenv changes PATH.
    const std::string path = searched ? searched : "";
    // Put first, this folder's `ffplay` is found ahead of an installed one. PATH must change
    // before PlayVideo starts the program.
    setenv("PATH", (tools.Path().string() + ":" + path).c_str(), 1);
    package.Write("streaming/opening.mp4", "frames");

    Lua(R"(
        finished = 0
        VideoManager.instance:PlayVideo("opening", function(arg) finished = finished + 1 end)
    )");
    Frames(3);
    EXPECT_EQ(Eval("finished"), "0") << "the game goes on while the movie plays";
    // Polls until the callback has run: 300 rounds of at least 10 ms allow some 3 seconds before
    // the test gives up. Frames must keep running, as the callback arrives through them.
    for (int i = 0; i < 300 && Eval("finished") == "0"; ++i)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        Frame();
    }
    setenv("PATH", path.c_str(), 1);
    EXPECT_EQ(Eval("finished"), "1");
}

TEST_F(DeviceUtilitiesTest, AShakeIsAQuickRiseOfTheAccelerometersY)
{
    Engine::SceneObject::Create("Phone");
    Lua(R"(
        shakes = 0
        Engine.SceneObject.Find("Phone"):AddComponent(ShakeEffect):Shake(1, function() shakes = shakes + 1 end)
    )");
    // Runs a frame for each reading, because the effect compares the y of consecutive frames; two
    // feeds without a frame between them would count as one step.
    const auto feed = [this](float y)
    {
        Lua("Engine.Accelerometer.Feed(0, " + std::to_string(y) + ", 0)");
        Frame();
    };
    feed(-0.2f);
    EXPECT_EQ(Eval("shakes"), "0");
    feed(0.9f);
    EXPECT_EQ(Eval("shakes"), "1") << "from -0.2 to 0.9 in one frame";
    // The readings go from -1 to 2 in steps of 0.5, below the threshold of 1, although the total
    // rise is 3. The first one drops from 0.9 to -1, a change of 1.9 that must not count because
    // it goes down.
    for (int step = 0; step <= 6; ++step)
        feed(-1.0f + 0.5f * static_cast<float>(step));
    EXPECT_EQ(Eval("shakes"), "1") << "a slow rise never counts";
    feed(-1.0f);
    feed(0.5f);
    feed(-1.0f);
    feed(0.5f);
    EXPECT_EQ(Eval("shakes"), "3") << "no hold-off between shakes";
}

TEST_F(DeviceUtilitiesTest, AScriptErrorInACallbackIsLoggedAndTheGameGoesOn)
{
    Engine::SceneObject::Create("Phone");
    log.Expect("finish went wrong");
    Lua(R"(
        after = 0
        Engine.SceneObject.Find("Phone"):AddComponent(ShakeEffect):Shake(0.5, function() error("shake went wrong") end)
        local video = VideoManager()
        video.overFunc = function() error("finish went wrong") end
        video:FinishVideo()
        after = 1
    )");
    // Expected twice because y goes 0, 1, 0, 1: both rises of 1 pass the 0.5 threshold, and the
    // second shows that the effect still runs after its callback has failed.
    log.Expect("shake went wrong");
    log.Expect("shake went wrong");
    Lua("Engine.Accelerometer.Feed(0, 1, 0)");
    Frame();
    Lua("Engine.Accelerometer.Feed(0, 0, 0)");
    Frame();
    Lua("Engine.Accelerometer.Feed(0, 1, 0)");
    Frame();
    // This would still be 0 if the error in the finish callback had escaped FinishVideo and ended
    // the chunk.
    EXPECT_EQ(Eval("after"), "1");
}

TEST_F(DeviceUtilitiesTest, TheFirstFrameOfAShakeComparesWithZero)
{
    // Fed before the component exists, so 1.5 is already there in its first frame; measured
    // against 0 it passes the threshold of 1.
    Lua("Engine.Accelerometer.Feed(0, 1.5, 0)");
    Engine::SceneObject::Create("Phone");
    // The callback destroys the very component that is calling it, and the second frame runs after
    // that removal.
    Lua(R"(
        shaken = false
        local shake = Engine.SceneObject.Find("Phone"):AddComponent(ShakeEffect)
        shake:Shake(1, function() shaken = true; Engine.Object.Destroy(shake) end)
    )");
    Frames(2);
    EXPECT_EQ(Eval("shaken"), "true");
}

} // namespace
} // namespace Testing

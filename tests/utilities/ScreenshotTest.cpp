/*
 * Checks that a requested screenshot is written as a JPEG at the end of the frame, using a
 * headless window that a camera clears to one known colour. The capture call leaves the file
 * alone; `Frame` draws and then writes it or logs the failure, so the outcome is judged after
 * that.
 */
#include "client/ClientFixture.h"
#include "client/utilities/CaptureScreenUtil.h"
#include "content/Resources.h"
#include "device/JpegFile.h"
#include "device/Window.h"
#include "render/Camera.h"
#include "render/FrameRenderer.h"
#include "scene/SceneObject.h"

#include <filesystem>

namespace Testing
{
namespace
{
/// A headless 64x48 window drawn by the real frame renderer; the camera clears it to one colour.
class ScreenshotTest : public ClientFixture
{
protected:
    Engine::Window window{{64, 48, true, "screenshot test"}};
    Engine::FrameRenderer renderer{player};

    ScreenshotTest()
    {
        // The frame renderer's own shaders.
        Engine::Resources::SetBuiltinFolder(VELK_BUILTIN_RESOURCES);
        auto& object = Engine::SceneObject::Create("Main Camera");
        camera = &object.AddComponent<Engine::Camera>();
        camera->backgroundColor = {0.1f, 0.6f, 0.9f, 1.0f};
        StartScripts();
    }

    Engine::Camera* camera = nullptr;
};

TEST_F(ScreenshotTest, TheScreenGoesToAJpegInTheDataFolderAtTheEndOfTheFrame)
{
    Engine::SceneObject::Create("Share").AddComponent<CaptureScreenUtil>();
    data.Write("Screenshot.jpg", "an older shot");
    Lua(R"(
        local util = Engine.SceneObject.Find("Share"):GetComponent(CaptureScreenUtil)
        path = util:GetScreenshotPath()
        util:CaptureScreenshot()
    )");
    EXPECT_EQ(Eval("path"), (data.Path() / "Screenshot.jpg").string());
    // `an older shot` is 13 bytes, so this size means that the old file is still in place.
    EXPECT_EQ(data.Read("Screenshot.jpg")->size(), 13u) << "written at the end of the frame, not at the call";
    Frame();

    int width = 0, height = 0;
    const auto pixels = Engine::ReadImageRgba(data / "Screenshot.jpg", width, height);
    ASSERT_EQ(width, 64);
    ASSERT_EQ(height, 48);
    // Row 24, column 32, four bytes per pixel: byte 6272. The clear colour times 255 is about 26,
    // 153 and 230, and the margin of 12 allows for JPEG loss.
    const std::uint8_t* centre = &pixels[(std::size_t{24} * width + 32) * 4];
    EXPECT_NEAR(centre[0], 26, 12);
    EXPECT_NEAR(centre[1], 153, 12);
    EXPECT_NEAR(centre[2], 230, 12);
}

TEST_F(ScreenshotTest, NothingDrawnIsAnErrorNamingTheFile)
{
    // With the camera's object off nothing is drawn, and the request must end in a logged error
    // without creating a file.
    camera->sceneObject().SetActive(false);
    auto& util = Engine::SceneObject::Create("Share").AddComponent<CaptureScreenUtil>();
    log.Expect("Screenshot.jpg: nothing has been drawn");
    util.CaptureScreenshot();
    Frame();
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "Screenshot.jpg"));
}

} // namespace
} // namespace Testing

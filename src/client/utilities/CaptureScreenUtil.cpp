/*
 * Starts a routine that reads the finished frame back and writes it as a JPEG.
 */
#include "client/utilities/CaptureScreenUtil.h"

#include "base/Log.h"
#include "device/JpegFile.h"
#include "render/FrameRenderer.h"
#include "scene/Application.h"

#include <filesystem>

void CaptureScreenUtil::CaptureScreenshot()
{
    StartRoutine(Capture());
}

std::string CaptureScreenUtil::GetScreenshotPath() const
{
    return (std::filesystem::path(Engine::Application::persistentDataPath()) / kFileName).string();
}

Engine::Routine CaptureScreenUtil::Capture()
{
    // Reading earlier could catch a partly drawn picture.
    co_await Engine::EndOfFrame();
    const std::string path = GetScreenshotPath();
    Engine::FrameRenderer* renderer = Engine::FrameRenderer::Current();
    int width = 0, height = 0;
    // A missing renderer yields an empty buffer too, so the one check below covers both cases.
    const auto pixels = renderer ? renderer->ReadPixels(width, height) : std::vector<std::uint8_t>{};
    if (pixels.empty())
    {
        Engine::Log::Error("screenshot {}: nothing has been drawn", path);
        co_return;
    }
    Engine::WriteJpeg(path, width, height, pixels);
}

#pragma once

#include "scene/Component.h"

#include <string>

/// Saves what the screen shows as "Screenshot.jpg" in the persistent data folder, for a game's share button.
/// `CaptureScreenshot` waits for the end of the frame, when the whole picture is drawn, then writes the file,
/// replacing any earlier one; nothing tells the caller when it is done. A frame with nothing drawn is an error
/// that names the file. Needs a live component, whose routine does the work. Main thread only.
class CaptureScreenUtil : public Engine::Component
{
public:
    void CaptureScreenshot();
    /// The persistent data folder and the file name.
    std::string GetScreenshotPath() const;

    static constexpr const char* kFileName = "Screenshot.jpg";

private:
    Engine::Routine Capture();
};

#pragma once

#include "../native/TempFolder.h"
#include "../ui/UiInput.h"
#include "JavaFixture.h"
#include "scene/SceneObject.h"

#include <filesystem>
#include <functional>
#include <glm/vec2.hpp>
#include <string>
#include <string_view>

namespace Testing
{

/// The packed sample booted as the player boots it, on the development SDK and through the real frame loop with
/// no window, from a first run with an empty data folder. The package is a private copy, so that a test may
/// change a script in it. Input goes through the device queues and the event system, as a player's does.
class SampleFixture : public JavaFixture
{
protected:
    TempFolder package;
    TempFolder data;
    UiInput input{player};

    void SetUp() override;
    void TearDown() override;

    /// Whether a log message so far holds `fragment`.
    bool Logged(std::string_view fragment) const;
    /// How many log messages so far hold `fragment`.
    int CountLogged(std::string_view fragment) const;
    /// Runs frames until `fragment` is logged; the copy and the SDK's answers get real time to arrive.
    bool RunUntil(std::string_view fragment, int frames = 1500);

    /// From the first run to the main screen: the birthday is confirmed as it stands and the chosen server
    /// entered.
    void ReachMainScreen();

    /// The active object at `path` below the interface's canvas, whose children are the open screens
    /// ("Shop/Panel/Close").
    static const Engine::SceneObject* Lookup(std::string_view path);
    /// The text shown by the object at `path`, or "<none>".
    static std::string Shown(std::string_view path);
    /// The screen point at the middle of the object at `path`; a test failure when nothing is there.
    static glm::vec2 Centre(std::string_view path);

    void Tap(glm::vec2 at);
    void Tap(std::string_view path) { Tap(Centre(path)); }
    /// Presses at `from` and moves to `to` in even steps of about five pixels a frame, then lets go; returns the
    /// frames that took.
    int Drag(glm::vec2 from, glm::vec2 to);
    /// Presses and releases `key` over two frames.
    void Press(Engine::KeyCode key);

    /// The packaged copy of the script module `name` ("Views/MainView").
    std::filesystem::path ScriptFile(std::string_view name) const;
};

} // namespace Testing

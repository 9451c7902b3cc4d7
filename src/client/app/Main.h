#pragma once

#include "scene/Component.h"

#include <string>

namespace Zorbel
{

/// The entry component of the first scene. Its start boots the client: an event system is made when the scene has
/// none, so that the UI hears the pointer; the script key goes to the native library and the main module
/// "GameMain" runs between a pre-run step that publishes the start-up globals and a post-run step. Afterwards it
/// turns the back key (and F12) into calls of the script function `SDKManager.EscapeHandler`, and the
/// application's quit into `SDKManager.OnApplicationQuit`.
/// The steps that reach the publisher's SDK join once the SDK bridge exists.
class Main : public Engine::Component
{
public:
    Engine::Steps PerFrameSteps() const override { return Engine::Steps::Update; }
    void Start() override;
    void Update() override;
    void OnApplicationQuit() override;

    static void LuaMainPreRunCallback();
    static void LuaMainPostRunCallback();
    static void SetLocationeParm(const std::string& location);
    static void EscapeHandler();
    static void OnQuit();

    /// Whether the start of an entry component failed in this player; the player then ends with an error.
    static bool StartFailed();
};

} // namespace Zorbel

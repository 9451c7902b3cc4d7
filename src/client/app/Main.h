#pragma once

#include "scene/Component.h"

#include <string>

namespace Zorbel
{

/// The entry component of the first scene. When it wakes it sets the views' adaptation factor from the screen's
/// shape. Its start boots the client: an event system is made when the scene has
/// none, so that the UI hears the pointer; the notification object is found or made, the screen kept awake, the
/// script key handed to the native library, and the main module "GameMain" runs between a pre-run step that
/// publishes the start-up globals, chooses the language and starts the attribution SDK, and a post-run step that
/// installs the SDK handlers. Afterwards, every frame, it turns the scripts' quit request
/// (`ResolutionManager::needQuit`) into the SDK's exit dialog and the back key (and F12) into calls of the script
/// function `SDKManager.EscapeHandler`; the application's quit becomes `SDKManager.OnApplicationQuit`.
class Main : public Engine::Component
{
public:
    Engine::Steps PerFrameSteps() const override { return Engine::Steps::Update; }
    /// Widens the views' adaptation factor on screens wider than 16:9.
    void Awake() override;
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

#pragma once

#include "base/Callback.h"
#include "base/Routine.h"

#include <string>

namespace Engine
{
class Scene;
}

/// Loads a scene by name, at once or in the background, alone or beside the loaded ones, then makes it the
/// active scene one frame later and calls the completion callback. A scene that is loaded already is not loaded
/// again. Main thread only; the routines run on the shell's component.
class SceneHelper
{
public:
    using Completed = Engine::Callback<void()>;

    static Engine::Scene& GetActiveScene();
    static void LoadScene(const std::string& name, const Completed& onComplete);
    static void LoadScene(const std::string& name, bool additive, const Completed& onComplete);
    static void LoadSceneAsync(const std::string& name, const Completed& onComplete);
    static void LoadSceneAsync(const std::string& name, bool additive, const Completed& onComplete);
    /// True when a loaded scene has that name or that path.
    static bool IsSceneLoaded(const std::string& name);
    /// Waits a frame, makes the loaded scene of that name active, then calls `onComplete`.
    static Engine::Routine SetActiveScene(std::string name, Completed onComplete);
    /// Unloads the scene at once; when it was active, the last scene left becomes active.
    static bool UnloadScene(const std::string& name);
};

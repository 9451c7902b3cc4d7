#pragma once

#include "base/Event.h"
#include "base/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine
{

class Scene;

enum class LoadSceneMode
{
    Single = 0,
    Additive = 1,
};

/// A scene load in progress. It completes at the start of the next frame.
class AsyncOperation
{
public:
    bool isDone() const noexcept { return m_Done; }
    float progress() const noexcept { return m_Done ? 1.0f : 0.0f; }
    /// Raised once when the load has finished, with or without success.
    Event<> completed;

private:
    friend class SceneManager;
    bool m_Done = false;
};

/// Loads, lists and unloads scenes. What a scene name stands for is up to the scene source, which the asset
/// layer installs (a scene file, a built-in scene); without one, a loaded scene is empty. A single load ends every
/// other loaded scene first; objects kept across loads stay. Main thread only.
class SceneManager
{
public:
    /// Fills `scene` with the content of the scene named; false when there is no such scene.
    using Source = std::function<bool(Scene& scene)>;
    static void SetSource(std::function<Source(const std::string& name)> source);

    /// The loaded scene, or null when its source has no such scene (an error is logged).
    static Scene* LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static Ref<AsyncOperation> LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    /// False when no loaded scene has that name.
    static bool UnloadScene(const std::string& name);

    static Scene& GetActiveScene();
    /// False when no loaded scene has that name.
    static bool SetActiveScene(const std::string& name);
    static Scene* GetSceneByName(const std::string& name);
    static int sceneCount();
    static Scene& GetSceneAt(int index);

    static Event<Scene&, LoadSceneMode>& sceneLoaded();
    static Event<Scene&>& sceneUnloaded();

    /// Carries out the asynchronous loads asked for before this frame; called by the frame loop.
    static void FinishPendingLoads();
};

} // namespace Engine

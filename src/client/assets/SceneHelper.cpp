/*
 * Loads scenes by name or path, at once or in the background, and makes the loaded scene active.
 * Both ways end in the SetActiveScene routine, which waits a frame, looks the scene up and calls
 * the completion callback. A scene that is already loaded skips the load but still goes through
 * that last step. UnloadScene works directly and picks a new active scene when needed.
 */
#include "client/assets/SceneHelper.h"

#include "client/app/VelkHelper.h"
#include "scene/Scene.h"
#include "scene/SceneManager.h"

namespace
{
Engine::LoadSceneMode Mode(bool additive)
{
    return additive ? Engine::LoadSceneMode::Additive : Engine::LoadSceneMode::Single;
}

// The loaded scene of that name or path, the latest first.
Engine::Scene* Loaded(const std::string& name)
{
    for (int i = Engine::SceneManager::sceneCount() - 1; i >= 0; --i)
    {
        Engine::Scene& scene = Engine::SceneManager::GetSceneAt(i);
        if (scene.name() == name || scene.path() == name)
            return &scene;
    }
    return nullptr;
}

// Takes its arguments by value because the routine outlives the call that started it, and
// references would dangle across the waits.
Engine::Routine LoadInBackground(std::string name, bool additive, SceneHelper::Completed onComplete)
{
    auto operation = Engine::SceneManager::LoadSceneAsync(name, Mode(additive));
    while (!operation->isDone())
        co_await Engine::NextFrame();
    co_await SceneHelper::SetActiveScene(std::move(name), std::move(onComplete));
}
} // namespace

Engine::Scene& SceneHelper::GetActiveScene()
{
    return Engine::SceneManager::GetActiveScene();
}

void SceneHelper::LoadScene(const std::string& name, const Completed& onComplete)
{
    LoadScene(name, false, onComplete);
}

void SceneHelper::LoadScene(const std::string& name, bool additive, const Completed& onComplete)
{
    // An already loaded scene is not reloaded, even with `additive` false, so other loaded scenes
    // then stay.
    if (!IsSceneLoaded(name))
        Engine::SceneManager::LoadScene(name, Mode(additive));
    VelkHelper::StartRoutine(SetActiveScene(name, onComplete));
}

void SceneHelper::LoadSceneAsync(const std::string& name, const Completed& onComplete)
{
    LoadSceneAsync(name, false, onComplete);
}

void SceneHelper::LoadSceneAsync(const std::string& name, bool additive, const Completed& onComplete)
{
    // Either branch calls `onComplete` from SetActiveScene, so callers need not know whether a
    // load took place.
    if (IsSceneLoaded(name))
        VelkHelper::StartRoutine(SetActiveScene(name, onComplete));
    else
        VelkHelper::StartRoutine(LoadInBackground(name, additive, onComplete));
}

bool SceneHelper::IsSceneLoaded(const std::string& name)
{
    return Loaded(name) != nullptr;
}

Engine::Routine SceneHelper::SetActiveScene(std::string name, Completed onComplete)
{
    co_await Engine::NextFrame();
    // Looked up again after the wait, and activated by its own name because `name` may be a path.
    // If no such scene is loaded the active one stays, yet `onComplete` still runs, so the
    // callback alone does not prove success.
    if (Engine::Scene* scene = Loaded(name))
        Engine::SceneManager::SetActiveScene(scene->name());
    if (onComplete)
        onComplete();
}

bool SceneHelper::UnloadScene(const std::string& name)
{
    // Read before unloading, since afterwards the active scene may be a different one.
    const bool wasActive = GetActiveScene().name() == name;
    const bool unloaded = Engine::SceneManager::UnloadScene(name);
    // The last scene in the list takes over: if A, B and C are loaded, B is active and unloading
    // it leaves two, index 1 makes C active. With none left there is nothing to activate.
    if (wasActive && unloaded && Engine::SceneManager::sceneCount() > 0)
        Engine::SceneManager::SetActiveScene(
            Engine::SceneManager::GetSceneAt(Engine::SceneManager::sceneCount() - 1).name());
    return unloaded;
}

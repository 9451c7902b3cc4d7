/*
 * Loads and unloads scenes in the current world, with the source, the events and the queue of
 * asynchronous loads in one state object reached through `State`. Direct and queued loads both end
 * in `LoadScene`, which asks the source for a fill function, adds an empty scene, fills it while
 * it is active and raises `sceneLoaded`.
 */
#include "scene/SceneManager.h"

#include "base/Failure.h"
#include "base/Log.h"
#include "base/Services.h"
#include "scene/Scene.h"
#include "scene/World.h"

namespace Engine
{
namespace
{
struct PendingLoad
{
    std::string name;
    LoadSceneMode mode;
    Ref<AsyncOperation> operation;
};

struct SceneManagerState
{
    std::function<SceneManager::Source(const std::string&)> source;
    Event<Scene&, LoadSceneMode> loaded;
    Event<Scene&> unloaded;
    std::vector<PendingLoad> pending;
};

SceneManagerState& State()
{
    return Service<SceneManagerState>();
}

void Unload(Scene& scene)
{
    World::Current().RemoveScene(scene);
    State().unloaded.Invoke(scene);
}
} // namespace

void SceneManager::SetSource(std::function<Source(const std::string& name)> source)
{
    State().source = std::move(source);
}

Scene* SceneManager::LoadScene(const std::string& name, LoadSceneMode mode)
{
    SceneManagerState& state = State();
    Source fill = state.source ? state.source(name) : Source([](Scene&) { return true; });
    // An empty function is noticed before the world is touched, so the loaded scenes stay. A fill
    // that returns false comes too late for that: a single load has by then unloaded the others.
    if (!fill)
    {
        Log::Error("Scene '{}' couldn't be loaded: it is not in the package", name);
        return nullptr;
    }
    World& world = World::Current();
    Scene& scene = world.AddScene(name, name);
    if (mode == LoadSceneMode::Single)
    {
        // Gathered first, because unloading takes entries out of the list being walked.
        std::vector<Scene*> others;
        for (const auto& loaded : world.scenes())
            if (loaded.get() != &scene)
                others.push_back(loaded.get());
        // The new scene becomes active before the others go, so that the active scene is not one
        // being unloaded.
        world.SetActiveScene(scene);
        for (Scene* other : others)
            Unload(*other);
    }
    // After a single load this is already the new scene; an additive load needs it to give the
    // active role back once the fill is done.
    Scene* previous = &world.activeScene();
    world.SetActiveScene(scene); // objects made while filling belong to the new scene
    const bool filled = fill(scene);
    if (mode == LoadSceneMode::Additive)
        world.SetActiveScene(*previous);
    if (!filled)
    {
        Log::Error("Scene '{}' couldn't be loaded", name);
        Unload(scene);
        return nullptr;
    }
    state.loaded.Invoke(scene, mode);
    return &scene;
}

Ref<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode)
{
    auto operation = MakeRef<AsyncOperation>();
    State().pending.push_back({name, mode, operation});
    return operation;
}

void SceneManager::FinishPendingLoads()
{
    // The queue is emptied before any load runs, so a load requested by a listener or during a
    // fill waits for the next call.
    auto pending = std::move(State().pending);
    State().pending.clear();
    for (auto& load : pending)
    {
        LoadScene(load.name, load.mode);
        // Set before the event, so that listeners find `isDone()` true.
        load.operation->m_Done = true;
        load.operation->completed.Invoke();
    }
}

bool SceneManager::UnloadScene(const std::string& name)
{
    Scene* scene = GetSceneByName(name);
    if (!scene)
        return false;
    Unload(*scene);
    return true;
}

Scene& SceneManager::GetActiveScene()
{
    return World::Current().activeScene();
}

bool SceneManager::SetActiveScene(const std::string& name)
{
    Scene* scene = GetSceneByName(name);
    if (scene)
        World::Current().SetActiveScene(*scene);
    return scene != nullptr;
}

// When several scenes share a name, the first in the world's order is returned, so `UnloadScene`
// ends one of them per call.
Scene* SceneManager::GetSceneByName(const std::string& name)
{
    for (const auto& scene : World::Current().scenes())
        if (scene->name() == name)
            return scene.get();
    return nullptr;
}

int SceneManager::sceneCount()
{
    return static_cast<int>(World::Current().scenes().size());
}

Scene& SceneManager::GetSceneAt(int index)
{
    const auto& scenes = World::Current().scenes();
    if (index < 0 || index >= static_cast<int>(scenes.size()))
        throw ArgumentOutOfRangeFailure("scene index " + std::to_string(index) + " out of range");
    return *scenes[static_cast<std::size_t>(index)];
}

Event<Scene&, LoadSceneMode>& SceneManager::sceneLoaded()
{
    return State().loaded;
}

Event<Scene&>& SceneManager::sceneUnloaded()
{
    return State().unloaded;
}

} // namespace Engine

// The store's state in a player: its set-up (component types, the scene source, the event handlers), the
// hand-over of the worker's table, and the path check every stored path passes.
#include "client/assets/AssetsState.h"

#include "base/Failure.h"
#include "base/Log.h"
#include "base/Services.h"
#include "client/app/VelkHelper.h"
#include "client/assets/TemplateObject.h"
#include "content/Resources.h"
#include "content/SceneFile.h"
#include "scene/AssetResolver.h"
#include "scene/ComponentType.h"
#include "scene/Scene.h"
#include "scene/SceneManager.h"

namespace Velk::AssetStore
{
namespace
{
void RegisterTypes()
{
    static const bool registered = []
    {
        Engine::ComponentTypes::Register<Assets::AssetsBehaviour>("Assets.AssetsBehaviour");
        Engine::ComponentTypes::Register<Assets::TemplateObject>("Assets.TemplateObject");
        AssetsManifest::RegisterKind();
        return true;
    }();
    (void)registered;
}

// The scene file of a manifest archive, by scene name or path; the archive is opened (and held for the direct
// use, which a loaded scene of it keeps) when it is not open yet. Else a built-in scene file.
Engine::Ref<Engine::SceneFile> FindSceneFile(const std::string& name)
{
    for (const auto& bundle : Get().bundles)
        for (const std::string& scene : bundle->bundle().scenes)
        {
            if (!Assets::AssetArchiveAsyncRef::NamesScene(scene, name))
                continue;
            try
            {
                bundle->Ref(true, false, 0);
            }
            catch (const Engine::Failure& failure)
            {
                Engine::Log::Error(failure.Message());
                return nullptr;
            }
            if (!bundle->archive())
                return nullptr;
            return std::dynamic_pointer_cast<Engine::SceneFile>(
                bundle->archive()->Load(scene, typeid(Engine::SceneFile)));
        }
    return Engine::Resources::Load<Engine::SceneFile>(name);
}

Engine::SceneManager::Source SceneSource(const std::string& name)
{
    auto file = FindSceneFile(name);
    if (!file)
        return nullptr;
    return [file](Engine::Scene& scene)
    {
        file->Fill(scene);
        return true;
    };
}
void ReleaseSceneHolds()
{
    State& state = Get();
    auto scenes = std::move(state.loadedScenes);
    state.loadedScenes.clear();
    for (std::string path : scenes)
    {
        Assets::AssetArchiveAsyncRef* archive = nullptr;
        Assets::GetAssetName(path, archive, std::nullopt);
        if (archive)
        {
            archive->ReleaseForScene();
            archive->Unref(true, false);
        }
    }
}
} // namespace

State::State()
    : onReload(&Assets::UnloadAllAssets),
      onSceneLoaded([](Engine::Scene&, Engine::LoadSceneMode) { ReleaseSceneHolds(); }),
      onSceneUnloaded([](Engine::Scene&) { Assets::UnloadUnusedAssetsAndGC(); })
{
    RegisterTypes();
    VelkHelper::onInternalReload().Add(onReload);
    Engine::SceneManager::sceneLoaded().Add(onSceneLoaded);
    Engine::SceneManager::sceneUnloaded().Add(onSceneUnloaded);
    Engine::SceneManager::SetSource(&SceneSource);
    // Stored fields that name an asset find it where a script would: in the archives, else the built-ins.
    Engine::AssetResolver::Set([](const std::string& path, std::type_index type)
                               { return Assets::LoadAsset(path, type); });
    behaviour = &VelkHelper::CreateModule<Assets::AssetsBehaviour>();
}

State::~State()
{
    StopWorker();
    VelkHelper::onInternalReload().Remove(onReload);
    Engine::SceneManager::sceneLoaded().Remove(onSceneLoaded);
    Engine::SceneManager::sceneUnloaded().Remove(onSceneUnloaded);
    Engine::SceneManager::SetSource(nullptr);
    Engine::AssetResolver::Set([](const std::string& path, std::type_index type)
                               { return Engine::Resources::LoadOrThrow(path, type); });
}

void State::StopWorker()
{
    stopWorker = true;
    if (worker.joinable())
        worker.join();
    stopWorker = false;
}

bool State::TakeTable()
{
    if (!tableReady.load(std::memory_order_acquire))
        return false;
    if (worker.joinable())
    {
        worker.join();
        stored = std::move(pendingTable);
        pendingTable.clear();
        for (const std::string& error : pendingErrors)
            Engine::Log::Error(error);
        pendingErrors.clear();
    }
    return true;
}

State& Get()
{
    return Engine::Service<State>();
}

bool StaysInside(std::string_view path)
{
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos)
        return false;
    std::size_t start = 0;
    while (start <= path.size())
    {
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (path.substr(start, end - start) == "..")
            return false;
        start = end + 1;
    }
    return true;
}
} // namespace Velk::AssetStore

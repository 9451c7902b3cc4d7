#pragma once

#include "base/Event.h"
#include "base/Handle.h"
#include "client/assets/AssetArchiveAsyncRef.h"
#include "client/assets/Assets.h"
#include "client/assets/AssetsManifest.h"
#include "scene/SceneManager.h"

#include <atomic>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Velk::AssetStore
{

/// Where a stored file lies: below the writable assets folder, or (a path beginning with "/") in the package.
struct StoredFile
{
    std::string path;
    bool inAssetsFolder = false;
};
using StoredTable = std::unordered_map<std::string, StoredFile>;
/// Errors met on the worker, logged by the main thread when it takes the table over (the log is main-thread only).
using Messages = std::vector<std::string>;

/// The folders the first-run copy works in, copied for the worker so that it reads no shared state.
struct CopyPaths
{
    std::string assetsPath;
    std::string staticAssetsPath;
    std::string indexPath;
};

/// The store's state in the current player. The stored-file table is handed from the worker to the main thread
/// through `tableReady`: while it is down only the worker touches `pendingTable` and `progress`.
struct State
{
    State();
    ~State();

    Engine::Handle<Assets::AssetsBehaviour> behaviour;
    std::vector<std::string> directories;
    Engine::Ref<AssetsManifest> manifest;
    std::vector<std::unique_ptr<Assets::AssetArchiveAsyncRef>> bundles;
    std::unordered_map<std::string, std::pair<int, int>> assets;
    StoredTable stored;
    std::map<std::pair<std::string, std::type_index>, Engine::WeakRef<Engine::Asset>> cache;
    std::list<std::string> loadedScenes;
    std::set<std::string> usedAssets;
    Assets::ResourceLocation location = Assets::ResourceLocation::Local;

    std::atomic<bool> tableReady{true};
    bool inited = true;
    bool manifestPending = false;
    std::atomic<float> progress{0.0f};

    Engine::Event<>::Handler onReload;
    Engine::Event<Engine::Scene&, Engine::LoadSceneMode>::Handler onSceneLoaded;
    Engine::Event<Engine::Scene&>::Handler onSceneUnloaded;

    std::thread worker;
    std::atomic<bool> stopWorker{false};
    StoredTable pendingTable;
    Messages pendingErrors;

    /// Joins the worker and takes over its table once it has raised the flag; false while it still runs.
    bool TakeTable();
    void StopWorker();
};

State& Get();

/// The first-run copy, run on the worker thread: fills `table`, copies what changed, writes the copy index.
void LocalCopyFiles(const CopyPaths& paths, StoredTable& table, Messages& errors, std::atomic<float>& progress,
                    const std::atomic<bool>& stop);

/// True for a relative path that stays inside its folder: not empty, no "..", no backslash, no NUL, no leading "/".
bool StaysInside(std::string_view path);

} // namespace Velk::AssetStore

#include "client/assets/Assets.h"

#include "base/Log.h"
#include "client/app/VelkHelper.h"
#include "client/assets/AssetArchiveAsyncRef.h"
#include "client/assets/AssetsState.h"
#include "client/core/TypeName.h"
#include "client/script_host/LuaNative.h"

#include <filesystem>

using namespace Velk::AssetStore;

namespace
{
std::string UpdateListName(Assets::ResourceLocation location)
{
    return VelkHelper::persistentDataPath() +
           (location == Assets::ResourceLocation::HotUpdate ? "/HotUpdate.list" : "/PkgUpdate.list");
}

// Fills the table from an update list: key and stored path alternating. A bad entry is logged and skipped.
void FillFromUpdateList(State& state, Assets::ResourceLocation location)
{
    const auto list = location == Assets::ResourceLocation::HotUpdate ? Velk::LuaNative::GetUpdateData()
                                                                      : Velk::LuaNative::GetPkgUpdateData();
    if (!list)
        return;
    const std::string file = UpdateListName(location);
    if (list->size() % 2 != 0)
        Engine::Log::Error("{}: the list has an odd number of items; the last key has no stored path", file);
    for (std::size_t k = 0; k + 1 < list->size(); k += 2)
    {
        const std::string& key = (*list)[k];
        const std::string& path = (*list)[k + 1];
        const bool inPackage = !path.empty() && path.front() == '/';
        if (key.empty() || !StaysInside(inPackage ? std::string_view(path).substr(1) : std::string_view(path)))
        {
            Engine::Log::Error("{}: entry '{}' has an empty path or one that leads out of its folder", file, key);
            continue;
        }
        if (!state.stored.emplace(key, StoredFile{path, !inPackage}).second)
            Engine::Log::Error("{}: the key '{}' is listed twice; the first entry stays", file, key);
    }
}

void ReadManifest(State& state)
{
    auto found = state.stored.find(VelkHelper::VelkAssetIndexName);
    if (found == state.stored.end())
        return;
    const std::string path = *Assets::StoredPath(VelkHelper::VelkAssetIndexName);
    auto archive = Engine::AssetArchive::Open(path);
    if (!archive)
        return;
    auto manifest = std::dynamic_pointer_cast<AssetsManifest>(
        archive->Load(VelkHelper::VelkAssetIndexName, typeid(AssetsManifest)));
    // The manifest's records stay in use by the references: the archive closes, the manifest stays.
    archive->Close(false);
    if (!manifest)
    {
        Engine::Log::Error("{}: the index archive holds no manifest", path);
        return;
    }
    state.manifest = manifest;
    for (std::size_t i = 0; i < manifest->bundles.size(); ++i)
    {
        const AssetsManifest::Bundle& bundle = manifest->bundles[i];
        state.bundles.push_back(
            std::make_unique<Assets::AssetArchiveAsyncRef>(bundle, Assets::StoredPath(bundle.name).value_or("")));
        for (const AssetsManifest::Asset& asset : bundle.assets)
            state.assets[asset.path] = {asset.index, static_cast<int>(i)};
    }
    for (std::size_t i = 0; i < manifest->bundles.size(); ++i)
    {
        std::vector<Assets::AssetArchiveAsyncRef*> depends;
        for (int index : manifest->bundles[i].depends)
            depends.push_back(state.bundles[static_cast<std::size_t>(index)].get());
        state.bundles[i]->SetDepends(std::move(depends));
    }
    state.directories = manifest->directories;
}
} // namespace

void Assets::AssetsBehaviour::Update()
{
    State& state = Get();
    if (!state.manifestPending || !state.TakeTable())
        return;
    state.manifestPending = false;
    ReadManifest(state);
    state.inited = true;
}

void Assets::Initialize(ResourceLocation location)
{
    State& state = Get();
    state.StopWorker();
    state.inited = false;
    if (!state.behaviour)
        state.behaviour = &VelkHelper::CreateModule<AssetsBehaviour>();
    UnloadAllAssets();
    state.stored.clear();
    state.assets.clear();
    state.bundles.clear();
    state.directories.clear();
    state.manifest = nullptr;
    state.location = location;
    if (location == ResourceLocation::Local)
    {
        state.tableReady.store(false, std::memory_order_release);
        state.pendingTable.clear();
        state.pendingErrors.clear();
        CopyPaths paths{VelkHelper::assetsPath(), VelkHelper::staticAssetsPath(), VelkHelper::staticAssetsIndexPath()};
        state.worker = std::thread(
            [&state, paths]
            {
                LocalCopyFiles(paths, state.pendingTable, state.pendingErrors, state.progress, state.stopWorker);
                state.tableReady.store(true, std::memory_order_release);
            });
    }
    else
        FillFromUpdateList(state, location);
    state.manifestPending = true;
}

bool Assets::inited()
{
    return Get().inited;
}

void Assets::SetInited(bool value)
{
    Get().inited = value;
}

float Assets::decomp_progress()
{
    return Get().progress.load(std::memory_order_relaxed);
}

void Assets::SetDecompProgress(float value)
{
    Get().progress.store(value, std::memory_order_relaxed);
}

std::optional<std::string> Assets::StoredPath(const std::string& key)
{
    State& state = Get();
    if (!state.TakeTable())
        return std::nullopt;
    auto found = state.stored.find(key);
    if (found == state.stored.end())
        return std::nullopt;
    const StoredFile& file = found->second;
    return file.inAssetsFolder ? VelkHelper::assetsPath() + "/" + file.path
                               : VelkHelper::staticAssetsPath() + file.path;
}

std::optional<std::string> Assets::LoadBytes(const std::string& path)
{
    const std::string& folder = VelkHelper::assetsPath();
    std::optional<std::string> file;
    if (!path.starts_with(folder + "/"))
    {
        std::error_code error;
        if (std::filesystem::is_regular_file(path, error))
            file = path;
    }
    else
        file = StoredPath(basePath + path.substr(folder.size() + 1));
    if (!file)
        return std::nullopt;
    auto bytes = Velk::LuaNative::GetFileData(*file, 0);
    if (!bytes)
        return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

std::optional<std::string> Assets::GetAudioPath(const std::string& path)
{
    auto file = StoredPath(basePath + path);
    if (!file)
        return std::nullopt;
    const std::string streaming = VelkHelper::staticAssetsPath().substr(0, VelkHelper::staticAssetsPath().rfind('/'));
    if (file->starts_with(streaming + "/"))
        return file->substr(streaming.size() + 1);
    return file;
}

int Assets::openArchiveCount()
{
    int count = 0;
    for (const auto& bundle : Get().bundles)
        count += bundle->isOpen() ? 1 : 0;
    return count;
}

Assets::AssetArchiveAsyncRef* Assets::FindArchive(const std::string& name)
{
    for (const auto& bundle : Get().bundles)
        if (bundle->name() == name)
            return bundle.get();
    return nullptr;
}

void Assets::CheckBundles()
{
    for (const auto& bundle : Get().bundles)
        if (bundle->nRef() > 0)
            Engine::Log::Info("{} : {} {}", bundle->nRef(), bundle->name(),
                              bundle->archive() ? bundle->archive()->path() : "null");
}

void Assets::CheckResLeak()
{
    State& state = Get();
    Engine::Log::Warning("==================================================");
    for (const auto& [key, weak] : state.cache)
        if (const auto asset = weak.lock(); asset && !asset->IsDestroyed())
            Engine::Log::Warning("<color=red>Asset Leak : {} {}</color>", key.first, Velk::ShortTypeName(key.second));
    for (const auto& bundle : state.bundles)
        bundle->CheckResLeak();
}

const std::set<std::string>& Assets::GetUsedAssets()
{
    return Get().usedAssets;
}

void Assets::AddUsedAsset(const std::string& /*path*/)
{
}

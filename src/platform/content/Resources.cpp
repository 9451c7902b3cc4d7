/*
 * Loads assets by resource path from the package folder or the built-in one. LoadOrThrow does the
 * work: check the path, try the weak cache, find a file for each candidate loader, then parse it
 * under a cycle guard. Load wraps it and turns failures into a log entry and null. LoadAsync only
 * queues a request, which the player's input event completes through CompletePendingLoads. All of
 * them share one ResourcesState, obtained as a service.
 */
#include "content/Resources.h"

#include "base/Failure.h"
#include "base/Log.h"
#include "base/Services.h"
#include "content/ResourceLoaders.h"
#include "scene/AssetResolver.h"
#include "scene/Player.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

namespace Engine
{
namespace
{
using Key = std::pair<std::string, std::type_index>;

std::filesystem::path DefaultBuiltinFolder()
{
    // A variable that is set but empty counts as unset.
    if (const char* folder = std::getenv("VELK_RESOURCES"); folder && *folder)
        return folder;
    return VELK_BUILTIN_RESOURCES;
}

struct ResourcesState
{
    std::filesystem::path packageRoot;
    std::filesystem::path builtinFolder = DefaultBuiltinFolder();
    std::map<Key, WeakRef<Asset>> cache;
    std::vector<Key> loading; // files being read now, to catch templates that lead back to themselves
    std::vector<Ref<ResourceRequest>> pending;
    Player* player = nullptr;
    // Kept as a member so that the destructor can remove the same handler the constructor added.
    Event<>::Handler pump = []
    {
        Resources::CompletePendingLoads();
    };

    ResourcesState()
    {
        // References between assets resolve through the throwing form, so a broken inner asset
        // fails the outer load instead of leaving a silent null in it.
        AssetResolver::SetDefault([](const std::string& path, std::type_index type)
                                  { return Resources::LoadOrThrow(path, type); });
        try
        {
            player = &Player::Current();
            player->onInput.Add(pump);
        }
        catch (const InvalidOperationFailure&)
        {
            player = nullptr; // a bare service host: pending loads complete when read
        }
    }
    ~ResourcesState()
    {
        if (player)
            player->onInput.Remove(pump);
    }
};

ResourcesState& State()
{
    return Service<ResourcesState>();
}

bool IsResourcePath(const std::string& path)
{
    // Only a whole ".." segment is refused: "UI/../x" fails, while "a..b" passes.
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos ||
        path.find('\0') != std::string::npos)
        return false;
    std::istringstream segments(path);
    for (std::string segment; std::getline(segments, segment, '/');)
        if (segment == "..")
            return false;
    return true;
}

struct Located
{
    std::filesystem::path file;
    std::string name; // as messages call it: the path with its extension
};

std::optional<Located> Locate(const ResourcesState& state, const std::string& path, const ResourceLoader& loader)
{
    std::vector<std::filesystem::path> folders;
    // The package folder comes first, so its file hides a built-in one of the same name. All
    // candidate names are tried in one folder before the next folder is looked at.
    if (!state.packageRoot.empty())
        folders.push_back(state.packageRoot / "resources");
    folders.push_back(state.builtinFolder);
    for (const auto& folder : folders)
        for (const auto& name : loader.Candidates(path))
        {
            std::error_code error;
            // With the error_code form, a path that cannot be examined counts as absent and does
            // not throw.
            if (std::filesystem::is_regular_file(folder / name, error))
                return Located{folder / name, name};
        }
    return std::nullopt;
}

std::string ReadFile(const Located& located)
{
    std::ifstream stream(located.file, std::ios::binary);
    std::ostringstream bytes;
    if (stream)
        bytes << stream.rdbuf();
    // An empty file is valid: copying nothing sets the fail bit on `bytes`, not on `stream`.
    if (!stream || stream.bad())
        throw IOFailure(located.name + ": the file cannot be read");
    return std::move(bytes).str();
}

Ref<Asset> Cached(ResourcesState& state, const Key& key)
{
    auto found = state.cache.find(key);
    if (found == state.cache.end())
        return nullptr;
    if (auto asset = found->second.lock(); asset && !asset->IsDestroyed())
        return asset;
    state.cache.erase(found);
    return nullptr;
}

Ref<Asset> ReadAsset(ResourcesState& state, const Located& located, const ResourceLoader& loader)
{
    // Uses the file found, not the path asked for, so "notes" and "notes.bytes" are recognised as
    // the same file when assets lead in a circle.
    const Key reading{located.file.string(), loader.type};
    if (std::find(state.loading.begin(), state.loading.end(), reading) != state.loading.end())
        throw FormatFailure(located.name + ": leads back to itself through the assets it refers to");
    state.loading.push_back(reading);
    try
    {
        Ref<Asset> asset = loader.load(ReadFile(located), located.name);
        // Nested loads finish before their outer one, so the last element is this load's own, here
        // and in the catch.
        state.loading.pop_back();
        return asset;
    }
    catch (...)
    {
        state.loading.pop_back();
        throw;
    }
}
} // namespace

Ref<Asset> Resources::LoadOrThrow(const std::string& path, std::type_index type)
{
    if (!IsResourcePath(path))
        throw ArgumentFailure("'" + path + "' is not a resource path");
    ResourcesState& state = State();
    // The key holds the type asked for, so a load as Asset is cached apart from one by its exact
    // type.
    const Key key{path, type};
    if (auto asset = Cached(state, key))
        return asset;
    std::vector<const ResourceLoader*> loaders;
    if (type == typeid(Asset))
        loaders = ResourceLoaders::All();
    else if (const ResourceLoader* loader = ResourceLoaders::Find(type))
        loaders.push_back(loader);
    else
        throw ArgumentFailure("'" + path + "': no kind of resource is registered for the type asked for");
    // The first loader with a matching file decides; if that file fails to parse, the failure goes
    // out and no other kind is tried.
    for (const ResourceLoader* loader : loaders)
        if (auto located = Locate(state, path, *loader))
        {
            Ref<Asset> asset = ReadAsset(state, *located, *loader);
            if (asset)
                state.cache[key] = asset;
            return asset;
        }
    return nullptr;
}

Ref<Asset> Resources::Load(const std::string& path, std::type_index type)
{
    try
    {
        return LoadOrThrow(path, type);
    }
    catch (const Failure& failure)
    {
        Log::Error(failure.Message());
    }
    catch (const std::exception& failure)
    {
        Log::Error("{}: {}", path, failure.what());
    }
    return nullptr;
}

Ref<ResourceRequest> Resources::LoadAsync(const std::string& path, std::type_index type)
{
    auto request = MakeRef<ResourceRequest>(path, type);
    // The queue holds a reference, so the load completes even if the caller drops the request.
    State().pending.push_back(request);
    return request;
}

void Resources::CompletePendingLoads()
{
    // The list is taken out first, so a listener that calls LoadAsync adds to a fresh list,
    // handled at the next pump, and does not disturb this loop.
    auto pending = std::move(State().pending);
    State().pending.clear();
    for (const auto& request : pending)
    {
        try
        {
            request->Complete();
        }
        catch (const std::exception& failure)
        {
            // A failing listener must not keep the other requests from completing.
            const auto* typed = dynamic_cast<const Failure*>(&failure);
            Log::Exception(std::string(typed ? typed->FullText() : failure.what()) + " (completing the load of '" +
                           request->path() + "')");
        }
    }
}

void Resources::UnloadUnusedAssets()
{
    // Removes only entries whose asset is gone or destroyed; anything still held stays cached.
    // Cached does the same for a single key, but only when that key is asked for again.
    std::erase_if(State().cache,
                  [](const auto& entry)
                  {
                      auto asset = entry.second.lock();
                      return !asset || asset->IsDestroyed();
                  });
}

void Resources::UnloadAsset(const Ref<Asset>& asset)
{
    if (!asset)
        return;
    // One asset may be cached under several keys, so every entry is compared. The asset is then
    // destroyed even if others still hold it.
    std::erase_if(State().cache, [&](const auto& entry) { return entry.second.lock() == asset; });
    asset->DestroyImmediate();
}

void Resources::SetPackageRoot(std::filesystem::path root)
{
    // Affects only later file lookups; assets already cached under a path are still returned while
    // they live.
    State().packageRoot = std::move(root);
}

void Resources::SetBuiltinFolder(std::filesystem::path folder)
{
    State().builtinFolder = std::move(folder);
}

const std::filesystem::path& Resources::builtinFolder()
{
    return State().builtinFolder;
}

} // namespace Engine

// The loading front of the store: path to archive and asset name, the weak cache, the built-in fall-back for
// paths outside the manifest, template copies, scene holds and the unload passes.
#include "base/Failure.h"
#include "base/Log.h"
#include "client/app/VelkHelper.h"
#include "client/assets/AssetsState.h"
#include "client/script_host/VelkLua.h"
#include "content/DataAsset.h"
#include "content/Resources.h"
#include "content/SceneFile.h"
#include "content/TextAsset.h"
#include "lua/State.h"
#include "render/Font.h"
#include "render/Material.h"
#include "render/RenderTexture.h"
#include "render/Shader.h"
#include "render/Sprite.h"
#include "scene/ComponentType.h"
#include "scene/Instantiate.h"
#include "scene/Scene.h"
#include "scene/SceneManager.h"

using Engine::Ref;
using namespace Velk::AssetStore;

namespace
{
// A dot counts only in the last segment and only with something after it: "a.b/c" and "a/b." have
// no extension, "a/b.c" has one.
bool HasExtension(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    const std::size_t dot = path.rfind('.');
    return dot != std::string::npos && (slash == std::string::npos || dot > slash) && dot + 1 < path.size();
}

// The extension an asset path without one gets by the kind asked for: a data object ".asset", a shader
// ".shader", pictures ".png", text ".bytes", a font ".ttf", a material ".mat", a scene ".scene", and anything
// else (an object template, a scene object or component of one) ".prefab". A fixed table, so that a path names
// the same file whichever kinds the running program has registered.
std::string ExtensionFor(std::type_index type)
{
    static const std::pair<std::type_index, const char*> kinds[] = {
        {typeid(Engine::DataAsset), ".asset"}, {typeid(AssetsManifest), ".asset"},
        {typeid(Engine::Shader), ".shader"},   {typeid(Engine::Sprite), ".png"},
        {typeid(Engine::Texture), ".png"},     {typeid(Engine::RenderTexture), ".png"},
        {typeid(Engine::TextAsset), ".bytes"}, {typeid(Engine::Font), ".ttf"},
        {typeid(Engine::Material), ".mat"},    {typeid(Engine::SceneFile), ".scene"},
    };
    // The comparison is by exact type; a type derived from a listed one does not match its row.
    for (const auto& [kind, extension] : kinds)
        if (kind == type)
            return extension;
    return ".prefab";
}

// Removes only the last extension, and only from the last segment: "x/a.b.png" becomes "x/a.b",
// while "a.b/c" stays as it is.
std::string WithoutExtension(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    const std::size_t dot = path.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return path;
    return path.substr(0, dot);
}

// The part after the last `marker`, when the marker is not at the very start.
std::string CutAfter(const std::string& path, const std::string& marker)
{
    const std::size_t at = path.rfind(marker);
    return at != std::string::npos && at > 0 ? path.substr(at + marker.size()) : path;
}

// The bundles marker wins over the plain one and is looked for in the whole path, not in what the
// first cut left. "Assets/Resources_Bundles/ui/a.png" gives "ui/a"; a path with neither marker
// only loses its extension.
std::string BuiltinName(const std::string& path)
{
    std::string name = CutAfter(path, "/Resources/");
    const std::size_t bundles = path.rfind("/Resources_Bundles/");
    if (bundles != std::string::npos && bundles > 0)
        name = path.substr(bundles + std::string("/Resources_Bundles/").size());
    return WithoutExtension(name);
}

// The arguments are taken by value because the routine goes on after its caller has returned;
// references could dangle after the first wait.
Engine::Routine LoadBuiltinAsync(std::string path, std::string assetName, std::type_index type, Assets::Loaded callback)
{
    auto request = Engine::Resources::LoadAsync(WithoutExtension(CutAfter(path, "/Resources/")), type);
    while (!request->isDone())
        co_await Engine::NextFrame();
    Ref<Engine::Asset> asset = request->asset();
    // A null result is not cached, and an entry that already holds this same asset is not written
    // again. The callback gets the result either way, null included.
    if (asset && Assets::TryGetCacheValue(assetName, type) != asset)
        Assets::TrySetCacheValue(assetName, type, asset);
    if (callback)
        callback(asset);
}

// The component that runs the asynchronous loads, made here when the state has none. Keeping them
// on one component lets `UnloadAllAssets` stop them together.
Engine::Component& Behaviour()
{
    State& state = Get();
    if (!state.behaviour)
        state.behaviour = &VelkHelper::CreateModule<Assets::AssetsBehaviour>();
    return *state.behaviour;
}

void CollectScriptGarbage()
{
    if (Engine::Lua::State* lua = Velk::VelkLua::G())
        lua->DoChunk("collectgarbage('collect')", "=collect");
}
} // namespace

// Scene objects and components are loaded as templates. Mapping the kind before the cache key is
// built lets requests for different component types at one full path share a single entry.
std::type_index Assets::LoadKind(std::type_index type)
{
    if (type == typeid(Engine::SceneObject) || Engine::ComponentTypes::Find(type))
        return typeid(Engine::Template);
    return type;
}

// Completes `path` in place, sets `archive` (null for a path outside the manifest) and returns the
// name used for the cache and inside the archive. The two strings can differ: with directories
// "a/" and "b/" and directory number 2, "x.png" stays the path and "b/x.png" is returned. Number 0
// means no prefix, hence the minus one when indexing.
std::string Assets::GetAssetName(std::string& path, AssetArchiveAsyncRef*& archive, std::optional<std::type_index> type)
{
    if (!HasExtension(path))
    {
        if (!type)
            throw Engine::ArgumentFailure("'" + path + "' has no extension and no type to choose one by");
        path += ExtensionFor(*type);
    }
    State& state = Get();
    archive = nullptr;
    auto found = state.assets.find(path);
    if (found == state.assets.end())
        return path;
    const auto [directory, bundle] = found->second;
    archive = state.bundles[static_cast<std::size_t>(bundle)].get();
    return directory > 0 ? state.directories[static_cast<std::size_t>(directory - 1)] + path : path;
}

// The cache holds weak references, so an entry does not keep its asset alive. An expired entry, or
// one whose asset is destroyed though still referenced, is erased by the lookup that meets it and
// counts as a miss.
Ref<Engine::Asset> Assets::TryGetCacheValue(const std::string& assetName, std::type_index type)
{
    auto& cache = Get().cache;
    auto found = cache.find({assetName, type});
    if (found == cache.end())
        return nullptr;
    if (auto asset = found->second.lock(); asset && !asset->IsDestroyed())
        return asset;
    cache.erase(found);
    return nullptr;
}

void Assets::TrySetCacheValue(const std::string& assetName, std::type_index type, const Ref<Engine::Asset>& asset)
{
    if (asset)
        Get().cache[{assetName, type}] = asset;
}

// The cache is asked first, then the archive that lists the path. Only a path that no archive
// lists goes to the built-in files; an archive's result is returned as it is, with no second try
// there.
Ref<Engine::Asset> Assets::LoadAsset(const std::string& path, std::type_index requested)
{
    const std::type_index type = LoadKind(requested);
    std::string full = path;
    AssetArchiveAsyncRef* archive = nullptr;
    const std::string assetName = GetAssetName(full, archive, type);
    if (auto cached = TryGetCacheValue(assetName, type))
        return cached;
    if (archive)
        return archive->LoadAsset(full, assetName, type);
    return Engine::Resources::Load(BuiltinName(full), type);
}

// A cached asset reaches the callback before this method returns; otherwise the load runs as a
// routine. Callers must be ready for the callback to run inside the call.
void Assets::LoadAssetAsync(const std::string& path, std::type_index requested, Loaded callback)
{
    const std::type_index type = LoadKind(requested);
    std::string full = path;
    AssetArchiveAsyncRef* archive = nullptr;
    const std::string assetName = GetAssetName(full, archive, type);
    if (auto cached = TryGetCacheValue(assetName, type))
    {
        if (callback)
            callback(cached);
        return;
    }
    Engine::Component& behaviour = Behaviour();
    if (archive)
        behaviour.StartRoutine(archive->LoadAssetAsync(full, assetName, type, std::move(callback)));
    else
        behaviour.StartRoutine(LoadBuiltinAsync(full, assetName, type, std::move(callback)));
}

Engine::SceneObject* Assets::InstantiateTemplate(const std::string& path)
{
    return InstantiateTemplate(LoadAsset<Engine::Template>(path));
}

Engine::SceneObject* Assets::InstantiateTemplate(const Ref<Engine::Template>& stored)
{
    return stored ? &Engine::Instantiate(*stored) : nullptr;
}

// The path must carry its extension, since no kind is passed to choose one by and `GetAssetName`
// throws without either. A path outside the manifest is ignored.
void Assets::LoadScene(const std::string& path)
{
    std::string full = path;
    AssetArchiveAsyncRef* archive = nullptr;
    GetAssetName(full, archive, std::nullopt);
    if (!archive)
        return;
    // These two holds are given back together, once for each path in `loadedScenes`, when a scene
    // has loaded. The path is recorded last, so that a throw from `Ref` leaves no entry whose
    // release would have no matching hold.
    archive->Ref(true, false, 0);
    archive->HoldForScene();
    Get().loadedScenes.push_back(full);
}

void Assets::UnloadAllAssets()
{
    State& state = Get();
    // Routines stop before the cache is cleared, so that none of them can put an asset back
    // afterwards. A built-in load still waiting at this point never reaches its callback.
    if (state.behaviour)
        state.behaviour->StopAllRoutines();
    state.cache.clear();
    for (const auto& bundle : state.bundles)
        bundle->Clear();
    // Emptied so that the next scene load does not give back holds taken before this call.
    state.loadedScenes.clear();
}

void Assets::ReleaseUnusedArchives()
{
    State& state = Get();
    // A lookup erases only the entry it meets; this sweep drops the dead entries that nobody asks
    // for again.
    std::erase_if(state.cache,
                  [](const auto& entry)
                  {
                      auto asset = entry.second.lock();
                      return !asset || asset->IsDestroyed();
                  });
    // Dependents come after nothing in particular: a pass releases what it can, and a dependency whose
    // dependent closed later in the same pass is released by that dependent's Unref.
    for (const auto& bundle : state.bundles)
        bundle->Unref(true, true);
}

void Assets::UnloadUnusedAssets()
{
    // The lambda is called on the spot and must capture nothing: the routine outlives the lambda
    // object, so a capture would dangle after the first wait.
    VelkHelper::StartRoutine(
        []() -> Engine::Routine
        {
            Engine::Resources::UnloadUnusedAssets();
            co_await Engine::NextFrame();
        }());
}

void Assets::UnloadUnusedAssetsAndGC()
{
    VelkHelper::StartRoutine(
        []() -> Engine::Routine
        {
            Engine::Log::Warning(Engine::SceneManager::GetActiveScene().name());
            Engine::Resources::UnloadUnusedAssets();
            co_await Engine::NextFrame();
            // The order matters. Script garbage goes before the archive sweep, so that references
            // held only by dead script objects no longer count, and the second unload comes after
            // the sweep to pick up what it let go.
            CollectScriptGarbage();
            ReleaseUnusedArchives();
            Engine::Resources::UnloadUnusedAssets();
            co_await Engine::NextFrame();
            CollectScriptGarbage();
        }());
}

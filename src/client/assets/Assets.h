#pragma once

#include "base/Ref.h"
#include "base/Routine.h"
#include "scene/Asset.h"
#include "scene/Component.h"
#include "scene/SceneObject.h"
#include "scene/Template.h"

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <typeindex>

/// The asset store. It knows where every stored file lies (the stored-file table, filled by `Initialize` from
/// the package's index with a first-run copy on a worker thread, or from one of the two update lists), reads the
/// manifest of packed archives, turns an asset path into an archive and an asset name, loads assets (cached
/// weakly: the same name and kind give the same object while it is held) and closes an archive, with its
/// dependencies, once an unload pass finds nothing of it in use. Paths outside the manifest come from the
/// built-in resources.
///
/// State of the current player, set up at first use. Main thread only; the first-run copy is the one worker,
/// joined before a new `Initialize` and when the player ends.
class Assets
{
public:
    enum class ResourceLocation
    {
        Local = 0,
        HotUpdate = 1,
        PkgUpdate = 2,
    };
    class AssetsBehaviour;
    class AssetArchiveAsyncRef;
    class TemplateObject;
    template <class T>
    class Async;

    static constexpr const char* basePath = "Assets/Resources_Bundles/";

    /// Fills the stored-file table from `location` and reads the manifest in a later frame; `inited` then turns
    /// true. Stops the previous worker and every load first.
    static void Initialize(ResourceLocation location);
    static bool inited();
    static void SetInited(bool value);
    /// The share of package-index records that the first-run copy has handled.
    static float decomp_progress();
    static void SetDecompProgress(float value);

    /// The asset name of `path` inside its archive; `path` comes back with its extension (added by `type`'s kind
    /// when missing: ".prefab" for templates and their parts). `archive` is set to the archive that holds it, or
    /// null. A path without extension needs a type: an argument failure otherwise.
    static std::string GetAssetName(std::string& path, AssetArchiveAsyncRef*& archive,
                                    std::optional<std::type_index> type);
    /// The full path of a stored file, by its key, or nothing.
    static std::optional<std::string> StoredPath(const std::string& key);

    /// A stored file's bytes: a path under the writable assets folder is looked up in the table (no fall-back);
    /// any other path is read when the file exists.
    static std::optional<std::string> LoadBytes(const std::string& path);
    /// Where the audio middleware opens a stored sound: "StaticAssets/..." inside the package, else a full path.
    static std::optional<std::string> GetAudioPath(const std::string& path);

    /// The kind under which an asset asked for as `type` is loaded and cached: scene objects and components are
    /// parts of object templates, so they give `typeid(Template)`; any other kind is itself.
    static std::type_index LoadKind(std::type_index type);

    /// The asset at `path` of kind `type` (`typeid(Template)` for object templates), or null. A scene object or
    /// component type asks for the object template (the caller takes the part it wants).
    static Engine::Ref<Engine::Asset> LoadAsset(const std::string& path, std::type_index type);
    /// The typed form; a scene object or component type gives the template's root or its component, held so that
    /// it keeps the template loaded.
    template <class T>
    static Engine::Ref<T> LoadAsset(const std::string& path)
    {
        if constexpr (std::is_base_of_v<Engine::Asset, T>)
            return std::dynamic_pointer_cast<T>(LoadAsset(path, typeid(T)));
        else
            return Part<T>(std::dynamic_pointer_cast<Engine::Template>(LoadAsset(path, typeid(Engine::Template))));
    }
    template <class T>
    static Engine::Ref<T> Part(const Engine::Ref<Engine::Template>& stored)
    {
        if (!stored)
            return nullptr;
        if constexpr (std::is_same_v<T, Engine::SceneObject>)
            return stored->Share(stored->root());
        else
        {
            T* component = stored->root().template GetComponent<T>();
            return component ? stored->Share(*component) : nullptr;
        }
    }

    using Loaded = std::function<void(const Engine::Ref<Engine::Asset>&)>;
    /// Loads over frames on the store's component; `callback` gets the asset or null (kinds as `LoadAsset`). A
    /// cached asset calls back before this returns. `UnloadAllAssets` cancels: a cancelled load never calls back.
    static void LoadAssetAsync(const std::string& path, std::type_index type, Loaded callback);

    /// A new copy of the template at `path` (or of `stored`) at the root of the active scene, or null.
    static Engine::SceneObject* InstantiateTemplate(const std::string& path);
    static Engine::SceneObject* InstantiateTemplate(const Engine::Ref<Engine::Template>& stored);

    /// Holds the archive of the scene at `path` (with its extension) until the next scene has loaded.
    static void LoadScene(const std::string& path);

    /// Cancels every load, forgets the cache and closes every archive with the objects loaded from it.
    static void UnloadAllAssets();
    /// Forgets the built-in resources nothing holds; a routine on the shell's component.
    static void UnloadUnusedAssets();
    /// The same with a script collection, then closes every archive that nothing uses any more.
    static void UnloadUnusedAssetsAndGC();
    /// The unload pass itself, at once: cache entries that died are dropped and unused archives close.
    static void ReleaseUnusedArchives();

    /// Logs the archives held open.
    static void CheckBundles();
    /// Warns of every cached asset still alive and of what keeps each archive open. Diagnostics: nothing calls it.
    static void CheckResLeak();
    static const std::set<std::string>& GetUsedAssets();
    static void AddUsedAsset(const std::string& path);

    /// How many manifest archives are open now.
    static int openArchiveCount();
    /// The manifest's reference for the archive named, or null.
    static AssetArchiveAsyncRef* FindArchive(const std::string& name);
    /// The cached object for (asset name, kind), or null; entries that died are dropped.
    static Engine::Ref<Engine::Asset> TryGetCacheValue(const std::string& assetName, std::type_index type);
    static void TrySetCacheValue(const std::string& assetName, std::type_index type,
                                 const Engine::Ref<Engine::Asset>& asset);
};

/// A result that arrives later, for a routine to wait on: `co_await result.Done()` resumes once `isDone` is set,
/// and `asset` then holds the result (null for none). `Reset` makes it wait again.
template <class T>
class Assets::Async
{
public:
    Engine::Ref<T> asset;
    bool isDone = false;

    Engine::WaitUntil Done() const
    {
        return {[this]
                {
                    return isDone;
                }};
    }
    void Reset()
    {
        asset = nullptr;
        isDone = false;
    }
};

/// The store's component on the persistent root object: it hosts the asset-load routines and runs the manifest
/// step once a frame until the manifest is read.
class Assets::AssetsBehaviour : public Engine::Component
{
public:
    Engine::Steps PerFrameSteps() const override { return Engine::Steps::Update; }
    void Update() override;
};

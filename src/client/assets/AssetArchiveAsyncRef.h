#pragma once

#include "base/Routine.h"
#include "client/assets/Assets.h"
#include "client/assets/AssetsManifest.h"
#include "content/AssetArchive.h"

#include <string>
#include <typeindex>
#include <vector>

/// Counts who needs one manifest archive open and opens, loads from and closes it. Holders are: the direct use
/// (counted once however often it is asked for), each archive that depends on it, each load in flight and each
/// scene waiting for its load. A direct `Ref` opens the archive's dependencies first; `Unref` of the direct use
/// changes nothing while a load is in flight, a scene is waiting, a scene that it holds is loaded (when objects
/// are to be unloaded too), or anything loaded from it (a template kept alive by its copies among them) is still
/// held; otherwise the last holder's release closes it and releases its dependencies. Main thread only.
class Assets::AssetArchiveAsyncRef
{
public:
    AssetArchiveAsyncRef(const AssetsManifest::Bundle& bundle, std::string storedPath);
    AssetArchiveAsyncRef(const AssetArchiveAsyncRef&) = delete;
    AssetArchiveAsyncRef& operator=(const AssetArchiveAsyncRef&) = delete;

    /// The archives this one needs open, in manifest order; set once after every reference exists.
    void SetDepends(std::vector<AssetArchiveAsyncRef*> depends) { m_Depends = std::move(depends); }

    const std::string& name() const noexcept { return m_Bundle.name; }
    const AssetsManifest::Bundle& bundle() const noexcept { return m_Bundle; }
    int nRef() const noexcept { return m_nRef; }
    bool used() const noexcept { return m_Used; }
    bool isOpen() const noexcept { return m_Archive != nullptr; }
    /// Open with all its dependencies (a finished background open is taken over first).
    bool isArchiveLoaded();
    /// True once this archive or a dependency failed to open: loads waiting for it give up.
    bool failed() const;

    /// Takes a hold; `used` is the direct use. `async` opens in the background. A missing stored file is an
    /// invalid-operation failure, after the counts were taken.
    void Ref(bool used, bool async, int level);
    /// Gives a hold back; with `unloadObj` closing destroys what was loaded from the archive.
    void Unref(bool used, bool unloadObj);
    /// Resets every count and closes the archive with its objects (the store's unload-all).
    void Clear();

    /// Loads now, opening the archive when needed; null when the asset is not there.
    Engine::Ref<Engine::Asset> LoadAsset(const std::string& path, const std::string& assetName, std::type_index type);
    /// Loads over frames; `callback` gets the asset or null.
    Engine::Routine LoadAssetAsync(std::string path, std::string assetName, std::type_index type, Loaded callback);

    /// Keeps the archive open for a scene being loaded, or lets it go again.
    void HoldForScene() { ++m_Busy; }
    void ReleaseForScene();
    /// Whether anything loaded from the archive is still held somewhere.
    bool HasLiveAsset();
    /// The open archive, or null.
    const Engine::Ref<Engine::AssetArchive>& archive() const noexcept { return m_Archive; }

    /// Warns of what keeps the archive open: loads in flight, each asset loaded from it (with its live copies),
    /// or holds without any asset.
    void CheckResLeak() const;

    /// Whether the scene listed in a manifest (a path with ".scene") is the one a scene name or path stands for.
    static bool NamesScene(const std::string& listed, const std::string& name);

private:
    void OpenNow();
    void AssignArchive();
    void UnloadAssetArchive(bool unloadAllLoadedObjects);
    bool SceneOfThisArchiveLoaded() const;
    Engine::Ref<Engine::Asset> LoadFromArchive(const std::string& path, const std::string& assetName,
                                               std::type_index type);

    const AssetsManifest::Bundle& m_Bundle;
    std::string m_StoredPath;
    std::vector<AssetArchiveAsyncRef*> m_Depends;
    bool m_Used = false;
    int m_nRef = 0;
    int m_Busy = 0;       // loads in flight and scenes waiting
    int m_Generation = 0; // bumped by Clear, so that cancelled loads do not give back holds they no longer have
    bool m_Failed = false;
    Engine::Ref<Engine::AssetArchive> m_Archive;
    Engine::Ref<Engine::AssetArchive::Opening> m_Opening;
    std::vector<Engine::WeakRef<Engine::Asset>> m_Loaded;
};

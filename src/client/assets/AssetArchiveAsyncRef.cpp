#include "client/assets/AssetArchiveAsyncRef.h"

#include "base/Failure.h"
#include "base/Log.h"
#include "client/assets/TemplateObject.h"
#include "scene/Scene.h"
#include "scene/SceneManager.h"

#include <algorithm>

Assets::AssetArchiveAsyncRef::AssetArchiveAsyncRef(const AssetsManifest::Bundle& bundle, std::string storedPath)
    : m_Bundle(bundle), m_StoredPath(std::move(storedPath))
{
}

bool Assets::AssetArchiveAsyncRef::isArchiveLoaded()
{
    if (!m_Archive)
        AssignArchive();
    if (!m_Archive)
        return false;
    return std::all_of(m_Depends.begin(), m_Depends.end(),
                       [](AssetArchiveAsyncRef* depend) { return depend->isArchiveLoaded(); });
}

bool Assets::AssetArchiveAsyncRef::failed() const
{
    return m_Failed || std::any_of(m_Depends.begin(), m_Depends.end(),
                                   [](const AssetArchiveAsyncRef* depend) { return depend->failed(); });
}

void Assets::AssetArchiveAsyncRef::AssignArchive()
{
    if (!m_Opening || !m_Opening->isDone())
        return;
    m_Archive = m_Opening->archive();
    m_Failed = !m_Archive;
    m_Opening = nullptr;
}

void Assets::AssetArchiveAsyncRef::OpenNow()
{
    // A background open already under way is finished rather than raced, so that a synchronous load finds
    // every archive open when it returns.
    if (m_Opening)
    {
        m_Archive = m_Opening->archive();
        m_Opening = nullptr;
    }
    if (!m_Archive)
        m_Archive = Engine::AssetArchive::Open(m_StoredPath);
    m_Failed = !m_Archive;
}

void Assets::AssetArchiveAsyncRef::Ref(bool used, bool async, int level)
{
    if (!used || !m_Used)
    {
        for (AssetArchiveAsyncRef* depend : m_Depends)
            depend->Ref(false, async, level + 1);
        ++m_nRef;
        if (used)
            m_Used = true;
    }
    if (m_StoredPath.empty())
        throw Engine::InvalidOperationFailure("Can't Find AssetBundle By Bundle. [" + name() + "]");
    if (m_Archive)
        return;
    if (!async)
        OpenNow();
    else if (!m_Opening)
    {
        m_Failed = false;
        m_Opening = Engine::AssetArchive::OpenAsync(m_StoredPath);
    }
    else
        AssignArchive();
}

void Assets::AssetArchiveAsyncRef::Unref(bool used, bool unloadObj)
{
    if (used)
    {
        if (!m_Used || m_Busy > 0)
            return;
        // An archive still opening is released once it has opened; one that failed to open is released now.
        if (!isArchiveLoaded() && !failed())
            return;
        if (HasLiveAsset() || (unloadObj && SceneOfThisArchiveLoaded()))
            return;
        m_Used = false;
    }
    if (m_nRef <= 0)
        return;
    if (--m_nRef == 0)
        UnloadAssetArchive(unloadObj);
    for (AssetArchiveAsyncRef* depend : m_Depends)
        depend->Unref(false, unloadObj);
}

void Assets::AssetArchiveAsyncRef::Clear()
{
    m_Used = false;
    m_nRef = 0;
    m_Busy = 0;
    ++m_Generation;
    UnloadAssetArchive(true);
}

void Assets::AssetArchiveAsyncRef::ReleaseForScene()
{
    m_Busy = std::max(0, m_Busy - 1);
}

void Assets::AssetArchiveAsyncRef::UnloadAssetArchive(bool unloadAllLoadedObjects)
{
    if (m_Archive)
        m_Archive->Close(unloadAllLoadedObjects);
    m_Archive = nullptr;
    m_Loaded.clear();
}

bool Assets::AssetArchiveAsyncRef::HasLiveAsset()
{
    std::erase_if(m_Loaded,
                  [](const Engine::WeakRef<Engine::Asset>& weak)
                  {
                      auto asset = weak.lock();
                      return !asset || asset->IsDestroyed();
                  });
    return !m_Loaded.empty();
}

bool Assets::AssetArchiveAsyncRef::NamesScene(const std::string& listed, const std::string& name)
{
    return listed == name || listed == name + ".scene" || Engine::Asset::NameOf(listed) == name;
}

bool Assets::AssetArchiveAsyncRef::SceneOfThisArchiveLoaded() const
{
    for (int i = 0; i < Engine::SceneManager::sceneCount(); ++i)
    {
        const Engine::Scene& scene = Engine::SceneManager::GetSceneAt(i);
        for (const std::string& listed : m_Bundle.scenes)
            if (NamesScene(listed, scene.name()) || NamesScene(listed, scene.path()))
                return true;
    }
    return false;
}

Engine::Ref<Engine::Asset> Assets::AssetArchiveAsyncRef::LoadAsset(const std::string& path,
                                                                   const std::string& assetName, std::type_index type)
{
    Ref(true, false, 0);
    return LoadFromArchive(path, assetName, type);
}

Engine::Ref<Engine::Asset> Assets::AssetArchiveAsyncRef::LoadFromArchive(const std::string& path,
                                                                         const std::string& assetName,
                                                                         std::type_index type)
{
    const std::type_index loadType = assetName.ends_with(".prefab") ? std::type_index(typeid(Engine::Template)) : type;
    if (auto cached = TryGetCacheValue(assetName, type))
        return cached;
    if (!m_Archive)
        return nullptr;
    Engine::Ref<Engine::Asset> asset = m_Archive->Load(assetName, loadType);
    if (!asset)
        return nullptr;
    if (auto stored = std::dynamic_pointer_cast<Engine::Template>(asset))
        TemplateObject::Mark(*stored, path);
    TrySetCacheValue(assetName, type, asset);
    m_Loaded.push_back(asset);
    return asset;
}

Engine::Routine Assets::AssetArchiveAsyncRef::LoadAssetAsync(std::string path, std::string assetName,
                                                             std::type_index type, Loaded callback)
{
    Engine::Ref<Engine::Asset> asset;
    try
    {
        Ref(true, true, 0);
    }
    catch (const Engine::Failure& failure)
    {
        Engine::Log::Error(failure.Message());
        if (callback)
            callback(nullptr);
        co_return;
    }
    // The load's own hold: no unload pass closes the archive under it.
    ++m_nRef;
    ++m_Busy;
    const int generation = m_Generation;
    // An archive load completes in a later frame, however fast the file opens, so that a caller can always cancel
    // it and loads asked for in one frame share one read.
    do
        co_await Engine::NextFrame();
    while (!isArchiveLoaded() && !failed());
    if (!failed())
        asset = LoadFromArchive(path, assetName, type);
    if (generation == m_Generation)
    {
        --m_Busy;
        --m_nRef;
    }
    if (callback)
        callback(asset);
}

void Assets::AssetArchiveAsyncRef::CheckResLeak() const
{
    if (m_Busy > 0)
        Engine::Log::Warning("<color=red>Request count : {}</color>", m_Busy);
    // One line per asset loaded since the archive opened, dead ones too: a leak shows as one that is still alive.
    for (const auto& weak : m_Loaded)
    {
        const auto asset = weak.lock();
        const bool alive = asset && !asset->IsDestroyed();
        Engine::Log::Warning("<color=red>Bundle & Asset Leak Ref:{} - {} {} bundle:{} asset:{} {}</color>", m_nRef,
                             alive ? TemplateObject::CopiesOf(*asset) : 0, m_Used, name(),
                             asset ? asset->name() : "null", alive);
    }
    if (m_Loaded.empty() && m_nRef > 0)
        Engine::Log::Warning("<color=red>Bundle Leak : {} {}</color>", m_nRef, name());
}

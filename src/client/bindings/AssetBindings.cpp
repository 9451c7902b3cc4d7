/*
 * Registers the asset, file, scene and render texture classes with the script state, one Bind
 * function for each. Small adapters stand where a C++ signature does not suit scripts. The loaders
 * take a class table, turn it into a kind with KindOf and pass the loaded asset through
 * AsRequested, which picks the object or component that was asked for. Direct, background and
 * cached lookups share that path, so one class table gives the same sort of result from each.
 */
#include "client/assets/Assets.h"
#include "client/assets/AssetsFileAsync.h"
#include "client/assets/FileHelper.h"
#include "client/assets/RenderTextureMngr.h"
#include "client/assets/SceneHelper.h"
#include "client/assets/SceneObjectPool.h"
#include "client/bindings/BindCustom.h"
#include "content/TextAsset.h"
#include "lua/Class.h"
#include "render/Camera.h"
#include "render/RenderTexture.h"
#include "scene/ComponentType.h"
#include "scene/Instantiate.h"
#include "scene/Scene.h"

namespace Velk::Bindings
{
namespace
{
using Engine::Lua::Overload;
using Location = Assets::ResourceLocation;
using ObjectLoaded = Engine::Callback<void(Engine::Ref<Engine::Object>)>;

// A class table stands for its kind: a scene object (or none) for an object template's root, a component class
// for that component of the template's root (nil when the root has none), else the asset kind.
Engine::Ref<Engine::Object> AsRequested(const Engine::Ref<Engine::Asset>& asset, const Engine::Lua::ClassType& type)
{
    // A class table without type info counts as a request for the whole object. A type that is
    // neither a scene object nor a registered component leaves at the next test with the asset
    // unchanged.
    const bool whole = !type.info || type.info->type == typeid(Engine::SceneObject);
    const Engine::ComponentType* component = whole ? nullptr : Engine::ComponentTypes::Find(type.info->type);
    if (!whole && !component)
        return asset;
    // The cast gives null for a null asset too, so a failed load and an asset that is no template
    // end the same way.
    const auto stored = std::dynamic_pointer_cast<Engine::Template>(asset);
    if (!stored)
        return nullptr;
    if (whole)
        return Assets::Part<Engine::SceneObject>(stored);
    // The first matching component in the root's own order wins, and children are not searched.
    for (const auto& part : stored->root().components())
        if (component->isInstance(*part))
            return stored->Share(*part);
    return nullptr;
}

std::type_index KindOf(const Engine::Lua::ClassType& type)
{
    // The fallback must stay the same as the one in AsRequested, or a table without type info
    // would load one kind and then be read as another.
    return type.info ? type.info->type : std::type_index(typeid(Engine::SceneObject));
}

Engine::Ref<Engine::Object> LoadAs(const std::string& path, const Engine::Lua::ClassType& type)
{
    return AsRequested(Assets::LoadAsset(path, KindOf(type)), type);
}

void LoadAsyncAs(const std::string& path, const Engine::Lua::ClassType& type, const ObjectLoaded& callback)
{
    // The callback and the type are captured by value, because the references passed in may be
    // gone by the time the load completes.
    Assets::LoadAssetAsync(path, KindOf(type),
                           [callback, type](const Engine::Ref<Engine::Asset>& asset)
                           { callback(AsRequested(asset, type)); });
}

Engine::SceneObject* InstantiateObject(const Engine::SceneObject* stored)
{
    // A null input gives null back, so a script can pass on the result of a failed load without
    // testing it first.
    return stored ? &Engine::Instantiate(*stored) : nullptr;
}

std::string AssetName(std::string& path, const Engine::Lua::ClassType& type)
{
    // The lookup wants a place to put the archive; scripts have no use for it, so it is dropped
    // here.
    Assets::AssetArchiveAsyncRef* archive = nullptr;
    std::optional<std::type_index> kind;
    // Unlike KindOf, this leaves the kind empty when the table has no type info, so the name is
    // then looked up without any kind instead of as a scene object.
    if (type.info)
        kind = type.info->type;
    return Assets::GetAssetName(path, archive, kind);
}

/// The cached object of an asset name (as `GetAssetName` gives it) and kind, while anything holds it; else nil.
Engine::Ref<Engine::Object> CachedAs(const std::string& assetName, const Engine::Lua::ClassType& type)
{
    // The cache is asked with the kind that LoadKind gives, not with the script's own type. The
    // result is then narrowed just as a fresh load would be, so asking for a component gives the
    // component and not its template.
    return AsRequested(Assets::TryGetCacheValue(assetName, Assets::LoadKind(KindOf(type))), type);
}

std::optional<std::string> ReadText(const std::string& path)
{
    return FileHelper::ReadString(path);
}
} // namespace

void BindFileHelper(Engine::Lua::State& state)
{
    // ReadString goes through the ReadText adapter; the other members are bound directly.
    Engine::Lua::Class<FileHelper>(state, "Velk.FileHelper")
        .Method("ReadBytes", &FileHelper::ReadBytes)
        .Method("ReadString", &ReadText)
        .Method("WriteBytes", &FileHelper::WriteBytes)
        .Method("WriteString", &FileHelper::WriteString)
        .Method("Copy", &FileHelper::Copy)
        .Method("Move", &FileHelper::Move)
        .Method("PathCopy", &FileHelper::PathCopy)
        .Method("PathMove", &FileHelper::PathMove);
}

void BindRTUnit(Engine::Lua::State& state)
{
    Engine::Lua::Class<RTUnit>(state, "Velk.RTUnit")
        .Property("tex", &RTUnit::tex)
        .Property("texSize", &RTUnit::texSize)
        .Property("camera", &RTUnit::camera)
        .Property("actorPos", &RTUnit::actorPos);
}

/// The player's one manager, shared without ownership: the player's services own it, and scripts end with them.
Engine::Ref<RenderTextureMngr> TheManager()
{
    // An aliasing pointer with no owner: it points at the manager and keeps nothing alive.
    return {Engine::Ref<void>(), RenderTextureMngr::Instance()};
}

void BindRenderTextureMngr(Engine::Lua::State& state)
{
    Engine::Lua::Class<RenderTextureMngr>(state, "Velk.RenderTextureMngr")
        .Property("Instance", &TheManager)
        .Method("Init", &RenderTextureMngr::Init)
        .Method("Fini", &RenderTextureMngr::Fini)
        .Method("CreateRTUnit", &RenderTextureMngr::CreateRTUnit)
        .Method("DestroyRTUnit", &RenderTextureMngr::DestroyRTUnit);
}

void BindAssets(Engine::Lua::State& state)
{
    Engine::Lua::Class<Assets>(state, "Velk.Assets")
        .Property("inited", &Assets::inited, &Assets::SetInited)
        .Property("decomp_progress", &Assets::decomp_progress, &Assets::SetDecompProgress)
        .Method("Initialize", &Assets::Initialize)
        .Method("GetAssetName", &AssetName)
        .Method("LoadBytes", &Assets::LoadBytes)
        .Method("GetAudioPath", &Assets::GetAudioPath)
        .Method("LoadAsset", &LoadAs)
        .Method("TryGetAssetRef", &CachedAs)
        .Method("LoadAssetAsync", &LoadAsyncAs)
        .Method("InstantiateTemplate", Overload<const std::string&>(+[](const std::string& path) {
                    // A script may pass a path, or an object it has loaded already, which goes to
                    // InstantiateObject.
                    return Assets::InstantiateTemplate(path);
                }),
                Overload<const Engine::SceneObject*>(&InstantiateObject))
        .Method("LoadScene", &Assets::LoadScene)
        .Method("UnloadAllAssets", &Assets::UnloadAllAssets)
        .Method("UnloadUnusedAssets", &Assets::UnloadUnusedAssets)
        .Method("UnloadUnusedAssetsAndGC", &Assets::UnloadUnusedAssetsAndGC)
        .Method("CheckBundles", &Assets::CheckBundles)
        .Method(
            "GetUsedAssets",
            +[]
            {
                const auto& used = Assets::GetUsedAssets();
                // The names are copied into a list, so the script holds a snapshot that later
                // calls of AddUsedAsset do not change.
                return std::vector<std::string>(used.begin(), used.end());
            })
        .Method("AddUsedAsset", &Assets::AddUsedAsset);
}

void BindResourceLocation(Engine::Lua::State& state)
{
    // The numbers are written out by hand, so a change to the enum's values must be repeated here.
    Engine::Lua::Enum<Location>(state, "Velk.Assets.ResourceLocation",
                                {{"Local", 0}, {"HotUpdate", 1}, {"PkgUpdate", 2}});
}

void BindAssetsFileAsync(Engine::Lua::State& state)
{
    Engine::Lua::Class<AssetsFileAsync>(state, "Velk.AssetsFileAsync")
        .Property("processMax", &AssetsFileAsync::processMax, &AssetsFileAsync::SetProcessMax)
        .Method("Init", &AssetsFileAsync::Init)
        .Method("PushLoad", &AssetsFileAsync::PushLoad)
        .Method("UpdateLoad", &AssetsFileAsync::UpdateLoad)
        .Method("Clear", &AssetsFileAsync::Clear);
}

void BindSceneObjectPool(Engine::Lua::State& state)
{
    using Reset = SceneObjectPool::Reset;
    // BorrowObject has two C++ forms, and a plain member pointer would be ambiguous, so each form
    // is picked by its parameter types.
    Engine::Lua::Class<SceneObjectPool, Disposable>(state, "Velk.SceneObjectPool")
        .Constructor<std::string>()
        .Method("BorrowObject", Overload<const std::string&>(&SceneObjectPool::BorrowObject),
                Overload<const std::string&, const Reset&>(&SceneObjectPool::BorrowObject))
        .Method("ReturnObject", &SceneObjectPool::ReturnObject);
}

void BindSceneHelper(Engine::Lua::State& state)
{
    using Completed = SceneHelper::Completed;
    // Scripts get the active scene's name, not the scene itself. SetActiveScene and UnloadScene
    // are not bound, so scripts reach the first only through the load calls.
    Engine::Lua::Class<SceneHelper>(state, "Velk.SceneHelper")
        .Method(
            "GetActiveScene", +[] { return SceneHelper::GetActiveScene().name(); })
        .Method("LoadScene", Overload<const std::string&, const Completed&>(&SceneHelper::LoadScene),
                Overload<const std::string&, bool, const Completed&>(&SceneHelper::LoadScene))
        .Method("LoadSceneAsync", Overload<const std::string&, const Completed&>(&SceneHelper::LoadSceneAsync),
                Overload<const std::string&, bool, const Completed&>(&SceneHelper::LoadSceneAsync))
        .Method("IsSceneLoaded", &SceneHelper::IsSceneLoaded);
}

} // namespace Velk::Bindings

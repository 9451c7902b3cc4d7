#pragma once

#include "base/Ref.h"
#include "content/ResourceRequest.h"
#include "scene/Asset.h"
#include "scene/Component.h"
#include "scene/SceneObject.h"
#include "scene/Template.h"

#include <filesystem>
#include <string>
#include <type_traits>
#include <typeindex>

namespace Engine
{

/// The built-in resources: files looked up by a path relative to a resources folder, first the package's
/// `resources/` folder, then the program's own (the repository's `resources/`, or the folder in the environment
/// variable `VELK_RESOURCES`, or one set with `SetBuiltinFolder`). The path names no extension: each asset kind
/// knows its files (`ResourceLoaders`): a text asset is P + ".bytes" or P, a template P + ".prefab".
///
/// Loaded assets are cached weakly: the same path and kind give the same object while anything holds it. A path
/// with no file gives null quietly; a file that cannot be read or is broken gives null and one error naming the
/// file. State of the current player; main thread only.
class Resources
{
public:
    /// The asset of kind `type` at `path`, or null. `typeid(Asset)` takes the first kind whose file exists.
    static Ref<Asset> Load(const std::string& path, std::type_index type);

    /// The typed form. For a scene object or a component type it loads the template at `path` and gives its root
    /// or the root's component of that type (null without one), held so that it keeps the template loaded.
    template <class T>
    static Ref<T> Load(const std::string& path)
    {
        if constexpr (std::is_base_of_v<Asset, T>)
            return std::dynamic_pointer_cast<T>(Load(path, typeid(T)));
        else
        {
            static_assert(std::is_same_v<T, SceneObject> || std::is_base_of_v<Component, T>,
                          "resources hold assets, and scene objects and components inside templates");
            auto stored = Load<Template>(path);
            if (!stored)
                return nullptr;
            if constexpr (std::is_same_v<T, SceneObject>)
                return stored->Share(stored->root());
            else
            {
                T* component = stored->root().template GetComponent<T>();
                return component ? stored->Share(*component) : nullptr;
            }
        }
    }

    /// A load that completes at the next frame, or when its result is read.
    static Ref<ResourceRequest> LoadAsync(const std::string& path, std::type_index type);
    template <class T>
    static Ref<ResourceRequest> LoadAsync(const std::string& path)
    {
        return LoadAsync(path, typeid(T));
    }

    /// Forgets the cache entries of assets that nothing holds any more.
    static void UnloadUnusedAssets();
    /// Forgets the asset in the cache (a later load reads its file anew) and destroys it: handles to it test
    /// false, while holders of its `Ref` keep the memory until they let go.
    static void UnloadAsset(const Ref<Asset>& asset);

    /// The package's root folder; its `resources/` folder is searched first. Empty: no package folder.
    static void SetPackageRoot(std::filesystem::path root);
    static void SetBuiltinFolder(std::filesystem::path folder);
    static const std::filesystem::path& builtinFolder();

    /// Like `Load`, but a broken file or a reference cycle is a failure instead of a logged error; the form that
    /// stored fields use to resolve `{ "asset": path }`.
    static Ref<Asset> LoadOrThrow(const std::string& path, std::type_index type);

    /// Completes the pending asynchronous loads; run by the frame loop at the start of each frame.
    static void CompletePendingLoads();
};

} // namespace Engine

#pragma once

#include "base/Ref.h"
#include "scene/Asset.h"

#include <functional>
#include <string>
#include <typeindex>
#include <vector>

namespace Engine
{

/// How one kind of asset is read from resource files: which files a path may name, tried in order, and how the
/// bytes of the file found become the asset. An extension is appended to the path unless the path ends with it
/// already; "" stands for the path as given. A failure of `load` names the file (`fileName`, as messages call it).
struct ResourceLoader
{
    std::type_index type;
    std::string kindName;
    std::vector<std::string> extensions;
    std::function<Ref<Asset>(std::string bytes, const std::string& fileName)> load;

    /// The file names that `path` may stand for, in the order they are tried.
    std::vector<std::string> Candidates(const std::string& path) const;
};

/// The kinds of asset that resources can hold, by C++ type: text and templates from the start, others added by
/// the libraries that define them (a texture kind from the drawing library), once per process from their set-up.
/// Read-only afterwards.
class ResourceLoaders
{
public:
    template <class T>
    static void Register(std::string kindName, std::vector<std::string> extensions,
                         std::function<Ref<T>(std::string bytes, const std::string& fileName)> load)
    {
        Add(ResourceLoader{typeid(T), std::move(kindName), std::move(extensions),
                           [load = std::move(load)](std::string bytes, const std::string& fileName) -> Ref<Asset>
                           {
                               return load(std::move(bytes), fileName);
                           }});
    }

    /// The loader of exactly that type, or null.
    static const ResourceLoader* Find(std::type_index type);
    /// Every loader in registration order (for a load that asks for any kind).
    static std::vector<const ResourceLoader*> All();

private:
    static void Add(ResourceLoader loader);
};

} // namespace Engine

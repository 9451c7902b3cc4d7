/*
 * Keeps the process-wide table of asset loaders, seeded with the built-in kinds. Find looks up by
 * exact type, All lists the loaders in registration order, and Candidates turns a resource path
 * into the file names to try. Callers keep plain pointers into the table, so entries must never
 * move or be removed.
 */
#include "content/ResourceLoaders.h"

#include "base/Failure.h"
#include "content/DataAsset.h"
#include "content/SceneFile.h"
#include "content/TextAsset.h"
#include "scene/Template.h"

#include <deque>

namespace Engine
{
namespace
{
// A deque, because push_back leaves existing elements where they are; with a vector, a later Add
// could invalidate pointers from Find and All. Being a local static, the table is built on first
// use, so a Register call during start-up finds the built-in kinds in place.
std::deque<ResourceLoader>& Table()
{
    static std::deque<ResourceLoader> table = []
    {
        std::deque<ResourceLoader> builtins;
        // Text must stay first: archive loads use the front loader for extensions no kind claims.
        builtins.push_back({typeid(TextAsset),
                            "text",
                            {".bytes", ""},
                            [](std::string bytes, const std::string& fileName) -> Ref<Asset>
                            {
                                return MakeRef<TextAsset>(Asset::NameOf(fileName), std::move(bytes));
                            }});
        builtins.push_back({typeid(Template),
                            "template",
                            {".prefab"},
                            [](const std::string& bytes, const std::string& fileName) -> Ref<Asset>
                            {
                                return Template::Read(bytes, fileName);
                            }});
        builtins.push_back({typeid(DataAsset),
                            "data",
                            {".asset"},
                            [](const std::string& bytes, const std::string& fileName) -> Ref<Asset>
                            {
                                return DataAsset::Read(bytes, fileName);
                            }});
        builtins.push_back({typeid(SceneFile),
                            "scene",
                            {".scene"},
                            [](const std::string& bytes, const std::string& fileName) -> Ref<Asset>
                            {
                                return SceneFile::Read(bytes, fileName);
                            }});
        return builtins;
    }();
    return table;
}
} // namespace

std::vector<std::string> ResourceLoader::Candidates(const std::string& path) const
{
    std::vector<std::string> names;
    // For text, "notes" gives "notes.bytes" and then "notes"; for templates, "UI/Bag" and
    // "UI/Bag.prefab" both give "UI/Bag.prefab".
    for (const auto& extension : extensions)
        names.push_back(extension.empty() || path.ends_with(extension) ? path : path + extension);
    return names;
}

void ResourceLoaders::Add(ResourceLoader loader)
{
    // Only the type has to be unique. Two kinds may claim the same extension, and lookups by
    // extension then take the one registered first.
    for (const auto& known : Table())
        if (known.type == loader.type)
            throw ArgumentFailure("two resource loaders for the asset kind " + loader.kindName);
    Table().push_back(std::move(loader));
}

const ResourceLoader* ResourceLoaders::Find(std::type_index type)
{
    for (const auto& loader : Table())
        if (loader.type == type)
            return &loader;
    return nullptr;
}

std::vector<const ResourceLoader*> ResourceLoaders::All()
{
    std::vector<const ResourceLoader*> all;
    for (const auto& loader : Table())
        all.push_back(&loader);
    return all;
}

} // namespace Engine

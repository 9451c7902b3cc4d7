/*
 * Lets scripts open up text assets and asset archives, with loading from an archive steered by the
 * class the script names.
 */
#include "content/AssetArchive.h"
#include "content/TextAsset.h"
#include "exports/EngineBindings.h"
#include "lua/Class.h"

namespace Engine::Exports
{
namespace
{
Ref<Object> LoadFromArchive(AssetArchive& archive, const std::string& name, const Lua::ClassType& type)
{
    // Without a class the base type Asset is asked for; with Engine.TextAsset given, the type is
    // TextAsset.
    return archive.Load(name, type.info ? type.info->type : std::type_index(typeid(Asset)));
}
} // namespace

void BindContent(Lua::State& state)
{
    // The text is built into a string of its own, so the script's value does not depend on the
    // asset staying alive.
    Lua::Class<TextAsset, Object>(state, "Engine.TextAsset")
        .Property(
            "text", +[](const TextAsset& asset) { return std::string(asset.text()); })
        .Property("bytes", &TextAsset::bytes);
    Lua::Class<AssetArchive>(state, "Engine.AssetArchive")
        .Property("path", &AssetArchive::path)
        .Property("isOpen", &AssetArchive::isOpen)
        .Method("Contains", &AssetArchive::Contains)
        .Method("LoadAsset", Lua::Extension(&LoadFromArchive))
        .Method("Close", &AssetArchive::Close);
}

} // namespace Engine::Exports

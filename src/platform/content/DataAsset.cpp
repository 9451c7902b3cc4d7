/*
 * Wraps a parsed Template as a named asset, with the name derived from the file name; parse
 * failures pass through to the caller.
 */
#include "content/DataAsset.h"

namespace Engine
{

Ref<DataAsset> DataAsset::Read(std::string_view text, const std::string& fileName)
{
    return MakeRef<DataAsset>(Asset::NameOf(fileName), Template::Read(text, fileName));
}

DataAsset::DataAsset(std::string name, Ref<Template> stored) : Asset(std::move(name)), m_Stored(std::move(stored))
{
}

} // namespace Engine

#pragma once

#include "base/Ref.h"
#include "scene/Asset.h"

#include <functional>
#include <string>
#include <typeindex>

namespace Engine
{

/// Finds the asset that a stored field names by path, as in `{ "asset": "UI/panel.png" }`. The asset store
/// installs its lookup when it is set up; the built-in resources install theirs as a default when first used and
/// never replace one that is there. State of the current player; main thread only.
class AssetResolver
{
public:
    /// Null for nothing found; a failure (a broken file) reaches the caller.
    using Lookup = std::function<Ref<Asset>(const std::string& path, std::type_index type)>;

    static void Set(Lookup lookup);
    /// Installs `lookup` only when no lookup is installed yet.
    static void SetDefault(Lookup lookup);
    static bool Installed();

    /// The asset at `path` of kind `type`, or null; an invalid-operation failure when no lookup is installed.
    static Ref<Asset> Resolve(const std::string& path, std::type_index type);
};

} // namespace Engine

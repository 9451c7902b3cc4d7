/*
 * Keeps one replaceable lookup function in a service object and passes each request for an asset
 * to it. Set overwrites the lookup, while SetDefault yields to one already there, so either may
 * run first.
 */
#include "scene/AssetResolver.h"

#include "base/Failure.h"
#include "base/Services.h"

namespace Engine
{
namespace
{
struct ResolverState
{
    AssetResolver::Lookup lookup;
};
} // namespace

void AssetResolver::Set(Lookup lookup)
{
    Service<ResolverState>().lookup = std::move(lookup);
}

void AssetResolver::SetDefault(Lookup lookup)
{
    auto& state = Service<ResolverState>();
    if (!state.lookup)
        state.lookup = std::move(lookup);
}

bool AssetResolver::Installed()
{
    return static_cast<bool>(Service<ResolverState>().lookup);
}

Ref<Asset> AssetResolver::Resolve(const std::string& path, std::type_index type)
{
    const auto& lookup = Service<ResolverState>().lookup;
    // Calling an empty std::function would throw bad_function_call; this failure names the path
    // instead.
    if (!lookup)
        throw InvalidOperationFailure("no asset store is set up to find '" + path + "'");
    return lookup(path, type);
}

} // namespace Engine

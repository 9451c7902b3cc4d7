#pragma once

#include "base/Object.h"
#include "base/Ref.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine
{

/// Something loaded from a file and shared through `Ref`: text, templates, and whatever kinds later libraries add.
/// Holders keep it alive; caches and archives hold it weakly, so it is freed when the last holder lets go.
/// Destroying it (`Engine::Destroy`) only ends it for handles; the memory stays with its holders. Main thread only.
class Asset : public Object, public std::enable_shared_from_this<Asset>
{
public:
    explicit Asset(std::string name) : Object(std::move(name)) {}
    ~Asset() override;

    /// The name an asset takes from its file: the file name without folders and last extension, so
    /// "UI/Bag.prefab" gives "Bag" and "Scripts/Main.lua.bytes" gives "Main.lua".
    static std::string NameOf(std::string_view fileName);

    /// A shared hold of a part of this asset (a member, an object inside it): the part keeps the whole asset
    /// alive. Null for an asset that no `Ref` owns.
    template <class T>
    Ref<T> Share(T& part) const
    {
        auto self = std::const_pointer_cast<Asset>(weak_from_this().lock());
        return self ? Ref<T>(std::move(self), &part) : nullptr;
    }
};

} // namespace Engine

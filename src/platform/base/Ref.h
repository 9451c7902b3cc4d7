#pragma once

#include <memory>

namespace Engine
{

/// Shared ownership of assets and plain objects. An open archive and the asset cache hold them through `WeakRef`.
template <class T>
using Ref = std::shared_ptr<T>;

template <class T>
using WeakRef = std::weak_ptr<T>;

template <class T, class... Args>
Ref<T> MakeRef(Args&&... args)
{
    return std::make_shared<T>(std::forward<Args>(args)...);
}

} // namespace Engine

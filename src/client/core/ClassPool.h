#pragma once

#include "base/Ref.h"
#include "client/core/ObjectPool.h"

namespace Velk
{

/// A pool of shared objects of class T that makes new ones with T's parameterless constructor.
template <class T>
class ClassPool : public ObjectPool<Engine::Ref<T>>
{
public:
    using Hook = typename ObjectPool<Engine::Ref<T>>::Hook;

    ClassPool() : ObjectPool<Engine::Ref<T>>(&MakeNew) {}
    ClassPool(Hook onGet, Hook onRelease) : ObjectPool<Engine::Ref<T>>(&MakeNew, std::move(onGet), std::move(onRelease))
    {
    }

private:
    static Engine::Ref<T> MakeNew() { return Engine::MakeRef<T>(); }
};

} // namespace Velk

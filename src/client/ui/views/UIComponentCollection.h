#pragma once

#include "base/Failure.h"
#include "base/Handle.h"
#include "scene/Component.h"
#include "scene/Fields.h"

#include <string>
#include <vector>

namespace Velk
{

/// The ordered controls of a view template, as the template lists them; a view binds their events to itself.
class UIComponentCollection : public Engine::Component
{
public:
    std::vector<Engine::Handle<Engine::Component>> components;

    /// The entry at `index` as T: null for an empty entry, an invalid-cast failure for an entry of another
    /// class, an out-of-range failure outside the list.
    template <class T>
    T* Get(int index) const
    {
        Engine::Component* entry = At(index);
        if (!entry)
            return nullptr;
        T* typed = dynamic_cast<T*>(entry);
        if (!typed)
            throw Engine::InvalidCastFailure("UIComponentCollection: entry " + std::to_string(index) +
                                             " is not of the class asked for");
        return typed;
    }

    /// The entry at `index`, null when empty; an out-of-range failure outside the list.
    Engine::Component* At(int index) const;

    static void Describe(Engine::Fields<UIComponentCollection>& fields);
};

} // namespace Velk

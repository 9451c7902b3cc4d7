#pragma once

#include "base/Ref.h"

#include <typeindex>
#include <typeinfo>

namespace Velk
{

class UIView;

/// A view class as a value, for the root's typed calls: its identity and how to make one.
struct UIViewType
{
    std::type_index id;
    const char* name;
    Engine::Ref<UIView> (*make)();

    template <class T>
    static const UIViewType& Of()
    {
        static const UIViewType type{typeid(T), typeid(T).name(),
                                     []
                                     {
                                         return Engine::Ref<UIView>(Engine::MakeRef<T>());
                                     }};
        return type;
    }
};

} // namespace Velk

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>

namespace Engine
{

class Component;

/// A component class that templates and scripts can add by name. Registration is explicit: each library
/// registers its classes from its set-up function, once per process; the table is read-only afterwards.
struct ComponentType
{
    std::string name;
    std::type_index type;
    std::function<std::unique_ptr<Component>()> create;
};

class ComponentTypes
{
public:
    template <class T>
    static const ComponentType& Register(std::string name)
    {
        return Add(ComponentType{std::move(name), typeid(T),
                                 []
                                 {
                                     return std::make_unique<T>();
                                 }});
    }
    /// By the name a template or script uses; null when unknown.
    static const ComponentType* Find(const std::string& name);
    /// By the C++ class; null when unregistered.
    static const ComponentType* Find(std::type_index type);

private:
    static const ComponentType& Add(ComponentType type);
};

} // namespace Engine

#pragma once

#include "scene/Fields.h"
#include "scene/Transform.h"

#include <functional>
#include <memory>
#include <string>
#include <typeindex>

namespace Engine
{

class Component;
struct CopyOrigin;

/// A component class that templates and scripts can add by name, with its stored fields. Registration is
/// explicit: each library registers its classes from its set-up function, once per process; the table is
/// read-only afterwards. `Transform` and `RectTransform` are known from the start.
struct ComponentType
{
    std::string name;
    std::type_index type;
    std::function<std::unique_ptr<Component>()> create;
    /// Whether a component is of this class or of one derived from it.
    bool (*isInstance)(const Component&) = nullptr;
    /// The component as the class that `fields` is written for.
    void* (*owner)(Component&) = nullptr;
    /// The stored fields: "enabled" (not for transforms), then those of the class's `Describe`.
    std::shared_ptr<const FieldTable> fields;
    /// Run on each component of a new copy once the whole copy is built and its fields are set, before anything
    /// in it wakes; from the class's `void OnCopied(const CopyOrigin&)` when it has one.
    void (*copied)(Component&, const CopyOrigin&) = nullptr;
};

class ComponentTypes
{
public:
    /// Registers T under `name`; T's `static void Describe(Engine::Fields<T>&)` (or a base's) gives its fields.
    template <class T>
    static const ComponentType& Register(std::string name)
    {
        return Add(Build<T>(std::move(name)));
    }
    /// By the name a template or script uses; null when unknown.
    static const ComponentType* Find(const std::string& name);
    /// By the C++ class; null when unregistered.
    static const ComponentType* Find(std::type_index type);

private:
    template <class T>
    static ComponentType Build(std::string name)
    {
        static_assert(std::is_base_of_v<Component, T>, "component types derive from Engine::Component");
        ComponentType type{std::move(name), typeid(T), [] { return std::make_unique<T>(); }, nullptr, nullptr,
                           nullptr,         nullptr};
        type.isInstance = [](const Component& component)
        {
            return dynamic_cast<const T*>(&component) != nullptr;
        };
        type.owner = [](Component& component) -> void*
        {
            return static_cast<T*>(&component);
        };
        Fields<T> fields;
        if constexpr (!std::is_base_of_v<Transform, T>)
            fields.Add("enabled", &Component::enabled, &Component::SetEnabled);
        if constexpr (requires(Fields<T> & described) { described.Include(&T::Describe); })
            fields.Include(&T::Describe);
        type.fields = std::make_shared<const FieldTable>(std::move(fields.table()));
        if constexpr (requires(T & component, const CopyOrigin& origin) { component.OnCopied(origin); })
            type.copied = [](Component& component, const CopyOrigin& origin)
            {
                static_cast<T&>(component).OnCopied(origin);
            };
        return type;
    }

    static const ComponentType& Add(ComponentType type);
    struct Table;
    static Table& TheTable();
};

} // namespace Engine

#pragma once

#include "base/Object.h"
#include "base/Ref.h"
#include "scene/Asset.h"
#include "scene/FieldSource.h"

#include <cstdint>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

namespace Engine
{

class Component;
class SceneObject;
struct ComponentType;

/// What reading stored fields needs beyond the values: the tree whose objects references lead to (paths are
/// taken from its root) and the lookup of assets (`AssetResolver`). A reference that leads nowhere is a failure
/// naming the field.
class FieldReading
{
public:
    explicit FieldReading(SceneObject& root) : m_Root(&root) {}

    /// The object or component that a reference names, or null for a null value.
    template <class T>
    T* Link(const FieldSource& source)
    {
        if (source.IsNull())
            return nullptr;
        const Target target = Follow(source);
        if constexpr (std::is_same_v<T, SceneObject>)
        {
            if (target.component)
                source.Fail("a reference to a scene object names no component");
            return target.object;
        }
        else
        {
            static_assert(std::is_base_of_v<Component, T>, "references lead to scene objects or components");
            auto fits = [](const Component& component)
            {
                if constexpr (std::is_same_v<T, Component>)
                    return true;
                else
                    return dynamic_cast<const T*>(&component) != nullptr;
            };
            return dynamic_cast<T*>(Pick(source, target, typeid(T), fits));
        }
    }

    /// The asset that a reference names, or null for a null value.
    template <class T>
    Ref<T> AssetLink(const FieldSource& source)
    {
        if (source.IsNull())
            return nullptr;
        auto typed = std::dynamic_pointer_cast<T>(FindAsset(source, typeid(T)));
        if (!typed)
            source.Fail("the asset is of another kind than the field");
        return typed;
    }

    /// The value of an enum name; a failure naming the known names otherwise.
    static std::int64_t EnumValue(const FieldSource& source, std::type_index type);
    /// A failure unless the value is an array of `count` elements.
    static void ExpectCount(const FieldSource& source, std::size_t count);

private:
    struct Target
    {
        SceneObject* object = nullptr;
        const ComponentType* component = nullptr;
        std::string path;
    };
    Target Follow(const FieldSource& source) const;
    Component* Pick(const FieldSource& source, const Target& target, std::type_index fieldType,
                    bool (*fits)(const Component&)) const;
    Ref<Asset> FindAsset(const FieldSource& source, std::type_index type) const;

    SceneObject* m_Root;
};

/// The pairing of a source tree's objects and components with their copies, through which references into the
/// copied tree are redirected. References to anything outside it stay as they are.
class FieldCopying
{
public:
    void Map(const Object& source, Object& copy) { m_Counterparts[&source] = &copy; }

    template <class T>
    T* Counterpart(T* source) const
    {
        if (!source)
            return nullptr;
        auto found = m_Counterparts.find(static_cast<const Object*>(source));
        return found == m_Counterparts.end() ? source : static_cast<T*>(found->second);
    }

private:
    std::unordered_map<const Object*, Object*> m_Counterparts;
};

} // namespace Engine

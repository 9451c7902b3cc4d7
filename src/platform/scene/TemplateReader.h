#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace Engine
{

class Component;
class FieldReading;
class FieldSource;
class Scene;
class SceneObject;
class Transform;
struct ComponentType;

/// Builds the objects of a template from its file form:
///
///     { "name": "Bag", "active": true, "layer": "UI",
///       "components": [ { "RectTransform": { ... } }, { "Image": { ... } } ],
///       "children": [ { "name": "Close", ... } ] }
///
/// In two passes over the file: first every object and component, so that a reference may lead anywhere in the
/// tree, then the fields of each component in file order. Internal to the scene library.
class TemplateReader
{
public:
    /// Templates of more objects than this are refused.
    static constexpr std::size_t kMaxObjects = 100000;

    TemplateReader(Scene& scene, std::string rootName) : m_Scene(scene), m_RootName(std::move(rootName)) {}

    /// The root of the tree built in the scene; a format failure when the file breaks the form.
    SceneObject& Read(const FieldSource& top);

private:
    struct Built
    {
        Component* component;
        const ComponentType* type;
    };

    SceneObject& Build(const FieldSource& node, Transform* parent);
    void AddComponents(const FieldSource& list, SceneObject& object);
    void Fill(const FieldSource& node, FieldReading& reading, std::size_t& next) const;

    Scene& m_Scene;
    std::string m_RootName;
    std::vector<Built> m_Components; // in the order that the second pass meets them
    std::size_t m_Objects = 0;
};

} // namespace Engine

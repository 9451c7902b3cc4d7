#include "exports/EngineBindings.h"
#include "lua/Class.h"
#include "scene/ComponentType.h"
#include "scene/SceneObject.h"
#include "scene/Transform.h"
#include "scene/World.h"

namespace Engine::Exports
{
namespace
{
using Lua::ClassType;

const ComponentType& ComponentClass(const ClassType& type)
{
    if (!type.info)
        throw ArgumentFailure("a component class is needed");
    const ComponentType* component = ComponentTypes::Find(type.info->type);
    if (!component)
        throw ArgumentFailure(type.info->DisplayName() + " is not a component class");
    return *component;
}

Component* AddComponent(SceneObject& object, ClassType type)
{
    return &object.AddComponent(ComponentClass(type));
}

Component* FindComponent(const SceneObject& object, const ClassType& type)
{
    const ComponentType& wanted = ComponentClass(type);
    for (const auto& component : object.components())
        if (!component->IsDestroyed() && wanted.isInstance(*component))
            return component.get();
    return nullptr;
}

Component* GetComponent(SceneObject& object, ClassType type)
{
    return FindComponent(object, type);
}

Component* GetOwnComponent(Component& component, ClassType type)
{
    return FindComponent(component.sceneObject(), type);
}

SceneObject* MakeSceneObject(const std::string& name)
{
    return &SceneObject::Create(name);
}

SceneObject* MakeUnnamedSceneObject()
{
    return &SceneObject::Create();
}
} // namespace

void BindObjects(Lua::State& state)
{
    Lua::Class<Object>(state, "Engine.Object")
        .Property("name", &Object::name, &Object::SetName)
        .Method("GetInstanceID", &Object::GetInstanceID)
        .Method("Destroy", &Destroy)
        .Method("DestroyImmediate", &DestroyImmediate);

    Lua::Class<SceneObject, Object>(state, "Engine.SceneObject")
        .Constructor(&MakeSceneObject)
        .Constructor(&MakeUnnamedSceneObject)
        .Property(
            "transform", +[](const SceneObject& object) { return &object.transform(); })
        .Property("active", &SceneObject::activeSelf, &SceneObject::SetActive)
        .Property("activeSelf", &SceneObject::activeSelf)
        .Property("activeInHierarchy", &SceneObject::activeInHierarchy)
        .Property("layer", &SceneObject::layer, &SceneObject::SetLayer)
        .Method("SetActive", &SceneObject::SetActive)
        .Method("AddComponent", Lua::Extension(&AddComponent))
        .Method("GetComponent", Lua::Extension(&GetComponent))
        .Method("DontDestroyOnLoad", &SceneObject::DontDestroyOnLoad)
        .Method(
            "Find", +[](const std::string& name) { return SceneObject::Find(name); });

    // A component goes by its object's name, so that scripts read the same name from either.
    Lua::Class<Component, Object>(state, "Engine.Component")
        .Property(
            "name", +[](const Component& component) { return component.sceneObject().name(); },
            +[](Component& component, const std::string& name) { component.sceneObject().SetName(name); })
        .Property(
            "sceneObject", +[](const Component& component) { return &component.sceneObject(); })
        .Property(
            "transform", +[](const Component& component) { return &component.transform(); })
        .Property("enabled", &Component::enabled, &Component::SetEnabled)
        .Property("isActiveAndEnabled", &Component::isActiveAndEnabled)
        .Method("GetComponent", Lua::Extension(&GetOwnComponent));
}

} // namespace Engine::Exports

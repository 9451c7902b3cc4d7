/*
 * Registers the root object class, scene objects and components, and turns script values into the
 * C++ types these need. A class passed by a script is first resolved to a component type, which
 * then drives adding or searching. Destroy calls instead unwrap a script value into an engine
 * object, or null when there is nothing to destroy. The registrations run from base to derived:
 * Object, then SceneObject and Component.
 */
#include "exports/EngineBindings.h"
#include "lua/Box.h"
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

// Both adding and searching pass through here, so they refuse the same classes with the same
// messages.
const ComponentType& ComponentClass(const ClassType& type)
{
    // Must come first, since the lookup below reads through info.
    if (!type.info)
        throw ArgumentFailure("a component class is needed");
    // A class can be known to scripts without being a component, such as Engine.Object; the lookup
    // then finds nothing and the call fails.
    const ComponentType* component = ComponentTypes::Find(type.info->type);
    if (!component)
        throw ArgumentFailure(type.info->DisplayName() + " is not a component class");
    return *component;
}

Component* AddComponent(SceneObject& object, ClassType type)
{
    return &object.AddComponent(ComponentClass(type));
}

// Gives the first match in the object's own component order, or null if none matches; a missing
// component is no failure, but a wrong class is.
Component* FindComponent(const SceneObject& object, const ClassType& type)
{
    const ComponentType& wanted = ComponentClass(type);
    // A destroyed component can still be in the list, so it is skipped rather than handed to a
    // script.
    for (const auto& component : object.components())
        if (!component->IsDestroyed() && wanted.isInstance(*component))
            return component.get();
    return nullptr;
}

Component* GetComponent(SceneObject& object, ClassType type)
{
    return FindComponent(object, type);
}

// Searches the whole object the component sits on, so the result may be the component itself.
Component* GetOwnComponent(Component& component, ClassType type)
{
    return FindComponent(component.sceneObject(), type);
}

/// What a script hands to Destroy: an engine object, one already gone (quietly nothing), or nil.
Object* DestroyTarget(const Lua::ScriptRef& value)
{
    // A reference without an owner holds no value, which is how nil arrives; it yields null before
    // the stack is touched.
    Lua::State* state = value.Owner();
    if (!state)
        return nullptr;
    lua_State* L = state->L();
    value.Push(L);
    const Lua::Box* box = Lua::ToBox(L, -1);
    // TryGet gives null for an object already gone, while the box itself still shows that it was
    // an engine object.
    Object* object = box && box->cls->engine ? box->handle.TryGet() : nullptr;
    // Popped before the check below, so that the stack is balanced even when the failure is
    // thrown.
    lua_pop(L, 1);
    if (!box || !box->cls->engine)
        throw ArgumentFailure("Destroy needs an engine object");
    return object;
}

void DestroyLater(const Lua::ScriptRef& value)
{
    Destroy(DestroyTarget(value));
}

void DestroyNow(const Lua::ScriptRef& value)
{
    DestroyImmediate(DestroyTarget(value));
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
        .Method("Destroy", &DestroyLater)
        .Method("DestroyImmediate", &DestroyNow);

    // The two constructors allow a name or nothing. "active" and "activeSelf" read the same value,
    // but only "active" names a setter.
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

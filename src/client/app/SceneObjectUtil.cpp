/*
 * Makes child objects and hands them back bare or with a component of a wanted type. The forms
 * that make something go through MakeChild, which copies the template or creates an empty object
 * and then resets its placement; the component forms pass the result on to Take. The path forms
 * load the template once and continue in the template forms. There a null template means an empty
 * object, so each path form has to settle beforehand what a path without a template gives.
 */
#include "client/app/SceneObjectUtil.h"

#include "base/Failure.h"
#include "client/assets/Assets.h"
#include "scene/Instantiate.h"
#include "scene/RectTransform.h"

namespace
{
Engine::Transform* TransformOf(Engine::Component* parent)
{
    return parent ? &parent->transform() : nullptr;
}

// Checked before anything is made, so that a bad count leaves no stray children behind.
std::size_t CountOf(int count)
{
    if (count < 0)
        throw Engine::ArgumentOutOfRangeFailure("count: " + std::to_string(count) + " is negative");
    // Only values from 0 up get here; -1 cast to std::size_t would become the largest size there
    // is and make the callers' reserve fail.
    return static_cast<std::size_t>(count);
}
} // namespace

Engine::SceneObject& SceneObjectUtil::MakeChild(Engine::Transform* parent, const Engine::SceneObject* stored)
{
    Engine::SceneObject& child =
        stored ? Engine::Instantiate(*stored, parent) : Engine::SceneObject::Create("New Object", parent);
    // Set again on the copy so that its name equals the template's, whatever name the copying gave
    // it.
    if (stored)
        child.SetName(stored->name());
    // Done before the transform is fetched below, so that the placement is written to the
    // transform the child ends up with.
    if (parent && parent->sceneObject().rectTransform() && !child.rectTransform())
        child.UseRectTransform();
    Engine::Transform& placed = child.transform();
    // The placement stored in the template is dropped: one saved at (5, 0, 0) with scale 2 still
    // starts at the origin with scale 1. The quaternion takes w first, so (1, 0, 0, 0) is no
    // rotation.
    placed.SetLocalPosition(glm::vec3(0.0f));
    placed.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    placed.SetLocalScale(glm::vec3(1.0f));
    return child;
}

Engine::Component& SceneObjectUtil::Take(Engine::SceneObject& child, const Engine::ComponentType& type)
{
    // The first live match in list order wins; a component already destroyed is passed over, so a
    // new one is added in its place.
    for (const auto& component : child.components())
        if (!component->IsDestroyed() && type.isInstance(*component))
            return *component;
    return child.AddComponent(type);
}

Engine::Ref<Engine::SceneObject> SceneObjectUtil::Load(const std::string& path)
{
    if (path.empty())
        return nullptr;
    return Assets::LoadAsset<Engine::SceneObject>(path);
}

Engine::SceneObject* SceneObjectUtil::AddChild(Engine::Component* parent, const Engine::SceneObject* stored)
{
    return &MakeChild(TransformOf(parent), stored);
}

Engine::SceneObject* SceneObjectUtil::AddChild(Engine::Component* parent, const std::string& path)
{
    const auto stored = Load(path);
    // The null check belongs here, because the template form would answer a null template with an
    // empty object.
    return stored ? AddChild(parent, stored.get()) : nullptr;
}

Engine::SceneObject* SceneObjectUtil::AddChild(const std::string& path)
{
    return AddChild(nullptr, path);
}

Engine::SceneObject* SceneObjectUtil::AddChild(Engine::Component* /*parent*/)
{
    return nullptr;
}

std::vector<Engine::Handle<Engine::SceneObject>> SceneObjectUtil::AddChilds(Engine::Component* parent,
                                                                            const std::string& path, int count)
{
    // Checked ahead of the empty-path exit, so a count of -1 fails even when the path is empty,
    // and before a template is loaded for nothing.
    CountOf(count);
    if (path.empty())
        return {};
    // One load serves all the copies, and the reference is held until the last of them is made.
    const auto stored = Load(path);
    return AddChilds(parent, stored.get(), count);
}

std::vector<Engine::Handle<Engine::SceneObject>>
SceneObjectUtil::AddChilds(Engine::Component* parent, const Engine::SceneObject* stored, int count)
{
    std::vector<Engine::Handle<Engine::SceneObject>> children;
    // Checks the count again for callers who come here directly. A count of 0 gives an empty list.
    children.reserve(CountOf(count));
    for (int i = 0; i < count; ++i)
        children.emplace_back(AddChild(parent, stored));
    return children;
}

Engine::Component* SceneObjectUtil::AddChildComponent(const Engine::ComponentType& type, Engine::Component* parent,
                                                      const Engine::SceneObject* stored)
{
    return &Take(MakeChild(TransformOf(parent), stored), type);
}

Engine::Component* SceneObjectUtil::AddChildComponent(const Engine::ComponentType& type, Engine::Component* parent,
                                                      const std::string& path)
{
    // Null is passed on unchecked, unlike in AddChild: an empty path or one without a template
    // still makes an empty child, which then gets the component.
    const auto stored = Load(path);
    return AddChildComponent(type, parent, stored.get());
}

Engine::Component* SceneObjectUtil::AddChildComponent(const Engine::ComponentType& type, Engine::Component* parent)
{
    return AddChildComponent(type, parent, static_cast<const Engine::SceneObject*>(nullptr));
}

std::vector<Engine::Handle<Engine::Component>> SceneObjectUtil::AddChildsComponent(const Engine::ComponentType& type,
                                                                                   Engine::Component* parent,
                                                                                   const std::string& path, int count)
{
    CountOf(count);
    // An empty path gives no children here, while the single form above makes one for it.
    if (path.empty())
        return {};
    const auto stored = Load(path);
    return AddChildsComponent(type, parent, stored.get(), count);
}

std::vector<Engine::Handle<Engine::Component>> SceneObjectUtil::AddChildsComponent(const Engine::ComponentType& type,
                                                                                   Engine::Component* parent,
                                                                                   const Engine::SceneObject* stored,
                                                                                   int count)
{
    std::vector<Engine::Handle<Engine::Component>> components;
    components.reserve(CountOf(count));
    // Each pass makes its own child, so the list holds one component per child, in the order they
    // were made.
    for (int i = 0; i < count; ++i)
        components.emplace_back(AddChildComponent(type, parent, stored));
    return components;
}

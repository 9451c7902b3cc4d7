/*
 * Builds, arranges and ends scene objects. An object owns its children and components, while a
 * root is owned by its scene, so a move hands the owning pointer from one list to another. The
 * transform sits in the first component slot. Activity flows down the tree through
 * `RefreshActive`. Destruction retires the components of the whole subtree, marks its objects
 * destroyed and gives the owning pointer to the world. Component callbacks can change the tree at
 * any of these steps, which is why handles are used and tested again.
 */
#include "scene/SceneObject.h"

#include "base/Log.h"
#include "base/Reversed.h"
#include "scene/ComponentType.h"
#include "scene/RectTransform.h"
#include "scene/Scene.h"
#include "scene/World.h"

#include <algorithm>

namespace Engine
{

// The transform is not attached here; `Create` does that once the object has its place in the
// tree.
SceneObject::SceneObject(std::string name, Scene& scene) : Object(std::move(name)), m_Scene(&scene)
{
    auto transform = std::make_unique<Transform>();
    m_Transform = transform.get();
    transform->m_SceneObject = this;
    m_Components.push_back(std::move(transform));
}

SceneObject::~SceneObject()
{
    // Children go first, while this object's components still exist for anything they look up.
    m_Children.clear();
    MarkDestroyed();
}

SceneObject& SceneObject::Create(std::string name, Transform* parent)
{
    World& world = World::Current();
    if (parent && parent->sceneObject().m_Ending)
        throw InvalidOperationFailure("a scene object cannot be made under one that is being destroyed ('" +
                                      parent->sceneObject().name() + "')");
    Scene& scene = parent ? *parent->sceneObject().scene() : world.activeScene();
    auto object = std::unique_ptr<SceneObject>(new SceneObject(std::move(name), scene));
    SceneObject& created = *object;
    if (parent)
    {
        SceneObject& owner = parent->sceneObject();
        // The layer is copied once, at birth; `SetLayer` on the parent does not pass later changes
        // down.
        created.m_Layer = owner.m_Layer;
        owner.AdoptChild(std::move(object), owner.m_Children.size());
        // In place before the transform's `Attach` below, so that the object is not attached with
        // a state that differs from its parent's.
        created.m_ActiveInHierarchy = owner.m_ActiveInHierarchy;
    }
    else
        scene.AdoptRoot(std::move(object), scene.m_Roots.size());
    created.m_Transform->Attach(created);
    if (parent)
        parent->sceneObject().Notify(&Component::OnTransformChildrenChanged);
    return created;
}

// Searches active objects only, parents before their children, and returns the first match. The
// kept scene comes last, so an object of that name in a loaded scene wins over a kept one.
SceneObject* SceneObject::Find(std::string_view name)
{
    SceneObject* found = nullptr;
    auto search = [&](const Scene& scene)
    {
        for (SceneObject* root : scene.GetRootObjects())
            root->Visit(false,
                        [&](const SceneObject& object)
                        {
                            if (!found && object.name() == name)
                                found = const_cast<SceneObject*>(&object);
                        });
    };
    World& world = World::Current();
    for (const auto& scene : world.scenes())
        if (!found)
            search(*scene);
    if (!found)
        search(world.keptScene());
    return found;
}

RectTransform* SceneObject::rectTransform() const
{
    return dynamic_cast<RectTransform*>(m_Transform);
}

// Replaces a plain transform by a new one, so a pointer to the transform taken before this call no
// longer names the object's transform.
RectTransform& SceneObject::UseRectTransform()
{
    if (auto* existing = rectTransform())
        return *existing;
    auto rect = std::make_unique<RectTransform>();
    rect->m_SceneObject = this;
    // Every object has a transform from its birth on, so m_Transform is never null here.
    rect->m_LocalPosition = m_Transform->m_LocalPosition; // NOLINT(clang-analyzer-core.NonNullParamChecker)
    rect->m_LocalRotation = m_Transform->m_LocalRotation;
    rect->m_LocalScale = m_Transform->m_LocalScale;
    RectTransform& created = *rect;
    // The old transform ends here as any removed component does: out of the frame's lists (its start may still be
    // due), and its handles test false.
    m_Transform->Retire();
    World::Current().Bury(std::move(m_Components.front()));
    m_Components.front() = std::move(rect);
    m_Transform = &created;
    created.Attach(*this);
    // The local position was copied straight into its field, so the anchored position is still 0
    // and is set here. With the default anchors the object keeps its place if it has no rectangle
    // above it or that rectangle's pivot is 0.5. `Attach` must come first, since the setter
    // reaches the object's components and children.
    created.SetAnchoredPosition({created.m_LocalPosition.x, created.m_LocalPosition.y});
    return created;
}

void SceneObject::SetLayer(int layer)
{
    if (layer < 0 || layer > 31)
        throw ArgumentOutOfRangeFailure("layer must lie in 0..31, got " + std::to_string(layer));
    m_Layer = layer;
}

void SceneObject::SetActive(bool active)
{
    if (IsDestroyed() || m_ActiveSelf == active)
        return;
    m_ActiveSelf = active;
    // Under an inactive parent only the object's own flag changes: the result stays inactive,
    // `RefreshActive` returns early and nothing wakes until the parent does.
    RefreshActive(!m_Parent || m_Parent->m_ActiveInHierarchy);
}

SceneObject& SceneObject::child(std::size_t index) const
{
    if (index >= m_Children.size())
        throw ArgumentOutOfRangeFailure("child index " + std::to_string(index) + " of " +
                                        std::to_string(m_Children.size()));
    return *m_Children[index];
}

Component& SceneObject::AddComponent(const ComponentType& type)
{
    // Both transform types are caught here because an object has just one transform: asking for
    // the rectangle swaps it in, asking for the plain one fails.
    if (type.type == typeid(RectTransform))
        return UseRectTransform();
    if (type.type == typeid(Transform))
        throw InvalidOperationFailure("every scene object has its transform already");
    return Attach(type.create());
}

Component& SceneObject::Attach(std::unique_ptr<Component> component)
{
    if (IsDestroyed())
        throw NullReferenceFailure("cannot add a component to a destroyed scene object");
    Component& added = *component;
    // The list owns the component before `Attach` runs, so callbacks can already find it. The
    // reference stays valid when the vector grows, as only the pointers move.
    m_Components.push_back(std::move(component));
    added.Attach(*this);
    return added;
}

bool SceneObject::InTemplate() const noexcept
{
    return m_Scene && m_Scene->m_Template;
}

void SceneObject::RefreshActive(bool parentActive)
{
    // The objects of a template never wake, whatever their flags say; only their copies do.
    const bool active = parentActive && m_ActiveSelf && !InTemplate();
    if (active == m_ActiveInHierarchy)
        return;
    m_ActiveInHierarchy = active;
    // Callbacks below may add or end components and objects; walk by index and by handle.
    Handle<SceneObject> self(this);
    for (std::size_t i = 0; i < m_Components.size() && self; ++i)
    {
        Component& component = *m_Components[i];
        if (component.IsDestroyed())
            continue;
        if (active)
            component.Wake();
        component.RefreshUsable();
    }
    // A callback may have ended this object or switched it again; in the second case the nested
    // call has passed the newer state on to the children.
    if (!self || m_ActiveInHierarchy != active)
        return;
    std::vector<Handle<SceneObject>> children;
    children.reserve(m_Children.size());
    for (const auto& child : m_Children)
        children.emplace_back(child.get());
    // A child that a callback moved to another parent is skipped, since its activity no longer
    // depends on this object.
    for (const auto& child : children)
        if (child && child->m_Parent == this)
            child->RefreshActive(m_ActiveInHierarchy);
}

// Nothing below an inactive object is active, so its whole subtree can be skipped. The child lists
// are walked directly; a visitor must not add, move or remove children.
void SceneObject::Visit(bool includeInactive, const std::function<void(const SceneObject&)>& visit) const
{
    if (IsDestroyed() || (!includeInactive && !m_ActiveInHierarchy))
        return;
    visit(*this);
    for (const auto& child : m_Children)
        child->Visit(includeInactive, visit);
}

// Parents come before their descendants; `DestroyImmediate` relies on this when it walks the list
// backwards.
void SceneObject::CollectSubtree(std::vector<Handle<SceneObject>>& out)
{
    out.emplace_back(this);
    for (const auto& child : m_Children)
        child->CollectSubtree(out);
}

// The caller must keep the result, since dropping it frees the object. The scene pointer is left
// unchanged until the object is adopted again.
std::unique_ptr<SceneObject> SceneObject::Detach()
{
    if (!m_Parent)
        return m_Scene ? m_Scene->ReleaseRoot(*this) : nullptr;
    auto& siblings = m_Parent->m_Children;
    auto found = std::find_if(siblings.begin(), siblings.end(), [&](const auto& p) { return p.get() == this; });
    std::unique_ptr<SceneObject> owned = std::move(*found);
    siblings.erase(found);
    m_Parent = nullptr;
    return owned;
}

// Sets only ownership, parent and scene; bringing the active state up to date is left to the
// caller. An index past the end appends.
void SceneObject::AdoptChild(std::unique_ptr<SceneObject> child, std::size_t index)
{
    child->m_Parent = this;
    child->MoveToScene(*m_Scene);
    m_Children.insert(m_Children.begin() + static_cast<std::ptrdiff_t>(std::min(index, m_Children.size())),
                      std::move(child));
}

// Keeps the rule that an object and all its descendants point to the same scene.
void SceneObject::MoveToScene(Scene& scene)
{
    m_Scene = &scene;
    for (const auto& child : m_Children)
        child->MoveToScene(scene);
}

void SceneObject::DontDestroyOnLoad()
{
    if (IsDestroyed())
        return;
    if (InTemplate())
        throw InvalidOperationFailure("the objects of a template stay in it");
    // A scene's list holds roots only, so a child has to leave its parent before `ReleaseRoot` can
    // find it.
    if (m_Parent)
        transform().SetParent(nullptr, true);
    Scene& kept = World::Current().keptScene();
    if (m_Scene == &kept)
        return;
    auto owned = m_Scene->ReleaseRoot(*this);
    kept.AdoptRoot(std::move(owned), kept.m_Roots.size());
    MoveToScene(kept);
}

void SceneObject::DestroyImmediate()
{
    if (IsDestroyed() || m_Ending)
        return;
    if (InTemplate())
    {
        // Also reached from the end of the frame, where a failure would have no one to go to.
        Log::Error("Destroying the objects of a template is not permitted ('{}'); they end with the template", name());
        return;
    }
    std::vector<Handle<SceneObject>> subtree;
    CollectSubtree(subtree);
    // The whole subtree is marked before the first callback, so a nested call on any part returns
    // at once and `Create` refuses to put new children under it.
    for (const auto& object : subtree)
        object->m_Ending = true;
    // Components are retired while the tree is still whole. The handle and the count are tested on
    // each turn, because a callback may end the object or add a component.
    for (const auto& object : subtree)
        for (std::size_t i = 0; object && i < object->m_Components.size(); ++i)
            object->m_Components[i]->Retire();
    World& world = World::Current();
    for (const auto& handle : subtree)
    {
        SceneObject* object = handle.TryGet();
        if (!object)
            continue;
        // A callback may have moved part of the subtree elsewhere; that part is detached on its own.
        bool underThis = false;
        for (const SceneObject* up = object->m_Parent; up; up = up->m_Parent)
            underThis = underThis || up == this;
        if (object != this && !underThis)
            if (auto owned = object->Detach())
                world.Bury(std::move(owned));
    }
    // Backwards, so that children are marked before their parents.
    for (auto& it : Reversed(subtree))
        if (SceneObject* object = it.TryGet())
            object->MarkDestroyed();
    // Taken before `Detach` clears `m_Parent`. Once the world has the object, only this local
    // handle is used.
    Handle<SceneObject> parent(m_Parent);
    if (auto owned = Detach())
        world.Bury(std::move(owned));
    if (parent)
        parent->Notify(&Component::OnTransformChildrenChanged);
}

void SceneObject::Notify(void (Component::*notification)())
{
    if (IsDestroyed() || !m_ActiveInHierarchy)
        return;
    // Gathered before the first call, so a component added by a listener is not told in this
    // round. Each one is tested again before its call, as an earlier listener may have ended or
    // disabled it.
    std::vector<Handle<Component>> usable;
    for (const auto& component : m_Components)
        if (component->m_Usable)
            usable.emplace_back(component.get());
    for (const auto& component : usable)
        if (Component* alive = component.TryGet(); alive && alive->m_Usable)
            (alive->*notification)();
}

void SceneObject::NotifySubtree(void (Component::*notification)())
{
    // The objects are fixed up front too, so one that a listener moves out of the subtree is still
    // told.
    std::vector<Handle<SceneObject>> subtree;
    CollectSubtree(subtree);
    for (const auto& object : subtree)
        if (SceneObject* alive = object.TryGet())
            alive->Notify(notification);
}

} // namespace Engine

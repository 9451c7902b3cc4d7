#include "scene/TreeBuilder.h"

#include "scene/Scene.h"
#include "scene/SceneObject.h"
#include "scene/Template.h"
#include "scene/Transform.h"

namespace Engine
{

// Makes scene objects that start inactive, and the unlisted scenes that hold a template's objects.
// Both CreateAsleep overloads keep one order: construct, clear the two active flags, hand
// ownership to the scene or the parent, then attach the transform, so adoption already finds the
// object inactive.
std::unique_ptr<Scene> TreeBuilder::MakeTemplateScene(const Template& owner)
{
    auto scene = std::make_unique<Scene>(owner.name(), "");
    // A plain pointer that TemplateOf reads back, so the template must outlive this scene.
    scene->m_Template = &owner;
    return scene;
}

const Template* TreeBuilder::TemplateOf(const SceneObject& object) noexcept
{
    return object.m_Scene ? object.m_Scene->m_Template : nullptr;
}

SceneObject& TreeBuilder::CreateAsleep(std::string name, Scene& scene)
{
    auto object = std::unique_ptr<SceneObject>(new SceneObject(std::move(name), scene));
    // Taken before the move below empties `object`.
    SceneObject& created = *object;
    created.m_ActiveSelf = false;
    created.m_ActiveInHierarchy = false;
    scene.AdoptRoot(std::move(object), scene.m_Roots.size());
    created.m_Transform->Attach(created);
    return created;
}

SceneObject& TreeBuilder::CreateAsleep(std::string name, Transform& parent)
{
    SceneObject& owner = parent.sceneObject();
    auto object = std::unique_ptr<SceneObject>(new SceneObject(std::move(name), *owner.m_Scene));
    SceneObject& created = *object;
    created.m_ActiveSelf = false;
    created.m_ActiveInHierarchy = false;
    created.m_Layer = owner.m_Layer;
    owner.AdoptChild(std::move(object), owner.m_Children.size());
    created.m_Transform->Attach(created);
    return created;
}

} // namespace Engine

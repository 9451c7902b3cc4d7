/*
 * Ties each copy of a marked template to its source. Mark puts the component and its path on the
 * template's root; a copy then gets its source in OnCopied and drops it in OnDestroy. CopiesOf
 * counts the markers that hold a given template.
 */
#include "client/assets/TemplateObject.h"

#include "scene/Scene.h"
#include "scene/SceneObject.h"
#include "scene/Template.h"
#include "scene/World.h"

void Assets::TemplateObject::Describe(Engine::Fields<TemplateObject>& fields)
{
    fields.Add("path", &TemplateObject::path);
}

void Assets::TemplateObject::OnCopied(const Engine::CopyOrigin& origin)
{
    m_Template = origin.sourceTemplate;
}

void Assets::TemplateObject::OnDestroy()
{
    m_Template = nullptr;
}

void Assets::TemplateObject::Mark(Engine::Template& stored, const std::string& path)
{
    if (stored.root().GetComponent<TemplateObject>())
        return;
    stored.root().AddComponent<TemplateObject>().path = path;
}

int Assets::TemplateObject::CopiesOf(const Engine::Asset& stored)
{
    Engine::World& world = Engine::World::Current();
    // The kept scene is added by hand, so that copies living across scene loads are counted as
    // well.
    std::vector<const Engine::Scene*> scenes{&world.keptScene()};
    for (const auto& scene : world.scenes())
        scenes.push_back(scene.get());
    int copies = 0;
    for (const Engine::Scene* scene : scenes)
        for (const Engine::SceneObject* root : scene->GetRootObjects())
            for (const TemplateObject* copy : root->GetComponentsInChildren<TemplateObject>(true))
                copies += copy->m_Template.get() == &stored ? 1 : 0;
    return copies;
}

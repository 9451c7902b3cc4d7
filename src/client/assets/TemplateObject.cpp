#include "client/assets/TemplateObject.h"

#include "scene/SceneObject.h"
#include "scene/Template.h"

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

#include "scene/Template.h"

#include "scene/FieldSource.h"
#include "scene/Scene.h"
#include "scene/TemplateReader.h"
#include "scene/TreeBuilder.h"

namespace Engine
{

Template::Template(std::string name) : Asset(std::move(name))
{
}

Template::~Template() = default;

Ref<Template> Template::Read(std::string_view text, const std::string& fileName)
{
    const JsonDocument document = JsonDocument::Parse(text, fileName);
    return Read(document.root(), StemOf(fileName));
}

Ref<Template> Template::Read(const FieldSource& top, const std::string& name)
{
    Ref<Template> stored(new Template(name));
    stored->m_Scene = TreeBuilder::MakeTemplateScene(*stored);
    TemplateReader reader(*stored->m_Scene, name);
    stored->m_Root = &reader.Read(top);
    return stored;
}

std::string Template::StemOf(std::string_view fileName)
{
    const auto slash = fileName.find_last_of("/\\");
    std::string_view stem = slash == std::string_view::npos ? fileName : fileName.substr(slash + 1);
    if (const auto dot = stem.rfind('.'); dot != std::string_view::npos && dot > 0)
        stem = stem.substr(0, dot);
    return std::string(stem);
}

} // namespace Engine

/*
 * Reads a template from text or from an already parsed document; both ways end in the second
 * `Read`, which gives the template its own scene and has a TemplateReader build the tree there.
 */
#include "scene/Template.h"

#include "scene/JsonDocument.h"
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
    return Read(document.root(), NameOf(fileName));
}

Ref<Template> Template::Read(const FieldSource& top, const std::string& name)
{
    Ref<Template> stored(new Template(name));
    stored->m_Scene = TreeBuilder::MakeTemplateScene(*stored);
    TemplateReader reader(*stored->m_Scene, name);
    // The scene owns the root; this pointer borrows it.
    stored->m_Root = &reader.Read(top);
    return stored;
}

} // namespace Engine

/*
 * Wraps a template tree as a scene asset: reading parses the text, filling copies the tree.
 */
#include "content/SceneFile.h"

#include "scene/Instantiate.h"
#include "scene/Template.h"

namespace Engine
{

Ref<SceneFile> SceneFile::Read(std::string_view text, const std::string& fileName)
{
    return MakeRef<SceneFile>(Asset::NameOf(fileName), Template::Read(text, fileName));
}

SceneFile::SceneFile(std::string name, Ref<Template> stored) : Asset(std::move(name)), m_Stored(std::move(stored))
{
}

void SceneFile::Fill(Scene& /*scene*/) const
{
    // The parameter goes unused, since the copy lands in the active scene.
    Instantiate(*m_Stored);
}

} // namespace Engine

#pragma once

#include "base/Ref.h"
#include "scene/Asset.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine
{

class FieldSource;
class Scene;
class SceneObject;

/// A stored tree of scene objects, read from a template file, from which copies are made
/// (`Engine::Instantiate`). Its own objects, the prototype, belong to no running scene, are found by no search
/// and never wake: their components are built and their fields set, nothing more. They can be read and edited
/// (a later copy shows the edit) but not destroyed, nor moved out; they end with the template.
///
/// The template is shared by `Ref`. Holding a part of it (`Share(root())`, a component of it) or a copy whose
/// marker holds it keeps it loaded. Main thread only; a player must be running while it is read.
class Template final : public Asset
{
public:
    /// Reads a template file. A format failure names the file and the place: unknown classes and fields, values
    /// of the wrong kind, references that lead nowhere, broken JSON. `fileName` is what messages call the file;
    /// its stem names the template and is the root's default name.
    static Ref<Template> Read(std::string_view text, const std::string& fileName);
    /// Reads the template form from a document already parsed, as scene and data files embed it.
    static Ref<Template> Read(const FieldSource& top, const std::string& name);

    ~Template() override;

    SceneObject& root() const noexcept { return *m_Root; }

private:
    explicit Template(std::string name);

    std::unique_ptr<Scene> m_Scene;
    SceneObject* m_Root = nullptr;
};

} // namespace Engine

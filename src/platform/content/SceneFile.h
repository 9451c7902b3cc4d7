#pragma once

#include "base/Ref.h"
#include "scene/Asset.h"

#include <string>
#include <string_view>

namespace Engine
{

class Scene;
class Template;

/// A scene stored in the template form (file extension ".scene"): loading the scene puts one copy of the stored
/// tree at the root of the scene. Main thread only.
class SceneFile final : public Asset
{
public:
    /// Reads the file; a format failure names the file and the place, as for templates.
    static Ref<SceneFile> Read(std::string_view text, const std::string& fileName);

    SceneFile(std::string name, Ref<Template> stored);
    /// Fills `scene`, which must be the active scene while it is filled (the scene manager sees to that).
    void Fill(Scene& scene) const;

private:
    Ref<Template> m_Stored;
};

} // namespace Engine

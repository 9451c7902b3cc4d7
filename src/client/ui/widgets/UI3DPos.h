#pragma once

#include "base/Handle.h"
#include "client/ui/views/IControl.h"
#include "scene/Component.h"
#include "scene/Fields.h"

#include <glm/vec3.hpp>

namespace Engine
{
class SceneObject;
}

namespace Velk
{
/// Where a model stands in a preview, for the scripts: its local position, Euler angles in degrees and scale, as
/// authored. A record kept on a scene object; it does nothing while the game runs. Main thread only.
class UI3DPos : public Engine::Component, public IControl, public IComponent
{
public:
    Engine::Handle<Engine::SceneObject> model;
    glm::vec3 pos{0, 0, 0};
    glm::vec3 rot{0, 0, 0};
    glm::vec3 scale{1, 1, 1};

    /// Stored fields: the four above.
    static void Describe(Engine::Fields<UI3DPos>& fields);
};
} // namespace Velk

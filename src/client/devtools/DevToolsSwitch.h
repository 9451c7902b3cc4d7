#pragma once

#include "base/Handle.h"
#include "scene/Component.h"
#include "scene/Fields.h"

#include <string>

namespace Engine
{
class SceneObject;
}

namespace Velk
{

/// Shows and hides the developer overlays with one key, so that a game can carry them in its templates and
/// still start clean: each press of `key` (a key name, "F9" unless the template says otherwise) switches
/// `target` on or off. An unknown key name is an error naming it, once. Main thread only.
class DevToolsSwitch : public Engine::Component
{
public:
    std::string key = "F9";
    Engine::Handle<Engine::SceneObject> target;

    Engine::Steps PerFrameSteps() const override { return Engine::Steps::Update; }
    void Update() override;

    /// Stored fields: "key", "target".
    static void Describe(Engine::Fields<DevToolsSwitch>& fields);

private:
    bool m_Reported = false;
};

} // namespace Velk

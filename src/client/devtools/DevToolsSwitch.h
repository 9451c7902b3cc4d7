#pragma once

#include "base/Handle.h"
#include "client/devtools/IngameConsole.h"
#include "scene/Component.h"
#include "scene/Fields.h"
#include "scene/Input.h"

#include <string>
#include <vector>

namespace Engine
{
class SceneObject;
}

namespace Velk
{

/// Shows and hides the developer overlays with keys, so that a game can carry them in its templates and still
/// start clean: each press of `key` (a key name, "F9" unless the template says otherwise) switches each of
/// `targets` on or off, and each press of `consoleKey` ("F10") shows or hides `console`. An unknown key name is an
/// error naming it, once. Main thread only.
class DevToolsSwitch : public Engine::Component
{
public:
    std::string key = "F9";
    std::vector<Engine::Handle<Engine::SceneObject>> targets;
    std::string consoleKey = "F10";
    Engine::Handle<IngameConsole> console;

    Engine::Steps PerFrameSteps() const override { return Engine::Steps::Update; }
    void Update() override;

    /// Stored fields: "key", "targets", "consoleKey", "console".
    static void Describe(Engine::Fields<DevToolsSwitch>& fields);

private:
    /// The key of that name; none, after one error, when there is no such key.
    Engine::KeyCode Key(const std::string& name);

    bool m_Reported = false;
};

} // namespace Velk

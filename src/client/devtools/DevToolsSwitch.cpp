/*
 * Polls two named keys each frame and flips the overlays and the console they stand for. `Update`
 * has `Key` turn both names into codes before it tests for a press, so a changed name counts from
 * the next frame.
 */
#include "client/devtools/DevToolsSwitch.h"

#include "base/Log.h"
#include "scene/SceneObject.h"

namespace Velk
{

void DevToolsSwitch::Describe(Engine::Fields<DevToolsSwitch>& fields)
{
    fields.Add("key", &DevToolsSwitch::key);
    fields.Add("targets", &DevToolsSwitch::targets);
    fields.Add("consoleKey", &DevToolsSwitch::consoleKey);
    fields.Add("console", &DevToolsSwitch::console);
}

Engine::KeyCode DevToolsSwitch::Key(const std::string& name)
{
    const Engine::KeyCode code = Engine::KeyFromName(name);
    // Both names share `m_Reported`: once one unknown name is logged, later ones give None
    // silently, which keeps a bad name from logging every frame.
    if (code == Engine::KeyCode::None && !m_Reported)
    {
        m_Reported = true;
        Engine::Log::Error("DevToolsSwitch on '{}': no key is named '{}'", sceneObject().name(), name);
    }
    return code;
}

void DevToolsSwitch::Update()
{
    const Engine::KeyCode overlaysKey = Key(key);
    const Engine::KeyCode consoleCode = Key(consoleKey);
    // Each target flips from its own state, so a mixed set swaps: on, off becomes off, on.
    if (overlaysKey != Engine::KeyCode::None && Engine::Input::GetKeyDown(overlaysKey))
        for (const Engine::Handle<Engine::SceneObject>& target : targets)
            if (Engine::SceneObject* overlay = target.TryGet())
                overlay->SetActive(!overlay->activeSelf());
    if (consoleCode != Engine::KeyCode::None && Engine::Input::GetKeyDown(consoleCode))
        if (IngameConsole* shown = console.TryGet())
            shown->SetIsVisible(!shown->IsVisible());
}

} // namespace Velk

#include "client/devtools/DevToolsSwitch.h"

#include "base/Log.h"
#include "scene/Input.h"
#include "scene/SceneObject.h"

namespace Velk
{

void DevToolsSwitch::Describe(Engine::Fields<DevToolsSwitch>& fields)
{
    fields.Add("key", &DevToolsSwitch::key);
    fields.Add("target", &DevToolsSwitch::target);
}

void DevToolsSwitch::Update()
{
    const Engine::KeyCode code = Engine::KeyFromName(key);
    if (code == Engine::KeyCode::None)
    {
        if (!m_Reported)
            Engine::Log::Error("DevToolsSwitch on '{}': no key is named '{}'", sceneObject().name(), key);
        m_Reported = true;
        return;
    }
    if (!Engine::Input::GetKeyDown(code))
        return;
    if (Engine::SceneObject* overlays = target.TryGet())
        overlays->SetActive(!overlays->activeSelf());
}

} // namespace Velk

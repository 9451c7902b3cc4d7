/*
 * Moves a texture by writing a growing offset into the renderer's material. Update advances the
 * clock and passes it to Simulate, which works out the offset from the time alone and does not
 * change the clock.
 */
#include "client/ui/widgets/UVScroller.h"

#include "render/Material.h"
#include "render/Renderer.h"
#include "scene/SceneObject.h"
#include "scene/Time.h"

void UVScroller::Update()
{
    // Pausing leaves `time` as it is, so scrolling resumes from the same offset.
    if (playbackSpeed <= 0)
        return;
    time += playbackSpeed * Engine::Time::deltaTime();
    Simulate(time);
}

void UVScroller::Simulate(float t)
{
    // With `speedY` at 0.5 and t at 3, the y offset is 1.5.
    timeWentX = speedX * t;
    timeWentY = speedY * t;
    // A renderer has one material, so only slot 0 exists.
    auto* renderer = sceneObject().GetComponent<Engine::Renderer>();
    if (!renderer || !renderer->material || targetMaterialSlot != 0)
        return;
    // After the first copy both sides match, so later frames reuse it; a material assigned to the
    // renderer from elsewhere is copied in turn.
    if (renderer->material != m_Instance)
    {
        m_Instance = renderer->material->Copy();
        renderer->material = m_Instance;
    }
    Engine::Material& material = *m_Instance;
    const glm::vec4 placement = material.GetVector("_MainTex_ST", {1, 1, 0, 0});
    material.SetVector("_MainTex_ST", {placement.x, placement.y, timeWentX, timeWentY});
}

void UVScroller::Describe(Engine::Fields<UVScroller>& fields)
{
    fields.Add("playbackSpeed", &UVScroller::playbackSpeed);
    fields.Add("targetMaterialSlot", &UVScroller::targetMaterialSlot);
    fields.Add("speedY", &UVScroller::speedY);
    fields.Add("speedX", &UVScroller::speedX);
}

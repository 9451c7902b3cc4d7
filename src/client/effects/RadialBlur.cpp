#include "client/effects/RadialBlur.h"

#include "render/Material.h"
#include "scene/Fields.h"
#include "scene/SceneObject.h"
#include "scene/Time.h"
#include "ui/RawImage.h"

#include <algorithm>

namespace Velk
{

void RadialBlur::Describe(Engine::Fields<RadialBlur>& fields)
{
    fields.Add("factor", &RadialBlur::factor);
    fields.Add("duration", &RadialBlur::duration);
}

void RadialBlur::Awake()
{
    if (const auto* image = sceneObject().GetComponent<Engine::RawImage>())
        material = image->customMaterial();
}

void RadialBlur::OnEnable()
{
    time = 0;
}

void RadialBlur::Update()
{
    // Done once `time` reaches `duration`; so a duration of 0 or less never writes, nor divides.
    if (!material || !(time < duration))
        return;
    time = std::min(time + Engine::Time::deltaTime(), duration);
    material->SetFloat("_BlurFactor", time / duration * factor);
}

} // namespace Velk

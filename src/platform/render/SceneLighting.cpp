/*
 * On becoming usable, overwrites the scene-wide skybox and lightmaps with its stored ones; a null
 * skybox or an empty list therefore replaces earlier settings too.
 */
#include "render/SceneLighting.h"

#include "render/Material.h"
#include "render/RenderSettings.h"
#include "render/Texture.h"
#include "scene/Fields.h"

namespace Engine
{

void SceneLighting::Describe(Fields<SceneLighting>& fields)
{
    fields.Add("skybox", &SceneLighting::skybox);
    fields.Add("lightmaps", &SceneLighting::lightmaps);
}

void SceneLighting::OnEnable()
{
    RenderSettings::SetSkybox(skybox);
    LightmapSettings::SetLightmaps(lightmaps);
}

} // namespace Engine

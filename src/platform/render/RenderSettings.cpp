/*
 * Keeps the scene-wide skybox in one service object, so the getter returns a reference to the very
 * slot that the setter overwrites.
 */
#include "render/RenderSettings.h"

#include "base/Services.h"
#include "render/Material.h"

namespace Engine
{
namespace
{
struct SceneRenderSettings
{
    Ref<Material> skybox;
};
} // namespace

const Ref<Material>& RenderSettings::skybox()
{
    return Service<SceneRenderSettings>().skybox;
}

void RenderSettings::SetSkybox(Ref<Material> material)
{
    Service<SceneRenderSettings>().skybox = std::move(material);
}

} // namespace Engine

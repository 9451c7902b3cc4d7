/*
 * Joins a component to the image-effect steps of the camera on its own object while it is enabled,
 * and takes it out again when it is disabled. Each step arrives in `RunImageStep`, which hands the
 * picture to the subclass's `OnRenderImage` or copies it through unchanged.
 */
#include "render/ImageEffectBase.h"

#include "base/Callback.h"
#include "base/Log.h"
#include "render/Camera.h"
#include "render/Graphics.h"
#include "render/Material.h"
#include "render/RenderTexture.h"
#include "render/Shader.h"
#include "scene/SceneObject.h"

namespace Engine
{

void ImageEffectBase::OnEnable()
{
    auto* camera = sceneObject().GetComponent<Camera>();
    if (!camera)
    {
        Log::Error("image effect on '{}': the object has no camera", sceneObject().name());
        return;
    }
    m_Camera = camera;
    camera->AddImageEffect(ImageEffect::Bind(*this, &ImageEffectBase::RunImageStep));
}

void ImageEffectBase::OnDisable()
{
    // The handle yields null when there was no camera or it is already gone; there is nothing to
    // remove then.
    if (Camera* camera = m_Camera.TryGet())
        camera->RemoveImageEffect(ImageEffect::Bind(*this, &ImageEffectBase::RunImageStep));
    m_Camera = nullptr;
}

void ImageEffectBase::RunImageStep(RenderTexture& source, RenderTexture& destination)
{
    // The camera copied its list before the step; an effect disabled by an earlier step passes the picture on.
    if (!isActiveAndEnabled())
    {
        // Without this copy `destination` would not receive the picture, and the effects drawn so
        // far would be lost.
        Graphics::Blit(source, &destination);
        return;
    }
    OnRenderImage(source, destination);
}

Ref<Material> ImageEffectBase::CheckShaderAndCreateMaterial(const Ref<Shader>& shader, Ref<Material>& material)
{
    if (!shader)
    {
        NotSupported("it has no shader");
        return nullptr;
    }
    // `material` is the caller's own variable and is updated in place, so passing the same one
    // each time reuses its material. A different shader replaces it, and values set on the old
    // material do not carry over.
    if (!material || material->shader() != shader)
        material = std::make_shared<Material>(shader, shader->name() + " (effect)");
    return material;
}

void ImageEffectBase::NotSupported(const std::string& reason)
{
    Log::Warning("image effect on '{}' is disabled: {}", sceneObject().name(), reason);
    SetEnabled(false);
}

} // namespace Engine

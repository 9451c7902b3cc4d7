#pragma once

#include "base/Handle.h"
#include "base/Ref.h"
#include "scene/Component.h"

#include <string>

namespace Engine
{

class Camera;
class Material;
class RenderTexture;
class Shader;

/// The base of a full-screen effect: a component on a camera's object that, while usable, is one of that
/// camera's image-effect steps and gets what the camera drew in `OnRenderImage`. An object without a camera is a
/// logged error and the effect stays idle.
///
/// `CheckResources` is the subclass's check of what it needs (its shader, its material); when it fails the base
/// disables the effect with a warning that names it. Main thread only.
class ImageEffectBase : public Component
{
public:
    /// True when the effect can run; a false answer disables it.
    virtual bool CheckResources() { return true; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// Reads `source` and draws the whole of `destination`.
    virtual void OnRenderImage(RenderTexture& source, RenderTexture& destination) = 0;

    /// The material for `shader`, made when `material` is null or has another shader; null after a warning when
    /// the shader is missing. Materials made here belong to the effect alone.
    Ref<Material> CheckShaderAndCreateMaterial(const Ref<Shader>& shader, Ref<Material>& material);
    /// Disables the effect with a warning saying why.
    void NotSupported(const std::string& reason);

private:
    void RunImageStep(RenderTexture& source, RenderTexture& destination);

    Handle<Camera> m_Camera;
};

} // namespace Engine

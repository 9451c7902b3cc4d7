#pragma once

#include "base/Handle.h"
#include "base/Ref.h"
#include "render/ImageEffectBase.h"

namespace Engine
{
template <class T>
class Fields;
}

/// The last draw of a camera transition, on the drawing camera: after that camera has rendered, while `isBegin`
/// is set and it has both a `texture` and a `mat`, it draws the texture through the material over the camera's
/// picture; otherwise it leaves the picture as it is. The last one that started is `inst()`.
class PlotGraphicsBlit final : public Engine::ImageEffectBase
{
public:
    Engine::Ref<Engine::RenderTexture> texture;
    Engine::Ref<Engine::Material> mat;
    bool isBegin = false;

    static PlotGraphicsBlit* inst();
    static void SetInst(PlotGraphicsBlit* value);

    void Start() override;

    static void Describe(Engine::Fields<PlotGraphicsBlit>& fields);

protected:
    void OnRenderImage(Engine::RenderTexture& source, Engine::RenderTexture& destination) override;
};

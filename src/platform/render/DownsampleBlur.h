#pragma once

#include "render/ImageEffectBase.h"

#include <glm/vec2.hpp>

namespace Engine
{

template <class T>
class Fields;

enum class BlurType
{
    /// Seven weighted taps a pass.
    StandardGauss,
    /// Five wider taps a pass: cheaper, a little coarser.
    SgxGauss,
};

/// A cheap full-screen blur: the picture is scaled down by `downsample` halvings, blurred by `blurIterations`
/// vertical and horizontal passes whose reach grows with `blurSize`, and scaled back up. Values outside their
/// ranges (downsample 0..2, size 0..10, iterations 1..4) are clamped when used. It uses the shader `blurShader`
/// ("Hidden/DownsampleBlur" unless set); without one the picture passes unchanged.
class DownsampleBlur final : public ImageEffectBase
{
public:
    int downsample = 1;
    float blurSize = 3.0f;
    int blurIterations = 2;
    BlurType blurType = BlurType::StandardGauss;
    Ref<Shader> blurShader;

    bool CheckResources() override;
    void OnDisable() override;

    static void Describe(Fields<DownsampleBlur>& fields);

protected:
    void Awake() override;
    void OnRenderImage(RenderTexture& source, RenderTexture& destination) override;

private:
    void Pass(RenderTexture& from, RenderTexture& to, glm::vec2 direction, float spread);

    Ref<Material> m_Material;
};

} // namespace Engine

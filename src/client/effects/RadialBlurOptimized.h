#pragma once

#include "base/Ref.h"
#include "render/ImageEffectBase.h"

namespace Engine
{
template <class T>
class Fields;
}

namespace ImageEffects
{

/// A hit: a short radial blur of a camera's picture with slow motion. Enabling it starts it: the game clock
/// slows to 0.2, the blur grows to `factor` / 2 over the first half of `duration` (game seconds) and fades over
/// the second while the clock speeds back up; then it disables itself. Disabling it at any time puts the
/// clock back to 1. The blur works on a picture scaled down by `downsample` halvings, through `blurShader`
/// ("Hidden/RadialBlur" unless set); without a shader the base disables it with a warning.
class RadialBlurOptimized final : public Engine::ImageEffectBase
{
public:
    int downsample = 1;
    float factor = 0.1f;
    float duration = 0.2f;
    float time = 0.0f;
    Engine::Ref<Engine::Shader> blurShader;
    Engine::Ref<Engine::Material> blurMaterial;

    bool CheckResources() override;
    Engine::Steps PerFrameSteps() const override { return Engine::Steps::Update; }
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnRenderImage(Engine::RenderTexture& source, Engine::RenderTexture& destination) override;

    static void Describe(Engine::Fields<RadialBlurOptimized>& fields);
};

} // namespace ImageEffects

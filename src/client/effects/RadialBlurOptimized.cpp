/*
 * Runs one timed blur per enable and drives the global time scale along with it. Update turns
 * elapsed time into blur strength and clock speed, OnRenderImage draws with the strength last
 * written, and OnDisable undoes the clock change.
 */
#include "client/effects/RadialBlurOptimized.h"

#include "render/Graphics.h"
#include "render/Material.h"
#include "render/RenderTexture.h"
#include "render/Shader.h"
#include "render/TemporaryTextures.h"
#include "scene/Fields.h"
#include "scene/Time.h"

#include <algorithm>

namespace ImageEffects
{
namespace
{
constexpr float kSlowMotion = 0.2f;
// Caps the shift in OnRenderImage; 12 halvings already take 4096 pixels down to 1.
constexpr int kMostHalvings = 12;
} // namespace

void RadialBlurOptimized::Describe(Engine::Fields<RadialBlurOptimized>& fields)
{
    fields.Add("downsample", &RadialBlurOptimized::downsample);
    fields.Add("factor", &RadialBlurOptimized::factor);
    fields.Add("duration", &RadialBlurOptimized::duration);
    fields.Add("blurShader", &RadialBlurOptimized::blurShader);
}

void RadialBlurOptimized::Awake()
{
    if (!blurShader)
        blurShader = Engine::Shader::Find("Hidden/RadialBlur");
}

bool RadialBlurOptimized::CheckResources()
{
    return CheckShaderAndCreateMaterial(blurShader, blurMaterial) != nullptr;
}

void RadialBlurOptimized::OnEnable()
{
    time = 0;
    Engine::Time::SetTimeScale(kSlowMotion);
    ImageEffectBase::OnEnable();
}

void RadialBlurOptimized::Update()
{
    // The time stands still until CheckResources has made the material, so the effect is not used
    // up unseen.
    if (!blurMaterial)
        return;
    // A duration of 0 or less ends at once, before anything divides by it.
    if (time >= duration)
    {
        SetEnabled(false);
        return;
    }
    // Clamping makes the last step land on progress 1, with blur 0 and clock 1; the next Update
    // then disables the component.
    time = std::min(time + Engine::Time::deltaTime(), duration);
    float progress = time / duration;
    // With duration 0.2 and factor 0.1, time 0.1 gives the peak blur of 0.05. At 0.15 progress is
    // 0.75, so the clock runs at 0.75 and the blur is 0.25 * 0.1 = 0.025.
    if (progress > 0.5f)
    {
        Engine::Time::SetTimeScale(progress);
        progress = 1 - progress;
    }
    blurMaterial->SetFloat("_BlurFactor", progress * factor);
}

void RadialBlurOptimized::OnDisable()
{
    Engine::Time::SetTimeScale(1);
    blurMaterial = nullptr;
    ImageEffectBase::OnDisable();
}

void RadialBlurOptimized::OnRenderImage(Engine::RenderTexture& source, Engine::RenderTexture& destination)
{
    if (!CheckResources())
    {
        Engine::Graphics::Blit(source, &destination);
        return;
    }
    const int shift = std::clamp(downsample, 0, kMostHalvings);
    source.filterMode = Engine::FilterMode::Bilinear;
    auto small = Engine::TemporaryTextures::Get(source.width() >> shift, source.height() >> shift);
    small->filterMode = Engine::FilterMode::Bilinear;
    // The blur is applied while shrinking, so it shades fewer pixels; the second draw only scales
    // the result back up.
    Engine::Graphics::Blit(source, small.get(), blurMaterial.get());
    Engine::Graphics::Blit(*small, &destination);
    Engine::TemporaryTextures::Release(small);
}

} // namespace ImageEffects

/*
 * Blurs a camera picture in a smaller copy, so that each pass touches fewer pixels.
 * `OnRenderImage` borrows two temporary textures of equal size, bounces the picture between them
 * in vertical and horizontal passes, stretches the result into the destination and gives both
 * textures back. The two directions share one material, whose uniforms `Pass` rewrites before
 * every draw.
 */
#include "render/DownsampleBlur.h"

#include "render/Graphics.h"
#include "render/Material.h"
#include "render/RenderTexture.h"
#include "render/Shader.h"
#include "render/TemporaryTextures.h"
#include "scene/Fields.h"

#include <algorithm>

namespace Engine
{

void DownsampleBlur::Describe(Fields<DownsampleBlur>& fields)
{
    fields.Add("downsample", &DownsampleBlur::downsample);
    fields.Add("blurSize", &DownsampleBlur::blurSize);
    fields.Add("blurIterations", &DownsampleBlur::blurIterations);
    fields.Add("blurType", &DownsampleBlur::blurType);
    fields.Add("blurShader", &DownsampleBlur::blurShader);
}

void DownsampleBlur::Awake()
{
    if (!blurShader)
        blurShader = Shader::Find("Hidden/DownsampleBlur");
}

bool DownsampleBlur::CheckResources()
{
    // `Pass` uses `m_Material` without a check, so `OnRenderImage` asks here first and copies the
    // picture straight through on failure.
    return CheckShaderAndCreateMaterial(blurShader, m_Material) != nullptr;
}

void DownsampleBlur::OnDisable()
{
    m_Material = nullptr;
    ImageEffectBase::OnDisable();
}

void DownsampleBlur::Pass(RenderTexture& from, RenderTexture& to, glm::vec2 direction, float spread)
{
    // The size is that of the texture being read, not the one drawn into: a 960x540 `from` gives
    // steps of 1/960 and 1/540.
    const auto width = static_cast<float>(from.width()), height = static_cast<float>(from.height());
    m_Material->SetVector("_MainTex_TexelSize", {1 / width, 1 / height, width, height});
    m_Material->SetVector("_Direction", {direction.x * spread, direction.y * spread, 0, 0});
    m_Material->SetFloat("_Kind", static_cast<float>(blurType));
    Graphics::Blit(from, &to, m_Material.get());
}

void DownsampleBlur::OnRenderImage(RenderTexture& source, RenderTexture& destination)
{
    if (!CheckResources())
    {
        Graphics::Blit(source, &destination);
        return;
    }
    const int shift = std::clamp(downsample, 0, 2);
    // Scales the reach with the picture: for a 1920x1080 source, `downsample` 1 and `blurSize` 3
    // blur at 960x540 with spreads of 3 * 0.5 + 0 = 1.5, then 2.5.
    const float widthMod = 1.0f / static_cast<float>(1 << shift);
    const float size = std::clamp(blurSize, 0.0f, 10.0f);
    source.filterMode = FilterMode::Bilinear;
    auto small = TemporaryTextures::Get(source.width() >> shift, source.height() >> shift);
    auto other = TemporaryTextures::Get(small->width(), small->height());
    Graphics::Blit(source, small.get());
    for (int i = 0; i < std::clamp(blurIterations, 1, 4); ++i)
    {
        // Each pass reaches one texel further, so that few passes still spread wide.
        const float spread = size * widthMod + static_cast<float>(i);
        Pass(*small, *other, {0, 1}, spread);
        // The second pass brings the result back into `small`, which the next round and the final
        // blit read.
        Pass(*other, *small, {1, 0}, spread);
    }
    Graphics::Blit(*small, &destination);
    TemporaryTextures::Release(other);
    TemporaryTextures::Release(small);
}

} // namespace Engine

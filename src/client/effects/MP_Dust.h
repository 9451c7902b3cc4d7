#pragma once

#include "client/effects/WeatherOverlay.h"
#include "scene/AnimationCurve.h"

#include <glm/vec4.hpp>

namespace Engine
{
template <class T>
class Fields;
}

namespace ImageEffects
{

/// Drifting dust over a camera's picture: a haze of `Color` scrolled by `HorizontalSpeed` and `VerticalSpeed`,
/// thick by `Density`. How thick it is overall swells and ebbs with the game clock along `denseCurve`, read
/// back and forth over its keys, one key span every 6.25 seconds, between `lowDensity` and full. Shader
/// "Hidden/MP_Dust".
class MP_Dust final : public WeatherOverlay
{
public:
    MP_Dust();

    float TimeX = 0.0f;
    glm::vec4 Color{0.67f, 0.52f, 0.27f, 1.0f};
    Engine::Ref<Engine::Texture> Noise;
    float Size = 0.2f;
    float HorizontalSpeed = 0.22f;
    float VerticalSpeed = 0.025f;
    float Density = 2.0f;
    Engine::Ref<Engine::Shader> DustShader;
    Engine::Ref<Engine::Material> DustMaterial;
    Engine::AnimationCurve denseCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    float dustOpacity = 0.0f;
    float lowDensity = 0.2f;

    void OnEnable() override;

    static void Describe(Engine::Fields<MP_Dust>& fields);

protected:
    Slots slots() override { return {DustShader, DustMaterial, Noise}; }
    void Advance() override;
    void WriteProperties(Engine::Material& material, const Engine::RenderTexture& source) override;
};

} // namespace ImageEffects

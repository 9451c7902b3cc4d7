#pragma once

#include "client/effects/WeatherOverlay.h"

namespace Engine
{
template <class T>
class Fields;
}

namespace ImageEffects
{

/// Rain over a camera's picture: slanted streaks falling in three layers, bending the picture a little behind
/// them. `Intensity` is how much rain there is, `DirectionX` the slant, `Size` how large the streaks are,
/// `Speed` how fast they fall and `Distortion` how much they bend. Shader "Hidden/MP_Rain".
class MP_Rain final : public WeatherOverlay
{
public:
    MP_Rain();

    Engine::Ref<Engine::Shader> MPRainShader;
    float TimeX = 1.0f;
    Engine::Ref<Engine::Material> SCMaterial;
    float Intensity = 0.36f;
    float DirectionX = 0.12f;
    float Size = 1.5f;
    float Speed = 0.275f;
    float Distortion = 0.03f;
    Engine::Ref<Engine::Texture> rainDropTex;

    static void Describe(Engine::Fields<MP_Rain>& fields);

protected:
    Slots slots() override { return {MPRainShader, SCMaterial, rainDropTex}; }
    void Advance() override { AdvanceClock(TimeX); }
    void WriteProperties(Engine::Material& material, const Engine::RenderTexture& source) override;
};

} // namespace ImageEffects

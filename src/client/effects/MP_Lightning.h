#pragma once

#include "client/effects/WeatherOverlay.h"

namespace Engine
{
template <class T>
class Fields;
}

namespace ImageEffects
{

/// A storm over a camera's picture: the scene darkened and streaked with rain, and every few seconds of its
/// clock `TimeX` a flash with a bolt. `Intensity` is how strong the storm is; `StormFlashOnOff` 0 keeps the
/// flashes off. Shader "Hidden/MP_lightning".
class MP_Lightning final : public WeatherOverlay
{
public:
    MP_Lightning();

    Engine::Ref<Engine::Shader> SCShader;
    float TimeX = 1.0f;
    Engine::Ref<Engine::Material> SCMaterial;
    float Intensity = 0.5f;
    float StormFlashOnOff = 1.0f;
    Engine::Ref<Engine::Texture> Texture2;

    static void Describe(Engine::Fields<MP_Lightning>& fields);

protected:
    Slots slots() override { return {SCShader, SCMaterial, Texture2}; }
    void Advance() override { AdvanceClock(TimeX); }
    void WriteProperties(Engine::Material& material, const Engine::RenderTexture& source) override;
};

} // namespace ImageEffects

/*
 * Sends the rain settings to the material of the WeatherOverlay base, together with the size of
 * the picture being drawn. `TimeX` is the clock, moved on by the Advance override.
 */
#include "client/effects/MP_Rain.h"

#include "render/Material.h"
#include "render/RenderTexture.h"
#include "render/Shader.h"
#include "render/Texture.h"
#include "scene/Fields.h"

namespace ImageEffects
{

MP_Rain::MP_Rain() : WeatherOverlay("Hidden/MP_Rain", "WeatherEffect/raindrop_01")
{
}

// SCMaterial is not described; it reaches the base only through slots().
void MP_Rain::Describe(Engine::Fields<MP_Rain>& fields)
{
    fields.Add("MPRainShader", &MP_Rain::MPRainShader);
    fields.Add("TimeX", &MP_Rain::TimeX);
    fields.Add("Intensity", &MP_Rain::Intensity);
    fields.Add("DirectionX", &MP_Rain::DirectionX);
    fields.Add("Size", &MP_Rain::Size);
    fields.Add("Speed", &MP_Rain::Speed);
    fields.Add("Distortion", &MP_Rain::Distortion);
    fields.Add("rainDropTex", &MP_Rain::rainDropTex);
}

void MP_Rain::WriteProperties(Engine::Material& material, const Engine::RenderTexture& source)
{
    material.SetFloat("_TimeX", TimeX);
    material.SetFloat("_Intensity", Intensity);
    material.SetFloat("_DirectionX", DirectionX);
    material.SetFloat("_Speed", Speed);
    material.SetFloat("_Size", Size);
    material.SetFloat("_Distortion", Distortion);
    // The size is read from the source at each write, so it follows a change of resolution; a 1280
    // by 720 picture gives (1280, 720, 0, 0).
    material.SetVector("_ScreenResolution",
                       {static_cast<float>(source.width()), static_cast<float>(source.height()), 0, 0});
    material.SetTexture("_RainDropTex", rainDropTex);
}

} // namespace ImageEffects

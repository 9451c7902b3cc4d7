/*
 * Adds a pulsing opacity to the WeatherOverlay base. Advance computes it from the game clock and
 * WriteProperties sends the stored result, so a draw shows the value of the last Advance.
 */
#include "client/effects/MP_Dust.h"

#include "render/Material.h"
#include "render/Shader.h"
#include "render/Texture.h"
#include "scene/Fields.h"
#include "scene/Time.h"

namespace ImageEffects
{

MP_Dust::MP_Dust() : WeatherOverlay("Hidden/MP_Dust", "WeatherEffect/dust_01")
{
}

void MP_Dust::Describe(Engine::Fields<MP_Dust>& fields)
{
    fields.Add("TimeX", &MP_Dust::TimeX);
    fields.Add("Color", &MP_Dust::Color);
    fields.Add("Noise", &MP_Dust::Noise);
    fields.Add("Size", &MP_Dust::Size);
    fields.Add("HorizontalSpeed", &MP_Dust::HorizontalSpeed);
    fields.Add("VerticalSpeed", &MP_Dust::VerticalSpeed);
    fields.Add("Density", &MP_Dust::Density);
    fields.Add("DustShader", &MP_Dust::DustShader);
    fields.Add("denseCurve", &MP_Dust::denseCurve);
    fields.Add("lowDensity", &MP_Dust::lowDensity);
}

void MP_Dust::OnEnable()
{
    // Without this the clock would run past the last key and the opacity would stop swinging.
    denseCurve.preWrapMode = Engine::CurveWrapMode::PingPong;
    denseCurve.postWrapMode = Engine::CurveWrapMode::PingPong;
    WeatherOverlay::OnEnable();
}

void MP_Dust::Advance()
{
    // With the default curve, 6.25 seconds reads key time 1 and gives 1, while 12.5 seconds reads
    // 2, which folds back to 0.
    dustOpacity = denseCurve.Evaluate(Engine::Time::time() / 6.25f);
}

void MP_Dust::WriteProperties(Engine::Material& material, const Engine::RenderTexture&)
{
    material.SetFloat("_DustOpacity", dustOpacity);
    // TimeX goes out as stored, since Advance changes only dustOpacity.
    material.SetFloat("_TimeX", TimeX);
    material.SetColor("_Color", Color);
    material.SetTexture("_NoiseTex", Noise);
    material.SetFloat("_Size", Size);
    material.SetFloat("_Speed", HorizontalSpeed);
    material.SetFloat("_VSpeed", VerticalSpeed);
    material.SetFloat("_Density", Density);
    material.SetFloat("_LowDensity", lowDensity);
}

} // namespace ImageEffects

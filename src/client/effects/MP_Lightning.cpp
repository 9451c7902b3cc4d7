/*
 * Sends the storm settings to the material of the WeatherOverlay base, with `TimeX` moved on by
 * the Advance override as its clock.
 */
#include "client/effects/MP_Lightning.h"

#include "render/Material.h"
#include "render/Shader.h"
#include "render/Texture.h"
#include "scene/Fields.h"

namespace ImageEffects
{

MP_Lightning::MP_Lightning() : WeatherOverlay("Hidden/MP_lightning", "WeatherEffect/raindrop_02")
{
}

void MP_Lightning::Describe(Engine::Fields<MP_Lightning>& fields)
{
    fields.Add("SCShader", &MP_Lightning::SCShader);
    fields.Add("TimeX", &MP_Lightning::TimeX);
    fields.Add("Intensity", &MP_Lightning::Intensity);
    fields.Add("StormFlashOnOff", &MP_Lightning::StormFlashOnOff);
    fields.Add("Texture2", &MP_Lightning::Texture2);
}

// Intensity travels as "_Value2" and StormFlashOnOff as "_Value7", while "Texture2" has no leading
// underscore; these strings have to match the shader, whatever the fields are called.
void MP_Lightning::WriteProperties(Engine::Material& material, const Engine::RenderTexture&)
{
    material.SetFloat("_TimeX", TimeX);
    material.SetFloat("_Value2", Intensity);
    material.SetFloat("_Value7", StormFlashOnOff);
    material.SetTexture("Texture2", Texture2);
}

} // namespace ImageEffects

/*
 * Hands the WeatherOverlay base a shader name and a texture path, and copies its own fields into
 * the material it is given.
 */
#include "client/effects/MP_Blizzard.h"

#include "render/Material.h"
#include "render/Shader.h"
#include "render/Texture.h"
#include "scene/Fields.h"

namespace ImageEffects
{

MP_Blizzard::MP_Blizzard() : WeatherOverlay("Hidden/MP_Blizzard", "WeatherEffect/blizzard_02")
{
}

// BlizzardMaterial is not described; it reaches the base only through slots().
void MP_Blizzard::Describe(Engine::Fields<MP_Blizzard>& fields)
{
    fields.Add("BlizzardShader", &MP_Blizzard::BlizzardShader);
    fields.Add("_Speed", &MP_Blizzard::_Speed);
    fields.Add("DirectionX", &MP_Blizzard::DirectionX);
    fields.Add("_Size", &MP_Blizzard::_Size);
    fields.Add("FlakeTex", &MP_Blizzard::FlakeTex);
}

// The strings must match the shader's property names, which differ from the field names for
// DirectionX and FlakeTex.
void MP_Blizzard::WriteProperties(Engine::Material& material, const Engine::RenderTexture&)
{
    material.SetFloat("_Speed", _Speed);
    material.SetFloat("_DirectionX", DirectionX);
    material.SetFloat("_Size", _Size);
    material.SetTexture("_FlakeTex", FlakeTex);
}

} // namespace ImageEffects

#pragma once

#include "client/effects/WeatherOverlay.h"

namespace Engine
{
template <class T>
class Fields;
}

namespace ImageEffects
{

/// Snow over a camera's picture: flakes in three layers drifting down, carried sideways by `DirectionX`;
/// `_Speed` is how fast they fall and `_Size` how large they are. It moves with the game clock. Shader
/// "Hidden/MP_Blizzard".
class MP_Blizzard final : public WeatherOverlay
{
public:
    MP_Blizzard();

    Engine::Ref<Engine::Shader> BlizzardShader;
    // Scripts and stored files know these two by their shader property names.
    float _Speed = 1.5f; // NOLINT(bugprone-reserved-identifier)
    float DirectionX = 0.12f;
    float _Size = 1.0f; // NOLINT(bugprone-reserved-identifier)
    Engine::Ref<Engine::Material> BlizzardMaterial;
    Engine::Ref<Engine::Texture> FlakeTex;

    static void Describe(Engine::Fields<MP_Blizzard>& fields);

protected:
    Slots slots() override { return {BlizzardShader, BlizzardMaterial, FlakeTex}; }
    void WriteProperties(Engine::Material& material, const Engine::RenderTexture& source) override;
};

} // namespace ImageEffects

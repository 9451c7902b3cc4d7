#pragma once

#include "base/Ref.h"
#include "render/ImageEffectBase.h"

#include <string>

namespace Engine
{
class Material;
class Shader;
class Texture;
} // namespace Engine

namespace ImageEffects
{

/// What the weather overlays share: at start a shader found by name (unless one is set already) and a texture
/// from the built-in resources; at each image step a few values written into a material made from that shader
/// on first use, and the picture drawn through it. The material belongs to the overlay alone and goes with the
/// next disable. Without a shader the picture passes unchanged; without a texture it still draws, with none bound.
class WeatherOverlay : public Engine::ImageEffectBase
{
public:
    /// The places where a subclass keeps its shader, material and texture, under their stored names.
    struct Slots
    {
        Engine::Ref<Engine::Shader>& shader;
        Engine::Ref<Engine::Material>& material;
        Engine::Ref<Engine::Texture>& texture;
    };

    void Start() override;
    void OnDisable() override;

protected:
    WeatherOverlay(std::string shaderName, std::string texturePath);

    virtual Slots slots() = 0;
    /// Moves the overlay's own clock on; called once an image step, before the values are written.
    virtual void Advance() {}
    /// Writes the overlay's values into its material.
    virtual void WriteProperties(Engine::Material& material, const Engine::RenderTexture& source) = 0;

    void OnRenderImage(Engine::RenderTexture& source, Engine::RenderTexture& destination) override;

    /// `TimeX` of the rain and the storm: on by the frame time, starting over at 0 once past 100.
    static void AdvanceClock(float& timeX);

private:
    std::string m_ShaderName;
    std::string m_TexturePath;
};

} // namespace ImageEffects

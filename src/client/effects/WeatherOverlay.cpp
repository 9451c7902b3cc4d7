/*
 * Draws a camera's picture through a material that subclasses fill with values. Start fills the
 * empty shader and texture slots, and each image step advances the clock, makes the material if
 * needed, writes the values and blits.
 */
#include "client/effects/WeatherOverlay.h"

#include "content/Resources.h"
#include "render/Graphics.h"
#include "render/Material.h"
#include "render/RenderTexture.h"
#include "render/Shader.h"
#include "render/Texture.h"
#include "scene/Time.h"

namespace ImageEffects
{

WeatherOverlay::WeatherOverlay(std::string shaderName, std::string texturePath)
    : m_ShaderName(std::move(shaderName)), m_TexturePath(std::move(texturePath))
{
}

void WeatherOverlay::Start()
{
    // Slots holds references, so assigning through this const copy changes the subclass's own
    // members.
    const Slots own = slots();
    if (!own.shader)
        own.shader = Engine::Shader::Find(m_ShaderName);
    if (!own.texture)
        own.texture = Engine::Resources::Load<Engine::Texture>(m_TexturePath);
}

void WeatherOverlay::OnDisable()
{
    slots().material = nullptr;
    ImageEffectBase::OnDisable();
}

void WeatherOverlay::AdvanceClock(float& timeX)
{
    timeX += Engine::Time::deltaTime();
    if (timeX > 100)
        timeX = 0;
}

void WeatherOverlay::OnRenderImage(Engine::RenderTexture& source, Engine::RenderTexture& destination)
{
    const Slots own = slots();
    if (!own.shader)
    {
        Engine::Graphics::Blit(source, &destination);
        return;
    }
    Advance();
    // A shader swapped at run time also gets a new material here.
    if (!own.material || own.material->shader() != own.shader)
        own.material = std::make_shared<Engine::Material>(own.shader, m_ShaderName);
    WriteProperties(*own.material, source);
    Engine::Graphics::Blit(source, &destination, own.material.get());
}

} // namespace ImageEffects

#pragma once

#include "base/Ref.h"
#include "scene/Component.h"

#include <glm/vec4.hpp>
#include <vector>

namespace Engine
{
template <class T>
class Fields;
class Material;
class Texture;
} // namespace Engine

namespace Zorbel
{

/// One weather preset, the record of a data asset: the skybox, the lightmaps (colour and direction maps, parallel
/// lists), where each of the scene's lightmapped renderers finds itself in them (parallel to the switcher's
/// renderer list; an index below 0 leaves that renderer alone) and the main light's colour, intensity and bounce.
/// `mixColor` is kept for the stored form only. Main thread only.
class WeatherInfo : public Engine::Component
{
public:
    Engine::Ref<Engine::Material> sky;
    std::vector<Engine::Ref<Engine::Texture>> lightmapDir;
    std::vector<Engine::Ref<Engine::Texture>> lightmapLight;
    glm::vec4 mixColor{1, 1, 1, 1};
    std::vector<int> lightmapIndexs;
    std::vector<glm::vec4> lightmapOffsetScales;
    glm::vec4 color{1, 1, 1, 1};
    float intensity = 1.0f;
    float bounceIntensity = 1.0f;

    static void Describe(Engine::Fields<WeatherInfo>& fields);
};

} // namespace Zorbel

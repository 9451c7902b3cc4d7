#pragma once

#include "scene/Component.h"

#include <glm/vec4.hpp>

namespace Engine
{

template <class T>
class Fields;

/// The scene's main light: a far-away light that shines along its object's forward (+z). The first light to
/// become usable is the main one; cameras hand its values to every shader as global values before they draw:
///   `_LightDirection` xyz the direction the light travels,
///   `_LightColor`     rgb `color` times `intensity`, alpha 1 (0 while no light is usable),
///   `_LightBounce`    `bounceIntensity`, how much light the surroundings give back (the ambient share).
/// Main thread only.
class Light final : public Component
{
public:
    glm::vec4 color{1, 1, 1, 1};
    float intensity = 1.0f;
    float bounceIntensity = 1.0f;

    /// The light whose values the shaders see, or null.
    static Light* main();

    static void Describe(Fields<Light>& fields);

    /// Sets the global values from the main light, or marks that there is none; run by cameras.
    static void PublishMain();

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine

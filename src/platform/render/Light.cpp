/*
 * Keeps the usable lights in the order they were enabled and passes the front one's values to the
 * shaders. OnEnable and OnDisable maintain the shared list, main() reads its front, and
 * PublishMain() turns that light into global shader values.
 */
#include "render/Light.h"

#include "base/Services.h"
#include "render/Shader.h"
#include "scene/Fields.h"
#include "scene/Transform.h"

#include <algorithm>
#include <vector>

namespace Engine
{
namespace
{
struct UsableLights
{
    std::vector<Light*> lights;
    // Whether the global values are a light's, so that they are taken back (and only then) once none is left.
    bool published = false;
};

std::vector<Light*>& Usable()
{
    return Service<UsableLights>().lights;
}
} // namespace

void Light::Describe(Fields<Light>& fields)
{
    fields.Add("color", &Light::color);
    fields.Add("intensity", &Light::intensity);
    fields.Add("bounceIntensity", &Light::bounceIntensity);
}

Light* Light::main()
{
    const auto& lights = Usable();
    return lights.empty() ? nullptr : lights.front();
}

void Light::OnEnable()
{
    Usable().push_back(this);
}

void Light::OnDisable()
{
    auto& lights = Usable();
    // The others keep their order, so when the main light goes, the one enabled next after it
    // takes over.
    lights.erase(std::remove(lights.begin(), lights.end(), this), lights.end());
}

void Light::PublishMain()
{
    auto& state = Service<UsableLights>();
    const Light* light = main();
    if (!light)
    {
        if (state.published)
        {
            Shader::SetGlobalColor("_LightColor", {0, 0, 0, 0});
            Shader::SetGlobalVector("_LightDirection", {0, 0, 0, 0});
            state.published = false;
        }
        return;
    }
    state.published = true;
    Shader::SetGlobalVector("_LightDirection", glm::vec4(light->transform().forward(), 0));
    // Only rgb is scaled: color (1, 0.5, 0) at intensity 2 gives (2, 1, 0, 1), so channels can
    // pass 1 and the light's own alpha has no effect.
    Shader::SetGlobalColor("_LightColor", glm::vec4(glm::vec3(light->color) * light->intensity, 1));
    Shader::SetGlobalFloat("_LightBounce", light->bounceIntensity);
}

} // namespace Engine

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
    lights.erase(std::remove(lights.begin(), lights.end(), this), lights.end());
}

void Light::PublishMain()
{
    const Light* light = main();
    if (!light)
    {
        Shader::SetGlobalColor("_LightColor", {0, 0, 0, 0});
        return;
    }
    Shader::SetGlobalVector("_LightDirection", glm::vec4(light->transform().forward(), 0));
    Shader::SetGlobalColor("_LightColor", glm::vec4(glm::vec3(light->color) * light->intensity, 1));
    Shader::SetGlobalFloat("_LightBounce", light->bounceIntensity);
}

} // namespace Engine

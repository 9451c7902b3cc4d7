/*
 * Runs timed switches between lighting presets and hides each change behind a full-screen fade.
 * ChangeWeather only queues a preset and starts the fade clock; LateUpdate counts that clock down
 * and calls ChangeDirectly at the midpoint, then counts calm time until the next switch. Fade runs
 * separately as a camera image effect and reads the same clock to choose the strength of the
 * colour. The clocks move only in automatic mode, while drawing does not check that mode.
 */
#include "client/effects/Weather.h"

#include "base/Log.h"
#include "client/assets/Assets.h"
#include "client/effects/WeatherInfo.h"
#include "content/DataAsset.h"
#include "render/Camera.h"
#include "render/Graphics.h"
#include "render/Light.h"
#include "render/LightmapSettings.h"
#include "render/Material.h"
#include "render/MeshRenderer.h"
#include "render/RenderSettings.h"
#include "render/RenderTexture.h"
#include "render/Shader.h"
#include "scene/Fields.h"
#include "scene/SceneObject.h"
#include "scene/Time.h"

#include <algorithm>

namespace Zorbel
{
namespace
{
float Lerp01(float from, float to, float t)
{
    return from + (to - from) * std::clamp(t, 0.0f, 1.0f);
}

bool CanDraw(Engine::Material* material)
{
    return material && material->shader() && material->shader()->Use();
}

// Both lists must match the renderers in length, or none is placed, since entries are paired by
// position alone. Renderers that no longer exist are skipped.
void PlaceRenderers(const std::vector<Engine::Handle<Engine::MeshRenderer>>& renders, const WeatherInfo& info)
{
    if (info.lightmapIndexs.size() != renders.size() || info.lightmapOffsetScales.size() != renders.size())
        return;
    for (std::size_t i = 0; i < renders.size(); ++i)
        if (Engine::MeshRenderer* renderer = renders[i].TryGet(); renderer && info.lightmapIndexs[i] >= 0)
        {
            renderer->lightmapIndex = info.lightmapIndexs[i];
            renderer->lightmapScaleOffset = info.lightmapOffsetScales[i];
        }
}
} // namespace

void Weather::Describe(Engine::Fields<Weather>& fields)
{
    fields.Add("weathers", &Weather::weathers);
    fields.Add("renders", &Weather::renders);
    fields.Add("changeTime", &Weather::changeTime);
    fields.Add("infoPath", &Weather::infoPath);
    // `auto` is a C++ keyword, so the member has another name than its stored field.
    fields.Add("auto", &Weather::automatic);
    fields.Add("time", &Weather::time);
    fields.Add("weathIndex", &Weather::weathIndex);
    fields.Add("mixMat", &Weather::mixMat);
    fields.Add("mixDuration", &Weather::mixDuration);
    fields.Add("mixTime", &Weather::mixTime);
    fields.Add("changColor", &Weather::changColor);
    fields.Add("mixWeathIndex", &Weather::mixWeathIndex);
    fields.Add("sceneLight", &Weather::sceneLight);
    fields.Add("autoStart", &Weather::autoStart);
}

void Weather::Start()
{
    if (!weathers.empty())
        ChangeWeather(weathIndex);
    mixMat = Engine::Material::WithShader("Hidden/Weather/Mix");
    // This replaces whatever value was loaded for "auto"; to begin in automatic mode, `autoStart`
    // has to be set.
    automatic = autoStart;
}

void Weather::OnEnable()
{
    auto* camera = sceneObject().GetComponent<Engine::Camera>();
    m_Camera = Engine::Handle<Engine::Camera>(camera);
    if (camera)
        camera->AddImageEffect(Engine::ImageEffect::Bind(*this, &Weather::Fade));
    else if (!m_ToldNoCamera)
    {
        m_ToldNoCamera = true;
        Engine::Log::Error("Weather on '{}': there is no camera on the object, so switches are not faded",
                           sceneObject().name());
    }
}

void Weather::OnDisable()
{
    // The camera may be gone by now, so the handle is asked again; the binding names the same
    // object and method as in OnEnable.
    if (Engine::Camera* camera = m_Camera.TryGet())
        camera->RemoveImageEffect(Engine::ImageEffect::Bind(*this, &Weather::Fade));
    m_Camera = {};
}

// The current index stays until the midpoint. A call during a fade replaces the waiting preset and
// restarts the fade from its beginning.
void Weather::ChangeWeather(int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= weathers.size())
        return;
    mixWeathIndex = index;
    mixTime = mixDuration;
    changColor = {0, 0, 0, 1};
    // Calm time starts from zero, and it does not run during the fade. With the defaults, switches
    // therefore begin about 7 seconds apart: 2 of fade and 5 of calm.
    time = 0;
}

void Weather::LateUpdate()
{
    if (!automatic)
        return;
    const float seconds = Engine::Time::deltaTime();
    // A waiting preset counts as fading even with a fade of no length, so that it is still applied.
    if (mixTime > 0 || mixWeathIndex >= 0)
        AdvanceFade(seconds);
    else
        AdvanceCalm(seconds);
}

// With a duration of 2 the preset is applied once the remaining time is 1 or less. A long frame
// that skips past the midpoint still applies it.
void Weather::AdvanceFade(float seconds)
{
    mixTime = std::max(mixTime - seconds, 0.0f);
    if (mixWeathIndex < 0 || mixTime > mixDuration * 0.5f)
        return;
    const int waiting = mixWeathIndex;
    // Cleared before loading, so a preset that fails is not tried again every frame. The index
    // moves on regardless, which lets the cycle continue with the next one.
    mixWeathIndex = -1;
    weathIndex = waiting;
    ChangeDirectly(waiting);
}

void Weather::AdvanceCalm(float seconds)
{
    time += seconds;
    if (time <= changeTime || weathers.empty())
        return;
    // A stored index may be anything, the largest int too: past the list, or before it, the cycle starts over.
    const bool inside = weathIndex >= 0 && weathIndex < static_cast<int>(weathers.size()) - 1;
    // Three presets run 0, 1, 2, 0. A single preset fades to itself.
    ChangeWeather(inside ? weathIndex + 1 : 0);
}

// Leaves the fade clock and the current index alone. Loading comes before the first change, so a
// failure leaves the lighting untouched.
bool Weather::ChangeDirectly(int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= weathers.size())
        return false;
    const std::string path = infoPath + "/" + weathers[static_cast<std::size_t>(index)] + ".asset";
    const auto data = Assets::LoadAsset<Engine::DataAsset>(path);
    const auto info = data ? data->Get<WeatherInfo>() : nullptr;
    if (!info)
    {
        Engine::Log::Error("Weather on '{}': {} {}", sceneObject().name(), path,
                           data ? "holds no Zorbel.WeatherInfo record" : "cannot be loaded");
        return false;
    }
    Engine::RenderSettings::SetSkybox(info->sky);
    std::vector<Engine::LightmapData> maps(info->lightmapLight.size());
    for (std::size_t i = 0; i < maps.size(); ++i)
    {
        maps[i].lightmapColor = info->lightmapLight[i];
        // A direction list shorter than the colour list leaves those maps without direction.
        maps[i].lightmapDir = i < info->lightmapDir.size() ? info->lightmapDir[i] : nullptr;
    }
    Engine::LightmapSettings::SetLightmaps(std::move(maps));
    PlaceRenderers(renders, *info);
    Engine::Light* light = sceneLight.TryGet();
    if (!light)
    {
        if (!m_ToldNoLight)
            Engine::Log::Error("Weather on '{}': there is no scene light, so presets leave the lighting's colour alone",
                               sceneObject().name());
        m_ToldNoLight = true;
        // The skybox and lightmaps are already in place, so a missing light still counts as
        // success.
        return true;
    }
    light->color = info->color;
    light->intensity = info->intensity;
    light->bounceIntensity = info->bounceIntensity;
    return true;
}

// The result rises from 0 to 1 and falls back. For a duration of 2, remaining times of 2, 1.5, 1,
// 0.5 and 0 give 0, 0.5, 1, 0.5 and 0.
float Weather::FadeAmount() const
{
    const float p = mixDuration > 0 ? mixTime / mixDuration : 0.0f;
    return p >= 0.5f ? Lerp01(0, 1, (1 - p) * 2) : Lerp01(1, 0, (0.5f - p) * 2);
}

void Weather::Fade(Engine::RenderTexture& source, Engine::RenderTexture& destination)
{
    if (mixTime <= 0 || !CanDraw(mixMat.get()))
    {
        // The picture must still reach the destination when there is nothing to mix.
        Engine::Graphics::Blit(source, &destination);
        return;
    }
    // Only alpha follows the fade; red, green and blue stay as ChangeWeather set them.
    changColor.a = FadeAmount();
    mixMat->SetColor("_Intensity", changColor);
    Engine::Graphics::Blit(source, &destination, mixMat.get());
}

} // namespace Zorbel

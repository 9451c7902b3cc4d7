#pragma once

#include "base/Handle.h"
#include "base/Ref.h"
#include "scene/Component.h"

#include <glm/vec4.hpp>
#include <string>
#include <vector>

namespace Engine
{
template <class T>
class Fields;
class Camera;
class Light;
class Material;
class MeshRenderer;
class RenderTexture;
} // namespace Engine

namespace Zorbel
{

/// Switches a baked scene's lighting between weather presets (`WeatherInfo` data assets named
/// `infoPath` + "/" + name + ".asset"): skybox, lightmaps, the renderers' places in them and the main light.
/// Carried by the scene's camera. A switch fades the picture to `changColor` over the first half of
/// `mixDuration`, applies the preset at the midpoint and fades back; in automatic mode the presets follow each
/// other every `changeTime` seconds of calm. Start begins a fade to preset `weathIndex` and leaves automatic
/// mode as `autoStart` says (off by default: the fade then waits, showing no colour, until `auto` is set).
/// A preset that cannot be loaded is an error that names it; the lighting then stays as it was. Without a
/// camera on its object nothing is faded, and without a scene light the light is left alone (an error says
/// each once). Main thread only.
class Weather : public Engine::Component
{
public:
    std::vector<std::string> weathers;
    std::vector<Engine::Handle<Engine::MeshRenderer>> renders;
    float changeTime = 5.0f;
    std::string infoPath = "Assets/Resources/Scene";
    /// Automatic mode; the stored field is "auto".
    bool automatic = false;
    float time = 0.0f;
    int weathIndex = 0;
    Engine::Ref<Engine::Material> mixMat;
    float mixDuration = 2.0f;
    float mixTime = 0.0f;
    glm::vec4 changColor{1, 1, 1, 1};
    int mixWeathIndex = -1;
    Engine::Handle<Engine::Light> sceneLight;
    /// Whether automatic mode is on once start has run.
    bool autoStart = false;

    /// Begins a faded switch to preset `index`; an index outside the list does nothing.
    void ChangeWeather(int index);
    /// Applies preset `index` at once; false (after an error naming the preset) when it cannot be loaded.
    bool ChangeDirectly(int index);

    static void Describe(Engine::Fields<Weather>& fields);

    Engine::Steps PerFrameSteps() const override { return Engine::Steps::LateUpdate; }
    void Start() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void Fade(Engine::RenderTexture& source, Engine::RenderTexture& destination);
    float FadeAmount() const;
    void AdvanceFade(float seconds);
    void AdvanceCalm(float seconds);

    Engine::Handle<Engine::Camera> m_Camera;
    bool m_ToldNoCamera = false;
    bool m_ToldNoLight = false;
};

} // namespace Zorbel

#include "client/bindings/BindCustom.h"
#include "client/effects/BaseTransition.h"
#include "client/effects/MP_Blizzard.h"
#include "client/effects/MP_Rain.h"
#include "client/effects/PlotGraphicsBlit.h"
#include "client/effects/RadialBlurOptimized.h"
#include "lua/Class.h"
#include "render/Camera.h"
#include "render/Material.h"
#include "render/RenderTexture.h"
#include "render/Shader.h"

namespace Velk::Bindings
{
namespace
{
void DisableEffect(ImageEffects::RadialBlurOptimized& effect)
{
    effect.SetEnabled(false);
}

// Enabling from a script starts the hit again, also while one is running.
void EnableEffect(ImageEffects::RadialBlurOptimized& effect)
{
    effect.SetEnabled(false);
    effect.SetEnabled(true);
}

// The image step needs a camera's pictures, which scripts do not hold: from a script it only checks what the
// effect needs, as the step itself does first.
bool RunsImageStep(ImageEffects::RadialBlurOptimized& effect)
{
    return effect.isActiveAndEnabled() && effect.CheckResources();
}
// The size is the screen's; scripts that write it change nothing.
void IgnoreViewSize(glm::vec2)
{
}
} // namespace

void BindMPBlizzard(Engine::Lua::State& state)
{
    using ImageEffects::MP_Blizzard;
    Engine::Lua::Class<MP_Blizzard, Engine::Component>(state, "ImageEffects.MP_Blizzard")
        .Property("BlizzardShader", &MP_Blizzard::BlizzardShader)
        .Property("_Speed", &MP_Blizzard::_Speed)
        .Property("DirectionX", &MP_Blizzard::DirectionX)
        .Property("_Size", &MP_Blizzard::_Size);
}

void BindMPRain(Engine::Lua::State& state)
{
    using ImageEffects::MP_Rain;
    Engine::Lua::Class<MP_Rain, Engine::Component>(state, "ImageEffects.MP_Rain")
        .Property("MPRainShader", &MP_Rain::MPRainShader)
        .Property("Intensity", &MP_Rain::Intensity)
        .Property("DirectionX", &MP_Rain::DirectionX)
        .Property("Size", &MP_Rain::Size)
        .Property("Speed", &MP_Rain::Speed)
        .Property("Distortion", &MP_Rain::Distortion);
}

void BindBaseTransition(Engine::Lua::State& state)
{
    Engine::Lua::Class<BaseTransition>(state, "BaseTransition")
        .Constructor<>()
        .Method("InitializeTransition", &BaseTransition::InitializeTransition)
        .Method("ProcessEventFromNoneOnGUI", &BaseTransition::ProcessEventFromNoneOnGUI)
        .Method("ProcessTransitionFromOnGUI", &BaseTransition::ProcessTransitionFromOnGUI)
        .Method("TransitionComplete", &BaseTransition::TransitionComplete)
        .Property("graphicsBlit", &BaseTransition::graphicsBlit, &BaseTransition::SetGraphicsBlit)
        .Property("SourceCamera", &BaseTransition::SourceCamera, &BaseTransition::SetSourceCamera)
        .Property("MainGameViewSize", &BaseTransition::MainGameViewSize, &IgnoreViewSize);
}

void BindPlotGraphicsBlit(Engine::Lua::State& state)
{
    Engine::Lua::Class<PlotGraphicsBlit, Engine::Component>(state, "PlotGraphicsBlit")
        .Property("inst", &PlotGraphicsBlit::inst, &PlotGraphicsBlit::SetInst)
        .Property("isBegin", &PlotGraphicsBlit::isBegin)
        .Property("Texture", &PlotGraphicsBlit::texture)
        .Property("Mat", &PlotGraphicsBlit::mat);
}

void BindRadialBlurOptimized(Engine::Lua::State& state)
{
    using ImageEffects::RadialBlurOptimized;
    Engine::Lua::Class<RadialBlurOptimized, Engine::Component>(state, "ImageEffects.RadialBlurOptimized")
        .Method("CheckResources", &RadialBlurOptimized::CheckResources)
        .Method("OnEnable", Engine::Lua::Extension(&EnableEffect))
        .Method("OnDisable", Engine::Lua::Extension(&DisableEffect))
        .Method("Update", &RadialBlurOptimized::Update)
        .Method("OnRenderImage", Engine::Lua::Extension(&RunsImageStep))
        .Property("downsample", &RadialBlurOptimized::downsample)
        .Property("factor", &RadialBlurOptimized::factor)
        .Property("duration", &RadialBlurOptimized::duration)
        .Property("time", &RadialBlurOptimized::time)
        .Property("blurShader", &RadialBlurOptimized::blurShader);
}

} // namespace Velk::Bindings

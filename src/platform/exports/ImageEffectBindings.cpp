#include "exports/ImageEffectBindings.h"

#include "exports/EnumArgument.h"
#include "lua/Class.h"
#include "render/DownsampleBlur.h"
#include "render/Shader.h"

namespace Engine::Exports
{
namespace
{
int Type(const DownsampleBlur& blur)
{
    return static_cast<int>(blur.blurType);
}

void SetType(DownsampleBlur& blur, int type)
{
    blur.blurType = EnumArgument<BlurType>(type, static_cast<int>(BlurType::SgxGauss), "blurType");
}

// From a script the enable and disable steps turn the effect on and off, so that it joins or leaves its
// camera's steps once.
void Enable(DownsampleBlur& blur)
{
    blur.SetEnabled(true);
}

void Disable(DownsampleBlur& blur)
{
    blur.SetEnabled(false);
}
} // namespace

void BindDownsampleBlur(Lua::State& state)
{
    Lua::Class<DownsampleBlur, Component>(state, "ImageEffects.DownsampleBlur")
        .Method("CheckResources", &DownsampleBlur::CheckResources)
        .Method("OnEnable", Lua::Extension(&Enable))
        .Method("OnDisable", Lua::Extension(&Disable))
        .Property("downsample", &DownsampleBlur::downsample)
        .Property("blurSize", &DownsampleBlur::blurSize)
        .Property("blurIterations", &DownsampleBlur::blurIterations)
        .Property("blurType", &Type, &SetType)
        .Property("blurShader", &DownsampleBlur::blurShader);
}

} // namespace Engine::Exports

/*
 * Makes the mesh effects for graphics available to Lua, registering BaseMeshEffect, then Shadow,
 * then Outline, so that each base precedes the class that extends it.
 */
#include "exports/UiBindings.h"
#include "lua/Class.h"
#include "ui/Graphic.h"
#include "ui/Outline.h"
#include "ui/PositionAsUV1.h"

namespace Engine::Exports
{

void BindUiEffects(Lua::State& state)
{
    Lua::Class<BaseMeshEffect, Component>(state, "Engine.UI.BaseMeshEffect")
        .Property("graphic", &BaseMeshEffect::graphic);
    Lua::Class<Shadow, BaseMeshEffect>(state, "Engine.UI.Shadow")
        .Property("effectColor", &Shadow::effectColor, &Shadow::SetEffectColor)
        .Property("effectDistance", &Shadow::effectDistance, &Shadow::SetEffectDistance)
        .Property("useGraphicAlpha", &Shadow::useGraphicAlpha, &Shadow::SetUseGraphicAlpha);
    // Declares nothing itself; colour, distance and alpha use come from Shadow.
    Lua::Class<Outline, Shadow>(state, "Engine.UI.Outline");
    // Extends BaseMeshEffect directly, so it has the graphic property but none of Shadow's.
    Lua::Class<PositionAsUV1, BaseMeshEffect>(state, "Engine.UI.PositionAsUV1");
}

} // namespace Engine::Exports

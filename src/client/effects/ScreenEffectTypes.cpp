/*
 * Registers the screen effect components by name with the engine's component type registry. The
 * work sits in the initialiser of a function-local static, so it runs on the first call and later
 * calls only pass over it.
 */
#include "client/effects/ScreenEffectTypes.h"

#include "client/effects/MP_Blizzard.h"
#include "client/effects/MP_Dust.h"
#include "client/effects/MP_Lightning.h"
#include "client/effects/MP_Rain.h"
#include "client/effects/PlotGraphicsBlit.h"
#include "client/effects/RadialBlur.h"
#include "client/effects/RadialBlurOptimized.h"
#include "scene/ComponentType.h"

namespace Velk
{

void RegisterScreenEffectTypes()
{
    // C++ initialises this static once, even when threads race to the first call, so no name is
    // registered twice from here.
    static const bool registered = []
    {
        Engine::ComponentTypes::Register<ImageEffects::MP_Rain>("ImageEffects.MP_Rain");
        Engine::ComponentTypes::Register<ImageEffects::MP_Blizzard>("ImageEffects.MP_Blizzard");
        Engine::ComponentTypes::Register<ImageEffects::MP_Dust>("ImageEffects.MP_Dust");
        Engine::ComponentTypes::Register<ImageEffects::MP_Lightning>("ImageEffects.MP_Lightning");
        Engine::ComponentTypes::Register<ImageEffects::RadialBlurOptimized>("ImageEffects.RadialBlurOptimized");
        // The last two names carry no ImageEffects prefix, so they have to be looked up bare.
        Engine::ComponentTypes::Register<RadialBlur>("RadialBlur");
        Engine::ComponentTypes::Register<PlotGraphicsBlit>("PlotGraphicsBlit");
        return true;
    }();
    (void)registered;
}

} // namespace Velk

/*
 * Ties the cue components to the names by which they are looked up.
 */
#include "device/AudioTypes.h"

#include "device/CueSheetManager.h"
#include "device/CueSource.h"
#include "scene/ComponentType.h"

namespace Engine
{

void RegisterAudioTypes()
{
    // The static's initializer runs at the first call only, which makes repeated calls harmless.
    static const bool registered = []
    {
        ComponentTypes::Register<CueSheetManager>("CueSheetManager");
        ComponentTypes::Register<CueSource>("CueSource");
        return true;
    }();
    (void)registered;
}

} // namespace Engine

/*
 * Forwards the name and both files to the cue sheet manager, with null and false as the remaining
 * arguments.
 */
#include "client/utilities/CueSheetHelper.h"

#include "device/CueSheet.h"
#include "device/CueSheetManager.h"

Engine::Ref<Engine::CueSheet> CueSheetHelper::AddCueSheetAsync(const std::string& name, const std::string& acbFile,
                                                               const std::string& awbFile)
{
    return Engine::CueSheetManager::AddCueSheetAsync(name, acbFile, awbFile, nullptr, false);
}

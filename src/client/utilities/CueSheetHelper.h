#pragma once

#include "base/Ref.h"

#include <string>

namespace Engine
{
class CueSheet;
}

/// Loads a cue sheet for the scripts, by name, from its cue file and wave archive, and hands the sheet back at
/// once; its status says whether it loaded. Main thread only.
class CueSheetHelper
{
public:
    static Engine::Ref<Engine::CueSheet> AddCueSheetAsync(const std::string& name, const std::string& acbFile,
                                                          const std::string& awbFile);
};

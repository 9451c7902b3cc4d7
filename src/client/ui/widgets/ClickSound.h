#pragma once

#include <string>

namespace Velk
{

/// Asks the scripts to play `soundname` through their "AudioManager.PlaySound", looked up at every call so that
/// a sound manager loaded late is found; nothing happens when there is no such function. Main thread only.
void PlayClickSound(const std::string& soundname);

} // namespace Velk

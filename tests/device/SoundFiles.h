#pragma once

#include <cstdint>
#include <string>

namespace Testing
{

/// A mono 16-bit WAV file of a sine tone, `seconds` long, as the bytes of a file.
std::string SineWav(float seconds, float frequency = 440.0f, int rate = 22050);

} // namespace Testing

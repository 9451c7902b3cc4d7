/*
 * Builds a WAV file in memory: a 44-byte header, then the samples of a sine tone.
 */
#include "device/SoundFiles.h"

#include <cmath>

namespace Testing
{
namespace
{
// Appends the low `bytes` bytes, lowest first as WAV requires, on any machine: 16 in 4 bytes gives
// 10 00 00 00.
void Put(std::string& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xff);
}
} // namespace

std::string SineWav(float seconds, float frequency, int rate)
{
    const auto frames = static_cast<std::uint32_t>(seconds * static_cast<float>(rate));
    const std::uint32_t dataSize = frames * 2;
    std::string wav = "RIFF";
    // The size leaves out the first 8 bytes: 44 - 8 = 36, plus the samples.
    Put(wav, 36 + dataSize, 4);
    wav += "WAVEfmt ";
    Put(wav, 16, 4);
    Put(wav, 1, 2); // PCM
    Put(wav, 1, 2); // mono
    Put(wav, static_cast<std::uint32_t>(rate), 4);
    Put(wav, static_cast<std::uint32_t>(rate) * 2, 4);
    Put(wav, 2, 2);
    Put(wav, 16, 2);
    wav += "data";
    Put(wav, dataSize, 4);
    for (std::uint32_t i = 0; i < frames; ++i)
    {
        const double phase = 2.0 * 3.14159265358979 * static_cast<double>(frequency) * i / rate;
        // Peaks at 8000, well inside the 16-bit limit of 32767.
        const auto sample = static_cast<std::int16_t>(std::lround(std::sin(phase) * 8000.0));
        Put(wav, static_cast<std::uint16_t>(sample), 2);
    }
    return wav;
}

} // namespace Testing

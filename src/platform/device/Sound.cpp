/*
 * Decodes a sound file into one chunk and derives resampled copies from it for other pitches.
 * Copies are made on demand, cached with their sample buffers and released along with the sound,
 * so chunks handed out must not be used after it is destroyed.
 */
#include "device/Sound.h"

#include "base/Failure.h"
#include "device/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace Engine
{

Sound::Sound(std::string name, const std::vector<std::uint8_t>& bytes) : m_Name(std::move(name))
{
    if (!AudioDevice::Open())
        return;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes SDL_mixer close the stream, whether or not decoding works.
    m_Chunk = stream ? Mix_LoadWAV_RW(stream, 1) : nullptr;
    if (!m_Chunk)
        throw IOFailure(fmt::format("{}: not a sound file that can be played ({})", m_Name, Mix_GetError()));
}

Sound::~Sound()
{
    // The pitched chunks only point at their samples; freeing them here, before the members are
    // destroyed, keeps those buffers alive long enough.
    for (Pitched& pitched : m_Pitched)
        Mix_FreeChunk(pitched.chunk);
    if (m_Chunk)
        Mix_FreeChunk(m_Chunk);
}

float Sound::length() const noexcept
{
    if (!m_Chunk)
        return 0.0f;
    // The 2 is the bytes in one 16-bit sample.
    constexpr auto kBytesPerSecond = AudioDevice::kRate * AudioDevice::kChannels * 2;
    return static_cast<float>(m_Chunk->alen) / static_cast<float>(kBytesPerSecond);
}

Mix_Chunk* Sound::ChunkAt(float pitch) const
{
    // Written as a negated comparison so that NaN is refused too.
    if (!m_Chunk || !(pitch > 0.0f))
        return nullptr;
    // Clamping comes before the lookup, so requests for 5 and 8 share the copy made for 4.
    pitch = std::clamp(pitch, kMinPitch, kMaxPitch);
    if (pitch == 1.0f)
        return m_Chunk;
    for (const Pitched& pitched : m_Pitched)
        if (pitched.pitch == pitch)
            return pitched.chunk;
    return Resampled(pitch);
}

Mix_Chunk* Sound::Resampled(float pitch) const
{
    // Linear interpolation between neighbouring frames: plain, and good enough for effects and voices.
    const auto* source = reinterpret_cast<const std::int16_t*>(m_Chunk->abuf);
    const std::size_t frames = m_Chunk->alen / (sizeof(std::int16_t) * AudioDevice::kChannels);
    // 1000 frames at pitch 2 become 500, at pitch 0.5 they become 2000.
    const auto outFrames = static_cast<std::size_t>(static_cast<double>(frames) / static_cast<double>(pitch));
    if (frames < 2 || outFrames == 0)
        return nullptr;
    std::vector<std::int16_t> samples(outFrames * AudioDevice::kChannels);
    for (std::size_t i = 0; i < outFrames; ++i)
    {
        const double at = static_cast<double>(i) * static_cast<double>(pitch);
        // Keeps left + 1 inside the source. With 4 frames at pitch 0.5, output 7 falls at 3.5:
        // left is held at 2, the weight at 1, and the last frame is repeated.
        const std::size_t left = std::min(static_cast<std::size_t>(at), frames - 2);
        const double weight = std::min(at - static_cast<double>(left), 1.0);
        for (std::size_t channel = 0; channel < AudioDevice::kChannels; ++channel)
        {
            const double a = source[left * AudioDevice::kChannels + channel];
            const double b = source[(left + 1) * AudioDevice::kChannels + channel];
            samples[i * AudioDevice::kChannels + channel] =
                static_cast<std::int16_t>(std::lround(a + (b - a) * weight));
        }
    }
    auto* bytes = reinterpret_cast<Uint8*>(samples.data());
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(bytes, static_cast<Uint32>(samples.size() * sizeof(std::int16_t)));
    if (!chunk)
        return nullptr;
    // Moving the vector keeps its heap buffer, so the chunk's pointer into it stays valid.
    m_Pitched.push_back(Pitched{pitch, std::move(samples), chunk});
    return chunk;
}

} // namespace Engine

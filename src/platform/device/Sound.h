#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace Engine
{

/// One decoded sound, ready to play: samples in the output's format. Made from the bytes of a WAV, OGG or other
/// file that SDL_mixer reads; without an audio device nothing is decoded and the sound is silent (`audible`
/// false) but still valid. Shared by the cue sheets that list it and the voices that play it.
class Sound
{
public:
    /// Decodes `bytes`; a file that cannot be read is an IO failure naming `name`.
    Sound(std::string name, const std::vector<std::uint8_t>& bytes);
    ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    const std::string& name() const noexcept { return m_Name; }
    bool audible() const noexcept { return m_Chunk != nullptr; }
    /// Length in seconds; 0 when silent.
    float length() const noexcept;

    /// The same sound played `pitch` times as fast (and as high), made on first use and kept; `pitch` 1 is this
    /// sound's own samples. A pitch is kept within 0.25..4, so a slowed copy stays small; 0 or less (or not a
    /// number) plays nothing: null, as does a silent sound.
    Mix_Chunk* ChunkAt(float pitch) const;

    static constexpr float kMinPitch = 0.25f;
    static constexpr float kMaxPitch = 4.0f;

private:
    struct Pitched
    {
        float pitch;
        std::vector<std::int16_t> samples;
        Mix_Chunk* chunk;
    };
    Mix_Chunk* Resampled(float pitch) const;

    std::string m_Name;
    Mix_Chunk* m_Chunk = nullptr;
    mutable std::vector<Pitched> m_Pitched;
};

} // namespace Engine

/*
 * Plays sounds on a fixed set of SDL_mixer channels, keeping beside each channel the id of its
 * owner and the volume asked for. `Play` opens the output when needed, takes a free channel and
 * records the owner. Later calls on that voice go through `Owns`, so an outdated voice number has
 * no effect on another owner's sound. Master volume and the global pause are kept in the shared
 * state even while the output is closed.
 */
#include "device/AudioDevice.h"

#include "base/Log.h"
#include "base/Services.h"
#include "device/Sound.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>
#include <vector>

namespace Engine
{
namespace
{
constexpr int kVoices = 32;

struct Voice
{
    // 0 marks a voice that nobody owns; ids from `NewOwner` start at 1.
    std::uint64_t owner = 0;
    // Kept as the caller gave it and clamped only in `ApplyVolume`.
    float volume = 1.0f;
};

struct AudioState
{
    // Set at the first attempt, so a failed opening is not repeated on every sound.
    bool tried = false;
    bool open = false;
    bool paused = false;
    float master = 1.0f;
    std::uint64_t lastOwner = 0;
    std::vector<Voice> voices;

    AudioState() = default;
    AudioState(const AudioState&) = delete;
    AudioState& operator=(const AudioState&) = delete;
    ~AudioState()
    {
        // `TryOpen` undoes its own steps when it fails, so there is something to close only after
        // a success.
        if (!open)
            return;
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
};

AudioState& State()
{
    return Service<AudioState>();
}

float Clamped(float volume)
{
    // NaN is caught first because `std::clamp` would pass it through, and rounding it to an
    // integer gives no defined result.
    return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

// Voice and master volume multiply: 0.5 and 0.5 give 0.25, which is 32 on the mixer's scale of 0
// to 128. Call it whenever either factor changes.
void ApplyVolume(const AudioState& state, int voice)
{
    const float level = Clamped(state.voices[static_cast<std::size_t>(voice)].volume) * state.master;
    Mix_Volume(voice, static_cast<int>(std::lround(level * MIX_MAX_VOLUME)));
}

bool Owns(const AudioState& state, std::uint64_t owner, int voice)
{
    return state.open && voice >= 0 && voice < static_cast<int>(state.voices.size()) &&
           state.voices[static_cast<std::size_t>(voice)].owner == owner;
}

bool TryOpen(AudioState& state)
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
    {
        Log::Info("sound is off: {}", SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(AudioDevice::kRate, AUDIO_S16SYS, AudioDevice::kChannels, 1024) != 0)
    {
        Log::Info("sound is off: {}", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kVoices);
    // Sized to match the mixer's channels, so a channel number indexes this list directly. It
    // stays empty while the output is closed.
    state.voices.assign(kVoices, Voice{});
    return true;
}
} // namespace

bool AudioDevice::Open()
{
    AudioState& state = State();
    if (!state.tried)
    {
        state.tried = true;
        state.open = TryOpen(state);
    }
    return state.open;
}

bool AudioDevice::isOpen()
{
    // Looks the state up without creating it, so merely asking starts nothing.
    const AudioState* state = ServiceHost::Current().Find<AudioState>();
    return state && state->open;
}

std::uint64_t AudioDevice::NewOwner()
{
    return ++State().lastOwner;
}

int AudioDevice::Play(std::uint64_t owner, const Sound& sound, float volume, float pitch, bool loop)
{
    if (!Open())
        return -1;
    Mix_Chunk* chunk = sound.ChunkAt(pitch);
    if (!chunk)
        return -1;
    AudioState& state = State();
    // Channel -1 asks for the first free one; a loop count of -1 repeats without end, 0 plays
    // once.
    const int voice = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (voice < 0)
        return -1;
    state.voices[static_cast<std::size_t>(voice)] = Voice{owner, volume};
    // A mixer channel keeps the volume of its previous sound, so it is set anew for each one.
    ApplyVolume(state, voice);
    // A newly started channel runs at once, so a sound begun during a global pause has to be
    // paused by hand.
    if (state.paused)
        Mix_Pause(voice);
    return voice;
}

bool AudioDevice::Playing(std::uint64_t owner, int voice)
{
    const AudioState& state = State();
    // A sound that ends by itself leaves its owner in place, hence the second question to the
    // mixer.
    return Owns(state, owner, voice) && Mix_Playing(voice) != 0;
}

void AudioDevice::Stop(std::uint64_t owner, int voice)
{
    AudioState& state = State();
    if (!Owns(state, owner, voice))
        return;
    Mix_HaltChannel(voice);
    state.voices[static_cast<std::size_t>(voice)].owner = 0;
}

void AudioDevice::SetPaused(std::uint64_t owner, int voice, bool paused)
{
    if (!Owns(State(), owner, voice))
        return;
    if (paused)
        Mix_Pause(voice);
    else
        Mix_Resume(voice);
}

void AudioDevice::SetVolume(std::uint64_t owner, int voice, float volume)
{
    AudioState& state = State();
    if (!Owns(state, owner, voice))
        return;
    state.voices[static_cast<std::size_t>(voice)].volume = volume;
    ApplyVolume(state, voice);
}

void AudioDevice::StopAll()
{
    AudioState& state = State();
    if (!state.open)
        return;
    Mix_HaltChannel(-1);
    for (Voice& voice : state.voices)
        voice.owner = 0;
}

void AudioDevice::PauseAll(bool paused)
{
    AudioState& state = State();
    // Recorded even without an open output, because `Play` consults it for later sounds.
    state.paused = paused;
    if (!state.open)
        return;
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

bool AudioDevice::allPaused()
{
    return State().paused;
}

float AudioDevice::masterVolume()
{
    return State().master;
}

void AudioDevice::SetMasterVolume(float volume)
{
    AudioState& state = State();
    state.master = Clamped(volume);
    // Voices already playing follow the new master volume at once; with the output closed the list
    // is empty.
    for (int voice = 0; voice < static_cast<int>(state.voices.size()); ++voice)
        ApplyVolume(state, voice);
}

} // namespace Engine

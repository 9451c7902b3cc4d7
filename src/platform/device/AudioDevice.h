#pragma once

#include <cstdint>
#include <memory>

namespace Engine
{

class Sound;

/// The sound output of the current player, on SDL_mixer. It opens at the first sound played or loaded, not
/// before, so a game that never makes a sound never touches the audio system. Without an audio device (a
/// server, a test run with no driver) opening fails quietly and every call below does nothing: sounds are not
/// decoded, nothing plays and nothing counts as playing. Closed with the player. Main thread only.
///
/// A played sound gets a voice; the voice is owned by the caller's id until it ends or another id takes it, so a
/// source can ask whether its own sound is still going without being fooled by a later one on the same voice.
class AudioDevice
{
public:
    /// Opens the output if it is not open yet; true when sound can be heard.
    static bool Open();
    static bool isOpen();

    /// A fresh id for a caller that plays sounds (a source, a one-shot).
    static std::uint64_t NewOwner();

    /// Starts `sound` for `owner` at `volume` (0..1, before the master volume) and `pitch` (1 as recorded), once
    /// or looping. Returns the voice, or -1 when nothing plays (no device, a silent sound, a pitch of 0 or less,
    /// or no free voice).
    static int Play(std::uint64_t owner, const Sound& sound, float volume, float pitch, bool loop);
    /// True while `voice` plays `owner`'s sound (paused counts as playing).
    static bool Playing(std::uint64_t owner, int voice);
    static void Stop(std::uint64_t owner, int voice);
    static void SetPaused(std::uint64_t owner, int voice, bool paused);
    static void SetVolume(std::uint64_t owner, int voice, float volume);
    /// Stops every voice.
    static void StopAll();
    /// Pauses or resumes every voice.
    static void PauseAll(bool paused);
    static bool allPaused();

    /// Scales every voice, 0..1 (values outside are clamped). Kept while no device is open.
    static float masterVolume();
    static void SetMasterVolume(float volume);

    /// The output's sample rate and channel count, fixed when it opens: what decoded sounds are converted to.
    static constexpr int kRate = 44100;
    static constexpr int kChannels = 2;
};

} // namespace Engine

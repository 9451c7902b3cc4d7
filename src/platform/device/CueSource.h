#pragma once

#include "base/Ref.h"
#include "device/CueSheet.h"
#include "scene/Component.h"
#include "scene/Fields.h"

#include <cstdint>
#include <string>

namespace Engine
{

/// Plays one cue at a time from a sheet that `CueSheetManager` has loaded, found by the two names. Its own
/// `volume` scales the cue's; `pitch` (1 as recorded, kept within 0.25..4) applies from the next `Play`; `loop`
/// makes any cue repeat (a cue marked as looping in its sheet repeats anyway). Playing again stops the sound
/// before. The sound stops when the component is disabled or destroyed, or its sheet released.
///
/// While it plays a cue with a tempo or events, each frame raises the manager's beat-sync and sequence callbacks
/// for the beats begun and the events passed. A fade ramps the source's own volume over real seconds; a delayed
/// play starts after real seconds. Each of these ends when the source stops or plays again.
///
/// Without a sound device the calls are accepted and nothing plays: `isPlaying` stays false. Main thread only.
class CueSource : public Component
{
public:
    enum class Status
    {
        Stop = 0,
        Playing = 1,
        Paused = 2,
    };

    CueSource();

    /// Plays `cueName` of `cueSheet`. An unknown sheet or cue is an error that names both; nothing plays.
    void Play();
    /// Sets `cueName`, then plays.
    void Play(const std::string& cue);
    void Stop();
    void Pause(bool paused);
    void Resume() { Pause(false); }
    /// Plays after `seconds` of real time (at once for 0 or less); a stop or another play before then cancels it.
    void PlayDelayed(float seconds);
    /// Plays from silence up to `volume` over `seconds`.
    void FadeIn(float seconds);
    /// Lowers the sound to silence over `seconds`, then stops; at once for 0 or less. Nothing when stopped.
    void FadeOut(float seconds);
    /// Plays another cue of the same sheet once, on no source, at this source's volume; the sound that plays
    /// goes on. False as for `CueSheetManager::PlayOneShot`.
    bool PlayOneShot(const std::string& cue);
    /// Names the cue to play next, without playing it.
    void SetCue(const std::string& sheet, const std::string& cue);
    /// Whether the named cue is in a loaded sheet.
    bool HasCue() const;

    Status status() const;
    bool isPlaying() const { return status() != Status::Stop; }
    bool isPaused() const { return status() == Status::Paused; }
    /// Seconds played of the current sound (a pause holds it), 0 when stopped.
    float time() const;
    /// Length of the current cue in seconds (0 when none, or silent).
    float length() const;
    /// True while a fade runs.
    bool isFading() const noexcept { return m_FadeRate != 0.0f; }
    /// Beats begun in the current sound (0 when stopped or without a tempo).
    int beat() const;
    /// The category of the cue that plays; empty when none.
    std::string category() const;

    float volume() const noexcept { return m_Volume; }
    /// Applies at once to the sound that plays; kept within 0..1.
    void SetVolume(float value);

    static void Describe(Fields<CueSource>& fields);
    Steps PerFrameSteps() const override { return Steps::Update; }
    void Start() override;
    void Update() override;
    void OnDisable() override;

    std::string cueSheet;
    std::string cueName;
    float pitch = 1.0f;
    bool loop = false;
    bool playOnStart = false;

private:
    bool Sounding() const;
    float EffectiveVolume() const;
    /// False when the fade-out has ended and stopped the source.
    bool StepFade(float dt);
    void ReportProgress(float from, float to);

    float m_Volume = 1.0f;
    float m_CueVolume = 1.0f;
    std::uint64_t m_Owner;
    int m_Voice = -1;
    bool m_Paused = false;
    float m_Time = 0.0f;
    Ref<CueSheet> m_Sheet;
    std::string m_PlayingCue;
    std::string m_Category;
    float m_Fade = 1.0f;
    float m_FadeRate = 0.0f; // per second; below 0 a fade-out, which stops at silence
    float m_Delay = -1.0f;   // below 0: no delayed play
    float m_AppliedVolume = -1.0f;
    int m_Beat = -1;        // the last beat reported
    bool m_Started = false; // the first frame of a sound reports what lies at its time 0
    bool m_Looping = false;
    std::uint64_t m_Plays = 0;
};

} // namespace Engine

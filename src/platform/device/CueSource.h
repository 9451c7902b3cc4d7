#pragma once

#include "base/Ref.h"
#include "scene/Component.h"
#include "scene/Fields.h"

#include <cstdint>
#include <string>

namespace Engine
{

class CueSheet;

/// Plays one cue at a time from a sheet that `CueSheetManager` has loaded, found by the two names. Its own
/// `volume` scales the cue's; `pitch` (1 as recorded, kept within 0.25..4) applies from the next `Play`; `loop`
/// makes any cue repeat (a cue marked as looping in its sheet repeats anyway). Playing again stops the sound
/// before. The sound stops when the component is disabled or destroyed, or its sheet released.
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

    Status status() const;
    bool isPlaying() const { return status() != Status::Stop; }
    bool isPaused() const { return status() == Status::Paused; }
    /// Seconds played of the current sound (a pause holds it), 0 when stopped.
    float time() const;
    /// Length of the current cue in seconds (0 when none, or silent).
    float length() const;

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

    float m_Volume = 1.0f;
    float m_CueVolume = 1.0f;
    std::uint64_t m_Owner;
    int m_Voice = -1;
    bool m_Paused = false;
    float m_Time = 0.0f;
    Ref<CueSheet> m_Sheet;
    std::string m_PlayingCue;
};

} // namespace Engine

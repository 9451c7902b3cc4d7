/*
 * Drives one device voice for a cue found by sheet and cue name. Play copies what it needs from
 * the cue and starts the voice; Update then advances the delay, the playing time and the fade,
 * sends volume changes to the device and reports beats and events last. Stop is the common reset,
 * and Play begins with it, so nothing of the previous sound carries over. Fades and delays run on
 * unscaled time, so they ignore the game's time scale.
 */
#include "device/CueSource.h"

#include "base/Log.h"
#include "device/AudioDevice.h"
#include "device/CueSheet.h"
#include "device/CueSheetManager.h"
#include "device/Sound.h"
#include "scene/SceneObject.h"
#include "scene/Time.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

CueSource::CueSource() : m_Owner(AudioDevice::NewOwner())
{
}

void CueSource::Describe(Fields<CueSource>& fields)
{
    fields.Add("cueSheet", &CueSource::cueSheet);
    fields.Add("cueName", &CueSource::cueName);
    fields.Add("volume", &CueSource::m_Volume);
    fields.Add("pitch", &CueSource::pitch);
    fields.Add("loop", &CueSource::loop);
    fields.Add("playOnStart", &CueSource::playOnStart);
}

void CueSource::Play(const std::string& cue)
{
    cueName = cue;
    Play();
}

void CueSource::Play()
{
    // Runs before the lookup, so an unknown cue still silences the previous sound and cancels a
    // pending delay.
    Stop();
    const Ref<CueSheet> sheet = CueSheetManager::GetCueSheet(cueSheet);
    const CueSheet::Cue* cue = sheet ? sheet->Find(cueName) : nullptr;
    if (!cue)
    {
        Log::Error(R"({}: no cue "{}" in a loaded cue sheet "{}")", sceneObject().name(), cueName, cueSheet);
        return;
    }
    m_Sheet = sheet;
    m_PlayingCue = cueName;
    m_Category = cue->category;
    m_CueVolume = cue->volume;
    m_Looping = loop || cue->loop;
    // Needs the cue's volume and category set above; Stop has already put the fade back to 1.
    m_AppliedVolume = EffectiveVolume();
    m_Voice = AudioDevice::Play(m_Owner, *cue->sound, m_AppliedVolume, pitch, m_Looping);
}

void CueSource::Stop()
{
    AudioDevice::Stop(m_Owner, m_Voice);
    m_Voice = -1;
    m_Paused = false;
    m_Time = 0.0f;
    m_Sheet = nullptr;
    m_PlayingCue.clear();
    m_Category.clear();
    m_Fade = 1.0f;
    m_FadeRate = 0.0f;
    m_Delay = -1.0f;
    m_Beat = -1;
    m_Started = false;
    // Tells ReportProgress, which compares this count after each callback, that the sound it was
    // reporting is over.
    ++m_Plays;
}

void CueSource::Pause(bool paused)
{
    if (!Sounding())
        return;
    m_Paused = paused;
    AudioDevice::SetPaused(m_Owner, m_Voice, paused);
}

void CueSource::PlayDelayed(float seconds)
{
    if (!(seconds > 0.0f))
    {
        Play();
        return;
    }
    Stop();
    m_Delay = seconds;
}

void CueSource::FadeIn(float seconds)
{
    Play();
    if (!(seconds > 0.0f) || !Sounding())
        return;
    // Set after Play, whose Stop resets the fade. Over 2 seconds the rate is 0.5 per second.
    m_Fade = 0.0f;
    m_FadeRate = 1.0f / seconds;
    m_AppliedVolume = EffectiveVolume();
    AudioDevice::SetVolume(m_Owner, m_Voice, m_AppliedVolume);
}

void CueSource::FadeOut(float seconds)
{
    if (!Sounding())
        return;
    // A fade already at 0 must stop here: its rate would come out as 0, which Update takes for no
    // fade, and the silent sound would play on.
    if (!(seconds > 0.0f) || m_Fade <= 0.0f)
    {
        Stop();
        return;
    }
    // Starts from the present level, so it can interrupt a fade-in: from 0.6 over 3 seconds the
    // rate is -0.2 per second.
    m_FadeRate = -m_Fade / seconds;
}

bool CueSource::PlayOneShot(const std::string& cue)
{
    return CueSheetManager::PlayOneShot(cueSheet, cue, m_Volume);
}

void CueSource::SetCue(const std::string& sheet, const std::string& cue)
{
    cueSheet = sheet;
    cueName = cue;
}

bool CueSource::HasCue() const
{
    return CueSheetManager::ExistsCue(cueSheet, cueName);
}

bool CueSource::Sounding() const
{
    return m_Sheet && !m_Sheet->released() && AudioDevice::Playing(m_Owner, m_Voice);
}

CueSource::Status CueSource::status() const
{
    if (!Sounding())
        return Status::Stop;
    return m_Paused ? Status::Paused : Status::Playing;
}

float CueSource::time() const
{
    return Sounding() ? m_Time : 0.0f;
}

int CueSource::beat() const
{
    // m_Beat is an index from 0 and this is a count: after beat 3 has been reported it gives 4.
    return Sounding() && m_Beat >= 0 ? m_Beat + 1 : 0;
}

std::string CueSource::category() const
{
    return Sounding() ? m_Category : std::string();
}

float CueSource::length() const
{
    return m_Sheet ? m_Sheet->Length(m_PlayingCue) : 0.0f;
}

void CueSource::SetVolume(float value)
{
    m_Volume = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
    m_AppliedVolume = EffectiveVolume();
    AudioDevice::SetVolume(m_Owner, m_Voice, m_AppliedVolume);
}

float CueSource::EffectiveVolume() const
{
    return m_CueVolume * m_Volume * m_Fade * CueSheetManager::GetCategoryVolume(m_Category);
}

void CueSource::Start()
{
    if (playOnStart)
        Play();
}

void CueSource::Update()
{
    const float dt = Time::unscaledDeltaTime();
    if (m_Delay >= 0.0f)
    {
        m_Delay -= dt;
        // Play resets the delay to -1 through Stop, so this fires once.
        if (m_Delay <= 0.0f)
            Play();
        return;
    }
    if (m_Voice < 0)
        return;
    // Tested before Sounding(), which is false for a released sheet too and would return without
    // stopping the voice.
    if (m_Sheet && m_Sheet->released())
    {
        Stop();
        return;
    }
    if (!Sounding())
    {
        // A sound that ended by itself ends its fade too.
        m_FadeRate = 0.0f;
        return;
    }
    // A pause holds the playing time, the fade and the reports alike.
    if (m_Paused)
        return;
    const float from = m_Time;
    m_Time += dt * std::clamp(pitch, Sound::kMinPitch, Sound::kMaxPitch);
    if (m_FadeRate != 0.0f && !StepFade(dt))
        return;
    // Catches fade steps and category changes alike, and calls the device only when the product
    // has changed.
    if (const float volume = EffectiveVolume(); volume != m_AppliedVolume)
    {
        m_AppliedVolume = volume;
        AudioDevice::SetVolume(m_Owner, m_Voice, volume);
    }
    // Comes last because a callback may stop or restart this source, which resets the state used
    // above.
    ReportProgress(from, m_Time);
}

bool CueSource::StepFade(float dt)
{
    m_Fade += m_FadeRate * dt;
    if (m_FadeRate > 0.0f && m_Fade >= 1.0f)
    {
        m_Fade = 1.0f;
        m_FadeRate = 0.0f;
    }
    else if (m_FadeRate < 0.0f && m_Fade <= 0.0f)
    {
        Stop();
        return false;
    }
    return true;
}

void CueSource::OnDisable()
{
    // Cancels a delayed play as well.
    Stop();
}

} // namespace Engine

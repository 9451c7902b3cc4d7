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
    Stop();
    const Ref<CueSheet> sheet = CueSheetManager::GetCueSheet(cueSheet);
    const CueSheet::Cue* cue = sheet ? sheet->Find(cueName) : nullptr;
    if (!cue)
    {
        Log::Error("{}: no cue \"{}\" in a loaded cue sheet \"{}\"", sceneObject().name(), cueName, cueSheet);
        return;
    }
    m_Sheet = sheet;
    m_PlayingCue = cueName;
    m_CueVolume = cue->volume;
    m_Time = 0.0f;
    m_Voice = AudioDevice::Play(m_Owner, *cue->sound, m_CueVolume * m_Volume, pitch, loop || cue->loop);
}

void CueSource::Stop()
{
    AudioDevice::Stop(m_Owner, m_Voice);
    m_Voice = -1;
    m_Paused = false;
    m_Time = 0.0f;
    m_Sheet = nullptr;
    m_PlayingCue.clear();
}

void CueSource::Pause(bool paused)
{
    if (!Sounding())
        return;
    m_Paused = paused;
    AudioDevice::SetPaused(m_Owner, m_Voice, paused);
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

float CueSource::length() const
{
    return m_Sheet ? m_Sheet->Length(m_PlayingCue) : 0.0f;
}

void CueSource::SetVolume(float value)
{
    m_Volume = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
    AudioDevice::SetVolume(m_Owner, m_Voice, m_CueVolume * m_Volume);
}

void CueSource::Start()
{
    if (playOnStart)
        Play();
}

void CueSource::Update()
{
    if (m_Voice < 0)
        return;
    if (m_Sheet && m_Sheet->released())
    {
        Stop();
        return;
    }
    if (!m_Paused && Sounding())
        m_Time += Time::unscaledDeltaTime() * std::clamp(pitch, Sound::kMinPitch, Sound::kMaxPitch);
}

void CueSource::OnDisable()
{
    Stop();
}

} // namespace Engine

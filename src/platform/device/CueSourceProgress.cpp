#include "device/CueSheetManager.h"
#include "device/CueSource.h"
#include "device/Sound.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Engine
{
namespace
{
// Bounds what one frame reports, should a tiny loop or a huge tempo meet a long frame.
constexpr std::size_t kMaxReports = 256;

struct Report
{
    float time;
    int beat; // -1: the event `event`
    const CueSheet::Marker* event;
};

// The beats that begin in (from, to], `last` being the last one reported.
void CollectBeats(const CueSheet::Cue& cue, int last, double from, double to, std::vector<Report>& out)
{
    if (!(cue.bpm > 0.0f))
        return;
    const double length = 60.0 / static_cast<double>(cue.bpm);
    for (int beat = last + 1; out.size() < kMaxReports; ++beat)
    {
        const double at = beat * length;
        if (at > to)
            break;
        if (at > from)
            out.push_back({static_cast<float>(at), beat, nullptr});
    }
}

// The events passed in (from, to]; a looping sound passes each again every repeat.
void CollectEvents(const CueSheet::Cue& cue, bool looping, double from, double to, std::vector<Report>& out)
{
    const auto length = static_cast<double>(cue.sound->length());
    const bool repeats = looping && length > 0.0;
    for (const CueSheet::Marker& event : cue.events)
    {
        auto at = static_cast<double>(event.time);
        if (repeats && at >= length)
            continue;
        if (repeats && at <= from)
            at += std::floor((from - at) / length + 1.0) * length;
        for (; at <= to && out.size() < kMaxReports; at += length)
        {
            if (at > from)
                out.push_back({static_cast<float>(at), -1, &event});
            if (!repeats)
                break;
        }
    }
}
} // namespace

void CueSource::ReportProgress(float from, float to)
{
    // Held here, so that the cue outlives a callback that stops this source or releases the sheet.
    const Ref<CueSheet> sheet = m_Sheet;
    const CueSheet::Cue* cue = sheet ? sheet->Find(m_PlayingCue) : nullptr;
    if (!cue || (cue->events.empty() && !(cue->bpm > 0.0f)))
        return;
    // What lies at time 0 belongs to the first frame.
    if (!m_Started)
        from = -1.0f;
    m_Started = true;

    std::vector<Report> reports;
    CollectBeats(*cue, m_Beat, static_cast<double>(from), static_cast<double>(to), reports);
    CollectEvents(*cue, m_Looping, static_cast<double>(from), static_cast<double>(to), reports);
    std::stable_sort(reports.begin(), reports.end(), [](const Report& a, const Report& b) { return a.time < b.time; });

    // A callback may stop this source, play it again or destroy it: each of those ends the reports.
    const std::uint64_t plays = m_Plays;
    for (const Report& report : reports)
    {
        if (report.beat >= 0)
        {
            m_Beat = report.beat;
            CueSheetManager::BeatSyncInfo info{
                cue->name,        report.beat, report.beat / cue->beatsPerBar, report.beat % cue->beatsPerBar,
                cue->beatsPerBar, cue->bpm};
            CueSheetManager::RaiseBeat(info);
        }
        else
            CueSheetManager::RaiseSequenceEvent(report.event->name);
        if (m_Plays != plays)
            return;
    }
}

} // namespace Engine

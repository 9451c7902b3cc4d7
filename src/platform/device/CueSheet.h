#pragma once

#include "base/Ref.h"

#include <string>
#include <vector>

namespace Engine
{

class Sound;

/// A named set of cues: the sounds a game plays by cue name ("click", "launch"), loaded from two files.
///
/// The cue file (.acb) is JSON that lists the cues:
///
///     { "cues": [ { "name": "click",  "file": "click.wav" },
///                 { "name": "launch", "file": "launch.ogg", "loop": true, "volume": 0.8 } ] }
///
/// `name` and `file` are required; `loop` (false) and `volume` (1, kept within 0..1) are optional. Names are
/// unique within a sheet. The sound files are entries of the wave archive (.awb, a ZIP file) by that path, or,
/// when the sheet has no wave archive (an empty path), files beside the cue file. Any sound format SDL_mixer
/// reads will do; WAV and OGG are the usual ones.
///
/// Loading never throws: a sheet that fails keeps `status` Error and `error` says which file and why (also
/// logged). Without an audio device the sounds are not decoded, so a sheet loads (and lists its cues) but plays
/// silently. Shared by the manager and the scripts that hold it. Main thread only.
class CueSheet
{
public:
    enum class Status
    {
        Loading = 0,
        Complete = 1,
        Error = 2,
    };

    struct Cue
    {
        std::string name;
        Ref<Sound> sound;
        float volume = 1.0f;
        bool loop = false;
    };

    /// Reads both files now; `acbPath` and `awbPath` are paths of real files (the manager resolves them).
    static Ref<CueSheet> Load(std::string name, std::string acbPath, std::string awbPath);

    const std::string& name() const noexcept { return m_Name; }
    const std::string& acbFile() const noexcept { return m_AcbFile; }
    const std::string& awbFile() const noexcept { return m_AwbFile; }
    Status status() const noexcept { return m_Status; }
    const std::string& error() const noexcept { return m_Error; }

    std::vector<std::string> cueNames() const;
    /// The cue of that name, or null.
    const Cue* Find(const std::string& cueName) const;
    /// The cue's length in seconds; 0 for an unknown cue or a silent sheet.
    float Length(const std::string& cueName) const;

    /// Tells every source that holds one of this sheet's cues that the sheet was released.
    bool released() const noexcept { return m_Released; }
    void MarkReleased() noexcept { m_Released = true; }

private:
    CueSheet(std::string name, std::string acbPath, std::string awbPath);
    void Read();

    std::string m_Name;
    std::string m_AcbFile;
    std::string m_AwbFile;
    Status m_Status = Status::Loading;
    std::string m_Error;
    std::vector<Cue> m_Cues;
    bool m_Released = false;
};

} // namespace Engine

#pragma once

#include "base/Ref.h"

#include <memory>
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
/// `name` and `file` are required; `loop` (false) and `volume` (1, kept within 0..1) are optional, and so are
/// what a source that plays the cue reports while it plays: a tempo, `bpm` with `beatsPerBar` (4), for the
/// beat-sync callback; `events`, each a `time` in seconds into the cue and a `name`, for the sequence callback;
/// and a `category` ("bgm", "se") whose volume the manager sets for every cue of it. Names are unique within a
/// sheet. The sound files are entries of the wave archive (.awb, a ZIP file) by that path, or,
/// when the sheet has no wave archive (an empty path), files beside the cue file. Any sound format SDL_mixer
/// reads will do; WAV and OGG are the usual ones.
///
/// Loading never throws: a sheet that fails keeps `status` Error and `error` says which file and why (also
/// logged). A sheet loaded asynchronously reads its files on a worker thread and is `Loading` until the main
/// thread takes the result: when `status` is asked and the reading has ended, or at once (waiting for the
/// reading) when its cues are asked for. Sounds are decoded on the main thread. Without an audio device the
/// sounds are not decoded, so a sheet loads (and lists its cues) but plays silently. Shared by the manager and
/// the scripts that hold it. Main thread only.
class CueSheet
{
public:
    enum class Status
    {
        Loading = 0,
        Complete = 1,
        Error = 2,
    };

    /// A named point in a cue, reported when playback passes it.
    struct Marker
    {
        float time = 0.0f;
        std::string name;
    };

    struct Cue
    {
        std::string name;
        Ref<Sound> sound;
        float volume = 1.0f;
        bool loop = false;
        float bpm = 0.0f; // 0: no tempo, no beats
        int beatsPerBar = 4;
        std::vector<Marker> events; // by time
        std::string category;
    };

    /// Reads both files now; `acbPath` and `awbPath` are paths of real files (the manager resolves them).
    static Ref<CueSheet> Load(std::string name, std::string acbPath, std::string awbPath);
    /// Starts reading both files on a worker thread and returns at once.
    static Ref<CueSheet> LoadAsync(std::string name, std::string acbPath, std::string awbPath);
    ~CueSheet();
    CueSheet(const CueSheet&) = delete;
    CueSheet& operator=(const CueSheet&) = delete;

    const std::string& name() const noexcept { return m_Name; }
    const std::string& acbFile() const noexcept { return m_AcbFile; }
    const std::string& awbFile() const noexcept { return m_AwbFile; }
    /// Takes a finished reading in; never waits.
    Status status() const;
    const std::string& error() const noexcept { return m_Error; }
    /// Waits for a pending reading and takes it in; nothing when there is none.
    void Wait() const;

    /// The cues, once loaded (waiting for a pending reading).
    std::vector<std::string> cueNames() const;
    /// The cue of that name, or null.
    const Cue* Find(const std::string& cueName) const;
    /// The cue's length in seconds; 0 for an unknown cue or a silent sheet.
    float Length(const std::string& cueName) const;

    /// Tells every source that holds one of this sheet's cues that the sheet was released.
    bool released() const noexcept { return m_Released; }
    void MarkReleased() noexcept { m_Released = true; }

private:
    struct Contents;
    struct Reading;
    CueSheet(std::string name, std::string acbPath, std::string awbPath);
    static Contents ReadContents(const std::string& acbFile, const std::string& awbFile);
    static void ReadInto(Contents& contents, const std::string& acbFile, const std::string& awbFile);
    void Take(Contents contents) const;

    std::string m_Name;
    std::string m_AcbFile;
    std::string m_AwbFile;
    bool m_Released = false;
    // Filled in when a reading is taken in, which a const query may do.
    mutable std::unique_ptr<Reading> m_Reading;
    mutable Status m_Status = Status::Loading;
    mutable std::string m_Error;
    mutable std::vector<Cue> m_Cues;
};

} // namespace Engine

#pragma once

#include "base/Callback.h"
#include "base/Ref.h"
#include "scene/Component.h"
#include "scene/Fields.h"

#include <string>
#include <vector>

namespace Engine
{

class CueSheet;

/// The game's cue sheets by name, and the sound output's global controls. The sheets belong to the current
/// player (not to a component): scripts load and release them through the static members, and a
/// `CueSource` plays a cue of a loaded sheet by the two names.
///
/// A relative file path is taken below the package's streaming folder (what the asset store hands out), an
/// absolute one as it is. `AddCueSheet` reads the files before it returns; `AddCueSheetAsync` returns at once
/// and reads them on a worker thread (the sheet is `Loading` until a frame, or a question about its cues, takes
/// the result in). The status says whether the sheet loaded; an error is logged, naming the file. Adding a name
/// that is already loaded returns the sheet that has it.
///
/// The component itself is optional: a scene may carry one to keep it across scene loads
/// (`dontDestroyOnLoad`); the last one awake is `instance`. Main thread only.
class CueSheetManager : public Component
{
public:
    /// Where a source that plays a cue with a tempo stands when a beat begins. Beats and bars count from 0 at the
    /// start of the sound and go on counting through the repeats of a looping one.
    struct BeatSyncInfo
    {
        std::string cueName;
        int beatCount = 0;
        int barCount = 0;
        int beatInBar = 0;
        int beatsPerBar = 4;
        float bpm = 0.0f;
    };
    /// Takes the beat by reference: a script function may hand back a changed copy as its result.
    using BeatSyncCallback = Callback<void(BeatSyncInfo&)>;
    /// The name of a cue's event that playback has passed.
    using SequenceCallback = Callback<void(const std::string&)>;

    /// One callback each for the whole player (none clears it). They are raised by the sources in their frame
    /// step, in the order of the sound: each beat begun and each event passed since the frame before, so a
    /// long frame raises several, and a callback may stop or destroy the source that raised it.
    static void SetBeatSyncCallback(BeatSyncCallback callback);
    static void SetSequenceCallback(SequenceCallback callback);
    static void RaiseBeat(BeatSyncInfo& info);
    static void RaiseSequenceEvent(const std::string& name);

    /// Scales every cue of a category (as its sheet names it), 0..1; 1 for a category never set. Sources follow
    /// at their next frame, a one-shot takes it when it starts.
    static void SetCategoryVolume(const std::string& category, float volume);
    static float GetCategoryVolume(const std::string& category);
    /// Waits until every sheet added asynchronously has been read and taken in.
    static void WaitForLoading();
    /// True when a sheet of that name is loaded and complete (never waits for a reading).
    static bool IsCueSheetLoaded(const std::string& name);

    static Ref<CueSheet> AddCueSheet(const std::string& name, const std::string& acbFile, const std::string& awbFile);
    /// A file binder is not supported: it must be nil. Wave archives are always read into memory, so
    /// `loadAwbOnMemory` changes nothing.
    static Ref<CueSheet> AddCueSheetAsync(const std::string& name, const std::string& acbFile,
                                          const std::string& awbFile, const void* binder, bool loadAwbOnMemory);
    /// Releases the sheet: its sources stop, and the name is free again. Nothing for an unknown name.
    static void RemoveCueSheet(const std::string& name);
    static void RemoveAllCueSheets();
    /// The loaded sheet of that name, or null.
    static Ref<CueSheet> GetCueSheet(const std::string& name);
    static std::vector<std::string> GetCueSheetNames();
    /// The cues of a loaded sheet; empty for an unknown sheet.
    static std::vector<std::string> GetCueNames(const std::string& sheet);
    static bool ExistsCue(const std::string& sheet, const std::string& cue);
    static float GetCueLength(const std::string& sheet, const std::string& cue);

    /// Plays a cue once on no source (a looping cue too), at its own volume times `volume`; false when the sheet
    /// or the cue is unknown (an error says which) or nothing can be heard. `StopAll` stops it.
    static bool PlayOneShot(const std::string& sheet, const std::string& cue);
    static bool PlayOneShot(const std::string& sheet, const std::string& cue, float volume);
    static void StopAll();
    static void PauseAll(bool paused);
    static bool isPaused();

    static float masterVolume();
    static void SetMasterVolume(float volume);
    /// True while a sheet added asynchronously is being read.
    static bool isLoading();
    /// Whether a sound device was opened (it opens at the first sheet or sound).
    static bool isAudioOpen();
    static CueSheetManager* instance();

    static void Describe(Fields<CueSheetManager>& fields);
    void Awake() override;
    void OnDestroy() override;

    bool dontDestroyOnLoad = false;

private:
    static Ref<CueSheet> Add(const std::string& name, const std::string& acbFile, const std::string& awbFile,
                             bool async);
};

} // namespace Engine

#pragma once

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

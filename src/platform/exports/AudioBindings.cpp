/*
 * Registers two sound classes with the script state, each with its enums, and the manager with its
 * helper types as well. A script reaches sounds by two roads: through the manager, whose calls
 * name a sheet and a cue, or through a source component placed on a scene object. Both classes
 * name Component as their base, so the engine's own list has to run before either function here.
 * Apart from the small wrapper for asynchronous loading, script calls go directly to the bound C++
 * members.
 */
#include "exports/AudioBindings.h"

#include "device/CueSheet.h"
#include "device/CueSheetManager.h"
#include "device/CueSource.h"
#include "lua/Class.h"
#include "lua/Overload.h"

namespace Engine::Exports
{
namespace
{
/// Scripts pass nil for the file binder, which this sound layer does not have.
Ref<CueSheet> AddAsync(const std::string& name, const std::string& acbFile, const std::string& awbFile,
                       const Lua::ScriptRef& binder, bool loadAwbOnMemory)
{
    // An empty reference becomes a null pointer. Otherwise the address is that of the caller's
    // argument, which lasts no longer than the argument itself.
    return CueSheetManager::AddCueSheetAsync(name, acbFile, awbFile, binder ? &binder : nullptr, loadAwbOnMemory);
}
} // namespace

// Registers the manager first, then the types its calls hand out, under names that begin with the
// manager's own.
void BindCueSheetManager(Lua::State& state)
{
    using M = CueSheetManager;
    using Lua::Overload;
    // PlayOneShot is told apart by its arguments: two texts, or two texts and a number. Assigning
    // masterVolume goes through SetMasterVolume rather than straight into a field.
    Lua::Class<M, Component>(state, "CueSheetManager")
        .Method("AddCueSheet", &M::AddCueSheet)
        .Method("AddCueSheetAsync", &AddAsync)
        .Method("RemoveCueSheet", &M::RemoveCueSheet)
        .Method("RemoveAllCueSheets", &M::RemoveAllCueSheets)
        .Method("GetCueSheet", &M::GetCueSheet)
        .Method("GetCueSheetNames", &M::GetCueSheetNames)
        .Method("GetCueNames", &M::GetCueNames)
        .Method("ExistsCue", &M::ExistsCue)
        .Method("GetCueLength", &M::GetCueLength)
        .Method("PlayOneShot", Overload<const std::string&, const std::string&>(&M::PlayOneShot),
                Overload<const std::string&, const std::string&, float>(&M::PlayOneShot))
        .Method("StopAll", &M::StopAll)
        .Method("PauseAll", &M::PauseAll)
        .Method("SetBeatSyncCallback", &M::SetBeatSyncCallback)
        .Method("SetSequenceCallback", &M::SetSequenceCallback)
        .Method("SetCategoryVolume", &M::SetCategoryVolume)
        .Method("GetCategoryVolume", &M::GetCategoryVolume)
        .Method("WaitForLoading", &M::WaitForLoading)
        .Method("IsCueSheetLoaded", &M::IsCueSheetLoaded)
        .Property("masterVolume", &M::masterVolume, &M::SetMasterVolume)
        .Property("isPaused", &M::isPaused)
        .Property("isLoading", &M::isLoading)
        .Property("isAudioOpen", &M::isAudioOpen)
        .Property("instance", &M::instance)
        .Property("dontDestroyOnLoad", &M::dontDestroyOnLoad);

    using B = M::BeatSyncInfo;
    // The empty constructor lets a script make one of these itself, besides receiving one.
    Lua::Class<B>(state, "CueSheetManager.BeatSyncInfo")
        .Constructor<>()
        .Property("cueName", &B::cueName)
        .Property("beatCount", &B::beatCount)
        .Property("barCount", &B::barCount)
        .Property("beatInBar", &B::beatInBar)
        .Property("beatsPerBar", &B::beatsPerBar)
        .Property("bpm", &B::bpm);
    // The numbers are written by hand and must stay equal to the values of CueSheet::Status;
    // reordering that enum means changing this list too.
    Lua::Enum<CueSheet::Status>(state, "CueSheetManager.Status", {{"Loading", 0}, {"Complete", 1}, {"Error", 2}});
    // No constructor is registered, so scripts get sheets from the manager, as from
    // AddCueSheetAsync, and can then read status and error from the handle.
    Lua::Class<CueSheet>(state, "CueSheetManager.CueSheet")
        .Property("name", &CueSheet::name)
        .Property("acbFile", &CueSheet::acbFile)
        .Property("awbFile", &CueSheet::awbFile)
        .Property("status", &CueSheet::status)
        .Property("error", &CueSheet::error)
        .Method("GetCueNames", &CueSheet::cueNames)
        .Method("GetLength", &CueSheet::Length);
}

// Needs Component registered, but nothing from BindCueSheetManager by inheritance.
void BindCueSource(Lua::State& state)
{
    using S = CueSource;
    using Lua::Overload;
    // A separate enum from the sheet's Status: 1 means Playing here but Complete there, so the
    // numbers must not be compared across the two.
    Lua::Enum<CueSource::Status>(state, "CueSource.Status", {{"Stop", 0}, {"Playing", 1}, {"Paused", 2}});
    // Play without arguments and Play with a text are two C++ overloads under one script name;
    // Overload picks each by its parameter types.
    Lua::Class<S, Component>(state, "CueSource")
        .Method("Play", Overload<>(&S::Play), Overload<const std::string&>(&S::Play))
        .Method("Stop", &S::Stop)
        .Method("Pause", &S::Pause)
        .Method("Resume", &S::Resume)
        .Method("PlayDelayed", &S::PlayDelayed)
        .Method("FadeIn", &S::FadeIn)
        .Method("FadeOut", &S::FadeOut)
        .Method("PlayOneShot", &S::PlayOneShot)
        .Method("SetCue", &S::SetCue)
        .Method("HasCue", &S::HasCue)
        .Property("cueSheet", &S::cueSheet)
        .Property("cueName", &S::cueName)
        .Property("volume", &S::volume, &S::SetVolume)
        .Property("pitch", &S::pitch)
        .Property("loop", &S::loop)
        .Property("playOnStart", &S::playOnStart)
        .Property("status", &S::status)
        .Property("isPlaying", &S::isPlaying)
        .Property("isPaused", &S::isPaused)
        .Property("time", &S::time)
        .Property("length", &S::length)
        .Property("isFading", &S::isFading)
        .Property("beat", &S::beat)
        .Property("category", &S::category);
}

} // namespace Engine::Exports

/*
 * Keeps the loaded sheets in one shared list, together with the callbacks and category volumes,
 * and finds a sheet by comparing names along that list. The static functions reach this state
 * through Sheets(), while voices, pausing and the master volume are passed on to AudioDevice. Both
 * ways of adding a sheet meet in Add. An asynchronous sheet is listed before its files are read,
 * so a question about its cues may block. Releasing a sheet marks it as well as dropping it from
 * the list, which is how a source that still holds it learns to stop.
 */
#include "device/CueSheetManager.h"

#include "base/Failure.h"
#include "base/Log.h"
#include "base/Services.h"
#include "device/AudioDevice.h"
#include "device/CueSheet.h"
#include "scene/Application.h"
#include "scene/Player.h"
#include "scene/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>

namespace Engine
{
namespace
{
/// The loaded sheets; each frame takes in the readings that have ended, so that their errors show.
struct CueSheets
{
    // Kept so that the destructor unsubscribes from the same player the constructor subscribed to,
    // whichever is current by then.
    Player& player;
    std::vector<Ref<CueSheet>> sheets;
    Handle<CueSheetManager> instance;
    // 0 until the first one-shot asks the device for an owner; later one-shots share it.
    std::uint64_t oneShotOwner = 0;
    CueSheetManager::BeatSyncCallback beatSync;
    CueSheetManager::SequenceCallback sequence;
    std::map<std::string, float, std::less<>> categoryVolumes;
    Event<>::Handler poll;

    CueSheets() : player(Player::Current())
    {
        poll = Event<>::Handler(
            [this]
            {
                // Walks a copy that holds its own references, so the loop stays valid should the
                // list change meanwhile. The call is made for its effect: status() takes in a
                // finished reading and does not wait for the others.
                for (const Ref<CueSheet>& sheet : std::vector<Ref<CueSheet>>(sheets))
                    sheet->status();
            });
        player.onInput.Add(poll);
    }
    // Not copyable, because the handler has captured this object's address.
    CueSheets(const CueSheets&) = delete;
    CueSheets& operator=(const CueSheets&) = delete;
    ~CueSheets() { player.onInput.Remove(poll); }
};

CueSheets& Sheets()
{
    return Service<CueSheets>();
}

std::string Resolved(const std::string& path)
{
    // An empty path stays empty, since a sheet reads that as having no wave archive; joined to the
    // folder, it would name the folder itself. A relative "ui/menu.acb" ends up below the
    // streaming folder.
    if (path.empty() || std::filesystem::path(path).is_absolute())
        return path;
    return (std::filesystem::path(Application::streamingAssetsPath()) / path).string();
}
} // namespace

Ref<CueSheet> CueSheetManager::AddCueSheet(const std::string& name, const std::string& acbFile,
                                           const std::string& awbFile)
{
    return Add(name, acbFile, awbFile, false);
}

Ref<CueSheet> CueSheetManager::Add(const std::string& name, const std::string& acbFile, const std::string& awbFile,
                                   bool async)
{
    if (name.empty())
        throw ArgumentFailure("a cue sheet needs a name");
    // The name alone decides: a listed sheet is returned even if the paths differ, it is still
    // loading or it has failed. Loading other files under the same name takes a RemoveCueSheet
    // first.
    if (Ref<CueSheet> loaded = GetCueSheet(name))
        return loaded;
    // Opened first: the sounds are decoded in the output's format.
    AudioDevice::Open();
    Ref<CueSheet> sheet = async ? CueSheet::LoadAsync(name, Resolved(acbFile), Resolved(awbFile))
                                : CueSheet::Load(name, Resolved(acbFile), Resolved(awbFile));
    Sheets().sheets.push_back(sheet);
    return sheet;
}

Ref<CueSheet> CueSheetManager::AddCueSheetAsync(const std::string& name, const std::string& acbFile,
                                                const std::string& awbFile, const void* binder,
                                                bool /*loadAwbOnMemory*/)
{
    if (binder)
        throw ArgumentFailure("cue sheet " + name + ": file binders are not supported");
    return Add(name, acbFile, awbFile, true);
}

void CueSheetManager::RemoveCueSheet(const std::string& name)
{
    auto& sheets = Sheets().sheets;
    const auto found =
        std::find_if(sheets.begin(), sheets.end(), [&](const Ref<CueSheet>& s) { return s->name() == name; });
    if (found == sheets.end())
        return;
    (*found)->MarkReleased();
    // Erased only after the mark, because erasing invalidates the iterator and may drop the last
    // reference. A source that holds the sheet keeps it alive until its own next update stops it.
    sheets.erase(found);
}

void CueSheetManager::RemoveAllCueSheets()
{
    // The list is emptied before any sheet is marked, and the local one keeps each sheet alive
    // until its mark is set.
    auto sheets = std::move(Sheets().sheets);
    Sheets().sheets.clear();
    for (const Ref<CueSheet>& sheet : sheets)
        sheet->MarkReleased();
}

Ref<CueSheet> CueSheetManager::GetCueSheet(const std::string& name)
{
    for (const Ref<CueSheet>& sheet : Sheets().sheets)
        if (sheet->name() == name)
            return sheet;
    return nullptr;
}

std::vector<std::string> CueSheetManager::GetCueSheetNames()
{
    std::vector<std::string> names;
    for (const Ref<CueSheet>& sheet : Sheets().sheets)
        names.push_back(sheet->name());
    return names;
}

std::vector<std::string> CueSheetManager::GetCueNames(const std::string& sheet)
{
    const Ref<CueSheet> found = GetCueSheet(sheet);
    // Asking for the names waits for a pending reading, so this can block on a sheet that is still
    // loading; ExistsCue and PlayOneShot can block in the same way.
    return found ? found->cueNames() : std::vector<std::string>{};
}

bool CueSheetManager::ExistsCue(const std::string& sheet, const std::string& cue)
{
    const Ref<CueSheet> found = GetCueSheet(sheet);
    return found && found->Find(cue);
}

float CueSheetManager::GetCueLength(const std::string& sheet, const std::string& cue)
{
    const Ref<CueSheet> found = GetCueSheet(sheet);
    return found ? found->Length(cue) : 0.0f;
}

bool CueSheetManager::PlayOneShot(const std::string& sheet, const std::string& cue)
{
    return PlayOneShot(sheet, cue, 1.0f);
}

bool CueSheetManager::PlayOneShot(const std::string& sheet, const std::string& cue, float volume)
{
    // This reference keeps the sheet, and with it `entry`, alive until the sound has been started.
    const Ref<CueSheet> found = GetCueSheet(sheet);
    const CueSheet::Cue* entry = found ? found->Find(cue) : nullptr;
    if (!entry)
    {
        Log::Error(R"(no cue "{}" in a loaded cue sheet "{}")", cue, sheet);
        return false;
    }
    CueSheets& state = Sheets();
    if (state.oneShotOwner == 0)
        state.oneShotOwner = AudioDevice::NewOwner();
    // The category volume is read once, so a later change does not reach a one-shot that already
    // plays. A cue at 0.8, played at 0.5 in a category set to 0.5, starts at 0.2.
    const float scaled = entry->volume * volume * GetCategoryVolume(entry->category);
    return AudioDevice::Play(state.oneShotOwner, *entry->sound, scaled, 1.0f, false) >= 0;
}

void CueSheetManager::SetBeatSyncCallback(BeatSyncCallback callback)
{
    Sheets().beatSync = std::move(callback);
}

void CueSheetManager::SetSequenceCallback(SequenceCallback callback)
{
    Sheets().sequence = std::move(callback);
}

void CueSheetManager::RaiseBeat(BeatSyncInfo& info)
{
    // A copy, so that the callback may replace itself while it runs.
    if (const BeatSyncCallback callback = Sheets().beatSync)
        callback(info);
}

void CueSheetManager::RaiseSequenceEvent(const std::string& name)
{
    if (const SequenceCallback callback = Sheets().sequence)
        callback(name);
}

void CueSheetManager::SetCategoryVolume(const std::string& category, float volume)
{
    // NaN is handled apart because std::clamp would let it through, and it would then spread into
    // each product of volumes.
    Sheets().categoryVolumes[category] = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

float CueSheetManager::GetCategoryVolume(const std::string& category)
{
    const auto& volumes = Sheets().categoryVolumes;
    // Looked up with find, since operator[] would add a missing category at 0 and silence its
    // cues.
    const auto found = volumes.find(category);
    return found == volumes.end() ? 1.0f : found->second;
}

void CueSheetManager::WaitForLoading()
{
    // Also walks a copy, for the reason given at the frame poll. Sheets with no reading pending
    // return at once.
    for (const Ref<CueSheet>& sheet : std::vector<Ref<CueSheet>>(Sheets().sheets))
        sheet->Wait();
}

bool CueSheetManager::IsCueSheetLoaded(const std::string& name)
{
    const Ref<CueSheet> sheet = GetCueSheet(name);
    // False for a sheet that failed as well as for one still loading, so the answer is final only
    // once the reading has ended.
    return sheet && sheet->status() == CueSheet::Status::Complete;
}

void CueSheetManager::StopAll()
{
    AudioDevice::StopAll();
}

void CueSheetManager::PauseAll(bool paused)
{
    AudioDevice::PauseAll(paused);
}

bool CueSheetManager::isPaused()
{
    return AudioDevice::allPaused();
}

float CueSheetManager::masterVolume()
{
    return AudioDevice::masterVolume();
}

void CueSheetManager::SetMasterVolume(float volume)
{
    AudioDevice::SetMasterVolume(volume);
}

bool CueSheetManager::isLoading()
{
    const auto& sheets = Sheets().sheets;
    // Asking for the status takes in finished readings on the way; the search ends at the first
    // sheet still loading.
    return std::any_of(sheets.begin(), sheets.end(),
                       [](const Ref<CueSheet>& s) { return s->status() == CueSheet::Status::Loading; });
}

bool CueSheetManager::isAudioOpen()
{
    return AudioDevice::isOpen();
}

CueSheetManager* CueSheetManager::instance()
{
    return Sheets().instance.TryGet();
}

void CueSheetManager::Describe(Fields<CueSheetManager>& fields)
{
    fields.Add("dontDestroyOnLoad", &CueSheetManager::dontDestroyOnLoad);
}

void CueSheetManager::Awake()
{
    Sheets().instance = this;
    if (dontDestroyOnLoad)
        sceneObject().DontDestroyOnLoad();
}

void CueSheetManager::OnDestroy()
{
    CueSheets& state = Sheets();
    // Cleared only by the component that holds the place: if A wakes and then B, destroying A
    // leaves B as the instance.
    if (state.instance.TryGet() == this)
        state.instance = nullptr;
}

} // namespace Engine

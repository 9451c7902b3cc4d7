/*
 * Loads a JSON list of cues with their sounds, taken from a zip archive or from loose files beside
 * the list. The work has two stages: `ReadContents` does file access and checking and may run on
 * another thread, then `Take` decodes the sounds and sets the status on the main thread. The plain
 * form runs both at once. The asynchronous form leaves the first stage in `m_Reading`, and the
 * first `Wait`, or a `status` call that finds it ready, performs the second.
 */
#include "device/CueSheet.h"

#include "base/Failure.h"
#include "base/Log.h"
#include "device/Sound.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <future>
#include <iterator>
#include <nlohmann/json.hpp>
#include <zip.h>

namespace Engine
{
namespace
{
std::vector<std::uint8_t> ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw IOFailure(fmt::format("{}: the file cannot be opened", path));
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

/// The entries of a wave archive, read as they are asked for.
class WaveArchive
{
public:
    explicit WaveArchive(const std::string& path) : m_Path(path)
    {
        int error = 0;
        m_Zip = zip_open(path.c_str(), ZIP_RDONLY, &error);
        if (!m_Zip)
            throw IOFailure(fmt::format("{}: not a wave archive that can be opened", path));
    }
    ~WaveArchive() { zip_discard(m_Zip); }
    WaveArchive(const WaveArchive&) = delete;
    WaveArchive& operator=(const WaveArchive&) = delete;

    // Returns the whole unpacked entry; a missing, unreadable or short entry is a failure.
    std::vector<std::uint8_t> Entry(const std::string& entry) const
    {
        zip_stat_t stat;
        zip_stat_init(&stat);
        const zip_int64_t index = zip_name_locate(m_Zip, entry.c_str(), 0);
        if (index < 0 || zip_stat_index(m_Zip, static_cast<zip_uint64_t>(index), 0, &stat) != 0)
            throw IOFailure(fmt::format("{}: no entry \"{}\"", m_Path, entry));
        // The buffer takes the unpacked size from the archive's directory, and the read below must
        // fill it exactly.
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(stat.size));
        zip_file_t* file = zip_fopen_index(m_Zip, static_cast<zip_uint64_t>(index), 0);
        // The result is kept in a flag so that the entry is closed before a failure is thrown.
        const bool read = file && zip_fread(file, bytes.data(), bytes.size()) == static_cast<zip_int64_t>(bytes.size());
        if (file)
            zip_fclose(file);
        if (!read)
            throw IOFailure(fmt::format("{}: entry \"{}\" cannot be read", m_Path, entry));
        return bytes;
    }

private:
    std::string m_Path;
    zip_t* m_Zip = nullptr;
};

/// `anyNumber`: a number of any kind will do for a number type.
const nlohmann::json& Member(const nlohmann::json& object, const char* key, nlohmann::json::value_t type,
                             const std::string& where, bool anyNumber = false)
{
    // JSON stores 3 and 3.5 as different number types. An exact match on the float type would
    // refuse `"time": 3`, which is why `anyNumber` exists.
    const auto found = object.find(key);
    if (found == object.end() || (anyNumber ? !found->is_number() : found->type() != type))
        throw FormatFailure(
            fmt::format("{}: \"{}\" is missing or not a {}", where, key, nlohmann::json(type).type_name()));
    return *found;
}
/// What a cue tells the source that plays it, beyond its sound.
struct Playback
{
    // Stays 0 when the cue gives no tempo.
    float bpm = 0.0f;
    int beatsPerBar = 4;
    std::vector<CueSheet::Marker> events;
    std::string category;
};

// Each field is optional and keeps its default when absent, but one that is present with a wrong
// type or range fails the whole sheet. `where` names the file and cue for the message.
Playback ReadPlayback(const nlohmann::json& entry, const std::string& where)
{
    Playback cue;
    if (const auto bpm = entry.find("bpm"); bpm != entry.end())
    {
        // The range test is written as a negated "inside", so NaN would be refused as well.
        if (!bpm->is_number() || !(bpm->get<double>() >= 0.0 && bpm->get<double>() <= 6000.0))
            throw FormatFailure(where + ": \"bpm\" is not a number from 0 to 6000");
        cue.bpm = bpm->get<float>();
    }
    if (const auto beats = entry.find("beatsPerBar"); beats != entry.end())
    {
        // Only a number written as an integer passes: 4 is accepted, 4.0 is not.
        if (!beats->is_number_integer() || beats->get<std::int64_t>() < 1 || beats->get<std::int64_t>() > 64)
            throw FormatFailure(where + ": \"beatsPerBar\" is not a whole number from 1 to 64");
        cue.beatsPerBar = beats->get<int>();
    }
    if (const auto category = entry.find("category"); category != entry.end())
        cue.category = category->is_string() ? category->get<std::string>()
                                             : throw FormatFailure(where + ": \"category\" is not a string");
    const auto events = entry.find("events");
    if (events == entry.end())
        return cue;
    if (!events->is_array())
        throw FormatFailure(where + ": \"events\" is not an array");
    for (std::size_t i = 0; i < events->size(); ++i)
    {
        const std::string at = fmt::format("{}: event {}", where, i);
        const nlohmann::json& event = (*events)[i];
        if (!event.is_object())
            throw FormatFailure(at + ": not an object");
        const double time = Member(event, "time", nlohmann::json::value_t::number_float, at, true).get<double>();
        if (!(time >= 0.0 && time <= 86400.0))
            throw FormatFailure(at + ": \"time\" is not a number of seconds from 0 to 86400");
        cue.events.push_back(
            {static_cast<float>(time), Member(event, "name", nlohmann::json::value_t::string, at).get<std::string>()});
    }
    // Puts the events in time order whatever their order in the file. The sort is stable, so
    // events at the same time keep their file order: times 2, 1, 1 become the second, the third,
    // then the first.
    std::stable_sort(cue.events.begin(), cue.events.end(),
                     [](const CueSheet::Marker& a, const CueSheet::Marker& b) { return a.time < b.time; });
    return cue;
}

} // namespace

/// What the files hold, read off the main thread: each cue with the bytes of its sound, or what went wrong.
struct CueSheet::Contents
{
    struct RawCue
    {
        std::string name;
        std::string source;
        std::vector<std::uint8_t> bytes;
        float volume = 1.0f;
        bool loop = false;
        Playback playback;
    };
    std::vector<RawCue> cues;
    // Empty means that reading succeeded; `Take` decides by this text alone.
    std::string error;
};

// Wraps the future of a background read. Because the future comes from `std::async`, destroying it
// before the read has finished blocks until the read ends, and so does destroying a sheet that
// still holds it.
struct CueSheet::Reading
{
    std::future<Contents> result;
};

CueSheet::CueSheet(std::string name, std::string acbPath, std::string awbPath)
    : m_Name(std::move(name)), m_AcbFile(std::move(acbPath)), m_AwbFile(std::move(awbPath))
{
}

CueSheet::~CueSheet() = default;

// Reads and decodes before returning, so the sheet is already complete or failed. A failure shows
// in its status, not as a null result.
Ref<CueSheet> CueSheet::Load(std::string name, std::string acbPath, std::string awbPath)
{
    Ref<CueSheet> sheet(new CueSheet(std::move(name), std::move(acbPath), std::move(awbPath)));
    sheet->Take(ReadContents(sheet->m_AcbFile, sheet->m_AwbFile));
    return sheet;
}

Ref<CueSheet> CueSheet::LoadAsync(std::string name, std::string acbPath, std::string awbPath)
{
    Ref<CueSheet> sheet(new CueSheet(std::move(name), std::move(acbPath), std::move(awbPath)));
    // `std::async` copies both paths for the new thread, and `ReadContents` is given nothing else,
    // so the thread never touches the sheet.
    sheet->m_Reading = std::make_unique<Reading>(
        Reading{std::async(std::launch::async, &CueSheet::ReadContents, sheet->m_AcbFile, sheet->m_AwbFile)});
    return sheet;
}

CueSheet::Status CueSheet::status() const
{
    // A wait of zero seconds only asks whether the reading is done. If it is, this very call
    // decodes the sounds, so one poll may take noticeably longer than the others.
    if (m_Reading && m_Reading->result.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        Wait();
    return m_Status;
}

// Blocks until a background read ends, then takes its result; does nothing when none is pending.
// The accessors below call it first, so they never see a half-loaded sheet.
void CueSheet::Wait() const
{
    if (!m_Reading)
        return;
    // Released before the result is taken in, so that taking it can never start over.
    const std::unique_ptr<Reading> reading = std::move(m_Reading);
    Take(reading->result.get());
}

CueSheet::Contents CueSheet::ReadContents(const std::string& acbFile, const std::string& awbFile)
{
    Contents contents;
    try
    {
        ReadInto(contents, acbFile, awbFile);
    }
    catch (const Failure& failure)
    {
        // Cues read before the failure are dropped, so the contents hold either the full list or
        // an error.
        contents.cues.clear();
        contents.error = failure.FullText();
    }
    return contents;
}

// Fills `contents` in file order and throws at the first fault, leaving the cues read so far for
// the caller to discard.
void CueSheet::ReadInto(Contents& contents, const std::string& acbFile, const std::string& awbFile)
{
    const std::vector<std::uint8_t> text = ReadFile(acbFile);
    // With exceptions turned off, broken JSON comes back as a discarded value, tested next, so
    // that the failure can name the file.
    const nlohmann::json document = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (document.is_discarded() || !document.is_object())
        throw FormatFailure(fmt::format("{}: not a JSON object", acbFile));
    const nlohmann::json& cues = Member(document, "cues", nlohmann::json::value_t::array, acbFile);

    // An empty archive path means that the sounds are loose files; otherwise one open archive
    // serves all the cues.
    std::unique_ptr<WaveArchive> archive;
    if (!awbFile.empty())
        archive = std::make_unique<WaveArchive>(awbFile);
    const std::filesystem::path folder = std::filesystem::path(acbFile).parent_path();

    for (std::size_t i = 0; i < cues.size(); ++i)
    {
        const std::string where = fmt::format("{}: cue {}", acbFile, i);
        const nlohmann::json& entry = cues[i];
        if (!entry.is_object())
            throw FormatFailure(where + ": not an object");
        Contents::RawCue cue;
        cue.name = Member(entry, "name", nlohmann::json::value_t::string, where).get<std::string>();
        const auto file = Member(entry, "file", nlohmann::json::value_t::string, where).get<std::string>();
        // Names must be unique because `Find` returns the first match, and a second cue of that
        // name could never be reached.
        for (const Contents::RawCue& earlier : contents.cues)
            if (earlier.name == cue.name)
                throw FormatFailure(fmt::format("{}: a second cue \"{}\"", where, cue.name));
        if (const auto loop = entry.find("loop"); loop != entry.end())
            cue.loop =
                loop->is_boolean() ? loop->get<bool>() : throw FormatFailure(where + ": \"loop\" is not a boolean");
        // Numbers outside the range are clamped, so 1.5 becomes 1; any other type is a failure.
        if (const auto volume = entry.find("volume"); volume != entry.end())
            cue.volume = volume->is_number() ? std::clamp(volume->get<float>(), 0.0f, 1.0f)
                                             : throw FormatFailure(where + ": \"volume\" is not a number");
        cue.playback = ReadPlayback(entry, where);
        // For the list "a/b.acb" and the file "x.wav" this gives "a/x.wav". With an archive it is
        // only a label, made of the archive's path and the entry name.
        cue.source = archive ? fmt::format(R"({} entry "{}")", awbFile, file) : (folder / file).string();
        cue.bytes = archive ? archive->Entry(file) : ReadFile(cue.source);
        contents.cues.push_back(std::move(cue));
    }
}

// Moves the sheet to its final state, `Complete` or `Error`. It appends to `m_Cues`, so it must
// run once per sheet: `Load` calls it directly, and `Wait` gives up `m_Reading` before calling it.
void CueSheet::Take(Contents contents) const
{
    // Sounds are decoded here, on the main thread, where the sound output lives.
    std::string error = std::move(contents.error);
    if (error.empty())
    {
        try
        {
            for (const Contents::RawCue& raw : contents.cues)
                m_Cues.push_back(Cue{raw.name, std::make_shared<Sound>(raw.source, raw.bytes), raw.volume, raw.loop,
                                     raw.playback.bpm, raw.playback.beatsPerBar, raw.playback.events,
                                     raw.playback.category});
        }
        catch (const Failure& failure)
        {
            error = failure.FullText();
        }
    }
    // Tested again because decoding may have failed after a successful read.
    if (error.empty())
    {
        m_Status = Status::Complete;
        return;
    }
    // If the third sound fails to decode, the first two are dropped too: a failed sheet has no
    // cues.
    m_Cues.clear();
    m_Status = Status::Error;
    m_Error = std::move(error);
    Log::Error("cue sheet {}: {}", m_Name, m_Error);
}

// Gives the names in file order, after waiting for a pending read; empty when loading failed.
std::vector<std::string> CueSheet::cueNames() const
{
    Wait();
    std::vector<std::string> names;
    names.reserve(m_Cues.size());
    for (const Cue& cue : m_Cues)
        names.push_back(cue.name);
    return names;
}

// The match is exact, and null means no such cue or a failed sheet. The pointer refers to the
// sheet's own list, so the sheet must outlive its use.
const CueSheet::Cue* CueSheet::Find(const std::string& cueName) const
{
    Wait();
    for (const Cue& cue : m_Cues)
        if (cue.name == cueName)
            return &cue;
    return nullptr;
}

// In seconds of the decoded sound; an unknown name gives 0 and no error, so use `Find` to tell a
// missing cue apart.
float CueSheet::Length(const std::string& cueName) const
{
    const Cue* cue = Find(cueName);
    return cue ? cue->sound->length() : 0.0f;
}

} // namespace Engine

#include "device/CueSheet.h"

#include "base/Failure.h"
#include "base/Log.h"
#include "device/Sound.h"

#include <algorithm>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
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

    std::vector<std::uint8_t> Entry(const std::string& entry) const
    {
        zip_stat_t stat;
        zip_stat_init(&stat);
        const zip_int64_t index = zip_name_locate(m_Zip, entry.c_str(), 0);
        if (index < 0 || zip_stat_index(m_Zip, static_cast<zip_uint64_t>(index), 0, &stat) != 0)
            throw IOFailure(fmt::format("{}: no entry \"{}\"", m_Path, entry));
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(stat.size));
        zip_file_t* file = zip_fopen_index(m_Zip, static_cast<zip_uint64_t>(index), 0);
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

const nlohmann::json& Member(const nlohmann::json& object, const char* key, nlohmann::json::value_t type,
                             const std::string& where)
{
    const auto found = object.find(key);
    if (found == object.end() || found->type() != type)
        throw FormatFailure(
            fmt::format("{}: \"{}\" is missing or not a {}", where, key, nlohmann::json(type).type_name()));
    return *found;
}
} // namespace

CueSheet::CueSheet(std::string name, std::string acbPath, std::string awbPath)
    : m_Name(std::move(name)), m_AcbFile(std::move(acbPath)), m_AwbFile(std::move(awbPath))
{
}

Ref<CueSheet> CueSheet::Load(std::string name, std::string acbPath, std::string awbPath)
{
    Ref<CueSheet> sheet(new CueSheet(std::move(name), std::move(acbPath), std::move(awbPath)));
    try
    {
        sheet->Read();
        sheet->m_Status = Status::Complete;
    }
    catch (const Failure& failure)
    {
        sheet->m_Cues.clear();
        sheet->m_Status = Status::Error;
        sheet->m_Error = failure.what();
        Log::Error("cue sheet {}: {}", sheet->m_Name, sheet->m_Error);
    }
    return sheet;
}

void CueSheet::Read()
{
    const std::vector<std::uint8_t> text = ReadFile(m_AcbFile);
    const nlohmann::json document = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (document.is_discarded() || !document.is_object())
        throw FormatFailure(fmt::format("{}: not a JSON object", m_AcbFile));
    const nlohmann::json& cues = Member(document, "cues", nlohmann::json::value_t::array, m_AcbFile);

    std::unique_ptr<WaveArchive> archive;
    if (!m_AwbFile.empty())
        archive = std::make_unique<WaveArchive>(m_AwbFile);
    const std::filesystem::path folder = std::filesystem::path(m_AcbFile).parent_path();

    for (std::size_t i = 0; i < cues.size(); ++i)
    {
        const std::string where = fmt::format("{}: cue {}", m_AcbFile, i);
        const nlohmann::json& entry = cues[i];
        if (!entry.is_object())
            throw FormatFailure(where + ": not an object");
        Cue cue;
        cue.name = Member(entry, "name", nlohmann::json::value_t::string, where).get<std::string>();
        const auto file = Member(entry, "file", nlohmann::json::value_t::string, where).get<std::string>();
        if (Find(cue.name))
            throw FormatFailure(fmt::format("{}: a second cue \"{}\"", where, cue.name));
        if (const auto loop = entry.find("loop"); loop != entry.end())
            cue.loop =
                loop->is_boolean() ? loop->get<bool>() : throw FormatFailure(where + ": \"loop\" is not a boolean");
        if (const auto volume = entry.find("volume"); volume != entry.end())
            cue.volume = volume->is_number() ? std::clamp(volume->get<float>(), 0.0f, 1.0f)
                                             : throw FormatFailure(where + ": \"volume\" is not a number");
        const std::string source = archive ? m_AwbFile + " entry \"" + file + "\"" : (folder / file).string();
        const std::vector<std::uint8_t> bytes = archive ? archive->Entry(file) : ReadFile(source);
        cue.sound = std::make_shared<Sound>(source, bytes);
        m_Cues.push_back(std::move(cue));
    }
}

std::vector<std::string> CueSheet::cueNames() const
{
    std::vector<std::string> names;
    names.reserve(m_Cues.size());
    for (const Cue& cue : m_Cues)
        names.push_back(cue.name);
    return names;
}

const CueSheet::Cue* CueSheet::Find(const std::string& cueName) const
{
    for (const Cue& cue : m_Cues)
        if (cue.name == cueName)
            return &cue;
    return nullptr;
}

float CueSheet::Length(const std::string& cueName) const
{
    const Cue* cue = Find(cueName);
    return cue ? cue->sound->length() : 0.0f;
}

} // namespace Engine

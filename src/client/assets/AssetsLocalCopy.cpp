// The first-run copy: the package's index lists every packaged file with a hash; files to be copied go to the
// writable assets folder under a name that carries the hash, so that an unchanged file is never copied again.
#include "client/assets/AssetsState.h"
#include "client/script_host/LuaNative.h"

#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <sstream>

namespace Velk::AssetStore
{
namespace
{
constexpr const char* CopyIndexName = "CacheLocalIndex";

struct Record
{
    std::string name, hash, flag;
};

std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;)
    {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return parts;
        start = end + 1;
    }
}

// Three fields, or nothing; a record of another shape, or a name or hash that would lead out of the assets folder,
// is refused with an error.
std::optional<Record> ReadRecord(const std::string& line, const std::string& file, Messages& errors)
{
    if (line.empty())
        return std::nullopt;
    const auto fields = Split(line, ',');
    // A record cut short or run together is damage worth reporting; the rest of the index still counts.
    if (fields.size() != 3)
    {
        errors.push_back(fmt::format("{}: the record '{}' does not have three fields; skipped", file, line));
        return std::nullopt;
    }
    Record record{fields[0], fields[1], fields[2]};
    if (!StaysInside(record.name) || record.hash.find('/') != std::string::npos ||
        record.hash.find('\\') != std::string::npos || record.hash.find('\0') != std::string::npos)
    {
        errors.push_back(fmt::format("{}: the entry '{}' leads out of its folder; skipped", file, record.name));
        return std::nullopt;
    }
    return record;
}

// The extension is taken from the last segment only: "a.b/c" has none.
std::pair<std::string, std::string> StemAndExtension(const std::string& name)
{
    const std::size_t slash = name.rfind('/');
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return {name, ""};
    return {name.substr(0, dot), name.substr(dot)};
}

std::string CopiedName(const std::string& name, const std::string& hash)
{
    const auto [stem, extension] = StemAndExtension(name);
    return stem + "-" + hash + extension;
}

std::unordered_map<std::string, std::string> ReadCopyIndex(const std::string& path, Messages& errors)
{
    std::unordered_map<std::string, std::string> hashes;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return hashes;
    std::ostringstream text;
    text << in.rdbuf();
    for (const std::string& line : Split(text.str(), '\n'))
        if (auto record = ReadRecord(line, path, errors))
            hashes[record->name] = record->hash;
    return hashes;
}

bool Exists(const std::string& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

void CopyOne(const CopyPaths& paths, const Record& record, const std::string& copied,
             const std::unordered_map<std::string, std::string>& previous, Messages& errors)
{
    const std::string destination = paths.assetsPath + "/" + copied;
    auto known = previous.find(record.name);
    // The same hash is done only while its copy is there: a copy lost or never finished is made again.
    if (known != previous.end() && known->second == record.hash && Exists(destination))
        return;
    if (known != previous.end() && known->second != record.hash)
    {
        std::error_code error;
        std::filesystem::remove(paths.assetsPath + "/" + CopiedName(record.name, known->second), error);
    }
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(destination).parent_path(), error);
    const std::string source = paths.staticAssetsPath + "/" + record.name;
    if (LuaNative::CopyFile(source, destination, 1) != 0)
        errors.push_back(fmt::format("{}: cannot copy the packaged file to {}", source, destination));
}
} // namespace

void LocalCopyFiles(const CopyPaths& paths, StoredTable& table, Messages& errors, std::atomic<float>& progress,
                    const std::atomic<bool>& stop)
{
    progress.store(0.0f, std::memory_order_relaxed);
    const auto previous = ReadCopyIndex(paths.assetsPath + "/" + CopyIndexName, errors);
    const auto bytes = LuaNative::GetFileData(paths.indexPath, 0);
    if (!bytes)
        return;
    const std::vector<std::string> lines = Split(std::string(bytes->begin(), bytes->end()), '\n');
    const std::size_t count = lines.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        if (stop.load(std::memory_order_relaxed))
            return;
        progress.store(static_cast<float>(i) / static_cast<float>(count), std::memory_order_relaxed);
        const auto record = ReadRecord(lines[i], paths.indexPath, errors);
        if (!record)
            continue;
        const bool inPlace = record->flag == "0";
        StoredFile file =
            inPlace ? StoredFile{"/" + record->name, false} : StoredFile{CopiedName(record->name, record->hash), true};
        if (!table.emplace(record->name, file).second)
        {
            errors.push_back(
                fmt::format("{}: '{}' is listed twice; the first entry stays", paths.indexPath, record->name));
            continue;
        }
        if (!inPlace)
            CopyOne(paths, *record, file.path, previous, errors);
    }
    std::error_code error;
    std::filesystem::create_directories(paths.assetsPath, error);
    if (LuaNative::CopyFile(paths.indexPath, paths.assetsPath + "/" + CopyIndexName, 0) != 0)
        errors.push_back(fmt::format("{}: cannot record the copy index in {}", paths.indexPath, paths.assetsPath));
}

} // namespace Velk::AssetStore

/*
 * Reads a ZIP file into a map of entry bytes, then turns entries into assets on demand. Open and
 * the background Opening both go through ReadArchive, which reports problems as text, so that
 * logging and making the archive happen on the calling thread. Load picks a loader, looks in the
 * weak cache, guards against cycles and then parses the stored bytes. Close drops bytes and cache,
 * after which lookups find nothing.
 */
#include "content/AssetArchive.h"

#include "base/Failure.h"
#include "base/Log.h"
#include "content/ResourceLoaders.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <mutex>
#include <sstream>
#include <zip.h>

namespace Engine
{
namespace
{
// Counted across players and threads: a background open makes its archive on the worker.
std::atomic<int> s_OpenCount{0};

// Entries larger than this are refused, so that a forged size in a corrupt file cannot ask for the moon.
constexpr zip_uint64_t MaxEntrySize = zip_uint64_t{1} << 31;

// Problems are reported through `error`, not by the result, since an empty file also gives an
// empty string.
std::string ReadWholeFile(const std::string& path, std::string& error)
{
    std::ifstream stream(path, std::ios::binary);
    if (!stream)
    {
        error = path + ": the archive cannot be opened";
        return {};
    }
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    if (stream.bad())
        error = path + ": the archive cannot be read";
    return std::move(bytes).str();
}

std::string ReadEntry(zip_t* zip, zip_uint64_t index, zip_uint64_t size)
{
    zip_file_t* file = zip_fopen_index(zip, index, 0);
    if (!file)
        return {};
    std::string bytes(size, '\0');
    const zip_int64_t read = zip_fread(file, bytes.data(), size);
    // Reading one byte more shows whether the entry is longer than its directory says.
    char extra = 0;
    // A short or failed read counts as -1 and so as damage. If the directory says 5 bytes and the
    // data holds 6, the extra read returns 1 and the entry is refused.
    const zip_int64_t more = read == static_cast<zip_int64_t>(size) ? zip_fread(file, &extra, 1) : -1;
    // zip_fclose stands first in the condition so that the file is closed whatever `more` is.
    const bool intact = zip_fclose(file) == 0 && more == 0;
    if (!intact)
        throw FormatFailure("");
    return bytes;
}

// Checks the whole file (directory and every entry's checksum) and takes its entries; `error` names the file.
std::map<std::string, std::string> ReadArchive(const std::string& path, std::string& error)
{
    // libzip turns entry times into local time, and the C library resets its time zone on each such call without
    // a lock of its own; one archive is read at a time.
    static std::mutex reading;
    const std::lock_guard lock(reading);
    std::map<std::string, std::string> entries;
    std::string bytes = ReadWholeFile(path, error);
    if (!error.empty())
        return entries;
    // libzip takes an empty buffer for an empty archive; an empty file is a lost one.
    if (bytes.empty())
    {
        error = path + ": the archive is empty";
        return entries;
    }
    zip_error_t zipError;
    zip_error_init(&zipError);
    // libzip borrows the buffer and does not copy it, so `bytes` must outlive `zip`; zip_discard
    // runs before this function returns.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &zipError);
    zip_t* zip = source ? zip_open_from_source(source, ZIP_CHECKCONS | ZIP_RDONLY, &zipError) : nullptr;
    if (!zip)
    {
        error = path + ": not an archive or damaged (" + zip_error_strerror(&zipError) + ")";
        // Opening takes over the source only when it succeeds, so after a failure it is still ours
        // to free. The message above is built first because its text belongs to zipError.
        if (source)
            zip_source_free(source);
        zip_error_fini(&zipError);
        return entries;
    }
    zip_error_fini(&zipError);
    const zip_int64_t count = zip_get_num_entries(zip, 0);
    try
    {
        for (zip_int64_t i = 0; i < count; ++i)
        {
            zip_stat_t stat;
            const auto index = static_cast<zip_uint64_t>(i);
            if (zip_stat_index(zip, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE) || !stat.name)
                throw FormatFailure("");
            std::string name = stat.name;
            // Names ending in '/' are folder entries and carry no bytes.
            if (name.empty() || name.back() == '/')
                continue;
            if (stat.size > MaxEntrySize)
                throw FormatFailure("");
            // If two entries share a name, the later one in the directory wins.
            entries[name] = ReadEntry(zip, index, stat.size);
        }
    }
    catch (const FormatFailure&)
    {
        // One damaged entry rejects the whole archive. The exceptions thrown above carry no text
        // because this message replaces it.
        error = path + ": the archive is damaged";
        entries.clear();
    }
    zip_discard(zip);
    return entries;
}

std::string ExtensionOf(const std::string& name)
{
    // A dot counts only in the last segment: "UI/Bag.prefab" gives ".prefab", while "v1.2/readme"
    // gives nothing. The comparison with loader extensions is case-sensitive.
    const auto slash = name.find_last_of('/');
    const auto dot = name.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return {};
    return name.substr(dot);
}

// The loader for `type`; for any kind, the one whose extensions name the entry's.
const ResourceLoader* LoaderFor(const std::string& name, std::type_index type)
{
    if (type != typeid(Asset))
        return ResourceLoaders::Find(type);
    const std::string extension = ExtensionOf(name);
    for (const ResourceLoader* loader : ResourceLoaders::All())
        for (const std::string& known : loader->extensions)
            if (!known.empty() && known == extension)
                return loader;
    // An extension that no loader claims falls back to the first registered kind, which is text.
    return ResourceLoaders::Find(ResourceLoaders::All().front()->type);
}

// True when some other kind claims the entry's extension, so a load of `type` should pass it by.
bool BelongsElsewhere(const std::string& name, std::type_index type)
{
    // "Bag.prefab" belongs elsewhere for TextAsset but not for Template. An extension nobody
    // claims, such as ".txt", belongs nowhere else, so LoadAll tries it for whatever type was
    // asked.
    const std::string extension = ExtensionOf(name);
    for (const ResourceLoader* loader : ResourceLoaders::All())
        for (const std::string& known : loader->extensions)
            if (!known.empty() && known == extension)
                return loader->type != type;
    return false;
}
} // namespace

AssetArchive::AssetArchive(std::string path, Entries entries) : m_Path(std::move(path)), m_Entries(std::move(entries))
{
    ++s_OpenCount;
}

AssetArchive::~AssetArchive()
{
    // Close has already lowered the count if it ran, so `m_Open` keeps one archive from being
    // subtracted twice.
    if (m_Open)
        --s_OpenCount;
}

Ref<AssetArchive> AssetArchive::Make(std::string path, Entries entries)
{
    return Ref<AssetArchive>(new AssetArchive(std::move(path), std::move(entries)));
}

Ref<AssetArchive> AssetArchive::Open(const std::string& path)
{
    std::string error;
    Entries entries = ReadArchive(path, error);
    if (!error.empty())
    {
        Log::Error(error);
        return nullptr;
    }
    return Make(path, std::move(entries));
}

Ref<AssetArchive::Opening> AssetArchive::OpenAsync(const std::string& path)
{
    return MakeRef<Opening>(path);
}

int AssetArchive::openCount()
{
    return s_OpenCount;
}

bool AssetArchive::Contains(const std::string& name) const
{
    return m_Open && m_Entries.contains(name);
}

std::vector<std::string> AssetArchive::names() const
{
    std::vector<std::string> all;
    for (const auto& [name, bytes] : m_Entries)
        all.push_back(name);
    return all;
}

// The pointer leads into `m_Entries` and is good only until Close clears the map.
const std::string* AssetArchive::Bytes(const std::string& name) const
{
    auto found = m_Entries.find(name);
    return m_Open && found != m_Entries.end() ? &found->second : nullptr;
}

Ref<Asset> AssetArchive::Load(const std::string& name, std::type_index type)
{
    const std::string* bytes = Bytes(name);
    const ResourceLoader* loader = bytes ? LoaderFor(name, type) : nullptr;
    if (!loader)
        return nullptr;
    // The key holds the loader's type, not the one asked for, so asking for "Bag.prefab" as Asset
    // or as Template shares one object.
    const auto key = std::make_pair(name, loader->type);
    if (auto found = m_Loaded.find(key); found != m_Loaded.end())
    {
        // An asset that was destroyed but is still held somewhere counts as gone and is read
        // afresh.
        if (auto asset = found->second.lock(); asset && !asset->IsDestroyed())
            return asset;
        m_Loaded.erase(found);
    }
    // An entry whose references lead back to itself would load for ever.
    if (std::find(m_Loading.begin(), m_Loading.end(), key) != m_Loading.end())
        throw FormatFailure(m_Path + ":" + name + ": leads back to itself through the assets it refers to");
    m_Loading.push_back(key);
    Ref<Asset> asset;
    try
    {
        asset = loader->load(*bytes, m_Path + ":" + name);
        if (asset)
            m_Loaded[key] = asset;
    }
    catch (const Failure& failure)
    {
        Log::Error("{}", failure.Message());
    }
    catch (const std::exception& failure)
    {
        Log::Error("{}:{}: {}", m_Path, name, failure.what());
    }
    // Reached after success and after a logged failure alike; a key left behind would make the
    // next load of this entry look like a cycle.
    m_Loading.erase(std::find(m_Loading.begin(), m_Loading.end(), key));
    return asset;
}

std::vector<Ref<Asset>> AssetArchive::LoadAll(std::type_index type)
{
    std::vector<Ref<Asset>> all;
    for (const std::string& name : names())
        if (!BelongsElsewhere(name, type))
            if (auto asset = Load(name, type))
                all.push_back(std::move(asset));
    return all;
}

void AssetArchive::Close(bool unloadAllLoadedObjects)
{
    if (!m_Open)
        return;
    // The archive is marked closed and emptied before any asset is destroyed, so a Load made
    // during the destruction finds nothing, and the loop runs over a map that nobody else can
    // change.
    m_Open = false;
    --s_OpenCount;
    auto loaded = std::move(m_Loaded);
    m_Loaded.clear();
    m_Entries.clear();
    if (unloadAllLoadedObjects)
        for (auto& [key, weak] : loaded)
            if (auto asset = weak.lock(); asset && !asset->IsDestroyed())
                asset->DestroyImmediate();
}

AssetArchive::Opening::Opening(std::string path)
    : m_Path(std::move(path)), m_Reading((std::async(std::launch::async,
                                                     [path = m_Path]
                                                     {
                                                         Result result;
                                                         result.entries = ReadArchive(path, result.error);
                                                         return result;
                                                     })))
{
}

// If the result was never taken, this waits for the reading to end, as the last future of a
// std::async thread does when destroyed.
AssetArchive::Opening::~Opening() = default;

bool AssetArchive::Opening::isDone() const
{
    // `m_Taken` is tested first because get() leaves the future without a state, and waiting on it
    // then is not allowed.
    return m_Taken || m_Reading.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

const Ref<AssetArchive>& AssetArchive::Opening::archive()
{
    if (m_Taken)
        return m_Archive;
    // Set before get(), which may be called only once; if get() rethrows an exception from the
    // thread, later calls return null.
    m_Taken = true;
    Result result = m_Reading.get();
    // The archive is made here on the caller's thread, so openCount rises at this point and not
    // when the reading ends.
    if (result.error.empty())
        m_Archive = Make(m_Path, std::move(result.entries));
    else
        Log::Error(result.error);
    return m_Archive;
}

} // namespace Engine

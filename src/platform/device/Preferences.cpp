/*
 * Keeps small typed values by key in memory, backed by one JSON file. The first access to the
 * shared state reads and parses that file; after that the getters answer from the map alone.
 * Setters and deletions change the map and mark it dirty, and nothing reaches the disk until the
 * state's write step runs, through a save or the state's destruction. Writing does nothing while
 * the map is clean, so frequent saves cost little.
 */
#include "device/Preferences.h"

#include "base/Log.h"
#include "base/Services.h"
#include "scene/Application.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unistd.h>
#include <variant>

namespace Engine
{
namespace
{
using Value = std::variant<int, float, std::string>;

// An empty result means there is no folder to store in: loading and writing are then both skipped,
// and values last only as long as the state.
std::string FilePath()
{
    const std::string& folder = Application::persistentDataPath();
    return folder.empty() ? std::string() : folder + "/preferences.json";
}

// Each entry is an object whose single member names the kind, for example {"lives": {"int": 3}}.
// Unreadable entries are dropped one by one and the rest still load. Nothing is marked dirty here,
// so loading alone never rewrites the file.
std::map<std::string, Value> Parse(const std::string& text, const std::string& path)
{
    std::map<std::string, Value> values;
    // The last argument turns exceptions off: malformed text comes back as a discarded value,
    // which the next check catches.
    const auto document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object())
    {
        Log::Error("preferences: {} is not a JSON object; starting with no preferences", path);
        return values;
    }
    for (const auto& [key, entry] : document.items())
    {
        if (entry.is_object() && entry.contains("int") && entry["int"].is_number_integer())
            values[key] = entry["int"].get<int>();
        else if (entry.is_object() && entry.contains("float") && entry["float"].is_number())
            values[key] = entry["float"].get<float>();
        else if (entry.is_object() && entry.contains("text") && entry["text"].is_string())
            values[key] = entry["text"].get<std::string>();
        else
            Log::Error("preferences: {}: the value of '{}' is unreadable and was dropped", path, key);
    }
    return values;
}

// Must stay the mirror of Parse: the member names "int", "float" and "text" are what lets a value
// return as the kind it was stored as.
std::string Serialise(const std::map<std::string, Value>& values)
{
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [key, value] : values)
    {
        if (const int* number = std::get_if<int>(&value))
            document[key] = {{"int", *number}};
        else if (const float* real = std::get_if<float>(&value))
            document[key] = {{"float", *real}};
        else
            document[key] = {{"text", std::get<std::string>(value)}};
    }
    // Scripts may store any bytes; those that are not UTF-8 are written as replacement characters rather than
    // failing the write, which also runs while the player shuts down.
    return document.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
}

/// Writes `bytes` to `path` so that the file is either all old or all new at every moment: a temporary file,
/// synced before it takes the name, and the folder synced after, so that the rename itself survives a crash.
bool WriteWhole(const std::string& path, const std::string& bytes, std::string& error)
{
    const std::string temporary = path + ".tmp";
    const int file = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0)
        return error = std::strerror(errno), false;
    std::size_t written = 0;
    while (written < bytes.size())
    {
        // A write may take only part of the bytes, so the loop resumes at the offset reached; an
        // interrupted call is simply repeated.
        const ssize_t count = ::write(file, bytes.data() + written, bytes.size() - written);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
        {
            error = std::strerror(errno);
            ::close(file);
            return false;
        }
        written += static_cast<std::size_t>(count);
    }
    // The data must be on disk before the rename, or a crash could leave the final name pointing
    // at an incomplete file.
    if (::fsync(file) != 0 || ::close(file) != 0)
        return error = std::strerror(errno), false;
    if (::rename(temporary.c_str(), path.c_str()) != 0)
        return error = std::strerror(errno), false;
    const std::string folder = std::filesystem::path(path).parent_path().string();
    // The new file is already in place by now, so failing to open or sync the folder isn't
    // reported as a failed write.
    if (const int directory = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        directory >= 0)
    {
        ::fsync(directory);
        ::close(directory);
    }
    return true;
}

// The path is initialised before the constructor body runs, which relies on it for loading. A
// missing file is an ordinary first run and logs nothing.
struct PreferenceState
{
    std::string path = FilePath();
    std::map<std::string, Value> values;
    bool dirty = false;

    PreferenceState()
    {
        if (path.empty())
            return;
        std::ifstream file(path, std::ios::binary);
        if (!file)
            return;
        std::ostringstream text;
        text << file.rdbuf();
        values = Parse(text.str(), path);
    }
    ~PreferenceState() { Write(); }

    void Write()
    {
        if (!dirty || path.empty())
            return;
        std::string error;
        if (!WriteWhole(path, Serialise(values), error))
        {
            Log::Error("preferences: cannot write {}: {}", path, error);
            return;
        }
        // Cleared only after success; the early return above leaves the flag set so that a later
        // write tries again.
        dirty = false;
    }

    // Equality covers the kind as well as the value: storing float 1.0 over int 1 is a change,
    // storing int 1 again is not and causes no write.
    void Put(const std::string& key, Value value)
    {
        auto found = values.find(key);
        if (found != values.end() && found->second == value)
            return;
        values[key] = std::move(value);
        dirty = true;
    }

    // Null both for an unknown key and for a value of another kind, with no conversion: after
    // SetInt("a", 3), GetFloat("a", 0.5f) gives 0.5. The pointer refers into the map, so the
    // getters copy the value out at once.
    template <class T>
    const T* Get(const std::string& key) const
    {
        const auto found = values.find(key);
        return found == values.end() ? nullptr : std::get_if<T>(&found->second);
    }
};

PreferenceState& State()
{
    return Service<PreferenceState>();
}
} // namespace

void Preferences::SetInt(const std::string& key, int value)
{
    State().Put(key, value);
}

void Preferences::SetFloat(const std::string& key, float value)
{
    State().Put(key, value);
}

void Preferences::SetString(const std::string& key, const std::string& value)
{
    State().Put(key, value);
}

int Preferences::GetInt(const std::string& key, int fallback)
{
    const int* value = State().Get<int>(key);
    return value ? *value : fallback;
}

float Preferences::GetFloat(const std::string& key, float fallback)
{
    const auto* value = State().Get<float>(key);
    return value ? *value : fallback;
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback)
{
    const auto* value = State().Get<std::string>(key);
    return value ? *value : fallback;
}

// True for a value of whichever kind, so a getter of a different kind may still return its
// fallback.
bool Preferences::HasKey(const std::string& key)
{
    return State().values.contains(key);
}

void Preferences::DeleteKey(const std::string& key)
{
    PreferenceState& state = State();
    if (state.values.erase(key) > 0)
        state.dirty = true;
}

void Preferences::DeleteAll()
{
    PreferenceState& state = State();
    if (!state.values.empty())
        state.dirty = true;
    state.values.clear();
}

void Preferences::Save()
{
    State().Write();
}

} // namespace Engine

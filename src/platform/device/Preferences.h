#pragma once

#include <string>

namespace Engine
{

/// Small values a game keeps between runs: integers, floats and text by key, one value a key (setting a key
/// again replaces its value, whatever its kind). They live in one file, `preferences.json` in the persistent
/// data folder, read when a preference is first used. `Save` writes them to a temporary file beside it, syncs it
/// and renames it over the old one, so a run killed while saving leaves the old file or the new one whole, never
/// a mix. Changes are saved when the game calls `Save`, when the player pauses or quits, and when the player
/// ends. A file that cannot be read is reported once, naming it, and the game starts with no preferences.
/// State of the current player; main thread only.
class Preferences
{
public:
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);

    /// The value of `key`, or `fallback` when it has none of that kind.
    static int GetInt(const std::string& key, int fallback = 0);
    static float GetFloat(const std::string& key, float fallback = 0.0f);
    static std::string GetString(const std::string& key, const std::string& fallback = "");

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    /// Writes the values out if anything changed since the last write. A failure to write is logged with the
    /// file's name; the values stay in memory and the next save tries again.
    static void Save();
};

} // namespace Engine

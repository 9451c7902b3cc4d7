#pragma once

#include "base/Ref.h"
#include "scene/Asset.h"

#include <future>
#include <map>
#include <string>
#include <typeindex>
#include <vector>

namespace Engine
{

/// One archive file (a ZIP file) of packed assets, read whole into memory when opened; its entries are assets
/// found by their full entry name with extension ("UI/Bag.prefab") and read with the loader of the kind asked for
/// (`ResourceLoaders`; `typeid(Asset)` picks the kind by extension). Loaded assets are held weakly, so the same
/// name and kind give the same object while anything holds it. Closing can destroy what was loaded from it (its
/// handles then test false) or leave it to its holders.
///
/// A truncated or corrupt file does not open: the open gives null and logs one error naming the file. A broken
/// entry gives null and logs an error naming the archive and the entry. Main thread only, except that the
/// reading and checking behind `OpenAsync` runs on a thread of its own.
class AssetArchive
{
public:
    /// Opens the file now; null when it is missing or not a sound archive (logged).
    static Ref<AssetArchive> Open(const std::string& path);

    class Opening;
    /// Starts reading the file in the background.
    static Ref<Opening> OpenAsync(const std::string& path);

    ~AssetArchive();
    AssetArchive(const AssetArchive&) = delete;
    AssetArchive& operator=(const AssetArchive&) = delete;

    const std::string& path() const noexcept { return m_Path; }
    bool isOpen() const noexcept { return m_Open; }
    bool Contains(const std::string& name) const;
    /// Every entry name, sorted.
    std::vector<std::string> names() const;

    /// The asset named, of kind `type`, or null (also once closed). An entry that refers back to itself, through
    /// other assets, is a format failure.
    Ref<Asset> Load(const std::string& name, std::type_index type);
    /// Every entry that reads as `type`, skipping those that belong to another kind by extension.
    std::vector<Ref<Asset>> LoadAll(std::type_index type);
    /// The raw bytes of an entry, or nothing.
    const std::string* Bytes(const std::string& name) const;

    /// Ends the archive: with `unloadAllLoadedObjects` every asset loaded from it that is still alive is destroyed.
    void Close(bool unloadAllLoadedObjects);

    /// How many archives are open in the process now (for leak checks).
    static int openCount();

private:
    using Entries = std::map<std::string, std::string>;
    AssetArchive(std::string path, Entries entries);
    static Ref<AssetArchive> Make(std::string path, Entries entries);

    std::string m_Path;
    Entries m_Entries;
    std::map<std::pair<std::string, std::type_index>, WeakRef<Asset>> m_Loaded;
    std::vector<std::pair<std::string, std::type_index>> m_Loading; // entries being read now
    bool m_Open = true;

    friend class Opening;
};

/// An archive being read in the background. The reading thread touches nothing but the file and its result;
/// `archive()` waits for it when it has not finished yet. Main thread only.
class AssetArchive::Opening
{
public:
    explicit Opening(std::string path);
    ~Opening();

    bool isDone() const;
    /// The opened archive or null; made (and any error logged) on the first call after the reading finished.
    const Ref<AssetArchive>& archive();
    const std::string& path() const noexcept { return m_Path; }

private:
    struct Result
    {
        Entries entries;
        std::string error;
    };
    std::string m_Path;
    std::future<Result> m_Reading;
    Ref<AssetArchive> m_Archive;
    bool m_Taken = false;
};

} // namespace Engine

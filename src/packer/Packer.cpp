/*
 * Builds a player package from a content folder. Pack clears the old StaticAssets, copies the
 * loose files, and writes one archive for each folder directly under assets, along with a manifest
 * of their contents and dependencies. The archives and raw files are also gathered in a map from
 * name to bytes, from which the closing index is written with a hash for each. Names are sorted
 * along the way, so the order of the records does not depend on the file system.
 */
#include "packer/Packer.h"

#include "base/Failure.h"
#include "client/app/VelkHelper.h"
#include "client/assets/Assets.h"
#include "client/assets/AssetsManifest.h"
#include "content/ArchiveWriter.h"

#include <algorithm>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <map>
#include <sstream>

namespace fs = std::filesystem;

namespace Packer
{
namespace
{
using Files = std::map<std::string, std::string>; // relative path -> bytes, in name order

std::string Read(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // An empty file sets the failbit of `bytes`, not of `in`, so testing `in` alone lets it
    // through as an empty string and still catches a file that did not open.
    if (!in || in.bad())
        throw Engine::IOFailure(file.string() + ": cannot be read");
    return std::move(bytes).str();
}

void Write(const fs::path& file, const std::string& bytes)
{
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw Engine::IOFailure(file.string() + ": cannot be written");
}

// Every file below `folder` by its path relative to it, with "/" separators; sorted, so that order never
// depends on the file system.
Files Collect(const fs::path& folder)
{
    Files files;
    // A missing folder counts as empty, which makes `resources` and `raw` optional.
    if (!fs::is_directory(folder))
        return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), folder).generic_string()] = Read(entry.path());
    return files;
}

// FNV-1a over the bytes, as 16 hex digits: a content hash that is the same on every machine.
std::string Hash(const std::string& bytes)
{
    std::uint64_t hash = 14695981039346656037ull;
    // The byte must be unsigned: a negative char would be sign-extended and flip the upper bits of
    // the hash as well. The product wraps around by definition, and an empty input gives
    // cbf29ce484222325.
    for (unsigned char byte : bytes)
    {
        hash ^= byte;
        hash *= 1099511628211ull;
    }
    return fmt::format("{:016x}", hash);
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
    {
        // Drops the carriage returns of CRLF files. Blanks are kept, so a name with a trailing
        // space will not match its folder.
        line.erase(std::remove(line.begin(), line.end(), '\r'), line.end());
        if (!line.empty())
            lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> ArchiveNames(const fs::path& assets)
{
    std::vector<std::string> names;
    if (fs::is_directory(assets))
        for (const auto& entry : fs::directory_iterator(assets))
            if (entry.is_directory())
                names.push_back(entry.path().filename().string());
    // The position in this sorted list is the bundle's index in the manifest, which `depends`
    // refers to.
    std::sort(names.begin(), names.end());
    return names;
}

Engine::Ref<AssetsManifest> BuildManifest(const fs::path& assets, const std::vector<std::string>& names,
                                          std::map<std::string, Files>& archives)
{
    auto made = Engine::MakeRef<AssetsManifest>();
    AssetsManifest& manifest = *made;
    for (const std::string& name : names)
    {
        AssetsManifest::Bundle bundle;
        bundle.name = name + VelkHelper::VelkAssetExtension;
        archives[bundle.name] = Collect(assets / name);
        for (const auto& [path, bytes] : archives[bundle.name])
        {
            bundle.assets.push_back({path, 0});
            if (path.ends_with(".scene"))
                bundle.scenes.push_back(path);
        }
        manifest.bundles.push_back(std::move(bundle));
    }
    // A second pass, because an archive may depend on one that sorts after it, whose `dependents`
    // can be raised only once its bundle exists. With folders a and b, a line "b" in a.depends
    // puts index 1 into the first bundle's `depends` and raises the second's `dependents` to 1.
    for (std::size_t i = 0; i < names.size(); ++i)
    {
        const fs::path list = assets / (names[i] + ".depends");
        if (!fs::exists(list))
            continue;
        for (const std::string& depend : Lines(Read(list)))
        {
            auto found = std::find(names.begin(), names.end(), depend);
            if (found == names.end())
                throw Engine::FormatFailure(list.string() + ": no archive folder named '" + depend + "'");
            const auto index = static_cast<std::size_t>(found - names.begin());
            manifest.bundles[i].depends.push_back(static_cast<int>(index));
            ++manifest.bundles[index].dependents;
        }
    }
    // Reading it back checks ranges and cycles exactly as the player will.
    AssetsManifest::Read(manifest.Write(), (assets / "*.depends").string());
    return made;
}
} // namespace

void Pack(const std::string& contentFolder, const std::string& packageFolder)
{
    const fs::path content(contentFolder);
    const fs::path package(packageFolder);
    // Checked before anything is deleted, so a mistyped content folder leaves the earlier package
    // alone.
    if (!fs::is_directory(content))
        throw Engine::IOFailure(contentFolder + ": no such content folder");
    const fs::path staticAssets = package / "streaming" / "StaticAssets";
    fs::remove_all(staticAssets);

    if (fs::exists(content / "package.json"))
        Write(package / "package.json", Read(content / "package.json"));
    for (const auto& [path, bytes] : Collect(content / "resources"))
        Write(package / "resources" / path, bytes);

    std::map<std::string, Files> archives;
    const auto manifest = BuildManifest(content / "assets", ArchiveNames(content / "assets"), archives);
    // Added after the manifest is built, so the manifest does not list its own archive.
    archives[VelkHelper::VelkAssetIndexName] = {{VelkHelper::VelkAssetIndexName, manifest->Write()}};

    Files packaged; // name below StaticAssets -> bytes, for the index
    fs::create_directories(staticAssets);
    for (const auto& [name, entries] : archives)
    {
        Engine::ArchiveWriter::Write((staticAssets / name).string(), entries);
        // Read back from disk, so the hash covers the finished archive file and not the entries
        // that went into it.
        packaged[name] = Read(staticAssets / name);
    }
    for (const auto& [path, bytes] : Collect(content / "raw"))
    {
        const std::string name = std::string(Assets::basePath) + path;
        Write(staticAssets / name, bytes);
        packaged[name] = bytes;
    }
    std::string index;
    for (const auto& [name, bytes] : packaged)
    {
        // The index holds one record a line, its fields split at commas: such a name would not read back, and
        // the player would miss the file.
        if (name.find_first_of(",\n") != std::string::npos)
            throw Engine::FormatFailure(
                fmt::format("{}: '{}' cannot be listed in the package index, its name holds a comma or a line break",
                            contentFolder, name));
        index += name + "," + Hash(bytes) + ",1\n";
    }
    // Written last, when every file it lists is in place.
    Write(staticAssets / "TkPkgAssets.dat", index);
}

} // namespace Packer

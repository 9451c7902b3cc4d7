// Any bytes as the index archive: the archive does not open (logged), or opens and its manifest entry loads,
// gives null (logged) or is refused with a format failure. Nothing else may happen, whatever the archive holds.
#include "base/Failure.h"
#include "client/app/VelkHelper.h"
#include "client/assets/AssetsManifest.h"
#include "content/AssetArchive.h"
#include "scene/Player.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Engine::Player player;
    // The archive is read from a file; one file for the whole run, removed when the run ends.
    static const struct Scratch
    {
        std::string path =
            (std::filesystem::temp_directory_path() / ("velk-index-fuzz-" + std::to_string(::getpid()) + ".ab"))
                .string();
        ~Scratch() { std::filesystem::remove(path); }
    } scratch;
    const std::string& path = scratch.path;
    AssetsManifest::RegisterKind();
    {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    auto archive = Engine::AssetArchive::Open(path);
    if (!archive)
        return 0;
    try
    {
        archive->Load(VelkHelper::VelkAssetIndexName, typeid(AssetsManifest));
    }
    catch (const Engine::FormatFailure&)
    {
    }
    archive->Close(true);
    return 0;
}

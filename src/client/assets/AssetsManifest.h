#pragma once

#include "base/Ref.h"
#include "scene/Asset.h"

#include <string>
#include <string_view>
#include <vector>

/// The asset manifest that the packer writes into the index archive: every packed archive with the assets that
/// can be loaded from it, the scenes it holds and the archives it needs open. Stored as JSON under the entry name
/// "VelkAssetIndex.awb". Reading checks it whole: a dependency or directory index out of range, a dependency
/// cycle or an empty name is a format failure that names the file, so that no later walk can loop or overrun.
class AssetsManifest final : public Engine::Asset
{
public:
    struct Asset
    {
        std::string path; // lookup path, with extension
        int index = 0;    // 1-based into `directories`; 0 for none
    };
    struct Bundle
    {
        std::string name; // the archive file's stored-file key
        std::vector<Asset> assets;
        std::vector<std::string> scenes;
        std::vector<int> depends; // indices into `bundles`
        int dependents = 0;
    };

    std::vector<Bundle> bundles;
    std::vector<std::string> directories;

    AssetsManifest() : Engine::Asset("VelkAssetIndex") {}

    static Engine::Ref<AssetsManifest> Read(std::string_view text, const std::string& fileName);
    /// The JSON text of this manifest; `Read` of it gives the same records.
    std::string Write() const;

    /// Makes the manifest a kind of asset, so that archives can load it. Once per process; later calls do nothing.
    static void RegisterKind();
};

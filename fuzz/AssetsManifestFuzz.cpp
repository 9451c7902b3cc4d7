// Any text read as the asset manifest: it is refused with a format failure, or its records are sound (every
// dependency and directory index in range) and what `Write` makes of them reads back to the same text.
#include "base/Failure.h"
#include "client/assets/AssetsManifest.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace
{
bool Sound(const AssetsManifest& manifest)
{
    for (const AssetsManifest::Bundle& bundle : manifest.bundles)
    {
        for (int index : bundle.depends)
            if (index < 0 || static_cast<std::size_t>(index) >= manifest.bundles.size())
                return false;
        for (const AssetsManifest::Asset& asset : bundle.assets)
            if (asset.index < 0 || static_cast<std::size_t>(asset.index) > manifest.directories.size())
                return false;
    }
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view text(reinterpret_cast<const char*>(data), size);
    Engine::Ref<AssetsManifest> manifest;
    try
    {
        manifest = AssetsManifest::Read(text, "Fuzz.manifest");
    }
    catch (const Engine::FormatFailure&)
    {
        return 0;
    }
    if (!Sound(*manifest))
        __builtin_trap();
    const std::string written = manifest->Write();
    if (AssetsManifest::Read(written, "Written.manifest")->Write() != written)
        __builtin_trap();
    return 0;
}

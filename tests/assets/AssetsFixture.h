#pragma once

#include "client/assets/Assets.h"
#include "native/TempFolder.h"
#include "support/PlayerFixture.h"

#include <functional>
#include <string>

namespace Testing
{

/// A player with a package folder and a data folder of its own: content written with `Content` is packed into
/// the package by `Pack`, and the store reads it from there. The data folder holds the writable assets folder.
class AssetsFixture : public PlayerFixture
{
protected:
    TempFolder temp;
    std::string package = temp / "package";
    std::string data = temp / "data";
    std::string content = temp / "content";

    AssetsFixture();

    /// Writes a content file below the content folder.
    void Content(const std::string& path, const std::string& bytes) const;
    void Pack() const;
    /// Steps frames until the store is ready; false when it is not ready after a long while.
    bool StartStore(Assets::ResourceLocation location = Assets::ResourceLocation::Local);
    /// Steps frames, in real time, until `done`; false when that takes very long.
    bool FramesUntil(const std::function<bool()>& done);

    std::string StaticAssets() const { return package + "/streaming/StaticAssets"; }
    std::string AssetsFolder() const { return data + "/assets"; }
};

} // namespace Testing

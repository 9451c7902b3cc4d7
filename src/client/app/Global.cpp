/*
 * Serves fixed client settings from one shared object, built on first use and never changed
 * afterwards, so the returned references stay valid until the program shuts down.
 */
#include "client/app/Global.h"

#include "client/app/BuildSettings.h"
#include "lua/native/ScriptKey.h"

namespace Zorbel
{
namespace
{
struct Settings
{
    std::string version = "0.0.1";
    std::string region;
    std::string platform = "android";
    std::string bundleFolder = "assetbundle";
    // Members are initialised in declaration order, so bundleFolder, version and platform must
    // stay above the addresses built from them. Here resUrl becomes the resource server followed
    // by "assetbundle/0.0.1/android/cfg".
    std::string baseResUrl = std::string(Velk::BuildSettings::ResourceServer) + bundleFolder;
    std::string resUrl = baseResUrl + "/" + version + "/" + platform + "/cfg";
};

const Settings& TheSettings()
{
    static const Settings settings;
    return settings;
}
} // namespace

const std::string& Global::Version()
{
    return TheSettings().version;
}

const std::string& Global::Region()
{
    return TheSettings().region;
}

int Global::ResKey()
{
    return Engine::ScriptKey;
}

const std::string& Global::Platform()
{
    return TheSettings().platform;
}

const std::string& Global::BundleFolder()
{
    return TheSettings().bundleFolder;
}

const std::string& Global::baseResUrl()
{
    return TheSettings().baseResUrl;
}

const std::string& Global::ResUrl()
{
    return TheSettings().resUrl;
}

} // namespace Zorbel

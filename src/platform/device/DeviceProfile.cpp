/*
 * Reads a device profile out of package.json text and holds the current one in a service.
 * FromPackageJson only builds and returns a profile; Current shows it after it has been given to
 * Set.
 */
#include "device/DeviceProfile.h"

#include "base/Failure.h"
#include "base/Services.h"

#include <nlohmann/json.hpp>

namespace Engine
{
namespace
{
struct ProfileState
{
    DeviceProfile profile;
};

// A missing key leaves `into` as it was, so the default survives. A key that is present must hold
// text: even null is refused.
void ReadText(const nlohmann::json& object, const char* key, std::string& into, const std::string& fileName)
{
    const auto found = object.find(key);
    if (found == object.end())
        return;
    if (!found->is_string())
        throw FormatFailure(fileName + ": deviceProfile." + key + " must be text");
    into = found->get<std::string>();
}
} // namespace

const DeviceProfile& DeviceProfile::Current()
{
    return Service<ProfileState>().profile;
}

void DeviceProfile::Set(DeviceProfile profile)
{
    Service<ProfileState>().profile = std::move(profile);
}

DeviceProfile DeviceProfile::FromPackageJson(std::string_view json, const std::string& fileName)
{
    // The last argument turns parse exceptions off; broken text comes back as a discarded value,
    // which the check below reports with the file name.
    const auto document = nlohmann::json::parse(json, nullptr, false);
    if (document.is_discarded() || !document.is_object())
        throw FormatFailure(fileName + ": not a JSON object");
    // Starts from the member defaults, which are returned as they are when the object is missing.
    DeviceProfile profile;
    const auto found = document.find("deviceProfile");
    if (found == document.end())
        return profile;
    if (!found->is_object())
        throw FormatFailure(fileName + ": deviceProfile must be an object");
    ReadText(*found, "platform", profile.platform, fileName);
    ReadText(*found, "graphicsDeviceVendor", profile.graphicsDeviceVendor, fileName);
    ReadText(*found, "graphicsDeviceName", profile.graphicsDeviceName, fileName);
    ReadText(*found, "systemLanguage", profile.systemLanguage, fileName);
    if (const auto dpi = found->find("dpi"); dpi != found->end())
    {
        // The type is tested first, since asking the library for a number from text would throw
        // its own exception instead of one naming the file.
        if (!dpi->is_number() || dpi->get<double>() <= 0.0)
            throw FormatFailure(fileName + ": deviceProfile.dpi must be a positive number");
        profile.dpi = dpi->get<float>();
    }
    return profile;
}

} // namespace Engine

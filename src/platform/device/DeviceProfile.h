#pragma once

#include <string>
#include <string_view>

namespace Engine
{

/// What the game is told about the device it runs on. A package names the device it wants to look like in the
/// `deviceProfile` object of its package.json; anything it leaves out keeps the value of a common Android phone.
struct DeviceProfile
{
    std::string platform = "Android";
    std::string graphicsDeviceVendor = "Qualcomm";
    std::string graphicsDeviceName = "Adreno (TM) 640";
    float dpi = 440.0f;
    std::string systemLanguage = "English";

    /// The profile of the current player; the Android phone until `Set` is called.
    static const DeviceProfile& Current();
    static void Set(DeviceProfile profile);

    /// The profile of the package.json text, read from its `deviceProfile` object (keys `platform`,
    /// `graphicsDeviceVendor`, `graphicsDeviceName`, `dpi`, `systemLanguage`). A broken file or a value of the
    /// wrong kind is a format failure naming `fileName` and the key.
    static DeviceProfile FromPackageJson(std::string_view json, const std::string& fileName);
};

} // namespace Engine

#pragma once

#include <string>

namespace Zorbel
{

/// The game's build configuration. Only the script key is read by the client itself; the rest configures the
/// scripts' update logic. The key and the resource server's address are build settings.
class Global
{
public:
    static const std::string& Version();
    static const std::string& Region();
    static int ResKey();
    static const std::string& Platform();
    static const std::string& BundleFolder();
    static const std::string& baseResUrl();
    static const std::string& ResUrl();
};

} // namespace Zorbel

#pragma once

#include <functional>
#include <string>

namespace Zorbel
{

/// What start-up decides from the regional edition (the location) and the running package: the interface
/// language and the application identifier that the attribution SDK is started with. The package identifiers
/// of the editions are build settings.
class EditionChoice
{
public:
    /// Whether an edition offers a language code, and the device language as a code the edition offers.
    struct Languages
    {
        std::function<bool(const std::string& location, const std::string& code)> offers;
        std::function<std::string(const std::string& location)> fromDevice;
    };

    /// The language to start with: the stored one while it suits the edition, else the device's. The Korean
    /// edition always speaks Korean; the South-East Asian and the world editions drop a stored language that
    /// belongs only to the other one (or to Korea). English and simplified Chinese suit every edition.
    static std::string Language(const std::string& location, const std::string& stored, const Languages& languages);
    /// The running package is the edition that is set to Indonesian whatever was chosen.
    static bool SpeaksIndonesian(const std::string& packageName);
    /// The application identifier for the attribution SDK.
    static std::string AttributionAppId(const std::string& location, const std::string& packageName);
};

} // namespace Zorbel

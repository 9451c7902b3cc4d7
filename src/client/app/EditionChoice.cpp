/*
 * Picks the start-up language and the attribution identifier by comparing location, stored
 * language and package name with fixed codes and build settings. It keeps no state; what an
 * edition offers and what the device speaks come from the caller's callbacks.
 */
#include "client/app/EditionChoice.h"

#include "client/app/BuildSettings.h"

#include <string_view>

namespace Zorbel
{
namespace
{
bool BelongsElsewhere(const std::string& stored, const std::string& otherEdition,
                      const EditionChoice::Languages& languages)
{
    if (stored == "en" || stored == "zh-cn")
        return false;
    // Korean is settled before the callback is asked, so "ko" counts as foreign whatever the other
    // edition offers.
    return stored == "ko" || languages.offers(otherEdition, stored);
}

bool ListedInWorld(const std::string& packageName)
{
    std::string_view list = Velk::BuildSettings::WorldPackages;
    while (!list.empty())
    {
        // For "a,b" the first pass compares "a" and the second finds no comma, so substr takes the
        // rest, "b". Entries must match whole, and spaces around a comma would count as part of
        // the name.
        const std::size_t end = list.find(',');
        if (list.substr(0, end) == packageName)
            return true;
        if (end == std::string_view::npos)
            break;
        list.remove_prefix(end + 1);
    }
    return false;
}
} // namespace

std::string EditionChoice::Language(const std::string& location, const std::string& stored, const Languages& languages)
{
    std::string language = stored;
    if (location == "kr")
        language = "ko";
    else if ((location == "th-en" && BelongsElsewhere(language, "world", languages)) ||
             (location == "world" && BelongsElsewhere(language, "th-en", languages)))
        language.clear();
    // Reached with an empty text either when nothing was stored or when the stored code was just
    // dropped.
    if (language.empty())
        language = languages.fromDevice(location);
    return language;
}

bool EditionChoice::SpeaksIndonesian(const std::string& packageName)
{
    return packageName == Velk::BuildSettings::IndonesianPackage;
}

std::string EditionChoice::AttributionAppId(const std::string& location, const std::string& packageName)
{
    if (SpeaksIndonesian(packageName))
        return packageName;
    if (location == "th-en")
        return Velk::BuildSettings::SeaPackage;
    if (location == "kr")
        return Velk::BuildSettings::KoreanPackage;
    if (location != "world")
        return Velk::BuildSettings::TaiwanPackage;
    return ListedInWorld(packageName) ? packageName : std::string(Velk::BuildSettings::GlobalPackage);
}

} // namespace Zorbel

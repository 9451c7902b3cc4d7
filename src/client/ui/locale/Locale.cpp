/*
 * Holds the current language, edition and text tables of the player, and decides which languages
 * an edition can show. The state lives in one `State` service that the functions here fetch on
 * each call. Tables arrive through `Set` and are kept per language, while look-ups read a separate
 * copy, `current`, which `SetLanguage` and `Set` replace. Either order works: a table stored first
 * is picked up by the language change, and one that arrives later becomes current when it is set.
 */
#include "client/ui/locale/Locale.h"

#include "base/Services.h"
#include "client/ui/locale/Language.h"
#include "client/ui/locale/LanguageLocation.h"
#include "client/ui/locale/LocaleState.h"
#include "device/DeviceProfile.h"
#include "device/Preferences.h"

#include <algorithm>
#include <utility>

namespace Velk
{
namespace LocaleStore
{
State& Get()
{
    return Engine::Service<State>();
}

std::string Unescape(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at)
    {
        // The bound is tested before the next character is read, so a lone backslash at the end is
        // kept as it is.
        if (text[at] == '\\' && at + 1 < text.size() && text[at + 1] == 'n')
        {
            out += '\n';
            // Skips the "n" as well, since the pair yields one line feed.
            ++at;
        }
        else
            out += text[at];
    }
    return out;
}
} // namespace LocaleStore

namespace
{
using LocaleStore::State;

// Pairs a language name as the device profile reports it with the code to use for it.
struct DeviceChoice
{
    std::string_view deviceLanguage;
    std::string_view code;
};

// Which of the device's languages each edition can show; anything else shows English.
const std::vector<DeviceChoice>& DeviceChoices(std::string_view location)
{
    // This edition's list lacks "zh-tw", so a device set to "ChineseTraditional" gets "zh-cn" here
    // but "zh-tw" in the world edition. Each code used in these tables must also be in
    // `GetLocationLanguages` for the same edition, or the device could be given a language that is
    // not offered.
    static const std::vector<DeviceChoice> sea{{"Chinese", Language::ChineseSimplified},
                                               {"ChineseSimplified", Language::ChineseSimplified},
                                               {"ChineseTraditional", Language::ChineseSimplified},
                                               {"Vietnamese", Language::Vietnamese},
                                               {"Thai", Language::Thai},
                                               {"Indonesian", Language::Indonesian}};
    static const std::vector<DeviceChoice> world{{"Chinese", Language::ChineseSimplified},
                                                 {"ChineseSimplified", Language::ChineseSimplified},
                                                 {"ChineseTraditional", Language::ChineseTraditional},
                                                 {"German", Language::German},
                                                 {"Spanish", Language::Spanish},
                                                 {"French", Language::French},
                                                 {"Italian", Language::Italian},
                                                 {"Portuguese", Language::Portuguese},
                                                 {"Russian", Language::Russian},
                                                 {"Turkish", Language::Turkish}};
    static const std::vector<DeviceChoice> none;
    if (location == LanguageLocation::sea)
        return sea;
    if (location == LanguageLocation::eu)
        return world;
    return none;
}

void RaiseLocalized(State& state)
{
    // Copies, so that a handler that ends the player's services does not pull the lists from under the call.
    Engine::Event<> internal = state.onInternalLocalized;
    Engine::Event<> scripts = state.onLocalized;
    // Internal handlers go first, so scripts run after the active `Localize` components have been
    // refreshed.
    internal.Invoke();
    scripts.Invoke();
}
} // namespace

Engine::Event<>& Locale::onLocalized()
{
    return LocaleStore::Get().onLocalized;
}

Engine::Event<>& Locale::onInternalLocalized()
{
    return LocaleStore::Get().onInternalLocalized;
}

const std::optional<std::string>& Locale::language()
{
    return LocaleStore::Get().language;
}

void Locale::SetLanguage(const std::optional<std::string>& code)
{
    State& state = LocaleStore::Get();
    // Stops a repeated call from writing the preference and refreshing the interface again.
    if (state.language == code)
        return;
    state.language = code;
    // No language is saved as an empty string, so the preference cannot tell "none" from an empty
    // code.
    Engine::Preferences::SetString("UILang", code.value_or(""));
    if (code)
        if (auto table = state.tables.find(*code); table != state.tables.end())
            state.current = table->second;
    // Raised even when no table was found; handlers then still read the old texts, and hear again
    // when `Set` brings the table.
    RaiseLocalized(state);
}

const std::optional<std::string>& Locale::location()
{
    return LocaleStore::Get().location;
}

void Locale::SetLocation(const std::optional<std::string>& code)
{
    State& state = LocaleStore::Get();
    if (state.location == code)
        return;
    state.location = code;
    Engine::Preferences::SetString("UILocation", code.value_or(""));
}

std::vector<std::string> Locale::GetLocationLanguages(const std::string& location)
{
    using L = Language;
    std::vector<std::string_view> codes;
    if (location == LanguageLocation::sea)
        codes = {L::ChineseSimplified, L::Vietnamese, L::Thai, L::Indonesian, L::English};
    else if (location == LanguageLocation::kr)
        codes = {L::Korean};
    else if (location == LanguageLocation::eu)
        codes = {L::ChineseSimplified, L::ChineseTraditional, L::English, L::German, L::Spanish, L::French,
                 L::Italian,           L::Portuguese,         L::Russian, L::Turkish};
    else
        codes = {L::English};
    // Builds owning strings from the views, so the caller may keep them.
    return {codes.begin(), codes.end()};
}

bool Locale::IsCurLocationLanguage(const std::string& location, const std::string& code)
{
    const auto codes = GetLocationLanguages(location);
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

std::string Locale::GetSystemLanguage(const std::string& location)
{
    // The Korean edition offers one language, so the device is not asked.
    if (location == LanguageLocation::kr)
        return std::string(Language::Korean);
    const std::string& device = Engine::DeviceProfile::Current().systemLanguage;
    for (const DeviceChoice& choice : DeviceChoices(location))
        if (choice.deviceLanguage == device)
            return std::string(choice.code);
    return std::string(Language::English);
}

void Locale::Set(const std::string& language, std::optional<TextTable> table)
{
    State& state = LocaleStore::Get();
    TextTable& stored = state.tables[language];
    // Replaces the whole table rather than merging, so entries missing from the new one are gone.
    stored = table ? std::move(*table) : TextTable{};
    // For another language the table just waits in `tables` until `SetLanguage` selects it.
    if (state.language != language)
        return;
    state.current = stored;
    RaiseLocalized(state);
}

} // namespace Velk

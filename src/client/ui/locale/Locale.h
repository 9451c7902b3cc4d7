#pragma once

#include "base/Event.h"
#include "base/Ref.h"
#include "client/ui/locale/CompositeFormat.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine
{
class Font;
}

namespace Velk
{

/// The interface language and the regional edition (the location), the text tables per language, the lookup that
/// every interface text goes through, and the per-language choice of font files. Keys of the tables are the texts
/// in the source language; a text without an entry shows its key.
///
/// Changing the current table (a new language whose table is loaded, or a table given for the current language)
/// raises `onInternalLocalized`, which the `Localize` components follow, then `onLocalized` for scripts. Both run
/// over a snapshot, so a handler may change the language again or edit the lists.
///
/// State of the current player; main thread only.
class Locale
{
public:
    using TextTable = std::unordered_map<std::string, std::string>;

    static Engine::Event<>& onLocalized();
    static Engine::Event<>& onInternalLocalized();

    /// The current language code; none until start-up sets one.
    static const std::optional<std::string>& language();
    /// Stores the code and the preference "UILang"; the table loaded for it, if any, becomes current (otherwise
    /// the old one stays until `Set` brings one) and both events are raised. The current code does nothing.
    static void SetLanguage(const std::optional<std::string>& code);
    static const std::optional<std::string>& location();
    /// Stores the edition code and the preference "UILocation"; raises nothing.
    static void SetLocation(const std::optional<std::string>& code);

    /// The languages an edition offers, in its order; an unknown edition offers English.
    static std::vector<std::string> GetLocationLanguages(const std::string& location);
    static bool IsCurLocationLanguage(const std::string& location, const std::string& code);
    /// The device's language as one of the codes the edition offers; English when it offers no match.
    static std::string GetSystemLanguage(const std::string& location);

    /// Builds the table of `language` from files, in order, later entries replacing earlier ones: a path ending
    /// ".lang.asset" is a key/value record asset, any other a text asset of "key=text" lines. Missing files are
    /// skipped. Then as `Set`.
    static void Load(const std::string& language, const std::vector<std::string>& files);
    /// Keeps `table` (empty for none) as the table of `language`; for the current language it becomes current
    /// and both events are raised.
    static void Set(const std::string& language, std::optional<TextTable> table);

    /// The text of `key` in the current table, formatted with `arguments` when there are any; the key itself
    /// (formatted likewise) when the table has no entry. A pattern that does not suit the arguments is a format
    /// failure.
    static std::string GetText(const std::string& key, const std::vector<FormatArgument>& arguments = {});

    /// The font `name` for the current language: "Fonts/{name}{suffix}.ttf", else "Fonts/{name}.ttf"; null when
    /// neither exists. Remembered per name and suffix, misses too, for as long as the player runs.
    static Engine::Ref<Engine::Font> GetMultiUIFont(const std::string& name);
    /// The same for `language`, falling back to the Simplified Chinese font "Fonts/{name}_cn.ttf". Shares the
    /// cache with `GetMultiUIFont`.
    static Engine::Ref<Engine::Font> GetChatMultiUIFont(const std::string& name, const std::string& language);

private:
    /// The file-name suffix of a language's fonts: "_cn", "_tw2" or "_" and the code.
    static std::string FontSuffix(const std::string& language);
};

} // namespace Velk

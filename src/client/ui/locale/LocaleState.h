#pragma once

#include "client/ui/locale/Locale.h"

#include <map>

namespace Velk::LocaleStore
{

/// What `Locale` keeps for the current player.
struct State
{
    Engine::Event<> onLocalized;
    Engine::Event<> onInternalLocalized;
    std::optional<std::string> language;
    std::optional<std::string> location;
    std::map<std::string, Locale::TextTable> tables;
    Locale::TextTable current;
    std::unordered_map<std::string, Engine::Ref<Engine::Font>> fonts;
};

State& Get();

/// Every two-character "\n" turned into a line feed.
std::string Unescape(const std::string& text);

} // namespace Velk::LocaleStore

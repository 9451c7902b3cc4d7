#pragma once

#include <string_view>

namespace Velk
{

/// The codes of the game's regional editions; each edition offers its own set of languages (see `Locale`).
class LanguageLocation
{
public:
    static constexpr std::string_view kr = "kr";
    static constexpr std::string_view sea = "th-en";
    static constexpr std::string_view cn = "cn";
    static constexpr std::string_view tw = "tw";
    static constexpr std::string_view eu = "world";
};

} // namespace Velk

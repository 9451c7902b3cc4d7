/*
 * Fixes one spelling for each language code, as string views known at compile time. The codes are
 * compared character by character with the strings that `Locale` holds, so "EN" or "zh_CN" would
 * match none of them. A code is also data: it keys the text tables, is written to the "UILang"
 * preference and, except for the two Chinese codes, becomes a font suffix with "_" put before it.
 * Changing a value therefore cuts the link to preferences, tables and font files that carry the
 * old one.
 */
#pragma once

#include <string_view>

namespace Velk
{

/// The language codes that texts, tables and fonts are chosen by, one constant a language. Codes are lower case;
/// a few keep their older spelling (Hebrew "iw", Javanese "jw", Filipino "tl", Punjabi "ma").
class Language
{
public:
    static constexpr std::string_view Afrikaans = "af";
    static constexpr std::string_view Albanian = "sq";
    static constexpr std::string_view Arabic = "ar";
    static constexpr std::string_view Armenian = "hy";
    static constexpr std::string_view Azerbaijani = "az";
    static constexpr std::string_view Basque = "eu";
    static constexpr std::string_view Belarusian = "be";
    static constexpr std::string_view Bengali = "bn";
    static constexpr std::string_view Bosnian = "bs";
    static constexpr std::string_view Bulgarian = "bg";
    static constexpr std::string_view Catalan = "ca";
    // Three letters, like "hmn" further down, so a code must not be cut to or stored as two
    // characters.
    static constexpr std::string_view Cebuano = "ceb";
    static constexpr std::string_view Chichewa = "ny";
    // The two Chinese codes carry a region, and `FontSuffix` maps them by hand. This one gives
    // "_cn", so a font named "Main" is looked for as "Fonts/Main_cn.ttf", not
    // "Fonts/Main_zh-cn.ttf".
    static constexpr std::string_view ChineseSimplified = "zh-cn";
    // `FontSuffix` gives "_tw2" for this one. It is not the edition code "tw", which names a
    // location.
    static constexpr std::string_view ChineseTraditional = "zh-tw";
    static constexpr std::string_view Croatian = "hr";
    // The language code, not the country code "cz".
    static constexpr std::string_view Czech = "cs";
    static constexpr std::string_view Danish = "da";
    static constexpr std::string_view Dutch = "nl";
    // The answer of `GetSystemLanguage` when the device's language has no match, and the one
    // language of an edition that `GetLocationLanguages` has no branch for.
    static constexpr std::string_view English = "en";
    static constexpr std::string_view Esperanto = "eo";
    static constexpr std::string_view Estonian = "et";
    static constexpr std::string_view Filipino = "tl";
    static constexpr std::string_view Finnish = "fi";
    static constexpr std::string_view French = "fr";
    static constexpr std::string_view Galician = "gl";
    static constexpr std::string_view Georgian = "ka";
    static constexpr std::string_view German = "de";
    static constexpr std::string_view Greek = "el";
    static constexpr std::string_view Gujarati = "gu";
    static constexpr std::string_view HaitianCreole = "ht";
    static constexpr std::string_view Hausa = "ha";
    // ISO 639-1 now has "he" for this language; a table stored under "he" is not found with this
    // constant.
    static constexpr std::string_view Hebrew = "iw";
    static constexpr std::string_view Hindi = "hi";
    static constexpr std::string_view Hmong = "hmn";
    static constexpr std::string_view Hungarian = "hu";
    static constexpr std::string_view Icelandic = "is";
    static constexpr std::string_view Igbo = "ig";
    static constexpr std::string_view Indonesian = "id";
    static constexpr std::string_view Irish = "ga";
    static constexpr std::string_view Italian = "it";
    static constexpr std::string_view Japanese = "ja";
    // The ISO 639-1 code is "jv", which does not match this one.
    static constexpr std::string_view Javanese = "jw";
    static constexpr std::string_view Kannada = "kn";
    static constexpr std::string_view Kazakh = "kk";
    static constexpr std::string_view Khmer = "km";
    // Differs from the Korean edition's code "kr": this one belongs in `SetLanguage`, the other in
    // `SetLocation`.
    static constexpr std::string_view Korean = "ko";
    static constexpr std::string_view Lao = "lo";
    static constexpr std::string_view Latin = "la";
    static constexpr std::string_view Latvian = "lv";
    static constexpr std::string_view Lithuanian = "lt";
    static constexpr std::string_view Macedonian = "mk";
    static constexpr std::string_view Malagasy = "mg";
    static constexpr std::string_view Malay = "ms";
    static constexpr std::string_view Malayalam = "ml";
    static constexpr std::string_view Maltese = "mt";
    static constexpr std::string_view Maori = "mi";
    static constexpr std::string_view Marathi = "mr";
    static constexpr std::string_view Mongolian = "mn";
    // Easily taken for Malay, which is "ms".
    static constexpr std::string_view Myanmar = "my";
    static constexpr std::string_view Nepali = "ne";
    static constexpr std::string_view Norwegian = "no";
    static constexpr std::string_view Persian = "fa";
    static constexpr std::string_view Polish = "pl";
    static constexpr std::string_view Portuguese = "pt";
    // The ISO 639-1 code is "pa"; tables and fonts chosen through this constant go by "ma" and
    // "_ma".
    static constexpr std::string_view Punjabi = "ma";
    static constexpr std::string_view Romanian = "ro";
    static constexpr std::string_view Russian = "ru";
    static constexpr std::string_view Serbian = "sr";
    static constexpr std::string_view Sesotho = "st";
    static constexpr std::string_view Sinhala = "si";
    static constexpr std::string_view Slovak = "sk";
    static constexpr std::string_view Slovenian = "sl";
    static constexpr std::string_view Somali = "so";
    static constexpr std::string_view Spanish = "es";
    static constexpr std::string_view Sudanese = "su";
    static constexpr std::string_view Swahili = "sw";
    static constexpr std::string_view Swedish = "sv";
    static constexpr std::string_view Tajik = "tg";
    static constexpr std::string_view Tamil = "ta";
    static constexpr std::string_view Telugu = "te";
    static constexpr std::string_view Thai = "th";
    static constexpr std::string_view Turkish = "tr";
    // The language code, unrelated to the United Kingdom.
    static constexpr std::string_view Ukrainian = "uk";
    static constexpr std::string_view Urdu = "ur";
    static constexpr std::string_view Uzbek = "uz";
    static constexpr std::string_view Vietnamese = "vi";
    static constexpr std::string_view Welsh = "cy";
    static constexpr std::string_view Yiddish = "yi";
    static constexpr std::string_view Yoruba = "yo";
    static constexpr std::string_view Zulu = "zu";
};

} // namespace Velk

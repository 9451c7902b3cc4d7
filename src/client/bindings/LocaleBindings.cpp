/*
 * Exposes the localisation types to scripts: the location and language codes as read-through
 * properties, and Locale with its settings, event and functions. Most members go through
 * Engine::Lua::Class. Locale.GetText is the exception, because it takes any number of values to
 * format with: it reads the Lua stack itself and is put into the class table by AddRawStatic after
 * the class has been registered. Its values pass through ArgumentAt, which turns each one into an
 * integer, a double or a text.
 */
#include "client/bindings/BindCustom.h"
#include "client/ui/locale/Language.h"
#include "client/ui/locale/LanguageLocation.h"
#include "client/ui/locale/Locale.h"
#include "lua/Class.h"
#include "lua/Guard.h"
#include "render/Font.h"

#include <string_view>
#include <vector>

namespace Velk::Bindings
{
namespace
{
// Makes a separate getter function for each constant, since Property takes a function and a
// function pointer cannot carry data. Code<&Language::Korean>() returns a view of
// Language::Korean. The view stays valid because a constant used as a template argument this way
// must have static storage.
template <const std::string_view* Value>
std::string_view Code()
{
    return *Value;
}

// Converts one stack slot into a format value and leaves the stack as it found it. Examples: 3
// becomes the integer 3, 3.0 the double 3.0, true the text "True", and nil an empty text.
FormatArgument ArgumentAt(lua_State* L, int index)
{
    // Branches on the actual type, not on what could be converted. The text "12" therefore stays a
    // text and is not turned into the number 12.
    switch (lua_type(L, index))
    {
    case LUA_TNUMBER:
        // Lua keeps integers and floats apart even when they are equal. The check preserves that
        // difference, and large integers keep digits that a double would lose.
        if (lua_isinteger(L, index))
            return static_cast<std::int64_t>(lua_tointeger(L, index));
        return static_cast<double>(lua_tonumber(L, index));
    case LUA_TBOOLEAN:
        // Spelled with a capital here; the general conversion below would give Lua's lower-case
        // "true" and "false".
        return std::string(lua_toboolean(L, index) ? "True" : "False");
    // Nil becomes an empty text instead of being skipped, so the values after it keep their
    // positions in the format.
    case LUA_TNIL:
    case LUA_TNONE:
        return std::string();
    default:
    {
        std::size_t length = 0;
        // Handles tables, userdata and the like as well as strings, and respects a __tostring
        // metamethod. It pushes the resulting string, which keeps the characters behind text
        // alive.
        const char* text = luaL_tolstring(L, index, &length);
        // Copies by length, so zero bytes inside the text survive, and does so before the pop lets
        // go of the string.
        std::string value(text, length);
        // GetText's loop reads lua_gettop on every pass. If the pushed string stayed, each text
        // value would raise the top by one and the loop would never reach its end.
        lua_pop(L, 1);
        return value;
    }
    }
}

// Locale.GetText(key, ...): any number of values to format with, each a number or a text.
int GetText(lua_State* L)
{
    // A missing or nil key stays empty and is still passed on to Locale::GetText.
    std::string key;
    if (!lua_isnoneornil(L, 1))
    {
        std::size_t length = 0;
        // Accepts a string or a number, which Lua converts; any other type raises an argument
        // error.
        const char* text = luaL_checklstring(L, 1, &length);
        key.assign(text, length);
    }
    // Values start at slot 2, after the key. GetText("k", 5, "x") gives the list 5, "x"; an
    // explicit nil at the end counts too, as lua_gettop includes it.
    std::vector<FormatArgument> arguments;
    for (int index = 2; index <= lua_gettop(L); ++index)
        arguments.push_back(ArgumentAt(L, index));
    // Declared outside the lambda so that the text outlives the guarded call and can be pushed
    // afterwards.
    std::string result;
    Engine::Lua::Guard(L,
                       [&]
                       {
                           // Only the lookup runs under the guard. It pushes nothing, which is why
                           // the lambda reports 0 results.
                           result = Locale::GetText(key, arguments);
                           return 0;
                       });
    lua_pushlstring(L, result.data(), result.size());
    return 1;
}

// Adds a plain Lua C function to a class table that already exists, for functions that handle
// their arguments on the stack themselves. The path must have been registered before this is
// called.
void AddRawStatic(Engine::Lua::State& state, std::string_view path, const char* name, lua_CFunction function)
{
    lua_State* L = state.L();
    state.PushGlobal(path);
    lua_pushstring(L, name);
    lua_pushcfunction(L, function);
    // With the table, name and function pushed, the table sits at -3. The raw write stores the
    // function without running a __newindex metamethod and pops name and function, so the last pop
    // removes just the table.
    lua_rawset(L, -3);
    lua_pop(L, 1);
}
} // namespace

// Each property reads its constant through a Code getter, so scripts see the same codes as the C++
// side without a second copy of them here.
void BindLanguageLocation(Engine::Lua::State& state)
{
    Engine::Lua::Class<LanguageLocation>(state, "Velk.LanguageLocation")
        .Property("kr", &Code<&LanguageLocation::kr>)
        .Property("sea", &Code<&LanguageLocation::sea>)
        .Property("cn", &Code<&LanguageLocation::cn>)
        .Property("tw", &Code<&LanguageLocation::tw>)
        .Property("eu", &Code<&LanguageLocation::eu>);
}

// Same scheme as the locations. A new language needs its constant in Language and one line here;
// the string is the name scripts use.
void BindLanguage(Engine::Lua::State& state)
{
    Engine::Lua::Class<Language>(state, "Velk.Language")
        .Property("Afrikaans", &Code<&Language::Afrikaans>)
        .Property("Albanian", &Code<&Language::Albanian>)
        .Property("Arabic", &Code<&Language::Arabic>)
        .Property("Armenian", &Code<&Language::Armenian>)
        .Property("Azerbaijani", &Code<&Language::Azerbaijani>)
        .Property("Basque", &Code<&Language::Basque>)
        .Property("Belarusian", &Code<&Language::Belarusian>)
        .Property("Bengali", &Code<&Language::Bengali>)
        .Property("Bosnian", &Code<&Language::Bosnian>)
        .Property("Bulgarian", &Code<&Language::Bulgarian>)
        .Property("Catalan", &Code<&Language::Catalan>)
        .Property("Cebuano", &Code<&Language::Cebuano>)
        .Property("Chichewa", &Code<&Language::Chichewa>)
        .Property("ChineseSimplified", &Code<&Language::ChineseSimplified>)
        .Property("ChineseTraditional", &Code<&Language::ChineseTraditional>)
        .Property("Croatian", &Code<&Language::Croatian>)
        .Property("Czech", &Code<&Language::Czech>)
        .Property("Danish", &Code<&Language::Danish>)
        .Property("Dutch", &Code<&Language::Dutch>)
        .Property("English", &Code<&Language::English>)
        .Property("Esperanto", &Code<&Language::Esperanto>)
        .Property("Estonian", &Code<&Language::Estonian>)
        .Property("Filipino", &Code<&Language::Filipino>)
        .Property("Finnish", &Code<&Language::Finnish>)
        .Property("French", &Code<&Language::French>)
        .Property("Galician", &Code<&Language::Galician>)
        .Property("Georgian", &Code<&Language::Georgian>)
        .Property("German", &Code<&Language::German>)
        .Property("Greek", &Code<&Language::Greek>)
        .Property("Gujarati", &Code<&Language::Gujarati>)
        .Property("HaitianCreole", &Code<&Language::HaitianCreole>)
        .Property("Hausa", &Code<&Language::Hausa>)
        .Property("Hebrew", &Code<&Language::Hebrew>)
        .Property("Hindi", &Code<&Language::Hindi>)
        .Property("Hmong", &Code<&Language::Hmong>)
        .Property("Hungarian", &Code<&Language::Hungarian>)
        .Property("Icelandic", &Code<&Language::Icelandic>)
        .Property("Igbo", &Code<&Language::Igbo>)
        .Property("Indonesian", &Code<&Language::Indonesian>)
        .Property("Irish", &Code<&Language::Irish>)
        .Property("Italian", &Code<&Language::Italian>)
        .Property("Japanese", &Code<&Language::Japanese>)
        .Property("Javanese", &Code<&Language::Javanese>)
        .Property("Kannada", &Code<&Language::Kannada>)
        .Property("Kazakh", &Code<&Language::Kazakh>)
        .Property("Khmer", &Code<&Language::Khmer>)
        .Property("Korean", &Code<&Language::Korean>)
        .Property("Lao", &Code<&Language::Lao>)
        .Property("Latin", &Code<&Language::Latin>)
        .Property("Latvian", &Code<&Language::Latvian>)
        .Property("Lithuanian", &Code<&Language::Lithuanian>)
        .Property("Macedonian", &Code<&Language::Macedonian>)
        .Property("Malagasy", &Code<&Language::Malagasy>)
        .Property("Malay", &Code<&Language::Malay>)
        .Property("Malayalam", &Code<&Language::Malayalam>)
        .Property("Maltese", &Code<&Language::Maltese>)
        .Property("Maori", &Code<&Language::Maori>)
        .Property("Marathi", &Code<&Language::Marathi>)
        .Property("Mongolian", &Code<&Language::Mongolian>)
        .Property("Myanmar", &Code<&Language::Myanmar>)
        .Property("Nepali", &Code<&Language::Nepali>)
        .Property("Norwegian", &Code<&Language::Norwegian>)
        .Property("Persian", &Code<&Language::Persian>)
        .Property("Polish", &Code<&Language::Polish>)
        .Property("Portuguese", &Code<&Language::Portuguese>)
        .Property("Punjabi", &Code<&Language::Punjabi>)
        .Property("Romanian", &Code<&Language::Romanian>)
        .Property("Russian", &Code<&Language::Russian>)
        .Property("Serbian", &Code<&Language::Serbian>)
        .Property("Sesotho", &Code<&Language::Sesotho>)
        .Property("Sinhala", &Code<&Language::Sinhala>)
        .Property("Slovak", &Code<&Language::Slovak>)
        .Property("Slovenian", &Code<&Language::Slovenian>)
        .Property("Somali", &Code<&Language::Somali>)
        .Property("Spanish", &Code<&Language::Spanish>)
        .Property("Sudanese", &Code<&Language::Sudanese>)
        .Property("Swahili", &Code<&Language::Swahili>)
        .Property("Swedish", &Code<&Language::Swedish>)
        .Property("Tajik", &Code<&Language::Tajik>)
        .Property("Tamil", &Code<&Language::Tamil>)
        .Property("Telugu", &Code<&Language::Telugu>)
        .Property("Thai", &Code<&Language::Thai>)
        .Property("Turkish", &Code<&Language::Turkish>)
        .Property("Ukrainian", &Code<&Language::Ukrainian>)
        .Property("Urdu", &Code<&Language::Urdu>)
        .Property("Uzbek", &Code<&Language::Uzbek>)
        .Property("Vietnamese", &Code<&Language::Vietnamese>)
        .Property("Welsh", &Code<&Language::Welsh>)
        .Property("Yiddish", &Code<&Language::Yiddish>)
        .Property("Yoruba", &Code<&Language::Yoruba>)
        .Property("Zulu", &Code<&Language::Zulu>);
}

// Language and location are assigned through Locale's setters, so a script assignment runs the
// same code as a C++ call.
void BindLocale(Engine::Lua::State& state)
{
    Engine::Lua::Class<Locale>(state, "Velk.Locale")
        .Property("language", &Locale::language, &Locale::SetLanguage)
        .Property("location", &Locale::location, &Locale::SetLocation)
        .Event("onLocalized", &Locale::onLocalized)
        .Method("GetLocationLanguages", &Locale::GetLocationLanguages)
        .Method("IsCurLocationLanguage", &Locale::IsCurLocationLanguage)
        .Method("GetSystemLanguage", &Locale::GetSystemLanguage)
        .Method("Load", &Locale::Load)
        .Method("Set", &Locale::Set)
        .Method("GetMultiUIFont", &Locale::GetMultiUIFont)
        .Method("GetChatMultiUIFont", &Locale::GetChatMultiUIFont);
    // Has to follow the registration above, which creates the table this writes into.
    AddRawStatic(state, "Velk.Locale", "GetText", &GetText);
}

} // namespace Velk::Bindings

// The per-language choice of font files.
#include "client/assets/Assets.h"
#include "client/ui/locale/Language.h"
#include "client/ui/locale/LocaleState.h"
#include "render/Font.h"

namespace Velk
{
namespace
{
Engine::Ref<Engine::Font> LoadFont(const std::string& stem)
{
    return Assets::LoadAsset<Engine::Font>("Fonts/" + stem + ".ttf");
}

// The font cached under `cacheName`, else the first of the two files that exists, cached either way.
Engine::Ref<Engine::Font> Cached(const std::string& cacheName, const std::string& fallbackStem)
{
    auto& fonts = LocaleStore::Get().fonts;
    if (auto found = fonts.find(cacheName); found != fonts.end())
        return found->second;
    Engine::Ref<Engine::Font> font = LoadFont(cacheName);
    if (!font)
        font = LoadFont(fallbackStem);
    fonts.emplace(cacheName, font);
    return font;
}
} // namespace

std::string Locale::FontSuffix(const std::string& language)
{
    if (language == Language::ChineseSimplified)
        return "_cn";
    if (language == Language::ChineseTraditional)
        return "_tw2";
    return "_" + language;
}

Engine::Ref<Engine::Font> Locale::GetMultiUIFont(const std::string& name)
{
    return Cached(name + FontSuffix(language().value_or("")), name);
}

Engine::Ref<Engine::Font> Locale::GetChatMultiUIFont(const std::string& name, const std::string& language)
{
    return Cached(name + FontSuffix(language), name + "_cn");
}

} // namespace Velk

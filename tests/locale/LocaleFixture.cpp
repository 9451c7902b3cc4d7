#include "LocaleFixture.h"

#include "device/Preferences.h"
#include "render/FontFallback.h"
#include "render/ImageFile.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace Testing
{

LocaleFixture::LocaleFixture()
{
    StartScripts();
    Lua(R"lua(
        function joined(list)
            local items = {}
            for i = 0, list.Count - 1 do items[#items + 1] = tostring(list:getItem(i)) end
            return table.concat(items, ",")
        end
    )lua");
}

// Saves the preferences that a language change wrote while the data folder still exists; the player would save
// them again only after the folder is gone.
LocaleFixture::~LocaleFixture()
{
    Engine::Preferences::Save();
}

void LocaleFixture::WriteFont(const std::string& stem)
{
    static const std::string bytes = []
    {
        std::ifstream file(Engine::FontFallback::Paths().front(), std::ios::binary);
        std::ostringstream read;
        read << file.rdbuf();
        return read.str();
    }();
    WriteResource("Fonts/" + stem + ".ttf", bytes);
}

void LocaleFixture::WriteSprite(const std::string& path)
{
    const std::string full = package / ("resources/" + path);
    std::filesystem::create_directories(std::filesystem::path(full).parent_path());
    ASSERT_TRUE(Engine::WritePng(full, 2, 2, std::vector<std::uint8_t>(16, 0xFF))) << full;
}

std::string LocaleFixture::Joined(const std::string& listExpression)
{
    return Eval("joined(" + listExpression + ")");
}

} // namespace Testing

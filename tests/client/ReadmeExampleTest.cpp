// The README's first screen must work as printed: the test takes its Lua block from the README itself, runs it as
// a package's main module and then looks at the screen and clicks the button with real pointer input.
#include "../ui/UiInput.h"
#include "ClientFixture.h"
#include "content/Resources.h"
#include "device/Window.h"
#include "render/FrameRenderer.h"
#include "scene/SceneObject.h"
#include "ui/Text.h"

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace
{

/// The first block of Lua in the README, exactly as a reader would copy it.
std::string ReadmeLua()
{
    std::ifstream file(VELK_README_FILE);
    std::stringstream text;
    text << file.rdbuf();
    const std::string readme = text.str();
    const std::string open = "```lua\n";
    const std::size_t start = readme.find(open);
    const std::size_t end = start == std::string::npos ? start : readme.find("```", start + open.size());
    if (end == std::string::npos)
        return {};
    return readme.substr(start + open.size(), end - start - open.size());
}

class ReadmeExample : public Testing::ClientFixture
{
protected:
    Engine::Window window{{800, 600, true, "readme"}};
    Engine::FrameRenderer renderer{player};
    Testing::UiInput input{player};

    ReadmeExample() { Engine::Resources::SetBuiltinFolder(VELK_BUILTIN_RESOURCES); }

    /// The pixel at x from the left and y from the bottom of the last frame, as 0xRRGGBBAA.
    std::uint32_t PixelAt(int x, int y)
    {
        int width = 0, height = 0;
        const std::vector<std::uint8_t> pixels = renderer.ReadPixels(width, height);
        const std::uint8_t* p = &pixels[(static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(width) +
                                         static_cast<std::size_t>(x)) *
                                        4];
        return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
    }

    static std::string TextOf(const char* name)
    {
        Engine::SceneObject* object = Engine::SceneObject::Find(name);
        const Engine::Text* text = object ? object->GetComponent<Engine::Text>() : nullptr;
        return text ? text->text() : "<no text on " + std::string(name) + ">";
    }

    void ClickAt(glm::vec2 at)
    {
        input.Click(at, [this] { Frame(); });
    }
};

TEST_F(ReadmeExample, TheFirstScreenShowsItsButtonAndCountsClicks)
{
    const std::string lua = ReadmeLua();
    ASSERT_NE(lua.find("Engine.UI.Button"), std::string::npos) << "the README has no Lua block with a button";
    WriteModule("GameMain", lua);
    BootEntry();
    Frames(2);

    EXPECT_EQ(TextOf("Title"), "Hello from Lua");
    EXPECT_EQ(TextOf("Label"), "Click me");
    // The button is 320x90 and centred 40 pixels below the middle of the 800x600 screen; its corner is blue.
    EXPECT_EQ(PixelAt(250, 225), 0x3373E5FFu);
    EXPECT_EQ(PixelAt(250, 330), 0x000000FFu) << "nothing is drawn above the button's top edge";

    ClickAt({400, 260});
    EXPECT_EQ(TextOf("Label"), "Clicked 1 time");
    ClickAt({400, 260});
    EXPECT_EQ(TextOf("Label"), "Clicked 2 times");
    ClickAt({100, 100});
    EXPECT_EQ(TextOf("Label"), "Clicked 2 times") << "a click beside the button is not the button's";
}

} // namespace

#include "client/ClientTypes.h"
#include "client/ui/widgets/UIRichText.h"
#include "scene/Application.h"
#include "scene/Player.h"
#include "scene/RectTransform.h"
#include "scene/SceneObject.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/Text.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace
{
/// A chat widget with a text style, a picture style and the plain style, under a canvas.
Velk::UIRichText& MakeWidget()
{
    const std::string folder = (std::filesystem::temp_directory_path() / "velk-richtext-fuzz").string();
    Velk::RegisterClientTypes();
    Engine::Application::SetPaths(folder, folder, folder + "/streaming", folder + "/cache");
    auto& canvas = Engine::SceneObject::Create("Canvas");
    canvas.UseRectTransform();
    canvas.AddComponent<Engine::Canvas>();
    auto& object = Engine::SceneObject::Create("Chat", &canvas.transform());
    object.UseRectTransform();
    auto& widget = object.AddComponent<Velk::UIRichText>();
    for (const char* name : {"default", "name", "icon"})
    {
        auto& style = Engine::SceneObject::Create(name, &object.transform());
        style.UseRectTransform().SetSizeDelta({20, 20});
        Velk::UIRichText::Style entry;
        entry.styleName = name;
        entry.uiObject = style.rectTransform();
        if (entry.styleName == "icon")
        {
            style.AddComponent<Engine::Image>();
            entry.type = Velk::UIRichText::Type::SceneObject;
        }
        else
            style.AddComponent<Engine::Text>().SetFontSize(14);
        widget.styles.push_back(std::move(entry));
    }
    widget.AddClickListener("name", [] {});
    return widget;
}
} // namespace

// Any chat line at all: the first byte is the wrap width, the rest the markup. It draws as something; nothing
// else may happen.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Engine::Player player;
    static Velk::UIRichText& widget = MakeWidget();
    if (size == 0)
        return 0;
    widget.SetMaxWidth(data[0] % 2 ? 0 : data[0]);
    widget.SetText(std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    widget.Refresh();
    // Rows of the last refresh are freed at the end of the frame.
    player.Step(1.0 / 60.0);
    return 0;
}

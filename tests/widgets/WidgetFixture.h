#pragma once

#include "UiEventsFixture.h"
#include "client/ClientTypes.h"
#include "client/script_host/LuaNative.h"
#include "client/script_host/VelkLua.h"
#include "client/ui/widgets/UIButton.h"
#include "content/Resources.h"
#include "lua/State.h"
#include "lua/native/ScriptKey.h"
#include "lua/native/VelkScript.h"
#include "native/TempFolder.h"
#include "render/ImageFile.h"
#include "scene/Application.h"
#include "support/ScriptText.h"

#include <filesystem>
#include <string>

namespace Testing
{
/// The overlay canvas of `UiEventsFixture` (100x100 screen pixels, real input and event system) with the client's
/// classes registered, a package folder whose files the test writes, the built-in shaders, and the script host
/// ready to start, so that a widget can be made from a template, driven from Lua, pressed and drawn.
class WidgetFixture : public UiEventsFixture
{
protected:
    TempFolder data;
    TempFolder package;

    WidgetFixture()
    {
        Velk::RegisterClientTypes();
        Engine::Application::SetPaths(package.Path().string(), data.Path().string(), package / "streaming",
                                      data / "cache");
        Engine::Application::SetPackageFacts("com.velk.test", "1.0", {});
        Engine::Resources::SetPackageRoot(package.Path());
        Velk::LuaNative::InitKey(LUAX_KEY_SCRIPT, Engine::ScriptKey);
    }

    /// Writes a file of the package's resources ("UI/Components/Box.prefab").
    void WriteResource(const std::string& path, const std::string& bytes) { package.Write("resources/" + path, bytes); }

    void StartScripts() { Velk::VelkLua::Run(""); }

    /// Runs a chunk in the script state; the test fails on a script error.
    void Lua(const std::string& code) { ExpectRuns(*Velk::VelkLua::G(), code); }

    /// `expression` through tostring.
    std::string Eval(const std::string& expression) { return EvalText(*Velk::VelkLua::G(), expression); }

    /// A white image with a `UIButton` on it, from `min` to `max`.
    UIButton& AddButton(const std::string& name, glm::vec2 min, glm::vec2 max, Engine::SceneObject* parent = nullptr)
    {
        Engine::Image& image = AddImage(name, 0xFFFFFFFFu, min, max, parent);
        auto& button = image.sceneObject().AddComponent<UIButton>();
        button.SetTargetGraphic(&image);
        return button;
    }

    /// Saves the last drawn frame as "NAME.png" in the system's temporary folder, for a person to look at.
    void SaveFrame(const std::string& name) const
    {
        const auto path = std::filesystem::temp_directory_path() / (name + ".png");
        Engine::WritePng(path.string(), width, height, pixels);
    }
};
} // namespace Testing

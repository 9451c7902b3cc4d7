#pragma once

#include "UiFixture.h"
#include "client/ClientTypes.h"
#include "client/script_host/LuaNative.h"
#include "client/script_host/VelkLua.h"
#include "content/Resources.h"
#include "lua/State.h"
#include "lua/native/ScriptKey.h"
#include "lua/native/VelkScript.h"
#include "native/TempFolder.h"
#include "render/ImageFile.h"
#include "scene/Application.h"
#include "support/ScriptText.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace Testing
{

/// The 100x100 headless screen of `UiFixture` drawn by the real frame loop, with the client's classes, the
/// built-in shaders and textures, a package folder of the test's own and the script host ready to start. `Scene`
/// puts a picture with hard edges in front of a camera: a red square left of the centre, a blue one right of
/// it, on grey.
class EffectFixture : public UiFixture
{
protected:
    TempFolder data;
    TempFolder package;

    EffectFixture()
    {
        Velk::RegisterClientTypes();
        Engine::Application::SetPaths(package.Path().string(), data.Path().string(), package / "streaming",
                                      data / "cache");
        Engine::Application::SetPackageFacts("com.velk.test", "1.0", {});
        Engine::Resources::SetPackageRoot(package.Path());
        Velk::LuaNative::InitKey(LUAX_KEY_SCRIPT, Engine::ScriptKey);
    }

    static constexpr std::uint32_t kRed = 0xFF0000FF, kBlue = 0x0000FFFF;

    /// A camera named `name` looking at the picture.
    Engine::Camera& Scene(const std::string& name = "Main Camera")
    {
        AddSprite("Red", kRed, {-2.5f, 0}, 5);
        AddSprite("Blue", kBlue, {2.5f, 0}, 5);
        return AddCamera(name, {0.5f, 0.5f, 0.5f, 1});
    }

    /// Draws a frame and gives its pixels.
    std::vector<std::uint8_t> Picture()
    {
        Draw();
        return pixels;
    }

    /// The mean difference of two pictures over all colour channels, 0 to 255.
    static double Difference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b)
    {
        if (a.size() != b.size() || a.empty())
        {
            ADD_FAILURE() << "pictures of " << a.size() << " and " << b.size() << " bytes";
            return 0;
        }
        double sum = 0;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (i % 4 != 3)
                sum += std::abs(int{a[i]} - int{b[i]});
        const std::size_t channels = a.size() / 4 * 3;
        return sum / static_cast<double>(channels);
    }

    /// The brightness of the pixel at (x, y) from the bottom left: the sum of its colour channels.
    int Brightness(int x, int y) const
    {
        const std::uint32_t p = At(x, y);
        return static_cast<int>((p >> 24) + ((p >> 16) & 255) + ((p >> 8) & 255));
    }

    void StartScripts() { Velk::VelkLua::Run(""); }

    /// Runs a chunk in the script state; the test fails on a script error.
    void Lua(const std::string& code) { ExpectRuns(*Velk::VelkLua::G(), code); }

    /// `expression` through tostring.
    std::string Eval(const std::string& expression) { return EvalText(*Velk::VelkLua::G(), expression); }

    /// Saves the last drawn frame as "NAME.png" in the system's temporary folder, for a person to look at.
    void SaveFrame(const std::string& name) const
    {
        const auto path = std::filesystem::temp_directory_path() / (name + ".png");
        Engine::WritePng(path.string(), width, height, pixels);
    }
};

} // namespace Testing

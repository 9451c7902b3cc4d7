/*
 * Boots the packed sample in a private folder and drives it as a player would, by pointer and key
 * input with frames in between. Tests wait on log messages through RunUntil() and find interface
 * objects by path through Lookup(), on which Shown(), Centre() and the path form of Tap() rest.
 */
#include "SampleFixture.h"

#include "client/ClientTypes.h"
#include "client/app/Main.h"
#include "client/script_host/LuaNative.h"
#include "content/Resources.h"
#include "device/Preferences.h"
#include "device/Screen.h"
#include "scene/Application.h"
#include "scene/RectTransform.h"
#include "scene/SceneObject.h"
#include "scene/Transform.h"
#include "ui/Text.h"

#include <algorithm>
#include <chrono>
#include <glm/geometric.hpp>
#include <thread>

namespace Testing
{

void SampleFixture::SetUp()
{
    JavaFixture::SetUp();
    // A skip in the base class returns only from the base's own SetUp, so it has to be checked
    // again here.
    if (IsSkipped())
        return;
    std::filesystem::copy(VELK_SAMPLE_PACKAGE, package.Path(), std::filesystem::copy_options::recursive);
    const std::string folder = package.Path().string();
    Velk::RegisterClientTypes();
    Engine::Application::SetPaths(folder, data.Path().string(), folder + "/streaming", data / "cache");
    Engine::Application::SetPackageFacts("com.velk.sample", "0.1.0",
                                         {{"Tarnak.channel", "dev"}, {"Tarnak.location", "world"}});
    Engine::Resources::SetPackageRoot(folder);
    Engine::Resources::SetBuiltinFolder(VELK_RESOURCES);
    Velk::LuaNative::SetDataDirectory(data.Path().string());
    Engine::Screen::SetFallbackSize({1280, 720});
    // Cleared once the paths are set and before Main exists, so that the boot finds no saved
    // choices.
    Engine::Preferences::DeleteAll();
    // Main comes last because it is to find the types, paths and package facts already in place.
    Engine::SceneObject::Create("Main").AddComponent<Zorbel::Main>();
}

void SampleFixture::TearDown()
{
    Engine::Preferences::Save();
}

bool SampleFixture::Logged(std::string_view fragment) const
{
    return CountLogged(fragment) > 0;
}

int SampleFixture::CountLogged(std::string_view fragment) const
{
    int count = 0;
    for (const std::string& message : log.Messages())
        count += message.find(fragment) != std::string::npos ? 1 : 0;
    return count;
}

bool SampleFixture::RunUntil(std::string_view fragment, int frames)
{
    // The whole log counts, so a fragment logged earlier ends the wait without running a frame.
    // The default 1500 frames allow at least 1.5 seconds of real time.
    for (int i = 0; i < frames && !Logged(fragment); ++i)
    {
        Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return Logged(fragment);
}

// A failed ASSERT leaves only this function, so the calling test carries on unless it checks for a
// fatal failure itself.
void SampleFixture::ReachMainScreen()
{
    ASSERT_TRUE(RunUntil("server choice open"));
    Frames(30);
    Tap("Birthday/Panel/Confirm");
    ASSERT_TRUE(Logged("birthday: "));
    Frames(30);
    Tap("Servers/Card/Enter");
    ASSERT_TRUE(RunUntil("main screen open"));
    Frames(30);
}

const Engine::SceneObject* SampleFixture::Lookup(std::string_view path)
{
    const Engine::SceneObject* canvas = Engine::SceneObject::Find("Canvas");
    const Engine::Transform* found = canvas ? canvas->transform().Find(path) : nullptr;
    // An object that exists but is hidden, by itself or by a parent, counts as absent.
    return found && found->sceneObject().activeInHierarchy() ? &found->sceneObject() : nullptr;
}

std::string SampleFixture::Shown(std::string_view path)
{
    const Engine::SceneObject* object = Lookup(path);
    const auto* text = object ? object->GetComponent<Engine::Text>() : nullptr;
    return text ? text->text() : "<none>";
}

glm::vec2 SampleFixture::Centre(std::string_view path)
{
    const Engine::SceneObject* object = Lookup(path);
    if (!object || !object->rectTransform())
    {
        // This failure does not stop the test: the caller receives (-1, -1) and a tap still goes
        // there.
        ADD_FAILURE() << "nothing on screen is at " << path;
        return {-1, -1};
    }
    const Engine::RectTransform& rect = *object->rectTransform();
    // The rectangle's centre is local and depends on the pivot; the transform turns it into the
    // position that input uses.
    const glm::vec3 world = rect.TransformPoint(glm::vec3(rect.rect().center(), 0));
    return {world.x, world.y};
}

void SampleFixture::Tap(glm::vec2 at)
{
    input.Click(at, [this] { Frame(); });
}

int SampleFixture::Drag(glm::vec2 from, glm::vec2 to)
{
    input.MoveTo(from);
    Frame();
    input.Press();
    Frame();
    // A drag of 52 pixels takes 10 steps of 5.2 each. At least one step is kept, or a drag that
    // goes nowhere would divide by zero below.
    const int steps = std::max(1, static_cast<int>(glm::length(to - from) / 5.0f));
    for (int i = 1; i <= steps; ++i)
    {
        input.MoveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        Frame();
    }
    input.Release();
    Frame();
    // The three extra frames are those of arriving, pressing and releasing.
    return steps + 3;
}

void SampleFixture::Press(Engine::KeyCode key)
{
    input.KeyDown(key);
    // A frame runs while the key is down, so the press and the release are seen in separate
    // frames.
    Frame();
    input.KeyUp(key);
    Frame();
}

std::filesystem::path SampleFixture::ScriptFile(std::string_view name) const
{
    return package.Path() / "resources/Scripts_Lua" / (std::string(name) + ".lua.bytes");
}

} // namespace Testing

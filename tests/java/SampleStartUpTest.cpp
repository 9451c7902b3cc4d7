#include "../native/TempFolder.h"
#include "../ui/UiInput.h"
#include "JavaFixture.h"
#include "client/ClientTypes.h"
#include "client/app/Main.h"
#include "client/script_host/LuaNative.h"
#include "content/Resources.h"
#include "device/Preferences.h"
#include "device/Screen.h"
#include "scene/Application.h"
#include "scene/RectTransform.h"
#include "scene/SceneObject.h"
#include "ui/Text.h"

#include <chrono>
#include <thread>

namespace Testing
{
namespace
{
/// The packed sample booted as the player boots it, on the development SDK and through the real frame loop with
/// no window, from a first run with an empty data folder. Taps go through the device queues and the event system.
class SampleStartUpTest : public JavaFixture
{
protected:
    TempFolder data;
    UiInput input{player};

    void SetUp() override
    {
        JavaFixture::SetUp();
        if (IsSkipped())
            return;
        const std::string folder = VELK_SAMPLE_PACKAGE;
        Velk::RegisterClientTypes();
        Engine::Application::SetPaths(folder, data.Path().string(), folder + "/streaming", data / "cache");
        Engine::Application::SetPackageFacts("com.velk.sample", "0.1.0",
                                             {{"Tarnak.channel", "dev"}, {"Tarnak.location", "world"}});
        Engine::Resources::SetPackageRoot(folder);
        Engine::Resources::SetBuiltinFolder(VELK_RESOURCES);
        Velk::LuaNative::SetDataDirectory(data.Path().string());
        Engine::Screen::SetFallbackSize({1280, 720});
        Engine::Preferences::DeleteAll();
        Engine::SceneObject::Create("Main").AddComponent<Zorbel::Main>();
    }
    void TearDown() override { Engine::Preferences::Save(); }

    bool Logged(const std::string& fragment) const
    {
        for (const std::string& message : log.Messages())
            if (message.find(fragment) != std::string::npos)
                return true;
        return false;
    }

    /// Runs frames until `fragment` is logged; the copy and the SDK's answers get real time to arrive. `each`
    /// looks at every frame.
    bool RunUntil(const std::string& fragment, const std::function<void()>& each = {})
    {
        for (int i = 0; i < 1500 && !Logged(fragment); ++i)
        {
            Frame();
            if (each)
                each();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return Logged(fragment);
    }

    /// The active object at `path`: its first name is found in the scene, the rest below it ("Servers/Card/Name").
    static const Engine::SceneObject* Lookup(std::string_view path)
    {
        const std::size_t slash = path.find('/');
        const Engine::SceneObject* object = Engine::SceneObject::Find(path.substr(0, slash));
        if (!object || slash == std::string_view::npos)
            return object;
        const Engine::Transform* below = object->transform().Find(path.substr(slash + 1));
        return below ? &below->sceneObject() : nullptr;
    }

    /// The text shown by the object at `path`, or "<none>".
    static std::string Shown(std::string_view path)
    {
        const Engine::SceneObject* object = Lookup(path);
        const auto* text = object ? object->GetComponent<Engine::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }

    /// The screen point at the middle of the object at `path`.
    static glm::vec2 Centre(std::string_view path)
    {
        const Engine::SceneObject* object = Lookup(path);
        if (!object || !object->rectTransform())
        {
            ADD_FAILURE() << "nothing on screen is at " << path;
            return {0, 0};
        }
        const Engine::RectTransform& rect = *object->rectTransform();
        const glm::vec3 world = rect.TransformPoint(glm::vec3(rect.rect().center(), 0));
        return {world.x, world.y};
    }

    void Tap(glm::vec2 at)
    {
        input.MoveTo(at);
        Frame();
        input.Press();
        Frame();
        input.Release();
        Frame();
    }

    /// Presses at `from` and moves to `to` five pixels a frame, then lets go.
    void Drag(glm::vec2 from, glm::vec2 to)
    {
        input.MoveTo(from);
        Frame();
        input.Press();
        Frame();
        const int steps = static_cast<int>(glm::length(to - from) / 5.0f);
        for (int i = 1; i <= steps; ++i)
        {
            input.MoveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            Frame();
        }
        input.Release();
        Frame();
    }
};

TEST_F(SampleStartUpTest, AFirstRunCopiesSignsInChoosesAServerAndReachesTheMainScreen)
{
    // The loading screen shows the copy and the sign-in as they go, and its bar only ever grows.
    std::vector<std::string> statuses;
    int lastPercent = -1;
    bool shrank = false;
    ASSERT_TRUE(RunUntil("server choice open",
                         [&]
                         {
                             const std::string status = Shown("Loading/Progress/Status");
                             if (status != "<none>" && !status.empty() &&
                                 (statuses.empty() || statuses.back() != status))
                                 statuses.push_back(status);
                             const std::string percent = Shown("Loading/Progress/Percent");
                             if (percent == "<none>")
                                 return;
                             const int value = std::stoi(percent);
                             shrank = shrank || value < lastPercent;
                             lastPercent = value;
                         }));
    EXPECT_FALSE(shrank);
    EXPECT_EQ(lastPercent, 100);
    ASSERT_FALSE(statuses.empty());
    EXPECT_EQ(statuses.front(), "Unpacking game files...");
    EXPECT_EQ(statuses.back(), "Fetching the server list...");
    EXPECT_TRUE(Logged("signed in as player"));

    // First the date of birth: the month wheel is turned on by a drag, then confirmed.
    Frames(30);
    EXPECT_EQ(Engine::SceneObject::Find("Loading"), nullptr) << "the loading screen has closed";
    EXPECT_EQ(Shown("Birthday/Panel/Age").substr(0, 12), "January 2000");
    const glm::vec2 month = Centre("Birthday/Panel/Month");
    Drag(month, month + glm::vec2(0, 70));
    Frames(60);
    const std::string age = Shown("Birthday/Panel/Age");
    EXPECT_NE(age.substr(0, 7), "January") << age;
    Tap(Centre("Birthday/Panel/Confirm"));
    EXPECT_TRUE(Logged("birthday: 2000-"));
    EXPECT_TRUE(Engine::Preferences::HasKey("BirthYear"));

    // The newest server is chosen for the player; another one is a tap away, and "Enter" goes in.
    Frames(30);
    EXPECT_EQ(Shown("Servers/Card/Name"), "Dusk");
    // The rows, newest first, from the top of the list: Dusk, Noon, Dawn.
    Tap(Centre("Servers/List/Table") + glm::vec2(0, 205 - 76 - 12 - 38));
    EXPECT_EQ(Shown("Servers/Card/Name"), "Noon");
    Tap(Centre("Servers/Card/Enter"));
    EXPECT_TRUE(Logged("servers: entering Noon"));
    ASSERT_TRUE(RunUntil("main screen open"));
    Frames(30);
    EXPECT_NE(Engine::SceneObject::Find("Main"), nullptr);
    EXPECT_EQ(Engine::SceneObject::Find("Servers"), nullptr);
    EXPECT_EQ(TakeJavaCalls().find("InitServer(\"2\")") != std::string::npos, true);
}

} // namespace
} // namespace Testing

#include "SampleFixture.h"
#include "device/Preferences.h"
#include "scene/Transform.h"
#include "ui/Text.h"

#include <chrono>
#include <thread>

namespace Testing
{
namespace
{

using SampleStartUpTest = SampleFixture;

/// The text of the loading screen's label `name`, or "<none>". The loading screen has a canvas of its own.
std::string LoadingLabel(std::string_view name)
{
    const Engine::SceneObject* loading = Engine::SceneObject::Find("Loading");
    const Engine::Transform* label = loading ? loading->transform().Find(name) : nullptr;
    const auto* text = label ? label->sceneObject().GetComponent<Engine::Text>() : nullptr;
    return text ? text->text() : "<none>";
}

TEST_F(SampleStartUpTest, AFirstRunCopiesSignsInChoosesAServerAndReachesTheMainScreen)
{
    // The loading screen shows the copy and the sign-in as they go, and its bar only ever grows.
    std::vector<std::string> statuses;
    int lastPercent = -1;
    bool shrank = false;
    for (int i = 0; i < 1500 && !Logged("server choice open"); ++i)
    {
        Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const std::string status = LoadingLabel("Progress/Status");
        if (status != "<none>" && !status.empty() && (statuses.empty() || statuses.back() != status))
            statuses.push_back(status);
        const std::string percent = LoadingLabel("Progress/Percent");
        if (percent == "<none>")
            continue;
        const int value = std::stoi(percent);
        shrank = shrank || value < lastPercent;
        lastPercent = value;
    }
    ASSERT_TRUE(Logged("server choice open"));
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
    Tap("Birthday/Panel/Confirm");
    EXPECT_TRUE(Logged("birthday: 2000-"));
    EXPECT_TRUE(Engine::Preferences::HasKey("BirthYear"));

    // The newest server is chosen for the player; another one is a tap away, and "Enter" goes in.
    Frames(30);
    EXPECT_EQ(Shown("Servers/Card/Name"), "Dusk");
    // The rows, newest first, from the top of the list: Dusk, Noon, Dawn.
    Tap(Centre("Servers/List/Table") + glm::vec2(0, 205 - 76 - 12 - 38));
    EXPECT_EQ(Shown("Servers/Card/Name"), "Noon");
    Tap("Servers/Card/Enter");
    EXPECT_TRUE(Logged("servers: entering Noon"));
    ASSERT_TRUE(RunUntil("main screen open"));
    Frames(30);
    EXPECT_NE(Engine::SceneObject::Find("Main"), nullptr);
    EXPECT_EQ(Lookup("Servers"), nullptr);
    EXPECT_NE(TakeJavaCalls().find("InitServer(\"2\")"), std::string::npos);
}

} // namespace
} // namespace Testing

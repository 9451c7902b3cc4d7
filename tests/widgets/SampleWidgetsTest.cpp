#include "UiInput.h"
#include "client/ClientTypes.h"
#include "client/app/Main.h"
#include "client/script_host/LuaNative.h"
#include "client/script_host/VelkLua.h"
#include "client/ui/widgets/UIHpbar.h"
#include "content/Resources.h"
#include "device/Window.h"
#include "lua/State.h"
#include "lua/native/ScriptKey.h"
#include "lua/native/VelkScript.h"
#include "native/TempFolder.h"
#include "render/FrameRenderer.h"
#include "render/RenderTypes.h"
#include "scene/Application.h"
#include "scene/RectTransform.h"
#include "scene/SceneObject.h"
#include "support/PlayerFixture.h"
#include "ui/Text.h"

#include <chrono>
#include <filesystem>
#include <thread>

namespace Testing
{
namespace
{
/// The data folder outlives the player, which saves its preferences there when it ends.
struct SampleData
{
    TempFolder data;
};

/// The packed sample on a 1280x720 headless screen, booted as the player boots it, with real pointer input.
class SampleWidgetsTest : public SampleData, public PlayerFixture
{
protected:
    Engine::Window window{{1280, 720, true, "sample"}};
    UiInput input{player};
    Engine::FrameRenderer renderer{player};

    SampleWidgetsTest()
    {
        const std::string sample = VELK_SAMPLE_PACKAGE;
        Velk::RegisterClientTypes();
        Engine::RegisterRenderTypes();
        Engine::Application::SetPaths(sample, data.Path().string(), sample + "/streaming", data / "cache");
        Engine::Application::SetPackageFacts("com.velk.sample", "0.1.0", {});
        Engine::Resources::SetPackageRoot(sample);
        Velk::LuaNative::InitKey(LUAX_KEY_SCRIPT, Engine::ScriptKey);
        Engine::SceneObject::Create("Main").AddComponent<Zorbel::Main>();
    }

    /// Runs frames until `path` names an active object ("Menu/Buttons/Widgets", from an object found by its
    /// first name); the first-run copy of the packaged files runs on its own thread, so this waits in real time.
    Engine::SceneObject* WaitFor(const std::string& path)
    {
        for (int frame = 0; frame < 600; ++frame)
        {
            if (Engine::SceneObject* found = Find(path))
                return found;
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ADD_FAILURE() << "no " << path;
        return nullptr;
    }

    /// Without Java the sign-in never answers, so once the store is ready the test opens the main screen itself, as
    /// the server choice does after a sign-in.
    void OpenMainScreen()
    {
        for (int frame = 0; frame < 600; ++frame)
        {
            Engine::Lua::State* state = Velk::VelkLua::G();
            if (state && state->DoChunk("return Velk.Assets.inited and Game ~= nil and Game.root ~= nil", "=ready", 1))
            {
                const bool ready = lua_toboolean(state->L(), -1);
                lua_pop(state->L(), 1);
                if (ready)
                {
                    ASSERT_TRUE(state->DoChunk("Game.root:Open(require('Views.MainView'), false)", "=open"));
                    return;
                }
            }
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ADD_FAILURE() << "the store never got ready";
    }

    static Engine::SceneObject* Find(const std::string& path)
    {
        const std::size_t slash = path.find('/');
        Engine::SceneObject* object = Engine::SceneObject::Find(path.substr(0, slash));
        for (std::size_t start = slash; object && start != std::string::npos;)
        {
            const std::size_t end = path.find('/', start + 1);
            const std::string name = path.substr(start + 1, end == std::string::npos ? end : end - start - 1);
            Engine::SceneObject* next = nullptr;
            for (std::size_t i = 0; i < object->childCount() && !next; ++i)
                if (object->child(i).name() == name && object->child(i).activeInHierarchy())
                    next = &object->child(i);
            object = next;
            start = end;
        }
        return object;
    }

    /// Clicks the middle of an object as the screen shows it, then lets the open and press animations end.
    void Click(const Engine::SceneObject& object)
    {
        const Engine::RectTransform& rect = *object.rectTransform();
        const glm::vec3 at = rect.TransformPoint(glm::vec3(rect.rect().center(), 0));
        input.MoveTo({at.x, at.y});
        Frame();
        input.Press();
        Frame();
        input.Release();
        Frames(30);
    }

    /// Saves the last drawn frame as "NAME.png" in the system's temporary folder, for a person to look at.
    void SaveFrame(const std::string& name)
    {
        renderer.SaveScreenshot((std::filesystem::temp_directory_path() / (name + ".png")).string());
    }

    static std::string TextOf(const std::string& path)
    {
        Engine::SceneObject* object = Find(path);
        return object ? object->GetComponent<Engine::Text>()->text() : "<none>";
    }
};

TEST_F(SampleWidgetsTest, TheWidgetScreenOpensFromTheMainScreenAndTheTutorialStepEndsOnAClick)
{
    OpenMainScreen();
    Engine::SceneObject* button = WaitFor("Menu/Buttons/Widgets");
    ASSERT_NE(button, nullptr);
    Frames(30);
    EXPECT_EQ(TextOf("Menu/Buttons/Widgets/Label"), "Widgets");
    Click(*button);
    Engine::SceneObject* attack = WaitFor("Boss/Attack");
    ASSERT_NE(attack, nullptr);
    Frames(60);
    ASSERT_NE(Find("Guide"), nullptr) << "the tutorial step waits over the screen";
    SaveFrame("sample-widgets-tutorial");
    const auto& bar = *Find("Boss/Bar")->GetComponent<UIHpbar>();
    EXPECT_EQ(bar._currentValue, 3000.0f) << "the top layer of three is full";

    Click(*attack);
    EXPECT_EQ(Find("Guide"), nullptr) << "the click through the spotlight ends the step";
    EXPECT_EQ(bar._currentValue, 1700.0f) << "and strikes the boss";
    Engine::Text* link = nullptr;
    for (Engine::Text* run : Find("Chat/Lines")->GetComponentsInChildren<Engine::Text>())
        link = run->text() == "Cinder Wyrm" ? run : link;
    ASSERT_NE(link, nullptr) << "the chat's link";
    Click(link->sceneObject());
    EXPECT_EQ(TextOf("Chat/Toast"), "Raid board: Cinder Wyrm at 20:00, 3/5 ready");
    EXPECT_EQ(TextOf("Hero/Level"), "Level 12");
    Click(*Find("Hero/Upgrade"));
    EXPECT_EQ(TextOf("Hero/Level"), "Level 13");
    EXPECT_EQ(TextOf("Header/Coins/Amount"), "850");
    SaveFrame("sample-widgets");
}
} // namespace
} // namespace Testing

/*
 * Opens, finds and closes a typed view through the static UIManager, and checks how it finds its
 * canvas root and how the entry adapts to the screen shape. The root is looked up at first use and
 * the result is kept, so a canvas has to exist before the first call that needs it. Frames are run
 * between a request and its check.
 */
#include "client/app/UIManager.h"

#include "client/ClientFixture.h"
#include "client/app/Main.h"
#include "client/ui/views/UIView.h"
#include "client/ui/views/UIViewRoot.h"
#include "device/Screen.h"
#include "scene/Instantiate.h"
#include "scene/SceneObject.h"
#include "scene/Template.h"

#include <functional>
#include <string>

namespace Testing
{
namespace
{
using Zorbel::UIManager;

/// A view of the game's own, built from a small template made here.
struct Bag : Velk::UIView
{
    // Supplies the view's content from an inline template, so no packaged asset is needed.
    void OnCreated() override
    {
        Initialize(Engine::Template::Read(R"({ "name": "Bag", "components": [ { "RectTransform": {} },
            { "UIComponentCollection": { "components": [] } } ] })",
                                          "Bag.prefab"));
    }
};

class UIManagerTest : public ClientFixture
{
protected:
    static void MakeCanvas(const char* name)
    {
        // The name is pasted into the JSON unescaped, so it must not contain quotes or
        // backslashes.
        const auto stored = Engine::Template::Read(std::string(R"({ "name": ")") + name + R"(", "components": [
            { "RectTransform": {} }, { "Canvas": {} }, { "GraphicRaycaster": {} }, { "UIViewRoot": {} } ] })",
                                                   "Canvas.prefab");
        Engine::Instantiate(*stored);
    }
};

TEST_F(UIManagerTest, TypedViewsOpenAndCloseOnTheCanvasRoot)
{
    // Made before anything asks for the root, since a failed lookup is not repeated.
    MakeCanvas("Canvas");
    StartScripts();
    Frame();
    ASSERT_NE(UIManager::root(), nullptr);
    EXPECT_EQ(UIManager::root()->sceneObject().name(), "Canvas");
    EXPECT_FALSE(UIManager::Exists<Bag>());
    Bag* bag = UIManager::Open<Bag>();
    ASSERT_NE(bag, nullptr);
    Frames(3);
    EXPECT_TRUE(UIManager::Exists<Bag>());
    EXPECT_EQ(UIManager::Get<Bag>(), bag);
    // With false the view is hidden rather than destroyed: the plain lookups no longer see it, but
    // it can be opened again.
    UIManager::Close<Bag>(false);
    Frames(3);
    EXPECT_FALSE(UIManager::Exists<Bag>());
    EXPECT_EQ(UIManager::Get<Bag>(), nullptr);
    // A view closed without being destroyed is still there for those who look at hidden ones too.
    EXPECT_TRUE(UIManager::Exists<Bag>(true));
    // The same pointer comes back, so opening reuses the hidden view instead of building a second
    // one.
    EXPECT_EQ(UIManager::Open<Bag>(Velk::UIStyle::Get(true, false, false)), bag);
    Frames(3);
    EXPECT_TRUE(UIManager::Exists<Bag>());
}

TEST_F(UIManagerTest, TheRootIsLookedForOnceAndItsAbsenceIsSaid)
{
    StartScripts();
    // This first use performs the lookup and fixes the result as null.
    EXPECT_EQ(UIManager::root(), nullptr);
    // A canvas made after the first use is not taken up.
    MakeCanvas("Canvas");
    EXPECT_EQ(UIManager::root(), nullptr);
    for (const auto& call :
         std::initializer_list<std::function<void()>>{[] { UIManager::Open<Bag>(); }, [] { UIManager::Close<Bag>(); },
                                                      [] { UIManager::Get<Bag>(); },
                                                      []
                                                      {
                                                          UIManager::Exists<Bag>();
                                                      }})
        EXPECT_THROW(call(), Engine::NullReferenceFailure);
}

TEST_F(UIManagerTest, WakingTheEntryWidensTheAdaptationOnWideScreens)
{
    struct Case
    {
        int width, height;
        float adaptation;
    };
    // 2400x1080 is 1.25 times as wide as 16:9, and 2340x1080 is 1.21875 times, expected as 1.22.
    // The 16:9, 4:3 and portrait screens all get 1.02.
    for (const Case c : {Case{2400, 1080, 1.25f}, Case{1920, 1080, 1.02f}, Case{2340, 1080, 1.22f},
                         Case{1280, 960, 1.02f}, Case{1080, 2400, 1.02f}})
    {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        // Reset for each case, so the value checked was set by this waking and is not left over
        // from the previous size.
        Velk::UIViewRoot::SetAdaptationSize(1.0f);
        // The size must be set before the component is added, because the result is checked at
        // once, without a frame.
        Engine::Screen::SetFallbackSize({c.width, c.height});
        Engine::SceneObject::Create("Main").AddComponent<Zorbel::Main>();
        EXPECT_FLOAT_EQ(Velk::UIViewRoot::adaptationSize(), c.adaptation);
    }
}
} // namespace
} // namespace Testing

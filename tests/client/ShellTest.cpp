/*
 * Tests the layer between the application and its scripts as seen through VelkHelper: data paths,
 * object helpers, application events, script routines and the lasting root object __VELK__. Most
 * tests call the helper from Lua and read the outcome back with Eval, while player notifications
 * and key presses are sent from C++. Work that is put off to the end of a frame or to the next one
 * needs a Frame call before it can be seen. A second fixture supplies a template for the root
 * object before the scripts start.
 */
#include "ClientFixture.h"
#include "client/app/VelkHelper.h"
#include "scene/SceneObject.h"
#include "scene/Transform.h"

#include <filesystem>
#include <memory>
#include <string>

using Engine::KeyCode;

namespace
{
class Shell : public Testing::ClientFixture
{
protected:
    Shell() { StartScripts(); }
};

/// Notes its object's name in a shared trace when it is destroyed.
struct DestroyNote : Engine::Component
{
    // Shared with the test, so the text outlives the component that writes to it.
    std::shared_ptr<std::string> trace;
    // The owning object must still be readable at this point, since its name is what gets
    // recorded.
    void OnDestroy() override { *trace += sceneObject().name() + " "; }
};

TEST_F(Shell, PathsLieUnderThePersistentDataFolderWhoseFoldersItMakes)
{
    const std::string root = data.Path().string();
    EXPECT_EQ(Eval("VelkHelper.persistentDataPath"), root);
    EXPECT_EQ(Eval("VelkHelper.dataPath"), root + "/data");
    EXPECT_EQ(Eval("VelkHelper.assetsPath"), root + "/assets");
    // The slash operator binds tighter than the plus, so the folder path is formed first and the
    // rest is appended to it as text.
    EXPECT_EQ(Eval("VelkHelper.staticAssetsPath"), package / "streaming" + "/StaticAssets");
    EXPECT_EQ(Eval("VelkHelper.staticAssetsIndexPath"), package / "streaming" + "/StaticAssets/TkPkgAssets.dat");
    // The test makes neither folder itself, so their presence shows that the start of the scripts
    // created them.
    EXPECT_TRUE(std::filesystem::is_directory(data / "data"));
    EXPECT_TRUE(std::filesystem::is_directory(data / "assets"));
    EXPECT_EQ(
        Eval("VelkHelper.version .. ' ' .. VelkHelper.VelkAssetExtension .. ' ' .. VelkHelper.VelkAssetIndexName"),
        "3.2.0 .awb VelkAssetIndex.awb");
    EXPECT_EQ(Eval("VelkHelper.ResUnopenedPath"), "Assets/Resources_Unopened");
}

TEST_F(Shell, TheRootObjectOutlivesASceneLoad)
{
    // An ordinary object serves as the contrast: the scene load removes it, while the root stays.
    Lua("Engine.SceneObject('Scenery')");
    Lua("loaded = Engine.SceneManager.LoadScene('Next')");
    Frame();
    EXPECT_EQ(Eval("loaded"), "true");
    EXPECT_EQ(Eval("Engine.SceneObject.Find('Scenery')"), "nil");
    EXPECT_EQ(Eval("Engine.SceneObject.Find('__VELK__').name"), "__VELK__");
    // The scripts' timers still run: their driver lives on the root object.
    Lua("Velk.Scheduler.Timeout(function() ticked = true end)");
    Frame();
    EXPECT_EQ(Eval("ticked"), "true");
}

TEST_F(Shell, GetResourcePathKeepsWhatFollowsTheLastResourcesFolder)
{
    struct Case
    {
        const char* path;
        const char* expected;
    };
    // The raw strings hold two backslashes, which Lua's own escaping reduces to one before the
    // helper sees the path. Backslashes become slashes, case is ignored and the last match counts.
    // The folder name need not match as a whole: "MyResources/d.png" gives "d.png". Without a
    // slash after it, as in "Resources", the path is returned unchanged.
    for (const Case& c : {Case{R"(Assets\\Art\\resources\\UI\\icon.png)", "UI/icon.png"},
                          Case{"Assets/Resources/UI/icon.png", "UI/icon.png"},
                          Case{R"(Assets\\Art\\UI\\icon.png)", "Assets/Art/UI/icon.png"},
                          Case{"Resources/a/Resources/b.png", "b.png"}, Case{"RESOURCES/c.png", "c.png"},
                          Case{"MyResources/d.png", "d.png"}, Case{"Resources", "Resources"}, Case{"", ""}})
    {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(Eval("VelkHelper.GetResourcePath('" + std::string(c.path) + "')"), c.expected);
    }
}

TEST_F(Shell, RemoveChildrenDestroysEveryChildLastFirstAtTheEndOfTheFrame)
{
    auto trace = std::make_shared<std::string>();
    Engine::SceneObject& parent = Engine::SceneObject::Create("Parent");
    // Every child carries a note that writes to the same string, so the order of destruction can
    // be read from it.
    for (const char* name : {"a", "b", "c"})
        Engine::SceneObject::Create(name, &parent.transform()).AddComponent<DestroyNote>().trace = trace;
    // Gives RemoveChildren an object without children, which must pass without an error.
    Engine::SceneObject::Create("Empty");
    Frame();
    Lua(R"lua(
        local parent = Engine.SceneObject.Find("Parent").transform
        VelkHelper.RemoveChildren(parent)
        VelkHelper.RemoveChildren(Engine.SceneObject.Find("Empty").transform)
        sameFrame = parent.childCount
    )lua");
    // Children still count until the frame ends, so a loop that waits for childCount to reach 0
    // within the frame would not finish.
    EXPECT_EQ(Eval("sameFrame"), "3");
    Frame();
    EXPECT_EQ(*trace, "c b a ");
    EXPECT_EQ(parent.transform().childCount(), 0);
}

TEST_F(Shell, SetLayerReachesEveryDescendantInactiveOnesIncluded)
{
    Lua(R"lua(
        local top = Engine.SceneObject("Top")
        local middle = VelkHelper.AddChild(top)
        local bottom = VelkHelper.AddChild(middle)
        middle:SetActive(false)
        VelkHelper.SetLayer(top, 5)
        layers = table.concat({top.layer, middle.layer, bottom.layer}, " ")
        -- A new child takes its parent's layer.
        layers = layers .. " / " .. VelkHelper.AddChild(bottom).layer
    )lua");
    // The first three values come from SetLayer, which passes through the inactive middle object
    // to reach bottom. The value after the slash belongs to a child added later.
    EXPECT_EQ(Eval("layers"), "5 5 5 / 5");
}

TEST_F(Shell, TheBackKeysReleaseRaisesOnBackButtonPressedUnhandled)
{
    // Without a handler the release goes by quietly.
    Press(KeyCode::Escape);
    Frame();
    Release(KeyCode::Escape);
    Frame();

    Lua("backs = {} VelkHelper.onBackButtonPressed = function(handled) table.insert(backs, tostring(handled)) end");
    Press(KeyCode::Escape);
    Frame();
    // The press alone raises nothing, because the event belongs to the release.
    EXPECT_EQ(Eval("#backs"), "0");
    Release(KeyCode::Escape);
    // The second frame shows that one release gives one event and is not reported again.
    Frame();
    Frame();
    EXPECT_EQ(Eval("table.concat(backs, ' ')"), "false");
}

TEST_F(Shell, PauseFocusAndQuitReachTheScriptEvents)
{
    Lua(R"lua(
        heard = {}
        VelkHelper.onAppPause = function(paused) table.insert(heard, "pause " .. tostring(paused)) end
        VelkHelper.onAppFocus = function(focused) table.insert(heard, "focus " .. tostring(focused)) end
        VelkHelper.onAppQuit = function() table.insert(heard, "quit") end
    )lua");
    player.NotifyPause(true);
    player.NotifyFocus(false);
    player.NotifyFocus(true);
    player.NotifyPause(false);
    player.NotifyQuit();
    // No frame is stepped between the notifications and this check, so the handlers must run
    // within the notify calls and in their order.
    EXPECT_EQ(Eval("table.concat(heard, ', ')"), "pause true, focus false, focus true, pause false, quit");
}

TEST_F(Shell, AScriptRoutineResumesOnceAFrameUntilItEnds)
{
    log.Expect("routine broke");
    // The second routine fails after its first yield. Its error has to be logged without stopping
    // the other routine, which runs alongside it.
    Lua(R"lua(
        steps = {}
        VelkHelper.StartRoutine(coroutine.create(function()
            for i = 1, 3 do
                table.insert(steps, Engine.Time.frameCount)
                coroutine.yield()
            end
        end))
        VelkHelper.StartRoutine(coroutine.create(function()
            coroutine.yield()
            error("routine broke")
        end))
    )lua");
    const std::string start = Eval("Engine.Time.frameCount");
    Frames(5);
    const int first = std::stoi(start);
    // If the count was 7 when the routines were started, the steps are "7 8 9". Five frames are
    // more than the routine needs, so a resume after its end would show up.
    EXPECT_EQ(Eval("table.concat(steps, ' ')"),
              start + " " + std::to_string(first + 1) + " " + std::to_string(first + 2));
    for (const char* notACoroutine : {"5", "nil", "function() end"})
    {
        SCOPED_TRACE(notACoroutine);
        EXPECT_NE(ErrorOf("VelkHelper.StartRoutine(" + std::string(notACoroutine) + ")")
                      .find("VelkHelper.StartRoutine needs a coroutine"),
                  std::string::npos);
    }
}

TEST_F(Shell, IOSSystemVersionIsRefusedOffIOS)
{
    log.Expect("非iOS平台不能调用该接口");
    // The brackets make an empty result visible. A nil would fail in the concatenation, so this
    // also shows that the property gives a string.
    EXPECT_EQ(Eval("'[' .. VelkHelper.iOSSystemVersion .. ']'"), "[]");
}

// Kept apart from Shell, whose constructor starts the scripts before a test could write the
// template.
class ShellWithRootTemplate : public Testing::ClientFixture
{
};

TEST_F(ShellWithRootTemplate, APackageRootTemplateIsCopiedAsTheRootObject)
{
    // Must be written before StartScripts, which is when the root object is made.
    WriteResource("__VELK__.prefab", R"json({ "name": "Prototype", "layer": 3,
        "children": [ { "name": "Marker" } ] })json");
    StartScripts();
    Lua("root = Engine.SceneObject.Find('__VELK__')");
    EXPECT_EQ(Eval("root.layer"), "3");
    EXPECT_EQ(Eval("root.transform.childCount"), "1");
    EXPECT_EQ(Eval("root.transform:GetChild(0).name"), "Marker");
    // The copy takes the root's name in place of the template's, while the layer and children are
    // kept.
    EXPECT_EQ(Eval("Engine.SceneObject.Find('Prototype')"), "nil");
    Lua("Engine.SceneManager.LoadScene('Next')");
    Frame();
    // The copied child has to survive the scene load together with its root.
    EXPECT_EQ(Eval("Engine.SceneObject.Find('Marker').transform.parent.name"), "__VELK__");
    // The template does not mention this component, so it must be added to the copied object as
    // well.
    EXPECT_NE(VelkHelper::root().GetComponent<VelkHelper::VelkBehaviour>(), nullptr);
}

} // namespace

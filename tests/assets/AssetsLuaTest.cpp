/*
 * Drives the asset store through Lua, the way game scripts use it. The fixture binds the engine
 * and client classes to one script state and packs a ui archive that depends on a common one; Run
 * executes statements and Eval turns an expression into text to compare. Script globals hold
 * assets alive until they are set to nil and collected, so the cases on closing archives pair that
 * with UnloadPass. Global names such as `got` carry results from one chunk to the next.
 */
#include "AssetsFixture.h"
#include "client/assets/AssetArchiveAsyncRef.h"
#include "client/assets/AssetsFileAsync.h"
#include "client/bindings/BindCustom.h"
#include "content/AssetArchive.h"
#include "exports/EngineBindings.h"
#include "lua/State.h"
#include "support/ScriptText.h"

#include <gtest/gtest.h>

namespace
{
/// The store as scripts see it: a script state with the engine's and the client's classes.
class AssetsFromLua : public Testing::AssetsFixture
{
protected:
    Engine::Lua::State lua;

    AssetsFromLua()
    {
        for (const auto& bind : Engine::Exports::EngineBindList())
            bind(lua);
        for (const auto& bind : BindCustom::GetBindList())
            bind(lua);
        Content("assets/common/Text/shared.bytes", "shared text");
        Content("assets/ui/UI/Bag.prefab", R"({ "name": "Bag", "children": [ { "name": "Close" } ] })");
        // The .depends file makes ui.awb depend on common.awb, so opening the first opens the
        // second.
        Content("assets/ui.depends", "common\n");
        Pack();
    }
    void Run(const std::string& code)
    {
        // A failing chunk is recorded without stopping the test, so later checks still run and may
        // fail in turn.
        if (!lua.DoChunk(code, "=test"))
            ADD_FAILURE() << "the chunk failed:\n" << code;
    }
    std::string Eval(const std::string& expression) { return Testing::EvalText(lua, expression); }
    // One unload pass as a script asks for it, with its frames.
    void UnloadPass()
    {
        // The Lua collection comes first: a script value that is unreachable but not yet collected
        // would still hold its asset and keep the archive open.
        Run("collectgarbage('collect') Velk.Assets.UnloadUnusedAssetsAndGC()");
        Frames(3);
    }
    // The result of FindArchive is dereferenced unchecked, so the name must be one from the
    // manifest.
    bool Open(const std::string& name) { return Assets::FindArchive(name)->isOpen(); }
};

TEST_F(AssetsFromLua, StartsLoadsAndReadsText)
{
    EXPECT_EQ(Eval("Velk.Assets.inited"), "true");
    Run("Velk.Assets.Initialize(Velk.Assets.ResourceLocation.Local)");
    // Initialize turns the ready flag off until the store has been prepared again, which takes
    // frames.
    EXPECT_EQ(Eval("Velk.Assets.inited"), "false");
    ASSERT_TRUE(FramesUntil([&] { return Eval("Velk.Assets.inited") == "true"; }));
    EXPECT_EQ(Eval("Velk.Assets.LoadAsset('Text/shared', Engine.TextAsset).text"), "shared text");
    EXPECT_EQ(Eval("Velk.Assets.LoadAsset('Text/none', Engine.TextAsset)"), "nil");
    EXPECT_EQ(Eval("Velk.Assets.GetAssetName('UI/Bag', Engine.SceneObject)"), "UI/Bag.prefab");
    // The completed path, an in-out argument in C++, reaches Lua as a second result. It equals the
    // first here because the packed manifest puts no folder prefix before this asset.
    EXPECT_EQ(Eval("select(2, Velk.Assets.GetAssetName('UI/Bag', Engine.SceneObject))"), "UI/Bag.prefab");
    Run("got = nil; Velk.Assets.LoadAssetAsync('UI/Bag', Engine.SceneObject, function(o) got = o end)");
    ASSERT_TRUE(FramesUntil([&] { return Eval("got") != "nil"; }));
    EXPECT_EQ(Eval("got.name"), "Bag");
    // Comparing with `got` shows that the lookup returns the very object the asynchronous load
    // delivered, not a second one.
    EXPECT_EQ(Eval("Velk.Assets.TryGetAssetRef('UI/Bag.prefab', Engine.SceneObject) == got"), "true");
    EXPECT_EQ(Eval("Velk.Assets.TryGetAssetRef('Text/none.bytes', Engine.TextAsset)"), "nil");
}

TEST_F(AssetsFromLua, ArchivesCloseExactlyWhenNothingOfTheirsIsLeft)
{
    ASSERT_TRUE(StartStore());
    // Two things now hold ui.awb: the global `bag`, which is the template, and the copy made from
    // it.
    Run("bag = Velk.Assets.LoadAsset('UI/Bag', Engine.SceneObject)"
        " copy = Velk.Assets.InstantiateTemplate('UI/Bag')");
    EXPECT_EQ(Eval("copy.name"), "Bag");
    UnloadPass();
    EXPECT_TRUE(Open("ui.awb"));

    Run("Engine.Object.Destroy(copy) copy = nil");
    // Destroy takes effect with the frame, so the pass has to come after it.
    Frame();
    UnloadPass();
    EXPECT_TRUE(Open("ui.awb")) << "the template is still held after its last copy died";
    EXPECT_TRUE(Open("common.awb"));

    // With the copy gone, this global was the last holder. Once it is collected ui.awb closes, and
    // that drops its hold on common.awb.
    Run("bag = nil");
    UnloadPass();
    EXPECT_FALSE(Open("ui.awb"));
    EXPECT_FALSE(Open("common.awb"));
}

TEST_F(AssetsFromLua, AThousandRoundsLeaveNothingOpen)
{
    ASSERT_TRUE(StartStore());
    for (int round = 0; round < 1000; ++round)
    {
        // Locals keep no value beyond the chunk, so each round ends with nothing held once the
        // garbage is collected and the copy's destruction has run.
        Run("local bag = Velk.Assets.LoadAsset('UI/Bag', Engine.SceneObject)"
            " local copy = Velk.Assets.InstantiateTemplate(bag)"
            " local text = Velk.Assets.LoadAsset('Text/shared', Engine.TextAsset)"
            " Engine.Object.Destroy(copy)");
        Frame();
        UnloadPass();
        // Checked in every round, so a leak stops the loop at the round where it first shows
        // instead of piling up.
        ASSERT_EQ(Assets::openArchiveCount(), 0) << "round " << round;
    }
    // The store's own count could be zero while the engine still had an archive open, so the
    // engine is asked as well.
    EXPECT_EQ(Engine::AssetArchive::openCount(), 0);
}

TEST_F(AssetsFromLua, AComponentClassGivesThatComponentOfTheTemplatesRoot)
{
    // "UI/Bag" lies in an archive, "UI/Item" among the built-in resources.
    temp.Write("package/resources/UI/Item.prefab", R"({ "name": "Item", "components": [ { "RectTransform": {} } ] })");
    ASSERT_TRUE(StartStore());
    struct Case
    {
        const char* expression;
        const char* expected;
    };
    // A component type still loads the prefab, then picks that component from its root. Item's
    // root has a RectTransform; Bag's has a plain Transform, so asking Bag for a RectTransform
    // gives nil.
    for (const Case& c : {
             Case{"Velk.Assets.LoadAsset('UI/Bag', Engine.Transform).sceneObject.name", "Bag"},
             Case{"Velk.Assets.LoadAsset('UI/Item', Engine.RectTransform).sceneObject.name", "Item"},
             Case{"Velk.Assets.LoadAsset('UI/Bag', Engine.RectTransform)", "nil"},
             Case{"Velk.Assets.LoadAsset('UI/Bag', Engine.Transform) == "
                  "Velk.Assets.LoadAsset('UI/Bag', Engine.SceneObject).transform",
                  "true"},
             Case{"Velk.Assets.TryGetAssetRef('UI/Bag.prefab', Engine.Transform).sceneObject.name", "Bag"},
         })
        EXPECT_EQ(Eval(c.expression), c.expected) << c.expression;

    Run("got = {}"
        " Velk.Assets.LoadAssetAsync('UI/Bag', Engine.Transform, function(o) got.bag = o.sceneObject.name end)"
        " Velk.Assets.LoadAssetAsync('UI/Item', Engine.RectTransform, function(o) got.item = o.sceneObject.name end)");
    // The `and` stays nil until both callbacks have stored a name, so the order in which they
    // arrive does not matter.
    ASSERT_TRUE(FramesUntil([&] { return Eval("got.bag and got.item") != "nil"; }));
    EXPECT_EQ(Eval("got.bag .. ' ' .. got.item"), "Bag Item");
}

TEST_F(AssetsFromLua, TheHelpersAnswerScripts)
{
    temp.Write("package/resources/UI/Item.prefab", R"({ "name": "Item" })");
    const std::string file = temp / "notes/a.txt";
    Run("Velk.FileHelper.WriteString('" + file + "', 'hello') copied = '" + file +
        ".copy'"
        " Velk.FileHelper.Copy('" +
        file + "', copied)");
    EXPECT_EQ(Eval("Velk.FileHelper.ReadString(copied)"), "hello");
    EXPECT_EQ(Eval("Velk.FileHelper.ReadString(copied .. '.none')"), "nil");
    // "hello" is five bytes; the mark that WriteString puts before it takes the other three.
    // ReadString above returned the text without it.
    EXPECT_EQ(Eval("#Velk.FileHelper.ReadBytes('" + file + "')"), "8") << "the mark and the text";

    EXPECT_EQ(Eval("Velk.AssetsFileAsync.processMax"), "15");
    Run("Velk.AssetsFileAsync.processMax = 2");
    // Read back on the C++ side to show that the script's assignment reaches the setting itself,
    // not a copy in Lua.
    EXPECT_EQ(AssetsFileAsync::processMax(), 2);

    // The returned object goes back to the pool, so the next borrow under the same path must hand
    // out that same object.
    Run("pool = Velk.SceneObjectPool('items') item = pool:BorrowObject('UI/Item') pool:ReturnObject(item)");
    EXPECT_EQ(Eval("pool:BorrowObject('UI/Item') == item"), "true");
    Run("pool:Dispose()");
    EXPECT_EQ(Eval("Velk.SceneHelper.IsSceneLoaded('nowhere')"), "false");
    Run("Velk.Assets.AddUsedAsset('UI/Item')");
    EXPECT_EQ(Eval("Velk.Assets.GetUsedAssets().Count"), "0");
}
} // namespace

/*
 * Exercises the asset store from C++: how paths become archive and asset names, how reference
 * counts open and close archives, and how synchronous and asynchronous loads share objects. Most
 * cases write content, pack it and start the store, then load, drop references and run an unload
 * pass; a few write the index and the archives by hand to shape the manifest freely. Destroyed
 * objects and asynchronous results need frames before their effect shows, so the order of drop,
 * frame and unload pass matters throughout.
 */
#include "AssetsFixture.h"
#include "client/assets/AssetArchiveAsyncRef.h"
#include "client/assets/TemplateObject.h"
#include "client/script_host/VelkLua.h"
#include "content/ArchiveWriter.h"
#include "content/AssetArchive.h"
#include "content/DataAsset.h"
#include "content/TextAsset.h"
#include "render/Font.h"
#include "render/Material.h"
#include "render/RenderTexture.h"
#include "render/Shader.h"
#include "render/Sprite.h"
#include "render/Texture.h"
#include "scene/ComponentType.h"
#include "scene/Fields.h"
#include "scene/Instantiate.h"
#include "scene/RectTransform.h"
#include "scene/SceneObject.h"
#include "scene/Template.h"
#include "scene/World.h"

#include <filesystem>
#include <gmock/gmock.h>

using Engine::Ref;
using Engine::Template;
using Engine::TextAsset;
using testing::ElementsAre;

namespace
{
/// A component whose field names an asset, maybe in another archive.
class TextHolder : public Engine::Component
{
public:
    Ref<TextAsset> m_Text;
    // The name given here is the key that a prefab's JSON uses for the field, as in "TextHolder":
    // { "m_Text": ... }.
    static void Describe(Engine::Fields<TextHolder>& fields) { fields.Add("m_Text", &TextHolder::m_Text); }
};

class AssetsStore : public Testing::AssetsFixture
{
protected:
    // Two archives with one dependency: ui.awb holds a prefab and a text and depends on
    // common.awb, which holds one text. The raw Lua module is stored outside the archives.
    void StandardContent()
    {
        Content("package.json", "{}");
        Content("assets/common/Text/shared.bytes", "shared text");
        Content("assets/ui/UI/Bag.prefab", R"({ "name": "Bag", "children": [ { "name": "Close" } ] })");
        Content("assets/ui/Text/note.bytes", "a note");
        Content("assets/ui.depends", "common\n");
        Content("raw/Scripts_Lua/Util.lua.bytes", "return 7");
        Pack();
    }
    // The reference ends with the call, so reading a text this way leaves no holder behind, though
    // the archive stays open until an unload pass.
    std::string Text(const std::string& path)
    {
        auto text = Assets::LoadAsset<TextAsset>(path);
        return text ? std::string(text->text()) : "(none)";
    }
    // For names in the manifest only, since the pointer from FindArchive is dereferenced
    // unchecked.
    Assets::AssetArchiveAsyncRef& Archive(const std::string& name) { return *Assets::FindArchive(name); }
};

TEST_F(AssetsStore, FieldsReferToAssetsInOtherArchivesAndCyclesAreReported)
{
    // Registration outlives the test, so a static local keeps it to once per process even when the
    // test is repeated.
    static const bool registered = (Engine::ComponentTypes::Register<TextHolder>("TextHolder"), true);
    (void)registered;
    Content("assets/common/Text/shared.bytes", "shared text");
    Content(
        "assets/ui/UI/Sign.prefab",
        R"({ "name": "Sign", "components": [ { "TextHolder": { "m_Text": { "asset": "Text/shared.bytes" } } } ] })");
    // This prefab's field names the prefab itself, the shortest possible cycle.
    Content("assets/ui/UI/Loop.prefab",
            R"({ "name": "Loop", "components": [ { "TextHolder": { "m_Text": { "asset": "UI/Loop.prefab" } } } ] })");
    Content("assets/ui.depends", "common\n");
    Pack();
    ASSERT_TRUE(StartStore());
    auto sign = Assets::LoadAsset<Template>("UI/Sign");
    ASSERT_TRUE(sign);
    ASSERT_TRUE(sign->root().GetComponent<TextHolder>()->m_Text);
    EXPECT_EQ(sign->root().GetComponent<TextHolder>()->m_Text->text(), "shared text");
    // The field and a direct load must give the same object, so an asset reached both ways exists
    // once.
    EXPECT_EQ(sign->root().GetComponent<TextHolder>()->m_Text, Assets::LoadAsset<TextAsset>("Text/shared"));

    log.Expect("UI/Loop.prefab");
    // Loading a cycle gives nothing instead of recursing without end, and the log names the asset.
    EXPECT_FALSE(Assets::LoadAsset<Template>("UI/Loop"));
}

TEST_F(AssetsStore, IsReadyBeforeAnyInitialize)
{
    // The store counts as ready until Initialize is first called; from then on the flag waits for
    // the preparation.
    EXPECT_TRUE(Assets::inited());
    EXPECT_EQ(Assets::decomp_progress(), 0.0f);
}

TEST_F(AssetsStore, PathsResolveToArchivesAndAssetNames)
{
    StandardContent();
    ASSERT_TRUE(StartStore());
    struct Case
    {
        std::string path;
        std::optional<std::type_index> type;
        std::string full, name, archive;
    };
    // The type chooses the extension to append: Template, SceneObject and a component type give
    // ".prefab", the texture and sprite types ".png". A path that has an extension stays as it is,
    // even an unfamiliar one such as ".old", and then needs no type. An empty archive name means
    // that the manifest does not list the asset.
    const Case cases[] = {
        {"UI/Bag", typeid(Template), "UI/Bag.prefab", "UI/Bag.prefab", "ui.awb"},
        {"UI/Bag", typeid(Engine::SceneObject), "UI/Bag.prefab", "UI/Bag.prefab", "ui.awb"},
        {"Text/note", typeid(TextAsset), "Text/note.bytes", "Text/note.bytes", "ui.awb"},
        {"UI/panel.old", typeid(TextAsset), "UI/panel.old", "UI/panel.old", ""},
        {"Text/shared.bytes", std::nullopt, "Text/shared.bytes", "Text/shared.bytes", "common.awb"},
        {"UI/Bag", typeid(Engine::RectTransform), "UI/Bag.prefab", "UI/Bag.prefab", "ui.awb"},
        {"icons/a", typeid(Engine::Sprite), "icons/a.png", "icons/a.png", ""},
        {"icons/a", typeid(Engine::Texture), "icons/a.png", "icons/a.png", ""},
        {"icons/a", typeid(Engine::RenderTexture), "icons/a.png", "icons/a.png", ""},
        {"Shader/UIGUIDE", typeid(Engine::Shader), "Shader/UIGUIDE.shader", "Shader/UIGUIDE.shader", ""},
        {"Fonts/Main", typeid(Engine::Font), "Fonts/Main.ttf", "Fonts/Main.ttf", ""},
        {"Materials/Glow", typeid(Engine::Material), "Materials/Glow.mat", "Materials/Glow.mat", ""},
        {"Data/Weather", typeid(Engine::DataAsset), "Data/Weather.asset", "Data/Weather.asset", ""},
    };
    for (const Case& c : cases)
    {
        // GetAssetName completes the path in place, so it gets a copy and the table entry stays as
        // written.
        std::string path = c.path;
        Assets::AssetArchiveAsyncRef* archive = nullptr;
        EXPECT_EQ(Assets::GetAssetName(path, archive, c.type), c.name) << c.path;
        EXPECT_EQ(path, c.full);
        EXPECT_EQ(archive ? archive->name() : "", c.archive) << c.path;
    }
    // With neither an extension nor a type there is nothing to choose the file by, so this throws.
    std::string bare = "UI/Bag";
    Assets::AssetArchiveAsyncRef* archive = nullptr;
    EXPECT_THROW(Assets::GetAssetName(bare, archive, std::nullopt), Engine::ArgumentFailure);
}

TEST_F(AssetsStore, LoadsOpenDependenciesAndTheLastReleaseClosesThem)
{
    StandardContent();
    ASSERT_TRUE(StartStore());
    EXPECT_EQ(Assets::openArchiveCount(), 0);
    {
        auto bag = Assets::LoadAsset<Template>("UI/Bag");
        ASSERT_TRUE(bag);
        // The path with its extension finds the object loaded without it: both complete to the
        // same name.
        EXPECT_EQ(Assets::LoadAsset<Template>("UI/Bag.prefab"), bag);
        EXPECT_TRUE(Archive("ui.awb").isOpen());
        EXPECT_TRUE(Archive("common.awb").isOpen()) << "a dependency opens with its dependent";
        // The one reference is the hold by ui.awb; nothing in common.awb was loaded directly.
        EXPECT_EQ(Archive("common.awb").nRef(), 1);

        // The copy gets a TemplateObject component recording the template's path. Through the copy
        // the template stays alive after `bag` is dropped below.
        Engine::SceneObject* copy = Assets::InstantiateTemplate("UI/Bag");
        ASSERT_TRUE(copy);
        ASSERT_TRUE(copy->GetComponent<Assets::TemplateObject>());
        EXPECT_EQ(copy->GetComponent<Assets::TemplateObject>()->path, "UI/Bag.prefab");
        bag = nullptr;
        Assets::ReleaseUnusedArchives();
        EXPECT_TRUE(Archive("ui.awb").isOpen()) << "the copy holds its template";

        Engine::Destroy(copy);
        // The destruction is carried out in the frame; without it the copy would still hold the
        // template during the pass.
        Frame();
        Assets::ReleaseUnusedArchives();
    }
    EXPECT_FALSE(Archive("ui.awb").isOpen());
    EXPECT_FALSE(Archive("common.awb").isOpen());
    // Closing ui.awb gives back its hold on the dependency, so the count of common.awb falls from
    // 1 to 0 and it closes too.
    EXPECT_EQ(Archive("common.awb").nRef(), 0);
    EXPECT_EQ(Engine::AssetArchive::openCount(), 0);
}

// Follows the count of common.awb step by step: 1 after two direct uses, 2 with ui's hold, 3 with
// another dependency hold, back to 2, then 1 when the direct use ends, and 0 once ui.awb closes.
TEST_F(AssetsStore, TheDirectUseCountsOnceAndEveryDependencyHoldCounts)
{
    StandardContent();
    ASSERT_TRUE(StartStore());
    auto& ui = Archive("ui.awb");
    auto& common = Archive("common.awb");
    // The first flag tells a direct use (true) from a hold by a dependent archive (false). Direct
    // use works as a yes or no, so repeating it adds nothing.
    common.Ref(true, false, 0);
    common.Ref(true, false, 0);
    EXPECT_EQ(common.nRef(), 1) << "a second direct use counts nothing";
    ui.Ref(true, false, 0);
    EXPECT_EQ(common.nRef(), 2);
    EXPECT_TRUE(common.used()) << "becoming a dependency leaves the direct use counted";
    common.Ref(false, false, 1);
    EXPECT_EQ(common.nRef(), 3) << "each dependency hold counts";
    // Gives back the extra dependency hold just taken, leaving the direct use and the hold by
    // ui.awb.
    common.Unref(false, true);

    common.Unref(true, true);
    EXPECT_EQ(common.nRef(), 1);
    EXPECT_FALSE(common.used());
    EXPECT_TRUE(common.isOpen()) << "the dependent's hold is left";
    // A release must match something counted: with the direct use already gone, this must not eat
    // into the hold that ui.awb still has.
    common.Unref(true, true);
    EXPECT_EQ(common.nRef(), 1) << "the direct use is gone already";

    ui.Unref(true, true);
    EXPECT_FALSE(ui.isOpen());
    EXPECT_FALSE(common.isOpen());
    EXPECT_EQ(common.nRef(), 0);
    EXPECT_EQ(ui.nRef(), 0);
}

TEST_F(AssetsStore, AHeldTextKeepsItsArchiveOpenAndUnloadAllDestroysIt)
{
    StandardContent();
    ASSERT_TRUE(StartStore());
    // The local reference is what keeps ui.awb open through the pass below.
    auto note = Assets::LoadAsset<TextAsset>("Text/note");
    Assets::ReleaseUnusedArchives();
    EXPECT_TRUE(Archive("ui.awb").isOpen());
    // Unlike an unload pass, this ignores references still held: the asset is destroyed and its
    // archive closed. `note` remains a usable reference that can be asked whether its object is
    // gone.
    Assets::UnloadAllAssets();
    EXPECT_FALSE(Archive("ui.awb").isOpen());
    EXPECT_TRUE(note->IsDestroyed());
    EXPECT_EQ(Text("Text/note"), "a note") << "a later load opens the archive again";
}

// Leaves four things behind on purpose: a held text, a template, one living copy of it and a
// request in flight.
TEST_F(AssetsStore, TheLeakCheckNamesWhatKeepsEachArchiveOpen)
{
    StandardContent();
    ASSERT_TRUE(StartStore());
    auto note = Assets::LoadAsset<TextAsset>("Text/note");
    Engine::SceneObject* first = Assets::InstantiateTemplate("UI/Bag");
    Assets::InstantiateTemplate("UI/Bag");
    // Two copies were made and one is destroyed, so a single copy remains to hold the template
    // when the check runs.
    Engine::Destroy(first);
    Frame();
    // No frame runs between this call and the check, so the request is still in flight and is
    // counted. Passing no callback is allowed.
    Assets::LoadAssetAsync("Text/shared", typeid(TextAsset), nullptr);
    // Drops earlier messages, because the comparison below demands exactly these warnings in
    // exactly this order.
    log.Clear();
    Assets::CheckResLeak();
    EXPECT_THAT(log.Of(Engine::LogKind::Warning),
                ElementsAre("==================================================",
                            "<color=red>Asset Leak : Text/note.bytes TextAsset</color>",
                            "<color=red>Asset Leak : UI/Bag.prefab Template</color>",
                            "<color=red>Request count : 1</color>", "<color=red>Bundle Leak : 3 common.awb</color>",
                            "<color=red>Bundle & Asset Leak Ref:1 - 0 true bundle:ui.awb asset:note true</color>",
                            "<color=red>Bundle & Asset Leak Ref:1 - 1 true bundle:ui.awb asset:Bag true</color>"));
}

TEST_F(AssetsStore, AsynchronousLoadsCallBackLaterAndShareTheObject)
{
    StandardContent();
    ASSERT_TRUE(StartStore());
    std::vector<Ref<Engine::Asset>> results;
    auto keep = [&](const Ref<Engine::Asset>& asset)
    {
        results.push_back(asset);
    };
    // Both requests go out before a frame runs, so the second meets the first still in flight;
    // they must end with one shared object and two calls.
    Assets::LoadAssetAsync("Text/note", typeid(TextAsset), keep);
    Assets::LoadAssetAsync("Text/note", typeid(TextAsset), keep);
    // An unload pass while they are in flight must not close the archive under them.
    Assets::ReleaseUnusedArchives();
    ASSERT_TRUE(FramesUntil([&] { return results.size() == 2; }));
    ASSERT_TRUE(results[0]);
    EXPECT_EQ(results[0], results[1]);

    // The size is checked with no frame in between: `results` holds the asset, so the callback
    // runs inside this call. Callers must be ready for that.
    Assets::LoadAssetAsync("Text/note", typeid(TextAsset), keep);
    EXPECT_EQ(results.size(), 3u) << "a cached object calls back at once";

    // A failed search still calls back, with an empty reference, so a caller waiting on it is not
    // left hanging.
    Assets::LoadAssetAsync("Text/missing", typeid(TextAsset), keep);
    ASSERT_TRUE(FramesUntil([&] { return results.size() == 4; }));
    EXPECT_FALSE(results[3]) << "nothing found: called back with nothing";
}

// Opening ui.awb in the background opens common.awb as well. The synchronous loads need both
// archives at once, so they must complete the pending open instead of starting another or failing.
TEST_F(AssetsStore, ASynchronousLoadFinishesABackgroundOpen)
{
    StandardContent();
    ASSERT_TRUE(StartStore());
    bool called = false;
    Assets::LoadAssetAsync("Text/note", typeid(TextAsset), [&](const Ref<Engine::Asset>&) { called = true; });
    EXPECT_EQ(Text("Text/shared"), "shared text");
    EXPECT_EQ(Text("Text/note"), "a note");
    EXPECT_TRUE(Archive("common.awb").isOpen());
    // The earlier request still gets its own callback, although the synchronous load has already
    // delivered the asset.
    EXPECT_TRUE(FramesUntil([&] { return called; }));
}

TEST_F(AssetsStore, UnloadAllCancelsLoadsInFlight)
{
    StandardContent();
    ASSERT_TRUE(StartStore());
    bool called = false;
    Assets::LoadAssetAsync("UI/Bag", typeid(Template), [&](const Ref<Engine::Asset>&) { called = true; });
    Assets::UnloadAllAssets();
    // Gives a callback that had survived the cancelling some frames to show itself before it is
    // checked.
    Frames(5);
    EXPECT_FALSE(called);
    EXPECT_EQ(Engine::AssetArchive::openCount(), 0);
}

TEST_F(AssetsStore, StoredModulesAreReadThroughTheTable)
{
    // Two modules share the name Util: this built-in one, and the one StandardContent stores,
    // which returns 7. The text that comes back tells which was read.
    Content("resources/Scripts_Lua/Util.lua.bytes", "return 'built in'");
    StandardContent();
    Velk::VelkLua::AddPackagePath("Scripts_Lua");
    // Before the store starts, its table lists nothing, so a path in the assets folder finds no
    // bytes and LoadFile falls back to the built-in module.
    EXPECT_FALSE(Assets::LoadBytes(AssetsFolder() + "/Scripts_Lua/Util.lua.bytes")) << "empty table";
    EXPECT_EQ(Velk::VelkLua::LoadFile("Util"), "return 'built in'");
    ASSERT_TRUE(StartStore());
    EXPECT_EQ(Assets::LoadBytes(AssetsFolder() + "/Scripts_Lua/Util.lua.bytes"), "return 7");
    EXPECT_EQ(Velk::VelkLua::LoadFile("Util"), "return 7") << "the stored copy comes before the built-in module";
    // A path inside the assets folder that the table does not list gives nothing.
    EXPECT_FALSE(Assets::LoadBytes(AssetsFolder() + "/Scripts_Lua/Other.lua.bytes"));
    EXPECT_EQ(Assets::LoadBytes(package + "/package.json"), "{}") << "a path outside is read from the disk";
    EXPECT_FALSE(Assets::LoadBytes(package + "/nothing"));
    // Takes a path relative to the assets folder and gives back a path to the stored file below
    // it.
    const auto audio = Assets::GetAudioPath("Scripts_Lua/Util.lua.bytes");
    ASSERT_TRUE(audio);
    EXPECT_TRUE(audio->starts_with(AssetsFolder())) << *audio;
}

TEST_F(AssetsStore, PathsOutsideTheManifestComeFromBuiltInResources)
{
    StandardContent();
    temp.Write("package/resources/UI/Main.prefab", R"({ "name": "Main" })");
    ASSERT_TRUE(StartStore());
    // The built-in name is what follows the last resources folder that is not at the very start; the bundles
    // folder counts only for loads at once.
    struct Case
    {
        const char* path;
        // Whether the path is found by a load at once, and by an asynchronous one.
        bool now, later;
    };
    // In the fourth path a load at once cuts after Resources_Bundles and finds "UI/Main". The
    // asynchronous load cuts after Resources, is left with "Assets/Resources_Bundles/UI/Main" and
    // finds nothing. In the last one the folder stands at the very start, so nothing is cut.
    for (const Case& c : {Case{"UI/Main", true, true}, Case{"Assets/Resources_Bundles/UI/Main.prefab", true, false},
                          Case{"Game/Resources/UI/Main", true, true},
                          Case{"Game/Resources/Assets/Resources_Bundles/UI/Main", true, false},
                          Case{"/Resources/UI/Main", false, false}})
    {
        SCOPED_TRACE(c.path);
        // A name that starts at the root can be no resource: said once for each load.
        if (c.path[0] == '/')
        {
            log.Expect("'/Resources/UI/Main' is not a resource path");
            log.Expect("'/Resources/UI/Main' is not a resource path");
        }
        auto main = Assets::LoadAsset<Template>(c.path);
        EXPECT_EQ(main ? main->root().name() : "(none)", c.now ? "Main" : "(none)");
        main = nullptr;
        // Clears what the first load brought in, so that the asynchronous load has to find the
        // path by itself and is not answered from the cache.
        Assets::UnloadAllAssets();

        bool called = false;
        Ref<Engine::Asset> later;
        Assets::LoadAssetAsync(c.path, typeid(Template),
                               [&](const Ref<Engine::Asset>& asset)
                               {
                                   called = true;
                                   later = asset;
                               });
        ASSERT_TRUE(FramesUntil([&] { return called; }));
        EXPECT_EQ(later != nullptr, c.later);
        later = nullptr;
        Assets::UnloadAllAssets();
    }
}

TEST_F(AssetsStore, AnAssetsDirectoryNumberPutsThatPrefixBeforeItsPath)
{
    // A manifest that shares folder prefixes: "a.bytes" of directory 2 is the entry "y/a.bytes" of its archive.
    const std::string manifest = R"({ "bundles": [ { "name": "d.awb", "assets": [ { "path": "a.bytes", "index": 2 },
                                                                          { "path": "b.bytes", "index": 0 } ] } ],
                                      "directories": [ "x/", "y/" ] })";
    // Built by hand instead of with Pack, to choose the directory numbers and entry names
    // directly.
    std::filesystem::create_directories(StaticAssets());
    // The manifest is itself an entry, of the same name, inside an archive.
    Engine::ArchiveWriter::Write(StaticAssets() + "/VelkAssetIndex.awb", {{"VelkAssetIndex.awb", manifest}});
    Engine::ArchiveWriter::Write(StaticAssets() + "/d.awb", {{"y/a.bytes", "under y"}, {"b.bytes", "at the top"}});
    // The table has to list the index and the archive; the store learns from it which files exist.
    temp.Write("package/streaming/StaticAssets/TkPkgAssets.dat", "VelkAssetIndex.awb,h,0\nd.awb,h,0\n");
    ASSERT_TRUE(StartStore());
    std::string path = "a";
    Assets::AssetArchiveAsyncRef* archive = nullptr;
    // Directory numbers count from 1, and 0 means no prefix: 2 picks "y/", giving the entry
    // "y/a.bytes". The path completed in place stays "a.bytes", without the prefix, because that
    // is the name callers use.
    EXPECT_EQ(Assets::GetAssetName(path, archive, typeid(TextAsset)), "y/a.bytes");
    EXPECT_EQ(path, "a.bytes");
    ASSERT_NE(archive, nullptr);
    EXPECT_EQ(archive->name(), "d.awb");
    EXPECT_EQ(Text("a"), "under y");
    EXPECT_EQ(Text("b"), "at the top");
}

TEST_F(AssetsStore, BadManifestsAreLoggedNamingTheFileAndTheStoreStillStarts)
{
    // Dependencies are positions in the bundle list, counted from 0: a.awb names entry 1, b.awb,
    // which names entry 0 back.
    const std::string cycle = R"({ "bundles": [ { "name": "a.awb", "assets": [], "depends": [1] },
                                                { "name": "b.awb", "assets": [], "depends": [0] } ] })";
    // Position 4 in a list of one bundle points at nothing.
    const std::string range = R"({ "bundles": [ { "name": "a.awb", "assets": [], "depends": [4] } ] })";
    const std::string empty = R"({ "bundles": [ { "name": "a.awb", "assets": [ { "path": "" } ] } ] })";
    // Numbers that no index can be: a fraction, and one far beyond any integer.
    const std::string fraction = R"({ "bundles": [ { "name": "a.awb", "assets": [], "depends": [0.5] } ] })";
    const std::string huge = R"({ "bundles": [ { "name": "a.awb", "assets": [ { "path": "x", "index": 1e54 } ] } ] })";
    // Each round overwrites the index and starts the store again, so it must also recover from the
    // bad manifest of the round before.
    for (const std::string& manifest : {cycle, range, empty, fraction, huge, std::string("{ broken")})
    {
        std::filesystem::create_directories(StaticAssets());
        Engine::ArchiveWriter::Write(StaticAssets() + "/VelkAssetIndex.awb", {{"VelkAssetIndex.awb", manifest}});
        temp.Write("package/streaming/StaticAssets/TkPkgAssets.dat", "VelkAssetIndex.awb,h,0\n");
        log.Expect("VelkAssetIndex.awb");
        log.Expect("VelkAssetIndex.awb"); // the manifest itself, then "holds no manifest"
        EXPECT_TRUE(StartStore());
        EXPECT_EQ(Assets::openArchiveCount(), 0);
        // The bundle name itself is readable in most of these manifests, yet none of it is kept: a
        // bad manifest is refused as a whole.
        EXPECT_EQ(Assets::FindArchive("a.awb"), nullptr);
    }
}

TEST_F(AssetsStore, ACorruptArchiveGivesNothingAndAnAsyncLoadStillCallsBack)
{
    StandardContent();
    // Starting the store copies the archives to the assets folder, where the copy of ui.awb has a
    // name beginning with "ui-". The damage can be done only after that.
    ASSERT_TRUE(StartStore(Assets::ResourceLocation::Local));
    // Damage the copy the store reads.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(AssetsFolder()))
        if (entry.path().filename().string().starts_with("ui-"))
            std::filesystem::resize_file(entry.path(), 40);
    log.Expect("ui-");
    // A synchronous load reports the broken archive in the log and returns nothing; it does not
    // throw.
    EXPECT_FALSE(Assets::LoadAsset<Template>("UI/Bag"));
    bool called = false;
    log.Expect("ui-");
    Assets::LoadAssetAsync("Text/note", typeid(TextAsset),
                           [&](const Ref<Engine::Asset>& asset)
                           {
                               called = true;
                               EXPECT_FALSE(asset);
                           });
    // Clears the state left by the failed loads, so the next request starts afresh on the same
    // damaged file.
    Assets::UnloadAllAssets();
    Assets::LoadAssetAsync("Text/note", typeid(TextAsset),
                           [&](const Ref<Engine::Asset>& asset)
                           {
                               called = true;
                               EXPECT_FALSE(asset);
                           });
    // A failed open that never called back would keep this waiting until FramesUntil runs out of
    // time and returns false.
    EXPECT_TRUE(FramesUntil([&] { return called; }));
}
} // namespace

namespace
{
// Has a routine that sleeps on an asynchronous result and then records what it found: the text, or
// "none" when the result came without an asset. An empty trace means that it has not resumed yet.
struct Waiter : Engine::Component
{
    Assets::Async<Engine::TextAsset> result;
    std::string trace;
    Engine::Routine Wait()
    {
        co_await result.Done();
        trace = result.asset ? std::string(result.asset->text()) : "none";
    }
};
} // namespace

TEST_F(AssetsStore, ARoutineWaitsOnAnAsyncResultUntilItIsDone)
{
    auto& waiter = Engine::SceneObject::Create("Waiter").AddComponent<Waiter>();
    waiter.StartRoutine(waiter.Wait());
    // Frames alone must not wake the routine; it waits for isDone.
    Frames(3);
    EXPECT_EQ(waiter.trace, "");
    waiter.result.asset = Engine::MakeRef<Engine::TextAsset>("note", "arrived");
    // Marks the result as finished by hand, in place of a real load. One more frame is enough for
    // the routine to go on and read the asset.
    waiter.result.isDone = true;
    Frame();
    EXPECT_EQ(waiter.trace, "arrived");
    // Clears both the asset and the flag, so the result can be waited on again.
    waiter.result.Reset();
    EXPECT_EQ(waiter.result.asset, nullptr);
    EXPECT_FALSE(waiter.result.isDone);
}

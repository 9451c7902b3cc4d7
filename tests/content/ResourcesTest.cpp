/*
 * Loads resources by path and kind from two test folders, the package and the program's own, and
 * checks which file wins, what is shared and what is reported. A load goes from a path to a file,
 * then through the loader of the requested kind, and the result is shared for as long as somebody
 * holds it. Asynchronous loads finish in a later frame or when their result is read. The fixture
 * registers the component kinds and sets both folders before each test, since some tests change
 * them. A missing file gives a quiet null, while broken files, bad paths and unregistered kinds
 * also log an error.
 */
#include "content/Resources.h"

#include "content/ResourceLoaders.h"
#include "content/TextAsset.h"
#include "scene/ComponentType.h"
#include "scene/Fields.h"
#include "scene/Instantiate.h"
#include "scene/World.h"
#include "support/PlayerFixture.h"

#include <cstdlib>
#include <gmock/gmock.h>

using Engine::Ref;
using Engine::Resources;
using Engine::SceneObject;
using Engine::Template;
using Engine::TextAsset;
using testing::HasSubstr;

namespace
{
/// A component whose fields lead to other resources.
class Holder : public Engine::Component
{
public:
    // The field names given to Describe are the ones that appear in error paths such as
    // components[0].Holder.m_Template, so renaming one changes the expected messages.
    Ref<TextAsset> m_Text;
    Ref<Template> m_Template;
    static void Describe(Engine::Fields<Holder>& fields)
    {
        fields.Add("m_Text", &Holder::m_Text);
        fields.Add("m_Template", &Holder::m_Template);
    }
};

class Absent : public Engine::Component
{
};

/// An asset kind from outside the resources' own folder.
class Tally final : public Engine::Asset
{
public:
    // Keeps just the size of the file, which is enough to show that this loader, and not the text
    // loader, handled the bytes.
    Tally(std::string name, std::size_t size) : Asset(std::move(name)), count(size) {}
    std::size_t count;
};

class ResourcesFixture : public Testing::PlayerFixture
{
protected:
    void SetUp() override
    {
        Engine::ComponentTypes::Register<Holder>("Holder");
        Engine::ComponentTypes::Register<Absent>("Absent");
        // Relative paths, so the tests depend on the working directory they are started from.
        Resources::SetPackageRoot("data/package");
        Resources::SetBuiltinFolder("data/builtin");
    }

    static std::string Text(const std::string& path)
    {
        auto text = Resources::Load<TextAsset>(path);
        // Turns a missing asset into a visible word, so that a failed load shows up as a text
        // mismatch and not as a null access. The asset is released on return.
        return text ? std::string(text->text()) : std::string("(none)");
    }
};
using BuiltinResources = ResourcesFixture;
} // namespace

TEST_F(BuiltinResources, ThePackageComesFirstThenTheProgramsOwn)
{
    EXPECT_EQ(Text("Scripts_Lua/GameMain.lua"), "print(\"from the package\")\n");
    EXPECT_EQ(Text("Scripts_Lua/Util.lua"), "return {}\n");
    EXPECT_EQ(Text("Scripts_Lua/Missing.lua"), "(none)") << "a missing file is no error";
    EXPECT_EQ(Resources::Load<Template>("UI/Shared")->root().name(), "PackageShared");
    EXPECT_EQ(Resources::Load<Template>("UI/OnlyBuiltin")->root().name(), "OnlyBuiltin");
    // The extension may be written out or left off.
    EXPECT_EQ(Resources::Load<Template>("UI/OnlyBuiltin.prefab")->root().name(), "OnlyBuiltin");

    // An empty root switches the package off. Text has kept no reference to the package's
    // GameMain.lua, so the next load has to look for the file again and finds the built-in one.
    Resources::SetPackageRoot("");
    EXPECT_EQ(Text("Scripts_Lua/GameMain.lua"), "print(\"built in\")\n");
}

TEST_F(BuiltinResources, TextIsThePathWithBytesOrThePathItself)
{
    auto settings = Resources::Load<TextAsset>("Config/settings.json");
    ASSERT_NE(settings, nullptr);
    // The three bytes EF BB BF are a UTF-8 byte order mark: bytes() keeps them and text() leaves
    // them out.
    EXPECT_EQ(settings->bytes(), "\xEF\xBB\xBF{ \"volume\": 3 }\n");
    EXPECT_EQ(settings->text(), "{ \"volume\": 3 }\n");
    EXPECT_EQ(settings->name(), "settings");
    // The name loses one extension, that of the file. Here .bytes is the one added to the path, so
    // .lua stays, whereas settings.json above is the file itself and loses .json.
    EXPECT_EQ(Resources::Load<TextAsset>("Scripts_Lua/GameMain.lua")->name(), "GameMain.lua");
    // Neither the path itself nor the path with .bytes added is a file, and .json is not tried.
    EXPECT_EQ(Resources::Load<TextAsset>("Config/settings"), nullptr);
    EXPECT_EQ(Resources::Load<Template>("Scripts_Lua/GameMain.lua"), nullptr) << "each kind has its own files";
}

TEST_F(BuiltinResources, TheSamePathAndKindGiveTheSameObjectWhileItIsHeld)
{
    auto first = Resources::Load<TextAsset>("Scripts_Lua/Util.lua");
    EXPECT_EQ(Resources::Load<TextAsset>("Scripts_Lua/Util.lua"), first);
    EXPECT_EQ(Resources::Load("Scripts_Lua/Util.lua", typeid(TextAsset)), first);
    Engine::WeakRef<TextAsset> weak = first;
    // Drops the last strong reference; the weak one then shows whether the cache kept the object
    // alive.
    first.reset();
    EXPECT_TRUE(weak.expired()) << "the cache holds nothing alive";
    Resources::UnloadUnusedAssets();
    auto again = Resources::Load<TextAsset>("Scripts_Lua/Util.lua");
    ASSERT_NE(again, nullptr);

    Engine::Handle<Engine::Asset> handle(again.get());
    // Unloading differs from releasing: again still owns the memory and its text stays readable,
    // but the handle reads as empty and the next load builds a new object.
    Resources::UnloadAsset(again);
    EXPECT_FALSE(handle) << "an unloaded asset is destroyed for handles";
    EXPECT_EQ(again->text(), "return {}\n") << "while its holder keeps the memory";
    auto fresh = Resources::Load<TextAsset>("Scripts_Lua/Util.lua");
    EXPECT_NE(fresh, again);
}

TEST_F(BuiltinResources, AnyKindTakesTheFirstKindWhoseFileExists)
{
    EXPECT_NE(std::dynamic_pointer_cast<TextAsset>(Resources::Load("Scripts_Lua/Util.lua", typeid(Engine::Asset))),
              nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<Template>(Resources::Load("UI/OnlyBuiltin", typeid(Engine::Asset))), nullptr);
}

TEST_F(BuiltinResources, PiecesOfATemplateKeepItLoaded)
{
    // Both references point into one template, and each keeps the whole of it alive. The weak
    // reference therefore expires only after the second reset.
    Ref<SceneObject> root = Resources::Load<SceneObject>("UI/Shared");
    Ref<Holder> holder = Resources::Load<Holder>("UI/Shared");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(holder.get(), root->GetComponent<Holder>());
    // Absent is registered, so null here means that the object has no such component, not that the
    // kind is unknown.
    EXPECT_EQ(Resources::Load<Absent>("UI/Shared"), nullptr);
    Engine::WeakRef<Template> weak = Resources::Load<Template>("UI/Shared");
    root.reset();
    EXPECT_FALSE(weak.expired());
    holder.reset();
    EXPECT_TRUE(weak.expired());
}

TEST_F(BuiltinResources, TheRootObjectIsACopyOfTheBuiltInRootTemplate)
{
    auto stored = Resources::Load<Template>("__VELK__");
    ASSERT_NE(stored, nullptr);
    SceneObject& root = Engine::Instantiate(*stored);
    // Naming the copy explicitly lets Find look it up whatever name the template gave it.
    root.SetName("__VELK__");
    root.DontDestroyOnLoad();
    EXPECT_EQ(SceneObject::Find("__VELK__"), &root);
    EXPECT_NE(root.GetComponent<Holder>(), nullptr);
}

TEST_F(BuiltinResources, FieldsFindOtherResourcesByPath)
{
    auto stored = Resources::Load<Template>("UI/WithAssets");
    ASSERT_NE(stored, nullptr);
    const auto* holder = stored->root().GetComponent<Holder>();
    // Equality of references shows that the field shares the object a direct load gives, while
    // stored keeps it alive.
    EXPECT_EQ(holder->m_Text, Resources::Load<TextAsset>("Config/settings.json"));
    EXPECT_EQ(holder->m_Template, Resources::Load<Template>("UI/OnlyBuiltin"));
}

TEST_F(BuiltinResources, BrokenFilesAndCyclesGiveOneErrorNamingTheFiles)
{
    log.Expect("UI/Broken.prefab: parse error at line 1, column 49");
    EXPECT_EQ(Resources::Load<Template>("UI/Broken"), nullptr);
    // The message leads from the outer file through the field to the inner file, so the place to
    // mend is named last.
    log.Expect("UI/NestedBroken.prefab: components[0].Holder.m_Template: UI/Broken.prefab: parse error");
    EXPECT_EQ(Resources::Load<Template>("UI/NestedBroken"), nullptr);
    // CycleA refers to CycleB, which refers back to CycleA. The load stops when it meets a file
    // that is still being loaded, and it names the whole chain.
    log.Expect("UI/CycleA.prefab: components[0].Holder.m_Template: UI/CycleB.prefab: components[0].Holder.m_Template: "
               "UI/CycleA.prefab: leads back to itself through the assets it refers to");
    EXPECT_EQ(Resources::Load<Template>("UI/CycleA"), nullptr);
    // Three failing loads, three errors: the nested failures are not logged again for the inner
    // file.
    EXPECT_EQ(log.Of(Engine::LogKind::Error).size(), 3u);
}

TEST_F(BuiltinResources, PathsStayInsideTheResourceFolders)
{
    // The list covers climbing out at the start and in the middle of a path, an absolute path, no
    // path and a backslash. These are refused with an error, while a well-formed path to a missing
    // file is quiet.
    for (const char* path :
         {"../package/resources/Config/settings.json", "/etc/hostname", "UI/../../x", "", "UI\\Shared"})
    {
        log.Expect("is not a resource path");
        EXPECT_EQ(Resources::Load<TextAsset>(path), nullptr) << path;
    }
}

TEST_F(BuiltinResources, OtherLibrariesAddKindsOfTheirOwn)
{
    static const bool registered = []
    {
        // The extensions are tried for the path as given, so Scripts_Lua/Util.lua is found through
        // .bytes. The static around this call keeps a repeated test from registering the kind
        // twice.
        Engine::ResourceLoaders::Register<Tally>("tally", {".tally", ".bytes"},
                                                 [](const std::string& bytes, const std::string& fileName)
                                                 { return Engine::MakeRef<Tally>(fileName, bytes.size()); });
        return true;
    }();
    EXPECT_TRUE(registered);
    auto tally = Resources::Load<Tally>("Scripts_Lua/Util.lua");
    ASSERT_NE(tally, nullptr);
    // The file holds "return {}" and a newline: 9 + 1 = 10 bytes.
    EXPECT_EQ(tally->count, 10u);
    // One path loaded as two kinds gives two objects. The casts to the common base make the
    // pointers comparable.
    EXPECT_NE(static_cast<Engine::Asset*>(tally.get()),
              static_cast<Engine::Asset*>(Resources::Load<TextAsset>("Scripts_Lua/Util.lua").get()));

    struct Unknown final : Engine::Asset
    {
        Unknown() : Asset("unknown") {}
    };
    log.Expect("no kind of resource is registered");
    EXPECT_EQ(Resources::Load<Unknown>("Scripts_Lua/Util.lua"), nullptr);
}

TEST_F(BuiltinResources, AnAsynchronousLoadCompletesAtTheNextFrameOrWhenRead)
{
    auto later = Resources::LoadAsync<TextAsset>("Scripts_Lua/Util.lua");
    // A missing file still completes, with a null asset, so a caller that waits for isDone does
    // not wait forever.
    auto missing = Resources::LoadAsync<TextAsset>("Scripts_Lua/Missing.lua");
    int completions = 0;
    later->completed.Add([&] { ++completions; });
    EXPECT_FALSE(later->isDone());
    EXPECT_EQ(later->progress(), 0.0f);
    Frame();
    EXPECT_TRUE(later->isDone());
    EXPECT_TRUE(missing->isDone());
    EXPECT_EQ(completions, 1);
    EXPECT_NE(later->asset(), nullptr);
    EXPECT_EQ(missing->asset(), nullptr);

    auto now = Resources::LoadAsync<Template>("UI/OnlyBuiltin");
    now->completed.Add([&] { ++completions; });
    // Reading asset() runs the listener within the call, which takes the count from 1 to 2 before
    // any frame. The frame afterwards must leave it at 2.
    ASSERT_NE(now->asset(), nullptr) << "reading the result completes the load";
    EXPECT_EQ(completions, 2);
    Frame();
    EXPECT_EQ(completions, 2) << "a load completes once";
}

TEST_F(BuiltinResources, AFailingListenerKeepsNoOtherLoadWaiting)
{
    auto failing = Resources::LoadAsync<TextAsset>("Scripts_Lua/Util.lua");
    auto other = Resources::LoadAsync<TextAsset>("Scripts_Lua/GameMain.lua");
    // The exception is caught and logged during the frame, and the other load still completes in
    // that same frame.
    failing->completed.Add([] { throw Engine::InvalidOperationFailure("listener broke"); });
    log.Expect("listener broke");
    Frame();
    EXPECT_TRUE(other->isDone());
}

// Uses no fixture, because SetUp would set the folder itself. Each Player lives in its own block,
// so the second starts after the variable has changed and picks up the new folder.
TEST(BuiltinResourceFolder, ComesFromTheSourceTreeUnlessTheEnvironmentSaysOtherwise)
{
    {
        Engine::Player player;
        EXPECT_EQ(Resources::builtinFolder().filename(), "resources");
    }
    setenv("VELK_RESOURCES", "/opt/velk/resources", 1);
    {
        Engine::Player player;
        EXPECT_EQ(Resources::builtinFolder(), "/opt/velk/resources");
    }
    // The environment belongs to the whole process; leaving the variable set would send later
    // players to this folder.
    unsetenv("VELK_RESOURCES");
}

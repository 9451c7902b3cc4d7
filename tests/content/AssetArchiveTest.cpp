/*
 * Writes small archives into a temporary folder, opens them with AssetArchive and checks what
 * comes out. The tests cover loading by name and kind, closing with and without the loaded
 * objects, damaged files, background opening and repeatable output. A test that provokes an error
 * first announces it with log.Expect and then makes the call that logs it. The folder lives as
 * long as the fixture, so an archive path is good for one test.
 */
#include "content/AssetArchive.h"

#include "content/ArchiveWriter.h"
#include "content/DataAsset.h"
#include "content/SceneFile.h"
#include "content/TextAsset.h"
#include "scene/ComponentType.h"
#include "scene/Fields.h"
#include "scene/SceneObject.h"
#include "scene/Template.h"
#include "support/PlayerFixture.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <sstream>
#include <unistd.h>

using Engine::AssetArchive;
using Engine::Ref;
using Engine::Template;
using Engine::TextAsset;
using testing::HasSubstr;

namespace
{
// A component that no archive here contains, used to ask a data asset for something it lacks.
class Absent : public Engine::Component
{
};

class AssetArchiveTest : public Testing::PlayerFixture
{
protected:
    // The process id keeps test processes that run side by side out of each other's files. Tests
    // within one process reuse the same path, which works because the destructor removes the
    // folder with its contents.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("velk-archive-" + std::to_string(::getpid()));

    AssetArchiveTest() { std::filesystem::create_directories(folder); }
    ~AssetArchiveTest() override { std::filesystem::remove_all(folder); }

    // Returns the full path, so that a call can stand directly inside Open or Bytes.
    std::string Write(const std::string& name, const std::map<std::string, std::string>& entries)
    {
        const std::string path = (folder / name).string();
        Engine::ArchiveWriter::Write(path, entries);
        return path;
    }
    std::string Bytes(const std::string& path)
    {
        // Binary mode keeps the bytes exact; the comparison and the damaged copies depend on that.
        std::ifstream in(path, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    void Overwrite(const std::string& path, const std::string& bytes)
    {
        // The temporary stream closes at the end of the statement, so the bytes are in the file
        // before the caller opens it.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }

    // One text, one valid template and one template that does not parse. Adding another .bytes
    // entry changes the count that LoadAll is expected to give.
    const std::map<std::string, std::string> content = {
        {"Text/hello.bytes", "hi there"},
        {"UI/Bag.prefab", R"({ "name": "Bag", "children": [ { "name": "Close" } ] })"},
        {"UI/Broken.prefab", "{ nope"},
    };
};

TEST_F(AssetArchiveTest, LoadsAssetsByNameAndKindAndSharesThemWhileHeld)
{
    auto archive = AssetArchive::Open(Write("a.awb", content));
    ASSERT_TRUE(archive);
    auto text = std::dynamic_pointer_cast<TextAsset>(archive->Load("Text/hello.bytes", typeid(TextAsset)));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->bytes(), "hi there");
    // Asking for the base kind finds the same object, because text still holds it.
    EXPECT_EQ(archive->Load("Text/hello.bytes", typeid(Engine::Asset)), text);

    auto bag = std::dynamic_pointer_cast<Template>(archive->Load("UI/Bag.prefab", typeid(Engine::Asset)));
    ASSERT_TRUE(bag);
    EXPECT_EQ(bag->root().name(), "Bag");
    // A missing name gives null and no error is announced for it, unlike the broken template
    // below.
    EXPECT_FALSE(archive->Load("UI/Missing.prefab", typeid(Template)));

    log.Expect("UI/Broken.prefab");
    EXPECT_FALSE(archive->Load("UI/Broken.prefab", typeid(Template)));
    EXPECT_EQ(archive->LoadAll(typeid(TextAsset)).size(), 1u);
}

/// A record kept in a data asset.
class Tuning : public Engine::Component
{
public:
    float speed = 0;
    static void Describe(Engine::Fields<Tuning>& fields) { fields.Add("speed", &Tuning::speed); }
};

TEST_F(AssetArchiveTest, DataAssetsAndScenesReadTheTemplateForm)
{
    // The function-local static registers the component once per process, even when the test is
    // repeated. The comma expression runs the registration and then yields true.
    static const bool registered = (Engine::ComponentTypes::Register<Tuning>("Tuning"), true);
    (void)registered;
    auto archive = AssetArchive::Open(
        Write("d.awb", {{"Data/tuning.asset", R"({ "components": [ { "Tuning": { "speed": 2.5 } } ] })"},
                        {"Levels/Town.scene", R"({ "name": "Square" })"}}));
    auto data = std::dynamic_pointer_cast<Engine::DataAsset>(archive->Load("Data/tuning.asset", typeid(Engine::Asset)));
    ASSERT_TRUE(data);
    ASSERT_TRUE(data->Get<Tuning>());
    // 2.5 has an exact binary form, so comparing floats for equality is sound here.
    EXPECT_EQ(data->Get<Tuning>()->speed, 2.5f);
    EXPECT_FALSE(data->Get<Absent>());
    EXPECT_TRUE(
        std::dynamic_pointer_cast<Engine::SceneFile>(archive->Load("Levels/Town.scene", typeid(Engine::Asset))));
    EXPECT_EQ(archive->LoadAll(typeid(Engine::DataAsset)).size(), 1u);
}

TEST_F(AssetArchiveTest, ClosingWithOrWithoutTheLoadedObjects)
{
    const std::string path = Write("a.awb", content);
    // With false the loaded text outlives the archive; with true it counts as destroyed although
    // this test still holds a reference. In both rounds the closed archive loads nothing more.
    for (bool unload : {false, true})
    {
        // Compared with the count before opening rather than with zero, so an archive that is open
        // elsewhere does not disturb the test.
        const int before = AssetArchive::openCount();
        auto archive = AssetArchive::Open(path);
        EXPECT_EQ(AssetArchive::openCount(), before + 1);
        auto text = archive->Load("Text/hello.bytes", typeid(TextAsset));
        archive->Close(unload);
        EXPECT_EQ(AssetArchive::openCount(), before);
        EXPECT_EQ(text->IsDestroyed(), unload);
        EXPECT_FALSE(archive->Load("Text/hello.bytes", typeid(TextAsset)));
    }
}

TEST_F(AssetArchiveTest, TruncatedCorruptOrMissingFilesDoNotOpenAndNameTheFile)
{
    const std::string good = Bytes(Write("good.awb", content));
    struct Case
    {
        const char* name;
        std::string bytes;
    };
    std::string flipped = good;
    // XOR with a non-zero mask is certain to change the byte, while the file keeps its length. The
    // offset depends on the entries in content, so check it again when they change.
    flipped[48] = static_cast<char>(flipped[48] ^ 0x55); // inside the first entry's deflated data
    const Case cases[] = {
        {"empty.awb", ""},
        {"half.awb", good.substr(0, good.size() / 2)},
        {"tail.awb", good.substr(0, good.size() - 3)},
        {"flipped.awb", flipped},
        {"text.awb", "just some text, not an archive at all"},
    };
    for (const Case& c : cases)
    {
        const std::string path = (folder / c.name).string();
        Overwrite(path, c.bytes);
        log.Expect(c.name);
        EXPECT_FALSE(AssetArchive::Open(path)) << c.name;
        // Expected a second time because the background opening reports the same file again. Its
        // result is read at once, without stepping a frame.
        log.Expect(c.name);
        auto opening = AssetArchive::OpenAsync(path);
        EXPECT_FALSE(opening->archive()) << c.name;
    }
    log.Expect("missing.awb");
    EXPECT_FALSE(AssetArchive::Open((folder / "missing.awb").string()));
}

TEST_F(AssetArchiveTest, OpensInTheBackground)
{
    const std::string path = Write("a.awb", content);
    auto opening = AssetArchive::OpenAsync(path);
    while (!opening->isDone())
        Frame();
    ASSERT_TRUE(opening->archive());
    EXPECT_TRUE(opening->archive()->Contains("UI/Bag.prefab"));
    // Reading the result twice gives the same archive; it is not opened again.
    EXPECT_EQ(opening->archive(), opening->archive());
    // Dropped unread: the reading thread is joined, nothing leaks.
    AssetArchive::OpenAsync(path);
}

TEST_F(AssetArchiveTest, TheSameEntriesGiveTheSameBytes)
{
    // The two files differ in name alone, so a name or a time of writing stored in the archive
    // could break the equality.
    const std::string first = Bytes(Write("one.awb", content));
    const std::string second = Bytes(Write("two.awb", content));
    EXPECT_EQ(first, second);
}
} // namespace

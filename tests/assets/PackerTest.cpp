/*
 * Packs small content folders with Packer::Pack and checks the resulting tree or the failure
 * message. Content writes a valid input, which the failure tests then spoil in one place before
 * FailureOf runs the packer and returns the text of what it threw. The successful case packs the
 * same input twice and compares the trees byte for byte, then checks the names and the index.
 */
#include "packer/Packer.h"

#include "base/Failure.h"
#include "native/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <iterator>
#include <map>

using testing::HasSubstr;

namespace
{
// Maps each file's path, relative to the folder and with forward slashes, to its bytes. The map
// sorts by path, so the result does not depend on the order in which the directory lists its
// entries.
std::map<std::string, std::vector<std::uint8_t>> Tree(const std::filesystem::path& folder)
{
    std::map<std::string, std::vector<std::uint8_t>> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
        {
            std::ifstream in(entry.path(), std::ios::binary);
            files[std::filesystem::relative(entry.path(), folder).generic_string()] =
                std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
        }
    return files;
}

class PackerTest : public ::testing::Test
{
protected:
    Testing::TempFolder temp;
    void Content()
    {
        temp.Write("content/package.json", "{}");
        temp.Write("content/resources/Scripts_Lua/GameMain.lua.bytes", "print(1)");
        temp.Write("content/assets/ui/UI/Bag.prefab", R"({ "name": "Bag" })");
        temp.Write("content/assets/ui/Levels/Town.scene", R"({ "name": "Town" })");
        temp.Write("content/assets/common/Text/a.bytes", "a");
        // Makes ui depend on common. The Windows line ending is deliberate input: the carriage
        // return must not become part of the archive name.
        temp.Write("content/assets/ui.depends", "common\r\n");
        temp.Write("content/raw/Data/x.bin", "x");
    }
    std::string FailureOf()
    {
        try
        {
            Packer::Pack(temp / "content", temp / "out");
        }
        catch (const Engine::Failure& failure)
        {
            return failure.Message();
        }
        return "<none>";
    }
};

TEST_F(PackerTest, TheSameContentGivesTheSameBytes)
{
    Content();
    Packer::Pack(temp / "content", temp / "one");
    Packer::Pack(temp / "content", temp / "two");
    const auto one = Tree(temp.Path() / "one");
    EXPECT_EQ(one, Tree(temp.Path() / "two"));
    std::vector<std::string> names;
    names.reserve(one.size());
    for (const auto& [name, bytes] : one)
        names.push_back(name);
    // Each folder under assets becomes one .awb file, raw files move below
    // Assets/Resources_Bundles, and the .depends file is not copied to the output.
    EXPECT_THAT(names, testing::ElementsAre("package.json", "resources/Scripts_Lua/GameMain.lua.bytes",
                                            "streaming/StaticAssets/Assets/Resources_Bundles/Data/x.bin",
                                            "streaming/StaticAssets/TkPkgAssets.dat",
                                            "streaming/StaticAssets/VelkAssetIndex.awb",
                                            "streaming/StaticAssets/common.awb", "streaming/StaticAssets/ui.awb"));
    const auto& index = one.at("streaming/StaticAssets/TkPkgAssets.dat");
    const std::string text(index.begin(), index.end());
    // The comma is part of the searched text, so the name has to be a complete field in the index.
    EXPECT_THAT(text, HasSubstr("Assets/Resources_Bundles/Data/x.bin,"));
    EXPECT_THAT(text, HasSubstr("ui.awb,"));
}

TEST_F(PackerTest, BadDependenciesNameTheirFile)
{
    Content();
    temp.Write("content/assets/ui.depends", "nothing\n");
    EXPECT_THAT(FailureOf(), HasSubstr("ui.depends: no archive folder named 'nothing'"));
    temp.Write("content/assets/ui.depends", "common\n");
    // Now ui needs common and common needs ui. Either file may be the one reported, so the next
    // check asks just for the .depends ending.
    temp.Write("content/assets/common.depends", "ui\n");
    EXPECT_THAT(FailureOf(), HasSubstr("depend on each other in a cycle"));
    EXPECT_THAT(FailureOf(), HasSubstr(".depends"));
    std::filesystem::remove_all(temp.Path() / "content");
    EXPECT_THAT(FailureOf(), HasSubstr("no such content folder"));
}

TEST_F(PackerTest, NamesThatTheIndexCannotHoldAreRefused)
{
    // Index rows are split by commas and line breaks, so such a character in a name would break
    // its row. The last case puts the comma in an assets folder, whose name becomes the archive's
    // name.
    for (const char* name : {"content/raw/Data/a,b.bin", "content/raw/Data/a\nb.bin", "content/assets/u,i/x.bytes"})
    {
        // Starting from fresh content keeps the bad name of the previous round from causing this
        // round's failure.
        std::filesystem::remove_all(temp.Path() / "content");
        Content();
        temp.Write(name, "x");
        EXPECT_THAT(FailureOf(), HasSubstr("cannot be listed in the package index")) << name;
    }
}
} // namespace

/*
 * Tests reading and copying files through LuaNative and the luaX functions, either as stored or
 * decoded with the script key. Each test builds its files in a temporary folder, some of them
 * keyed by the helpers here, and compares what comes back byte for byte. A read that fails gives
 * no value, which differs from the empty vector of an empty file, and copies report a result code.
 * Relative paths depend on a package root that the fixture clears at the end.
 */
#include "client/script_host/LuaNative.h"
#include "lua/native/KeyedForm.h"
#include "lua/native/VelkScript.h"
#include "native/TempFolder.h"

#include <gtest/gtest.h>

using Testing::Bytes;
using Velk::LuaNative;

namespace
{
constexpr int Key = 0x0badf00d;

// Encode takes the key as unsigned while InitKey is given an int; the cast keeps the same bits.
std::vector<std::uint8_t> Keyed(const std::vector<std::uint8_t>& plain, int key = Key)
{
    return Engine::KeyedForm::Encode(plain, static_cast<std::uint32_t>(key)).value();
}

// The product alone would repeat every 256 bytes, so the shifted index is mixed in: byte 0 is 0,
// but byte 512 is 1. A block that lands in the wrong place is then more likely to show.
std::vector<std::uint8_t> Pattern(std::size_t size)
{
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>((i * 131) ^ (i >> 9));
    return bytes;
}

class FileAccess : public testing::Test
{
protected:
    FileAccess() { LuaNative::InitKey(LUAX_KEY_SCRIPT, Key); }
    // The package root is set through a static call and is not tied to this fixture, so it is
    // cleared here for the next test.
    ~FileAccess() override { LuaNative::SetAssetManager(nullptr); }

    void UsePackage(const std::string& directory)
    {
        // Kept in a member so that the characters root points to outlive this call; root itself is
        // gone when it returns.
        m_Root = directory;
        luaX_PackageRoot root{m_Root.c_str()};
        LuaNative::SetAssetManager(&root);
    }

    Testing::TempFolder folder;

private:
    std::string m_Root;
};
} // namespace

TEST_F(FileAccess, ReadsWholeFilesOrNothing)
{
    const std::vector<std::uint8_t> binary{0, 1, 0xff, 0, '\n', '\r', 0x1b};
    const std::vector<std::uint8_t> plain = Bytes("return 1");
    const std::vector<std::uint8_t> keyed = Keyed(plain);
    const std::vector<std::uint8_t> otherKey = Keyed(plain, Key + 1);
    folder.Write("binary.dat", binary);
    folder.Write("empty.txt", "");
    folder.Write("plain.lua.bytes", plain);
    folder.Write("keyed.lua.bytes", keyed);
    folder.Write("other.lua.bytes", otherKey);
    folder.Write("sub/inside.txt", "x");

    struct Case
    {
        const char* name;
        int kind;
        std::optional<std::vector<std::uint8_t>> expected;
    };
    // Decoding passes a file that is not keyed through unchanged, but refuses one keyed with
    // another key, which can still be read as stored. A folder and an unknown kind give no value
    // either.
    const Case cases[] = {
        {"binary.dat", LUAX_FILE_STORED, binary},
        {"empty.txt", LUAX_FILE_STORED, std::vector<std::uint8_t>{}},
        {"keyed.lua.bytes", LUAX_FILE_STORED, keyed},
        {"keyed.lua.bytes", LUAX_FILE_DECODED, plain},
        {"plain.lua.bytes", LUAX_FILE_DECODED, plain},
        {"empty.txt", LUAX_FILE_DECODED, std::vector<std::uint8_t>{}},
        {"other.lua.bytes", LUAX_FILE_STORED, otherKey},
        {"other.lua.bytes", LUAX_FILE_DECODED, std::nullopt},
        {"missing.txt", LUAX_FILE_STORED, std::nullopt},
        {"sub", LUAX_FILE_STORED, std::nullopt},
        {"binary.dat", 7, std::nullopt},
        {"binary.dat", -1, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LuaNative::GetFileData(folder / c.name, c.kind), c.expected) << c.name << " kind " << c.kind;
}

TEST_F(FileAccess, ReaderReportsLengthAndFailsCleanlyOnBadArguments)
{
    const std::string path = folder.Write("five.txt", "12345");
    // Starts at -1, which no read reports, so the checks prove that the length was written, also
    // as 0 on failure.
    int length = -1;
    void* data = luaX_getFileData(path.c_str(), LUAX_FILE_STORED, &length);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(length, 5);
    // The caller owns the returned buffer and releases it with luaX_freeMemory, which also accepts
    // null, as the last line of this test shows.
    luaX_freeMemory(data);

    length = -1;
    EXPECT_EQ(luaX_getFileData((folder / "none").c_str(), LUAX_FILE_STORED, &length), nullptr);
    EXPECT_EQ(length, 0);
    EXPECT_EQ(luaX_getFileData(nullptr, LUAX_FILE_STORED, &length), nullptr);
    EXPECT_EQ(luaX_getFileData(path.c_str(), LUAX_FILE_STORED, nullptr), nullptr);
    EXPECT_EQ(luaX_getFileData("", LUAX_FILE_STORED, &length), nullptr);
    luaX_freeMemory(nullptr);
}

TEST_F(FileAccess, RelativePathsLieInsideThePackage)
{
    folder.Write("package/streaming/StaticAssets/TkPkgAssets.dat", "a.txt,h1,0\n");
    folder.Write("elsewhere.txt", "outside");
    UsePackage(folder / "package");

    EXPECT_EQ(LuaNative::GetFileData("streaming/StaticAssets/TkPkgAssets.dat", 0), Bytes("a.txt,h1,0\n"));
    // A full path is read as it is, even outside the package. The same file by its bare name is
    // looked up inside the package and not found.
    EXPECT_EQ(LuaNative::GetFileData(folder / "elsewhere.txt", 0), Bytes("outside"));
    EXPECT_EQ(LuaNative::GetFileData("elsewhere.txt", 0), std::nullopt);
    EXPECT_EQ(LuaNative::CopyFile("streaming/StaticAssets/TkPkgAssets.dat", folder / "CacheLocalIndex", 0),
              LUAX_COPY_OK);
    EXPECT_EQ(folder.Read("CacheLocalIndex"), Bytes("a.txt,h1,0\n"));

    LuaNative::SetAssetManager(nullptr);
    // With no package set, a relative path has nothing to start from, and the read fails.
    EXPECT_EQ(LuaNative::GetFileData("streaming/StaticAssets/TkPkgAssets.dat", 0), std::nullopt);
}

TEST_F(FileAccess, CopiesStoredOrDecodedBytes)
{
    const std::vector<std::uint8_t> plain = Pattern(300);
    // Larger than the copy's piece size, so that decoding runs over several pieces.
    const std::vector<std::uint8_t> large = Pattern(std::size_t{200} * 1024 + 5);
    std::vector<std::uint8_t> altered = Keyed(large);
    // Flips a single bit halfway through, so the fault comes after decoding has begun.
    altered[altered.size() / 2] ^= 4;

    struct Case
    {
        const char* name;
        std::vector<std::uint8_t> source;
        int kind;
        int result;
        std::optional<std::vector<std::uint8_t>> copied;
    };
    // Bytes that start with the magic count as keyed, so the magic with nothing behind it is
    // undecodable and is not copied as plain data. Copying as stored never needs the key, which is
    // why a file with another key goes through.
    const Case cases[] = {
        {"plain as stored", plain, LUAX_FILE_STORED, LUAX_COPY_OK, plain},
        {"keyed as stored", Keyed(plain), LUAX_FILE_STORED, LUAX_COPY_OK, Keyed(plain)},
        {"keyed decoded", Keyed(plain), LUAX_FILE_DECODED, LUAX_COPY_OK, plain},
        {"large keyed decoded", Keyed(large), LUAX_FILE_DECODED, LUAX_COPY_OK, large},
        {"plain through decoding", plain, LUAX_FILE_DECODED, LUAX_COPY_OK, plain},
        {"empty through decoding", {}, LUAX_FILE_DECODED, LUAX_COPY_OK, std::vector<std::uint8_t>{}},
        {"keyed empty decoded", Keyed({}), LUAX_FILE_DECODED, LUAX_COPY_OK, std::vector<std::uint8_t>{}},
        {"magic alone", Bytes("\x1bVLK"), LUAX_FILE_DECODED, LUAX_COPY_UNDECODABLE, std::nullopt},
        {"altered", altered, LUAX_FILE_DECODED, LUAX_COPY_UNDECODABLE, std::nullopt},
        {"other key", Keyed(plain, Key + 1), LUAX_FILE_DECODED, LUAX_COPY_UNDECODABLE, std::nullopt},
        {"other key as stored", Keyed(plain, Key + 1), LUAX_FILE_STORED, LUAX_COPY_OK, Keyed(plain, Key + 1)},
        {"unknown kind", plain, 3, LUAX_COPY_BAD_KIND, std::nullopt},
    };
    for (const Case& c : cases)
    {
        // A new folder for each case, so that the listing below shows what this one copy left
        // behind.
        Testing::TempFolder out;
        const std::string source = out.Write("source.awb", c.source);
        EXPECT_EQ(LuaNative::CopyFile(source, out / "copy.awb", c.kind), c.result) << c.name;
        // When the copy fails, Read has to find no file at all, not an empty or partial one.
        EXPECT_EQ(out.Read("copy.awb"), c.copied) << c.name;
        const std::vector<std::string> left =
            c.copied ? std::vector<std::string>{"copy.awb", "source.awb"} : std::vector<std::string>{"source.awb"};
        EXPECT_EQ(out.Names(), left) << c.name << ": nothing else is left behind";
    }
}

TEST_F(FileAccess, ACopyReplacesTheDestinationOnlyWhenItSucceeds)
{
    folder.Write("ui/atlas-h2.awb", "old copy");
    folder.Write("new.awb", Keyed(Bytes("new copy")));
    std::vector<std::uint8_t> broken = Keyed(Bytes("broken copy"));
    // One flipped bit in the last byte makes decoding fail at the very end of the file.
    broken.back() ^= 1;
    folder.Write("broken.awb", broken);

    // The failure must leave the earlier copy untouched, so the destination may be replaced only
    // once the whole source has decoded.
    EXPECT_EQ(LuaNative::CopyFile(folder / "broken.awb", folder / "ui/atlas-h2.awb", 1), LUAX_COPY_UNDECODABLE);
    EXPECT_EQ(folder.Read("ui/atlas-h2.awb"), Bytes("old copy"));
    EXPECT_EQ(LuaNative::CopyFile(folder / "missing.awb", folder / "ui/atlas-h2.awb", 1), LUAX_COPY_NO_SOURCE);
    EXPECT_EQ(folder.Read("ui/atlas-h2.awb"), Bytes("old copy"));
    EXPECT_EQ(LuaNative::CopyFile(folder / "new.awb", folder / "ui/atlas-h2.awb", 1), LUAX_COPY_OK);
    EXPECT_EQ(folder.Read("ui/atlas-h2.awb"), Bytes("new copy"));

    // A missing destination folder is an error and is not created.
    EXPECT_EQ(LuaNative::CopyFile(folder / "new.awb", folder / "no/such/folder.awb", 1), LUAX_COPY_NO_DESTINATION);
    EXPECT_EQ(LuaNative::CopyFile(folder / "ui", folder / "x.awb", 0), LUAX_COPY_NO_SOURCE);
    EXPECT_EQ(luaX_copyFile(nullptr, (folder / "x.awb").c_str(), 0), LUAX_COPY_NO_SOURCE);
    EXPECT_EQ(luaX_copyFile((folder / "new.awb").c_str(), nullptr, 0), LUAX_COPY_NO_DESTINATION);
    // Neither x.awb nor the folder "no" appears, so the failed copies left nothing at this level.
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"broken.awb", "new.awb", "ui"}));
}

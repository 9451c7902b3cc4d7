/*
 * Exercises FileHelper on real files in a temporary folder that each test creates for itself.
 * Results are mostly read back through TempFolder, so a mistake in FileHelper's own reading cannot
 * hide one in its writing. The tests fix what happens when a source is missing, when source and
 * target are the same file, and when an operation fails: a missing source is ignored, while a
 * failed move throws and leaves both sides as they were.
 */
#include "client/assets/FileHelper.h"

#include "base/Failure.h"
#include "native/TempFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
using Testing::Bytes;

std::string Text(const std::optional<std::vector<std::uint8_t>>& bytes)
{
    return bytes ? std::string(bytes->begin(), bytes->end()) : "<none>";
}

TEST(FileHelperTest, StringsRoundTripWithoutTheMarkAndMissingFilesGiveNothing)
{
    Testing::TempFolder folder;
    FileHelper::WriteString(folder / "deep/er/a.txt", "héllo");
    // EF BB BF is the UTF-8 byte order mark. It is visible in the raw bytes, while ReadString
    // strips it. The write also has to create both missing parent folders.
    EXPECT_EQ(Text(folder.Read("deep/er/a.txt")), "\xEF\xBB\xBFhéllo");
    EXPECT_EQ(FileHelper::ReadString(folder / "deep/er/a.txt"), "héllo");
    FileHelper::WriteBytes(folder / "deep/er/a.txt", Bytes("raw"));
    EXPECT_EQ(Text(FileHelper::ReadBytes(folder / "deep/er/a.txt")), "raw");
    EXPECT_FALSE(FileHelper::ReadBytes(folder / "missing"));
    // A folder is not a readable file, so it gives nothing, just like a missing path.
    EXPECT_FALSE(FileHelper::ReadString(folder / "deep"));
}

TEST(FileHelperTest, CopyAndMoveReplaceButNeverDestroyAFileGivenAsItsOwnTarget)
{
    Testing::TempFolder folder;
    folder.Write("a", "A");
    folder.Write("b", "B");
    FileHelper::Copy(folder / "a", folder / "b");
    EXPECT_EQ(Text(folder.Read("b")), "A");

    FileHelper::Copy(folder / "a", folder / "a");
    // "./a" is another spelling of the same file, so comparing the two path strings would not be
    // enough to spot it.
    FileHelper::Move(folder / "a", folder / "./a");
    EXPECT_EQ(Text(folder.Read("a")), "A");

    folder.Write("c", "C");
    FileHelper::Move(folder / "c", folder / "b");
    EXPECT_EQ(Text(folder.Read("b")), "C");
    EXPECT_FALSE(folder.Read("c"));

    // With no source, the call must return without throwing and before it touches the target, so b
    // still holds C.
    FileHelper::Copy(folder / "none", folder / "b");
    FileHelper::Move(folder / "none", folder / "b");
    EXPECT_EQ(Text(folder.Read("b")), "C");
}

TEST(FileHelperTest, FailedMoveKeepsTheOldDestination)
{
    Testing::TempFolder folder;
    folder.Write("src", "new");
    folder.Write("dst/keep", "x");
    // A file cannot replace a non-empty folder: the move fails and the folder stays as it was.
    EXPECT_THROW(FileHelper::Move(folder / "src", folder / "dst"), Engine::IOFailure);
    EXPECT_EQ(Text(folder.Read("dst/keep")), "x");
    EXPECT_EQ(Text(folder.Read("src")), "new");
    // Copy does not create the target's parent folder, unlike WriteString above.
    EXPECT_THROW(FileHelper::Copy(folder / "src", folder / "nofolder/x"), Engine::IOFailure);
}

// The shared-memory folder is a file system of its own on Linux: a move from there cannot be a rename.
TEST(FileHelperTest, MovesAcrossFileSystems)
{
    Testing::TempFolder folder;
    // The process id keeps test processes that run at the same time out of each other's folder.
    const std::filesystem::path other = "/dev/shm/velk-move-" + std::to_string(::getpid());
    std::error_code error;
    std::filesystem::create_directories(other, error);
    // Equal st_dev values mean one file system, where a plain rename would work and the test would
    // prove nothing, so it is skipped.
    struct stat here = {}, there = {};
    if (error || ::stat(folder.Path().c_str(), &here) != 0 || ::stat(other.c_str(), &there) != 0 ||
        here.st_dev == there.st_dev)
        GTEST_SKIP() << "no second file system to move from";
    FileHelper::WriteBytes((other / "a").string(), Bytes("moved"));
    folder.Write("old", "old");
    FileHelper::Move((other / "a").string(), folder / "old");
    EXPECT_EQ(Text(folder.Read("old")), "moved");
    EXPECT_FALSE(std::filesystem::exists(other / "a"));
    // No intermediate file under this name may stay beside the target after a successful move.
    EXPECT_FALSE(std::filesystem::exists(folder / "old.moving"));

    FileHelper::WriteBytes((other / "b").string(), Bytes("b"));
    folder.Write("dst/keep", "x");
    EXPECT_THROW(FileHelper::Move((other / "b").string(), folder / "dst"), Engine::IOFailure);
    EXPECT_EQ(Text(folder.Read("dst/keep")), "x");
    EXPECT_TRUE(std::filesystem::exists(other / "b")) << "a failed move keeps its source";
    std::filesystem::remove_all(other, error);
}

TEST(FileHelperTest, FolderWalksCopyMatchingFilesToTheirRelativePlaces)
{
    Testing::TempFolder folder;
    folder.Write("from/a.txt", "1");
    folder.Write("from/b.bin", "2");
    folder.Write("from/sub/c.txt", "3");
    // PathCopy does not create to/sub, so it must exist before the recursive copy reaches
    // sub/c.txt.
    std::filesystem::create_directories(folder / "to/sub");

    // The trailing slash and backslash check that either ending on a folder path is accepted.
    FileHelper::PathCopy(folder / "from/", folder / "to\\", "*.txt", true);
    EXPECT_EQ(Text(folder.Read("to/a.txt")), "1");
    EXPECT_EQ(Text(folder.Read("to/sub/c.txt")), "3");
    EXPECT_FALSE(folder.Read("to/b.bin"));

    // "?.*" asks for one character before the dot. The flat folder does not exist yet, so the call
    // has to create the top destination itself; without recursion sub/c.txt stays behind.
    FileHelper::PathCopy(folder / "from", folder / "flat", "?.*", false);
    EXPECT_EQ(Text(folder.Read("flat/b.bin")), "2");
    EXPECT_FALSE(folder.Read("flat/sub/c.txt"));

    // The destination's sub-folders are not made for the files.
    EXPECT_THROW(FileHelper::PathCopy(folder / "from", folder / "bare", "*", true), Engine::IOFailure);

    // to/sub/c.txt already exists from the copy, so this move also has to replace a file.
    FileHelper::PathMove(folder / "from", folder / "to", "*.txt", true);
    EXPECT_FALSE(folder.Read("from/sub/c.txt"));
    EXPECT_EQ(Text(folder.Read("to/sub/c.txt")), "3");
    FileHelper::PathCopy(folder / "none", folder / "to", "*", true);
}
} // namespace

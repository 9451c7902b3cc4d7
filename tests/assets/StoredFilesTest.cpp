/*
 * Tests how the asset store turns its index and update lists into a table from file keys to paths
 * on disk. A test writes a small package and its lists into a temporary folder, starts the store
 * and then asks for stored paths or reads the copied files. For a local start, the flag in an
 * index record decides whether a file is used inside the package or copied to the assets folder
 * under a name with its hash. For the two update starts, a list pairs keys with paths. Starting
 * again replaces the table, while copies on disk carry over from one start to the next.
 */
#include "AssetsFixture.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <thread>

using testing::ElementsAre;

namespace
{
class StoredFiles : public Testing::AssetsFixture
{
protected:
    // A record is a line of name, hash and flag. The flag "0" leaves the file in the package; the
    // other flags used in these tests have it copied.
    void Index(const std::string& text) { temp.Write("package/streaming/StaticAssets/TkPkgAssets.dat", text); }
    void Packaged(const std::string& name, const std::string& bytes)
    {
        temp.Write("package/streaming/StaticAssets/" + name, bytes);
    }
    // A missing file reads as "(none)", so presence, absence and content can all be checked by
    // comparing one string.
    std::string Copy(const std::string& name) const
    {
        auto bytes = temp.Read("data/assets/" + name);
        return bytes ? std::string(bytes->begin(), bytes->end()) : "(none)";
    }
    std::string Stored(const std::string& key) { return Assets::StoredPath(key).value_or("(none)"); }
    // The file must exist, since last_write_time throws for a missing one.
    std::filesystem::file_time_type Stamp(const std::string& name) const
    {
        return std::filesystem::last_write_time(AssetsFolder() + "/" + name);
    }
};

TEST_F(StoredFiles, PackagedFilesAreUsedInPlaceOrCopiedOncePerHash)
{
    Packaged("a.txt", "A");
    Packaged("ui/b.awb", "B1");
    Index("a.txt,h1,0\nui/b.awb,h2,1");
    ASSERT_TRUE(StartStore());
    EXPECT_EQ(Stored("a.txt"), StaticAssets() + "/a.txt");
    // The hash goes between the stem and the extension and the subfolder is kept: ui/b.awb with
    // hash h2 becomes ui/b-h2.awb.
    EXPECT_EQ(Stored("ui/b.awb"), AssetsFolder() + "/ui/b-h2.awb");
    EXPECT_EQ(Copy("ui/b-h2.awb"), "B1");
    EXPECT_EQ(Copy("a.txt"), "(none)");
    EXPECT_EQ(Copy("CacheLocalIndex"), "a.txt,h1,0\nui/b.awb,h2,1");

    // A second start with the same index copies nothing.
    const auto stamp = Stamp("ui/b-h2.awb");
    // Without the pause, a second copy made at once could get the same time stamp and go
    // unnoticed.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(StartStore());
    EXPECT_EQ(Stamp("ui/b-h2.awb"), stamp);

    // A new hash replaces the old copy.
    Packaged("ui/b.awb", "B2");
    Index("a.txt,h1,0\nui/b.awb,h3,1");
    ASSERT_TRUE(StartStore());
    EXPECT_EQ(Copy("ui/b-h2.awb"), "(none)");
    EXPECT_EQ(Copy("ui/b-h3.awb"), "B2");
}

TEST_F(StoredFiles, ACopyThatWentMissingIsMadeAgain)
{
    Packaged("ui/b.awb", "B1");
    Index("ui/b.awb,h2,1\n");
    ASSERT_TRUE(StartStore());
    // The index and its hash stay the same, so only a look at the file itself can tell the next
    // start that a copy is needed.
    std::filesystem::remove(AssetsFolder() + "/ui/b-h2.awb");
    ASSERT_TRUE(StartStore());
    EXPECT_EQ(Copy("ui/b-h2.awb"), "B1");
}

TEST_F(StoredFiles, RecordsAreReadExactly)
{
    Packaged("c.bin", "C");
    Packaged("d.bin", "D");
    // A carriage return belongs to the flag: "0\r" is not "0", so c.bin is copied. Bad records are skipped
    // with an error naming the index; empty ones quietly.
    Index("c.bin,h4,0\r\nbad line\n,,\nd.bin,h5\n\nd.bin,h5,0\n");
    log.Expect("TkPkgAssets.dat: the record 'bad line'");
    log.Expect("TkPkgAssets.dat: the entry ''"); // three fields, but an empty name
    log.Expect("TkPkgAssets.dat: the record 'd.bin,h5'");
    ASSERT_TRUE(StartStore());
    EXPECT_EQ(Stored("c.bin"), AssetsFolder() + "/c-h4.bin");
    EXPECT_EQ(Copy("c-h4.bin"), "C");
    EXPECT_EQ(Stored("d.bin"), StaticAssets() + "/d.bin");
    // Six line breaks split the text into seven records. Progress is the index of the current
    // record over their count, so it ends at 6/7.
    EXPECT_EQ(Assets::decomp_progress(), 6.0f / 7.0f) << "the last of seven records, the empty one included";
}

TEST_F(StoredFiles, ProgressStopsBeforeOne)
{
    // The last of four records has index 3, and 3/4 gives 0.75. The names have no files behind
    // them, which does not fail the start because the flag 0 asks for no copy.
    Index("a,1,0\nb,1,0\nc,1,0\nd,1,0");
    ASSERT_TRUE(StartStore());
    EXPECT_EQ(Assets::decomp_progress(), 0.75f);
}

TEST_F(StoredFiles, NamesAndHashesThatLeaveTheirFolderAreSkipped)
{
    Packaged("ok.bin", "fine");
    // The first record leads out through its name, the second through its hash, and the third has
    // an absolute name. The fourth is good and reuses the name of the second, so a refused record
    // must not block a later one.
    Index("../escape.bin,h,1\nok.bin,../../x,1\n/abs.bin,h,0\nok.bin,h,1\n");
    for (int i = 0; i < 3; ++i)
        log.Expect("TkPkgAssets.dat");
    ASSERT_TRUE(StartStore());
    EXPECT_EQ(Stored("../escape.bin"), "(none)");
    EXPECT_EQ(Stored("/abs.bin"), "(none)");
    EXPECT_EQ(Stored("ok.bin"), AssetsFolder() + "/ok-h.bin");
    // This is where the first record would have landed: one level above data/assets, with the hash
    // put into its name.
    EXPECT_FALSE(std::filesystem::exists(temp / "data/escape-h.bin"));
}

TEST_F(StoredFiles, WithoutAPackageIndexTheTableStaysEmpty)
{
    ASSERT_TRUE(StartStore());
    EXPECT_EQ(Stored("anything"), "(none)");
    EXPECT_FALSE(std::filesystem::exists(AssetsFolder() + "/CacheLocalIndex"));
}

TEST_F(StoredFiles, ASecondInitializeStopsTheRunningCopyFirst)
{
    std::string index;
    for (int i = 0; i < 200; ++i)
    {
        Packaged("f" + std::to_string(i) + ".bin", std::string(20000, 'x'));
        index += "f" + std::to_string(i) + ".bin,h,1\n";
    }
    Index(index);
    // This start is not waited for, so its copying may still be under way when StartStore begins
    // anew. If both ran at once, a file could end up cut short, which the size check below would
    // show.
    Assets::Initialize(Assets::ResourceLocation::Local);
    ASSERT_TRUE(StartStore());
    for (int i = 0; i < 200; ++i)
        EXPECT_EQ(Copy("f" + std::to_string(i) + "-h.bin").size(), 20000u) << i;
}

TEST_F(StoredFiles, UpdateListsPlaceFilesInThePackageOrTheAssetsFolder)
{
    // A line holds a key, a tab and a path. A leading slash places the file in the package, and a
    // path without one is taken from the assets folder.
    temp.Write("data/HotUpdate.list", "x.awb\t/x.awb\ny.awb\ty.awb\n");
    ASSERT_TRUE(StartStore(Assets::ResourceLocation::HotUpdate));
    EXPECT_EQ(Stored("x.awb"), StaticAssets() + "/x.awb");
    EXPECT_EQ(Stored("y.awb"), AssetsFolder() + "/y.awb");

    // Only p is usable here. The word "odd" has no tab and so leaves a key without a path, which
    // is reported like the other two faults and does not stop the start.
    temp.Write("data/PkgUpdate.list", "p.awb\tp.awb\nq.awb\t../q.awb\nr.awb\t\nodd\n");
    log.Expect("PkgUpdate.list"); // q leads out
    log.Expect("PkgUpdate.list"); // r has no path
    log.Expect("PkgUpdate.list"); // the odd count
    ASSERT_TRUE(StartStore(Assets::ResourceLocation::PkgUpdate));
    EXPECT_EQ(Stored("p.awb"), AssetsFolder() + "/p.awb");
    EXPECT_EQ(Stored("x.awb"), "(none)") << "a new start forgets the old table";
    EXPECT_EQ(Stored("q.awb"), "(none)");
}

TEST_F(StoredFiles, SoundPathsAreShortInsideThePackageAndFullOutside)
{
    temp.Write("data/HotUpdate.list", "Assets/Resources_Bundles/Sound/a.acb\t/Assets/Resources_Bundles/Sound/a.acb\n"
                                      "Assets/Resources_Bundles/Sound/b.acb\tSound/b-h.acb\n"
                                      "c.acb\t/c.acb\n");
    ASSERT_TRUE(StartStore(Assets::ResourceLocation::HotUpdate));
    // The caller leaves out "Assets/Resources_Bundles/", which is put in front before the lookup.
    // That is why c.acb, stored without this prefix, is not found below. A file in the package is
    // answered with a path relative to it, one outside with its full path.
    EXPECT_EQ(Assets::GetAudioPath("Sound/a.acb"), "StaticAssets/Assets/Resources_Bundles/Sound/a.acb");
    EXPECT_EQ(Assets::GetAudioPath("Sound/b.acb"), AssetsFolder() + "/Sound/b-h.acb");
    EXPECT_EQ(Assets::GetAudioPath("Sound/none.acb"), std::nullopt);
    EXPECT_EQ(Assets::GetAudioPath("c.acb"), std::nullopt) << "only keys below the raw-file prefix answer";
}
} // namespace

/*
 * Kills a player process in the middle of copying its packaged files and checks what is left on
 * disk. The constructor writes the package, a forked child starts the copy, and the parent watches
 * the target folder and sends SIGKILL once a quarter of the files are there. The parent then
 * starts the store itself on the same folder and expects the full set.
 */
#include "AssetsFixture.h"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace
{
class InterruptedCopy : public Testing::AssetsFixture
{
protected:
    // 400 files of 256 KiB make 100 MiB, enough work for the kill to land before the copy ends.
    static constexpr int Files = 400;
    static constexpr std::size_t Size = std::size_t{256} * 1024;

    InterruptedCopy()
    {
        std::string index;
        const std::string bytes(Size, 'q');
        for (int i = 0; i < Files; ++i)
        {
            temp.Write("package/streaming/StaticAssets/f" + std::to_string(i) + ".bin", bytes);
            // The second field returns in the final file name: the row "f0.bin,h,1" leads to
            // f0-h.bin.
            index += "f" + std::to_string(i) + ".bin,h,1\n";
        }
        temp.Write("package/streaming/StaticAssets/TkPkgAssets.dat", index);
    }
    int Copied() const
    {
        int count = 0;
        // The folder may not exist yet while the child is starting. With an error code the
        // iterator is then simply empty and the count is 0, where the other form would throw.
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(AssetsFolder(), error))
            count += entry.path().extension() == ".bin" ? 1 : 0;
        return count;
    }
};

// The player is killed while its worker copies: the next start must end with every file whole.
TEST_F(InterruptedCopy, AKilledPlayerLeavesNoHalfFileAndTheNextStartCompletesTheCopy)
{
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child loops until it is killed, so it never returns into the test runner.
    if (child == 0)
    {
        Assets::Initialize(Assets::ResourceLocation::Local);
        for (;;)
        {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    while (Copied() < Files / 4)
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Confirms that the signal ended the child and that it had not exited earlier by itself.
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_FALSE(std::filesystem::exists(AssetsFolder() + "/CacheLocalIndex")) << "the copy ended before the kill";

    for (const auto& entry : std::filesystem::directory_iterator(AssetsFolder()))
    {
        if (entry.path().extension() != ".bin")
            continue;
        EXPECT_EQ(entry.file_size(), Size) << entry.path() << ": a file under its final name is whole";
    }

    ASSERT_TRUE(StartStore());
    EXPECT_EQ(Copied(), Files);
    for (int i = 0; i < Files; ++i)
        EXPECT_EQ(std::filesystem::file_size(AssetsFolder() + "/f" + std::to_string(i) + "-h.bin"), Size) << i;
}
} // namespace

/*
 * Runs file reads and copies on several threads at once and counts wrong results in an atomic
 * number. One test switches the package root between two identical packages while workers read
 * from it; the other lets several threads overwrite one file while others read it. Both join their
 * threads before they check the count, and the file contents are chosen so that a correct read has
 * a known answer whatever the timing.
 */
#include "client/script_host/LuaNative.h"
#include "lua/native/KeyedForm.h"
#include "lua/native/VelkScript.h"
#include "native/TempFolder.h"

#include <atomic>
#include <gtest/gtest.h>
#include <thread>

using Velk::LuaNative;

namespace
{
constexpr int Key = 0x7e57ab1e;

// The flag says only how the file is stored; plain is what decoding has to give in both cases.
struct PackagedFile
{
    std::string name;
    std::vector<std::uint8_t> plain;
    bool keyed;
};

std::vector<PackagedFile> MakeFiles()
{
    std::vector<PackagedFile> files;
    for (std::size_t i = 0; i < 6; ++i)
    {
        // Sizes run from 1 byte through 4001 up to 100001, so no file is empty. Those with an odd
        // number are keyed.
        std::vector<std::uint8_t> plain(1 + i * i * 4000);
        for (std::size_t j = 0; j < plain.size(); ++j)
            plain[j] = static_cast<std::uint8_t>(j * (i + 3));
        files.push_back({"ui/file" + std::to_string(i) + ".awb", std::move(plain), i % 2 == 1});
    }
    return files;
}

// Used for both packages with the same names and contents, so a worker gets equal bytes whichever
// root is current.
void Install(const Testing::TempFolder& folder, const std::string& package, const std::vector<PackagedFile>& files)
{
    for (const PackagedFile& file : files)
        folder.Write(package + "/" + file.name,
                     file.keyed ? Engine::KeyedForm::Encode(file.plain, Key).value() : file.plain);
}

// Every worker checks everything itself and counts what went wrong, so that a failure shows as one number.
struct Worker
{
    // A reference, like faults, so both have to outlive the thread that runs the worker.
    const std::vector<PackagedFile>& files;
    std::string copyPath;
    std::atomic<int>& faults;

    void operator()() const
    {
        for (int round = 0; round < 60; ++round)
        {
            const PackagedFile& file = files[static_cast<std::size_t>(round) % files.size()];
            const auto decoded = LuaNative::GetFileData(file.name, LUAX_FILE_DECODED);
            const auto stored = LuaNative::GetFileData(file.name, LUAX_FILE_STORED);
            const bool copied = LuaNative::CopyFile(file.name, copyPath, LUAX_FILE_DECODED) == LUAX_COPY_OK;
            // The stored bytes of a keyed file differ from plain, so only their size is compared.
            // The tests for a missing value come first, before anything is dereferenced. A round
            // adds at most one fault, however much goes wrong in it.
            if (!decoded || *decoded != file.plain || !stored || stored->size() < file.plain.size() || !copied ||
                LuaNative::GetFileData(copyPath, LUAX_FILE_STORED) != file.plain)
                ++faults;
        }
    }
};
} // namespace

TEST(NativeFileThreads, WorkersReadAndCopyWhileTheMainThreadRepointsThePackage)
{
    const std::vector<PackagedFile> files = MakeFiles();
    Testing::TempFolder folder;
    Install(folder, "first", files);
    Install(folder, "second", files);
    const std::string first = folder / "first";
    const std::string second = folder / "second";
    LuaNative::InitKey(LUAX_KEY_SCRIPT, Key);
    luaX_PackageRoot root{first.c_str()};
    LuaNative::SetAssetManager(&root);

    std::atomic<int> faults{0};
    std::vector<std::thread> workers;
    workers.reserve(6);
    // Each worker copies to a path of its own, so these copies never meet.
    for (int i = 0; i < 6; ++i)
        workers.emplace_back(Worker{files, folder / ("copy" + std::to_string(i)), faults});
    for (int i = 0; i < 200; ++i)
    {
        // The struct lives for one pass, but the path it points to belongs to first or second,
        // which last for the whole test.
        luaX_PackageRoot next{(i % 2 ? first : second).c_str()};
        LuaNative::SetAssetManager(&next);
        std::this_thread::yield();
    }
    // Joined before the root is cleared, as a worker still running would fail on its relative
    // paths.
    for (std::thread& worker : workers)
        worker.join();
    LuaNative::SetAssetManager(nullptr);
    EXPECT_EQ(faults.load(), 0);
}

TEST(NativeFileThreads, ReadersNeverSeeAHalfWrittenCopy)
{
    // The two sources differ in letter and size, so a mixture or a cut-off copy equals neither.
    std::vector<std::uint8_t> red(std::size_t{150} * 1024, 'r');
    std::vector<std::uint8_t> blue(std::size_t{90} * 1024, 'b');
    Testing::TempFolder folder;
    folder.Write("red.awb", Engine::KeyedForm::Encode(red, Key).value());
    folder.Write("blue.awb", blue);
    const std::string destination = folder / "atlas.awb";
    LuaNative::InitKey(LUAX_KEY_SCRIPT, Key);

    std::atomic<bool> copying{true};
    std::atomic<int> faults{0};
    std::atomic<int> reads{0};
    std::vector<std::thread> threads;
    threads.reserve(5);
    for (int i = 0; i < 3; ++i)
        threads.emplace_back(
            [&, i]
            {
                const std::string source = folder / (i % 2 ? "red.awb" : "blue.awb");
                for (int round = 0; round < 40; ++round)
                    if (LuaNative::CopyFile(source, destination, LUAX_FILE_DECODED) != LUAX_COPY_OK)
                        ++faults;
            });
    for (int i = 0; i < 2; ++i)
        threads.emplace_back(
            [&]
            {
                while (copying.load())
                {
                    const auto seen = LuaNative::GetFileData(destination, LUAX_FILE_STORED);
                    // No value is no fault here: the destination does not exist until the first
                    // copy is done.
                    if (seen && *seen != red && *seen != blue)
                        ++faults;
                    ++reads;
                }
            });
    // The first three threads are the copiers. The readers loop until the flag falls, so it is
    // cleared only after the copiers finish and before the readers are joined.
    for (int i = 0; i < 3; ++i)
        threads[static_cast<std::size_t>(i)].join();
    copying = false;
    for (std::size_t i = 3; i < threads.size(); ++i)
        threads[i].join();

    EXPECT_EQ(faults.load(), 0);
    EXPECT_GT(reads.load(), 0);
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"atlas.awb", "blue.awb", "red.awb"}));
}

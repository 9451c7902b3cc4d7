/*
 * Checks Compression against real gzip and xz programs, against its own output, and against
 * damaged data and bad arguments. Sample supplies the deterministic input, and ProgramCases pairs
 * an algorithm with the shell commands that exchange files named in, out.z, our.z and back inside
 * a temporary folder. Both directions are tested with the programs, because a round trip alone
 * would also pass if the two halves shared the same mistake. Failures are expected as
 * Engine::Failure exceptions, not as short results.
 */
#include "client/assets/Compression.h"

#include "base/Failure.h"
#include "native/TempFolder.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <random>

namespace
{
using Algorithm = Compression::Algorithm;
using Bytes = Compression::Bytes;

// Text-like data with repeats and some noise, so that every form has real work to do.
Bytes Sample(std::size_t size)
{
    // The fixed seed makes a failing run repeatable. In each run of 97 bytes the first 60 are
    // letters and the other 37 are noise.
    std::mt19937 random(7);
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = (i % 97 < 60) ? static_cast<std::uint8_t>('a' + i % 26) : static_cast<std::uint8_t>(random());
    return bytes;
}

// Runs a shell command over files in `folder`; the programs are the reference for each form.
void RunShell(const std::string& command)
{
    // The commands are joined with &&, so a zero status means that the cd and the program both
    // succeeded.
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

struct ProgramCase
{
    Algorithm algorithm;
    const char* compress;   // reads in, writes out.z
    const char* uncompress; // reads our.z, writes back
};

// ZLIB has no row here; the round-trip and damage tests cover it.
const ProgramCase ProgramCases[] = {
    {Algorithm::GZIP, "gzip -c in > out.z", "gzip -dc our.z > back"},
    {Algorithm::LZMA, "xz --format=lzma -c in > out.z", "xz --format=lzma -dc our.z > back"},
};

TEST(CompressionTest, ReadsWhatTheProgramsWriteAndTheProgramsReadOurs)
{
    for (const ProgramCase& form : ProgramCases)
    {
        SCOPED_TRACE(form.compress);
        Testing::TempFolder folder;
        const Bytes original = Sample(100000);
        folder.Write("in", original);
        // Each std::system call starts a new shell, so the folder change has to be part of every
        // command.
        const std::string cd = "cd '" + folder.Path().string() + "' && ";
        RunShell(cd + form.compress);
        EXPECT_EQ(Compression::Uncompress(*folder.Read("out.z"), form.algorithm), original);

        folder.Write("our.z", Compression::Compress(original, form.algorithm));
        RunShell(cd + form.uncompress);
        EXPECT_EQ(*folder.Read("back"), original);
    }
}

TEST(CompressionTest, EveryFormRoundTripsSlicesAndEmptyInput)
{
    const Bytes data = Sample(20000);
    for (Algorithm algorithm : {Algorithm::GZIP, Algorithm::LZMA, Algorithm::ZLIB})
    {
        SCOPED_TRACE(static_cast<int>(algorithm));
        // Index 100 with length 5000 selects bytes 100 to 5099, which is the range compared below.
        const Bytes packed = Compression::Compress(&data, 100, 5000, algorithm);
        EXPECT_EQ(Compression::Uncompress(packed, algorithm), Bytes(data.begin() + 100, data.begin() + 5100));
        EXPECT_EQ(Compression::Uncompress(Compression::Compress(Bytes{}, algorithm), algorithm), Bytes{});

        // Three bytes of 9 stand before the packed data and one after it, so the call must honour
        // both the index and the length it is given.
        Bytes framed(packed.size() + 4, 9);
        std::copy(packed.begin(), packed.end(), framed.begin() + 3);
        EXPECT_EQ(Compression::Uncompress(&framed, 3, static_cast<int>(packed.size()), algorithm).size(), 5000u);
    }
}

TEST(CompressionTest, LzmaHeaderCarriesThePropertiesAndTheLength)
{
    const Bytes packed = Compression::Compress(Sample(300), Algorithm::LZMA);
    // Byte 0 holds the packed LZMA properties, bytes 1 to 4 the dictionary size in little-endian
    // order (0x00400000, 4 MiB), and bytes 5 to 12 the unpacked length: 0x2C + 0x01 * 256 = 300.
    const Bytes header = {0x5D, 0x00, 0x00, 0x40, 0x00, 0x2C, 0x01, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(Bytes(packed.begin(), packed.begin() + 13), header);
}

TEST(CompressionTest, TruncatedOrCorruptDataFailsWithoutAPart)
{
    const Bytes data = Sample(50000);
    for (Algorithm algorithm : {Algorithm::GZIP, Algorithm::LZMA, Algorithm::ZLIB})
    {
        SCOPED_TRACE(static_cast<int>(algorithm));
        Bytes packed = Compression::Compress(data, algorithm);
        // A cut of 0 leaves no bytes at all, which must fail, unlike the packed form of empty
        // input, which unpacks to nothing. The last cut drops a single byte, so a missing end is
        // noticed too.
        for (std::size_t cut : {std::size_t{0}, std::size_t{5}, packed.size() / 2, packed.size() - 1})
        {
            const Bytes truncated(packed.begin(), packed.begin() + static_cast<std::ptrdiff_t>(cut));
            EXPECT_THROW(Compression::Uncompress(truncated, algorithm), Engine::Failure) << "cut " << cut;
        }
        Bytes corrupt = packed;
        // Starting at 20 leaves the 13-byte LZMA header intact, so the damage falls in the stream.
        // XOR with a non-zero value changes every byte it touches.
        for (std::size_t i = 20; i < corrupt.size(); i += 50)
            corrupt[i] ^= 0x5A;
        EXPECT_THROW(Compression::Uncompress(corrupt, algorithm), Engine::Failure);
    }
}

TEST(CompressionTest, LzmaSizeInTheHeaderIsNotTrusted)
{
    Bytes packed = Compression::Compress(Sample(1000), Algorithm::LZMA);
    // A claim of 2^62 bytes must not be allocated; the stream ends long before, so the data is rejected.
    packed[12] = 0x40;
    EXPECT_THROW(Compression::Uncompress(packed, Algorithm::LZMA), Engine::FormatFailure);
    // A claim smaller than the stream is rejected as soon as the output passes it.
    Bytes shorter = Compression::Compress(Sample(1000), Algorithm::LZMA);
    // The length 1000 is 0x03E8, stored as E8 03 in bytes 5 and 6; these two writes turn it into
    // 10.
    shorter[5] = 10;
    shorter[6] = 0;
    EXPECT_THROW(Compression::Uncompress(shorter, Algorithm::LZMA), Engine::FormatFailure);
}

TEST(CompressionTest, ArgumentsAreCheckedInOrder)
{
    const Bytes data(10, 1);
    struct Case
    {
        const Bytes* buffer;
        int index, length;
        const char* names;
    };
    // The first two rows break several rules at once, so the message shows which check comes
    // first. In the last row both numbers are valid alone, but 4 + 7 = 11 passes the end of the 10
    // bytes.
    const Case cases[] = {
        {nullptr, -1, -1, "ArgumentNull_Buffer (buffer)"},
        {&data, -1, -1, "ArgumentOutOfRange_NeedNonNegNum (index)"},
        {&data, 0, -1, "ArgumentOutOfRange_NeedNonNegNum (length)"},
        {&data, 4, 7, "Argument_InvalidOffLen"},
    };
    for (const Case& c : cases)
        for (bool compress : {true, false})
            try
            {
                compress ? Compression::Compress(c.buffer, c.index, c.length)
                         : Compression::Uncompress(c.buffer, c.index, c.length);
                ADD_FAILURE() << c.names;
            }
            catch (const Engine::Failure& failure)
            {
                EXPECT_EQ(failure.Message(), c.names);
            }
}

TEST(CompressionTest, UnknownAlgorithmGivesTheInput)
{
    const Bytes data = Sample(64);
    // The whole 64-byte buffer comes back, not the five bytes from index 3: the slice is ignored
    // for an unknown algorithm.
    EXPECT_EQ(Compression::Compress(&data, 3, 5, static_cast<Algorithm>(3)), data);
    EXPECT_EQ(Compression::Uncompress(&data, 3, 5, static_cast<Algorithm>(3)), data);
}
} // namespace

/*
 * Writes a two-coloured picture as a JPEG, reads it back and compares size and colours, then
 * checks how bad arguments and failed writes are told apart.
 */
#include "device/JpegFile.h"

#include "base/Failure.h"
#include "native/TempFolder.h"
#include "support/PlayerFixture.h"

namespace Testing
{
namespace
{
class JpegFileTest : public PlayerFixture
{
protected:
    TempFolder folder;

    /// The pixel at x, y (from the top) of RGBA pixels `width` wide.
    static std::uint32_t At(const std::vector<std::uint8_t>& pixels, int width, int x, int y)
    {
        const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
        // Packs the pixel as 0xRRGGBB; alpha is left out.
        return (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
    }
    // JPEG is lossy, so each channel may be off by up to 24.
    static bool Near(std::uint32_t rgb, std::uint32_t expected)
    {
        for (int shift : {16, 8, 0})
            if (std::abs(static_cast<int>((rgb >> shift) & 0xff) - static_cast<int>((expected >> shift) & 0xff)) > 24)
                return false;
        return true;
    }
};

TEST_F(JpegFileTest, WritesAPictureThatReadsBackTopRowFirst)
{
    const int width = 32, height = 16;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
            const bool top = y < height / 2;
            p[0] = top ? 220 : 20;
            p[1] = 30;
            p[2] = top ? 40 : 200;
            p[3] = 0; // dropped: a JPEG has no alpha
        }
    const std::string path = folder / "shot.jpg";
    // The path already holds a file, so the write must also replace old content.
    folder.Write("shot.jpg", "an older file");
    ASSERT_TRUE(Engine::WriteJpeg(path, width, height, pixels));

    int readWidth = 0, readHeight = 0;
    const auto read = Engine::ReadImageRgba(path, readWidth, readHeight);
    ASSERT_EQ(readWidth, width);
    ASSERT_EQ(readHeight, height);
    // Expected are 220, 30, 40 at the top and 20, 30, 200 at the bottom. Rows 2 and 13 lie away
    // from the colour edge between rows 7 and 8, where compression blurs most.
    EXPECT_TRUE(Near(At(read, width, 4, 2), 0xdc1e28)) << std::hex << At(read, width, 4, 2);
    EXPECT_TRUE(Near(At(read, width, 20, 13), 0x141ec8)) << std::hex << At(read, width, 20, 13);
}

TEST_F(JpegFileTest, BadSizesAndUnwritablePathsAreReported)
{
    const std::vector<std::uint8_t> pixels(std::size_t{4} * 4 * 4, 255);
    // The buffer holds 4 * 4 * 4 = 64 bytes, while 4x5 needs 80.
    EXPECT_THROW(Engine::WriteJpeg(folder / "a.jpg", 4, 5, pixels), Engine::ArgumentFailure);
    EXPECT_THROW(Engine::WriteJpeg(folder / "a.jpg", 0, 0, {}), Engine::ArgumentFailure);
    // A path that cannot be written is logged and returns false; wrong sizes throw.
    log.Expect("no-such-folder/a.jpg");
    EXPECT_FALSE(Engine::WriteJpeg(folder / "no-such-folder/a.jpg", 4, 4, pixels));
}

} // namespace
} // namespace Testing

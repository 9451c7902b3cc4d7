/*
 * Draws filled and tiled images from tiny sprites made in code, and checks them by probing single
 * pixels or by counting mesh vertices. Pixel tests call Draw before reading the screen, while mesh
 * tests run a frame so that the mesh is rebuilt after a change. The colours of the sprite show
 * which part of it landed where, not merely that something was drawn.
 */
#include "UiFixture.h"

#include <string>
#include <utility>
#include <vector>

using namespace Engine;

namespace Testing
{
namespace
{
constexpr std::uint32_t kBlack = 0x000000FF, kRed = 0xFF0000FF, kBlue = 0x0000FFFF;

class ImageKinds : public UiFixture
{
protected:
    /// A texture of one row of pixels in the given colours, drawn without smoothing.
    static Ref<Texture> Row(const std::vector<std::uint32_t>& colours)
    {
        // Shifts of 24, 16, 8 and 0 take each colour from its high byte down, so 0xFF0000FF is
        // stored as FF 00 00 FF: red, green, blue, alpha.
        std::vector<std::uint8_t> bytes;
        for (const std::uint32_t rgba : colours)
            for (int shift = 24; shift >= 0; shift -= 8)
                bytes.push_back(static_cast<std::uint8_t>(rgba >> shift));
        auto texture = std::make_shared<Texture>("row", static_cast<int>(colours.size()), 1, std::move(bytes));
        // With smoothing, red and blue would mix where they meet and the probes could not ask for
        // exact colours.
        texture->filterMode = FilterMode::Point;
        return texture;
    }
};

using Probe = std::pair<glm::ivec2, std::uint32_t>;

TEST_F(ImageKinds, FilledImagesShowTheirShareOfTheSpriteInPlace)
{
    struct Case
    {
        const char* name;
        Image::FillMethod method;
        // What the number means depends on the method. For Radial360, 0 is the bottom, 1 the right
        // and 2 the top; for Radial180, 0 is the bottom edge and 1 the left; for Radial90, 0 is
        // the lower left corner and 2 the upper right. For Horizontal 1 is the right, and for
        // Vertical the top.
        int origin;
        bool clockwise;
        float amount;
        std::vector<Probe> probes;
    };
    // An 80x80 image from (10, 10) of a sprite whose left half is red and right half blue; the probes sit in
    // the middles of its quarters (lower left, upper left, upper right, lower right) or where a case says.
    const glm::ivec2 ll{30, 30}, ul{30, 70}, ur{70, 70}, lr{70, 30};
    using M = Image::FillMethod;
    // The 0.7 case shows the cut's angle: 252 degrees clockwise from the right ends 18 degrees
    // short of the top. From the centre (50, 50), the probe (30, 85) lies about 30 degrees left of
    // the top and is filled, while (45, 85) lies about 8 degrees left and is not. The vertical
    // quarter covers 80 * 0.25 = 20 units, y 70 to 90, so 80 is filled and 60 is empty.
    const std::vector<Case> cases{
        {"a quarter turn clockwise from the bottom",
         M::Radial360,
         0,
         true,
         0.25f,
         {{ll, kRed}, {ul, kBlack}, {ur, kBlack}, {lr, kBlack}}},
        {"a quarter turn the other way",
         M::Radial360,
         0,
         false,
         0.25f,
         {{ll, kBlack}, {ul, kBlack}, {ur, kBlack}, {lr, kBlue}}},
        {"half a turn from the top",
         M::Radial360,
         2,
         true,
         0.5f,
         {{ll, kBlack}, {ul, kBlack}, {ur, kBlue}, {lr, kBlue}}},
        {"three quarters from the right",
         M::Radial360,
         1,
         true,
         0.75f,
         {{ll, kRed}, {ul, kRed}, {ur, kBlack}, {lr, kBlue}}},
        {"a little short of three quarters from the right",
         M::Radial360,
         1,
         true,
         0.7f,
         {{{30, 85}, kRed}, {{45, 85}, kBlack}}},
        {"a whole turn", M::Radial360, 3, true, 1.0f, {{ll, kRed}, {ul, kRed}, {ur, kBlue}, {lr, kBlue}}},
        {"half of a half turn about the bottom edge",
         M::Radial180,
         0,
         true,
         0.5f,
         {{ll, kRed}, {ul, kRed}, {ur, kBlack}, {lr, kBlack}}},
        {"the same the other way",
         M::Radial180,
         0,
         false,
         0.5f,
         {{ll, kBlack}, {ul, kBlack}, {ur, kBlue}, {lr, kBlue}}},
        {"half of a half turn about the left edge",
         M::Radial180,
         1,
         true,
         0.5f,
         {{ll, kBlack}, {ul, kRed}, {ur, kBlue}, {lr, kBlack}}},
        {"half a quarter turn about the lower left corner",
         M::Radial90,
         0,
         true,
         0.5f,
         {{{20, 60}, kRed}, {{60, 20}, kBlack}}},
        {"half a quarter turn about the upper right corner, the other way",
         M::Radial90,
         2,
         false,
         0.5f,
         {{{30, 80}, kRed}, {{80, 30}, kBlack}}},
        {"half the width from the right",
         M::Horizontal,
         1,
         true,
         0.5f,
         {{ll, kBlack}, {ul, kBlack}, {ur, kBlue}, {lr, kBlue}}},
        {"a quarter of the height from the top",
         M::Vertical,
         1,
         true,
         0.25f,
         {{{30, 80}, kRed}, {{70, 80}, kBlue}, {{30, 60}, kBlack}}},
        {"nothing", M::Radial360, 0, true, 0.0f, {{ll, kBlack}, {ul, kBlack}, {ur, kBlack}, {lr, kBlack}}},
    };
    // White leaves the sprite's own colours untinted.
    Image& image = AddImage("Dial", 0xFFFFFFFF, {10, 10}, {90, 90});
    image.SetSprite(Sprite::Of(Row({kRed, kBlue})));
    image.SetType(Image::Type::Filled);
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        // One image serves all cases, so each sets all four fill properties and nothing carries
        // over from the case before.
        image.SetFillMethod(test.method);
        image.SetFillOrigin(test.origin);
        image.SetFillClockwise(test.clockwise);
        image.SetFillAmount(test.amount);
        Draw();
        for (const auto& [at, expected] : test.probes)
            EXPECT_EQ(At(at.x, at.y), expected) << "at " << at.x << "," << at.y;
    }
}

TEST_F(ImageKinds, TiledImagesRepeatTheSpriteAtItsOwnSizeAndCutTheLastTile)
{
    // Two pixels, red then blue, at ten pixels a unit: a tile is 20 units wide over a 50-unit image.
    Image& image = AddImage("Strip", 0xFFFFFFFF, {0, 0}, {50, 20});
    // A sprite value of 100 gives one unit per pixel, as in the next test, so 10 gives ten units
    // per pixel and two pixels make the 20-unit tile.
    image.SetSprite(Sprite::Of(Row({kRed, kBlue}), 10));
    image.SetType(Image::Type::Tiled);
    Draw();
    // Tiles start at 0, 20 and 40. The last is cut at 50 and shows only its red half, so 48 is
    // red, and 55 lies outside the image.
    const std::vector<Probe> probes{{{5, 10}, kRed},   {{15, 10}, kBlue}, {{25, 10}, kRed},
                                    {{35, 10}, kBlue}, {{48, 10}, kRed},  {{55, 10}, kBlack}};
    for (const auto& [at, expected] : probes)
        EXPECT_EQ(At(at.x, at.y), expected) << "at " << at.x;
}

TEST_F(ImageKinds, TiledBordersFrameTheRepeatedMiddleAndHugeAreasStayBounded)
{
    // A 4x4 sprite with one-pixel borders at one pixel a unit: borders 1 unit, the middle tile 2 units.
    auto texture = Texture::Solid("frame", 4, 4, 0xFFFFFFFF);
    // Taking the 1-unit borders from 11 by 7 leaves 9 by 5. In 2-unit tiles that is 4.5 by 2.5,
    // and cut tiles count as whole quads, hence 5 by 3.
    Image& image = AddImage("Panel", 0xFFFFFFFF, {0, 0}, {11, 7});
    image.SetSprite(
        std::make_shared<Sprite>(texture, glm::vec4(0, 0, 4, 4), glm::vec2(0.5f), 100.0f, glm::vec4(1, 1, 1, 1)));
    image.SetType(Image::Type::Tiled);
    Frames(1);
    // A middle of 9x5 units: 5x3 tiles, framed by 5 + 5 edge tiles across, 3 + 3 up the sides, and 4 corners.
    EXPECT_EQ(image.mesh().currentVertCount(), (15 + 10 + 6 + 4) * 4);
    // Only the 15 middle quads go: 35 * 4 = 140 vertices become 20 * 4 = 80.
    image.SetFillCenter(false);
    Frames(1);
    EXPECT_EQ(image.mesh().currentVertCount(), (10 + 6 + 4) * 4);

    // Nothing turns the centre back on, yet a sprite without borders must still fill the image, so
    // the count has to stay above zero.
    image.SetSprite(Sprite::Of(Texture::Solid("dot", 1, 1, 0xFFFFFFFF)));
    // Tiles of one unit would number ten billion here. The limit checked below is 16384 quads, or
    // 65536 vertices.
    image.rectTransform().SetSizeDelta({100000, 100000});
    Frames(1);
    EXPECT_GT(image.mesh().currentVertCount(), 0);
    EXPECT_LE(image.mesh().currentVertCount(), 16384 * 4) << "tiles grow rather than the mesh";
}

} // namespace
} // namespace Testing

/*
 * Measures how far a white square's light spreads into the black around it, with and without the
 * blur effect, and checks the pool that lends out temporary textures. Reach() draws a frame before
 * it measures, so a changed setting shows only at the next call.
 */
#include "render/DownsampleBlur.h"

#include "render/RenderTexture.h"
#include "render/TemporaryTextures.h"
#include "support/RenderFixture.h"

namespace
{
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;

/// A white square in the middle of black, whose hard edge a blur softens.
class DownsampleBlurTest : public Testing::RenderFixture
{
protected:
    Engine::Camera& camera = AddCamera();

    DownsampleBlurTest() { AddSprite("Square", kWhite, {0, 0}, 4); }

    /// How far the white reaches past the square's right edge (x 70) along the middle row, in pixels.
    int Reach()
    {
        Draw();
        int reach = 0;
        // The shift leaves the red byte of a 0xRRGGBBAA pixel, and red of 8 or less counts as
        // black. The bound of 29 makes x 98 the last pixel read, within the 100 pixel wide view.
        while (reach < 29 && (At(70 + reach, 50) >> 24) > 8)
            ++reach;
        return reach;
    }
};

TEST_F(DownsampleBlurTest, SoftensEdgesFurtherWithSizeAndIterations)
{
    const int sharp = Reach();
    EXPECT_EQ(At(50, 50), kWhite);
    auto& blur = camera.sceneObject().AddComponent<Engine::DownsampleBlur>();
    blur.blurSize = 1;
    blur.blurIterations = 1;
    const int small = Reach();
    blur.blurSize = 6;
    blur.blurIterations = 3;
    const int wide = Reach();
    EXPECT_LE(sharp, 1);
    EXPECT_GT(small, sharp);
    EXPECT_GT(wide, small + 2);
    EXPECT_LT(At(50, 50) >> 24, 255u) << "the middle is darkened by the black around it";
    blur.blurType = Engine::BlurType::SgxGauss;
    EXPECT_GT(Reach(), small);
    blur.SetEnabled(false);
    EXPECT_EQ(Reach(), sharp);
}

TEST_F(DownsampleBlurTest, OutOfRangeValuesAreClampedAndAMissingShaderPassesThePicture)
{
    auto& blur = camera.sceneObject().AddComponent<Engine::DownsampleBlur>();
    blur.downsample = 40;
    blur.blurIterations = -3;
    blur.blurSize = 1e30f;
    EXPECT_GT(Reach(), 0);
    blur.blurShader = nullptr;
    Draw();
    EXPECT_EQ(At(50, 50), kWhite);
    EXPECT_FALSE(blur.enabled()) << "the base disables an effect that lacks its shader";
}

TEST_F(DownsampleBlurTest, AnEffectWithoutACameraIsAnError)
{
    log.Expect("the object has no camera");
    Engine::SceneObject::Create("Lonely").AddComponent<Engine::DownsampleBlur>();
    Draw();
    EXPECT_EQ(At(50, 50), kWhite);
}

TEST_F(DownsampleBlurTest, TemporaryTexturesAreLentAgainBySize)
{
    auto first = Engine::TemporaryTextures::Get(32, 16);
    Engine::TemporaryTextures::Release(first);
    // Were the same texture listed as free twice, two later Get calls could lend it to two users
    // at once.
    Engine::TemporaryTextures::Release(first);
    EXPECT_EQ(Engine::TemporaryTextures::freeCount(), 1) << "a second release is ignored";
    // 16x32 holds as many pixels as 32x16 but must not match it, as width and height are compared
    // separately.
    EXPECT_NE(Engine::TemporaryTextures::Get(16, 32), first);
    EXPECT_EQ(Engine::TemporaryTextures::Get(32, 16), first);
    // Sizes below one are raised to one.
    EXPECT_EQ(Engine::TemporaryTextures::Get(0, -5)->width(), 1);
    for (int i = 0; i < 20; ++i)
        Engine::TemporaryTextures::Release(std::make_shared<Engine::RenderTexture>(4, 4));
    EXPECT_LE(Engine::TemporaryTextures::freeCount(), 8) << "only a few are kept";
}
} // namespace

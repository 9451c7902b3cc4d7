/*
 * Checks two radial blurs: a short hit on the camera that also slows the global clock, and one on
 * a raw image that ramps up its material's blur factor and holds it. Enabling starts either one
 * from the beginning. The hit ends by disabling itself, and disabling it, however that comes
 * about, must bring the clock back to normal speed. The interface blur writes into the image's own
 * material and does nothing when there is none.
 */
#include "client/effects/RadialBlur.h"

#include "EffectFixture.h"
#include "client/effects/RadialBlurOptimized.h"
#include "device/Screen.h"
#include "render/Material.h"
#include "render/TemporaryTextures.h"
#include "scene/Time.h"
#include "ui/RawImage.h"

using ImageEffects::RadialBlurOptimized;

namespace
{
class RadialBlurHit : public Testing::EffectFixture
{
protected:
    Engine::Camera& camera = Scene();
    std::vector<std::uint8_t> clean = Picture();

    // The time scale is global, so a test that ends in the middle of a hit would otherwise slow
    // the tests after it.
    ~RadialBlurHit() override { Engine::Time::SetTimeScale(1); }

    // Gives -1 when there is no material or no factor on it, so such a frame cannot raise the
    // peak, which starts at 0.
    float BlurFactor(const RadialBlurOptimized& hit) const
    {
        return hit.blurMaterial ? hit.blurMaterial->GetFloat("_BlurFactor", -1) : -1;
    }
};

TEST_F(RadialBlurHit, RisesToHalfItsFactorInSlowMotionThenEndsAtNormalSpeed)
{
    auto& hit = camera.sceneObject().AddComponent<RadialBlurOptimized>();
    // Adding the component enables it, and the clock is slow before any frame has run.
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 0.2f);
    float peak = 0, slowest = 1;
    bool blurred = false;
    int frames = 0;
    // The frame limit ends the loop if the hit never disables itself; the check after the loop
    // then fails.
    while (hit.enabled() && frames < 400)
    {
        const auto picture = Picture();
        blurred = blurred || Difference(clean, picture) > 2;
        peak = std::max(peak, BlurFactor(hit));
        slowest = std::min(slowest, Engine::Time::timeScale());
        // Only the first half is held to exactly 0.2, because the clock climbs back towards 1 in
        // the second.
        if (hit.time < hit.duration * 0.5f)
        {
            EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 0.2f) << "slow for the first half, at " << hit.time;
        }
        ++frames;
    }
    EXPECT_FALSE(hit.enabled());
    // The hit's factor is 0.1 and the blur peaks at half of it.
    EXPECT_NEAR(peak, 0.05f, 0.002f);
    EXPECT_TRUE(blurred) << "the hit blurs the picture";
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1);
    // 0.1 s of game time at 0.2 is half a second of frames; the second half speeds up.
    EXPECT_GT(frames, 35);
    EXPECT_LT(frames, 70);
    EXPECT_EQ(Difference(clean, Picture()), 0.0) << "the picture is clean once it is over";
}

TEST_F(RadialBlurHit, DisablingItEarlyRestoresTheClockAtOnce)
{
    auto& hit = camera.sceneObject().AddComponent<RadialBlurOptimized>();
    Frames(5);
    ASSERT_TRUE(hit.enabled());
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 0.2f);
    hit.SetEnabled(false);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1);
    // Disabling drops the material and restores the clock within the call, without waiting for a
    // frame.
    EXPECT_FALSE(hit.blurMaterial);
    hit.SetEnabled(true);
    EXPECT_EQ(hit.time, 0) << "enabling again starts a new hit";
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 0.2f);
}

TEST_F(RadialBlurHit, ADurationOfZeroEndsAtOnceWithoutDividing)
{
    auto& hit = camera.sceneObject().AddComponent<RadialBlurOptimized>();
    // Progress is time divided by duration, so zero needs its own way out: the hit simply ends and
    // the clock returns to 1.
    hit.duration = 0;
    Frames(3);
    EXPECT_FALSE(hit.enabled());
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1);
}

TEST_F(RadialBlurHit, DownsampleHalvesThePictureItBlursAt)
{
    Engine::Screen::SetResolution(1920, 1080);
    auto& hit = camera.sceneObject().AddComponent<RadialBlurOptimized>();
    hit.downsample = 2;
    Draw();
    // Read after the draw, when the blur has returned its textures. Asking for 480 x 270, a
    // quarter of each side of 1920 x 1080, lowers the count only if a texture of that size is
    // waiting in the pool.
    const int free = Engine::TemporaryTextures::freeCount();
    auto lent = Engine::TemporaryTextures::Get(480, 270);
    EXPECT_EQ(Engine::TemporaryTextures::freeCount(), free - 1) << "the step blurred at 480x270 and gave it back";
    Engine::TemporaryTextures::Release(lent);
    // The resolution is global as well and must not leak into the next test.
    Engine::Screen::ResetResolution();
}

TEST_F(RadialBlurHit, WithoutAShaderTheBaseDisablesItWithAWarning)
{
    auto& hit = camera.sceneObject().AddComponent<RadialBlurOptimized>();
    hit.blurShader = nullptr;
    // A picture with no difference at all shows that the camera's image passes through unchanged
    // when the shader is missing.
    EXPECT_EQ(Difference(clean, Picture()), 0.0);
    EXPECT_FALSE(hit.enabled());
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1);
}

class InterfaceRadialBlur : public Testing::EffectFixture
{
protected:
    Engine::RawImage& AddPicture(bool ownMaterial)
    {
        auto& image = AddImage("Picture", 0xFFFFFFFFu, {0, 0}, {100, 100}).sceneObject();
        // Removed immediately so that the plain image does not draw together with the raw image
        // added next.
        image.GetComponent<Engine::Image>()->DestroyImmediate();
        auto& raw = image.AddComponent<Engine::RawImage>();
        if (ownMaterial)
            raw.SetMaterial(Engine::Material::WithShader("UI/RadialBlur"));
        // Stripes, so that a blur shows.
        std::vector<std::uint8_t> stripes(std::size_t{16} * 16 * 4, 255);
        // Columns are taken in pairs: 0 and 1 lose red and green and turn blue, 2 and 3 stay
        // white, 4 and 5 turn blue again, giving vertical stripes two texels wide.
        for (int i = 0; i < 16 * 16; ++i)
            if ((i % 16) / 2 % 2 == 0)
                stripes[static_cast<std::size_t>(i) * 4] = stripes[static_cast<std::size_t>(i) * 4 + 1] = 0;
        raw.SetTexture(std::make_shared<Engine::Texture>("Stripes", 16, 16, std::move(stripes)));
        return raw;
    }
};

TEST_F(InterfaceRadialBlur, RampsUpOverItsDurationHoldsAndRestartsOnEnable)
{
    auto& raw = AddPicture(true);
    // Taken before the blur is added, as the reference for the smeared stripes.
    const auto sharp = Picture();
    auto& blur = raw.sceneObject().AddComponent<Velk::RadialBlur>();
    // The blur uses the image's own material itself, not a copy, and has it as soon as it is
    // added.
    ASSERT_EQ(blur.material, raw.customMaterial());
    const auto factor = [&]
    {
        return raw.customMaterial()->GetFloat("_BlurFactor", -1);
    };
    Advance(0.4);
    // After 0.4 s of 0.8 s the factor is half of 0.06, which is 0.03.
    EXPECT_NEAR(factor(), 0.4f / 0.8f * 0.06f, 1e-4f);
    Advance(1);
    EXPECT_NEAR(factor(), 0.06f, 1e-6f);
    Advance(1);
    EXPECT_NEAR(factor(), 0.06f, 1e-6f) << "it holds";
    EXPECT_GT(Difference(sharp, Picture()), 4) << "the stripes are smeared";
    blur.SetEnabled(false);
    blur.SetEnabled(true);
    Advance(0.2);
    // 0.2 s into a fresh ramp gives 0.015; had the old ramp gone on, the factor would still be
    // 0.06.
    EXPECT_NEAR(factor(), 0.2f / 0.8f * 0.06f, 1e-4f);
    blur.duration = 0;
    blur.SetEnabled(false);
    blur.SetEnabled(true);
    // Read after enabling again, so the comparison covers only what the next frame does.
    const float before = factor();
    Frame();
    EXPECT_EQ(factor(), before) << "a duration of 0 has nothing to ramp";
}

TEST_F(InterfaceRadialBlur, AnImageWithoutItsOwnMaterialIsLeftAlone)
{
    auto& raw = AddPicture(false);
    auto& blur = raw.sceneObject().AddComponent<Velk::RadialBlur>();
    Advance(0.5);
    EXPECT_FALSE(blur.material);
    // Other images without a material of their own draw with this default, so a factor written
    // here would reach them too.
    EXPECT_FALSE(raw.material()->HasProperty("_BlurFactor")) << "the shared default material is not touched";
}
} // namespace

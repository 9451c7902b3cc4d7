/*
 * Checks components that animate a renderer's look by writing shader values: a rolling texture, a
 * sprite sheet, a fake light direction and a global outline width. Each test builds an object,
 * lets frames run or steps the component by hand, then reads the material, the global properties
 * or screen pixels. The rolling image and the sprite sheet work on a private material copy and
 * hand the original back when destroyed, while the fake light writes into the material it finds on
 * the renderer.
 */
#include "SceneEffectsFixture.h"
#include "client/effects/FakeLight.h"
#include "client/effects/FovOutline.h"
#include "client/effects/RollImage.h"
#include "client/effects/SequenceTextureAnimator.h"
#include "render/Material.h"
#include "render/ParticleSystem.h"
#include "render/ShaderProperties.h"
#include "render/Texture.h"
#include "scene/World.h"
#include "ui/RawImage.h"

#include <cmath>

namespace
{
class MaterialAnimatorTest : public Testing::SceneEffectsFixture
{
protected:
    /// A raw image over the whole screen showing `texture` through the rolling shader.
    Engine::RawImage& AddRawImage(Engine::Ref<Engine::Texture> texture)
    {
        // Anchors at opposite corners with a size delta of zero stretch the rectangle over its
        // whole parent.
        auto& object = Engine::SceneObject::Create("Raw", &canvasObject.transform());
        auto& rect = object.UseRectTransform();
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({1, 1});
        rect.SetSizeDelta({0, 0});
        auto& image = object.AddComponent<Engine::RawImage>();
        image.SetTexture(std::move(texture));
        image.SetMaterial(Engine::Material::WithShader("UI/RollImage"));
        return image;
    }

    /// Two texels side by side: red on the left, green on the right.
    static Engine::Ref<Engine::Texture> RedGreen()
    {
        auto texture = std::make_shared<Engine::Texture>("RedGreen", 2, 1,
                                                         std::vector<std::uint8_t>{255, 0, 0, 255, 0, 255, 0, 255});
        // Point filtering keeps red and green from mixing, which the exact colour checks rely on.
        texture->filterMode = Engine::FilterMode::Point;
        return texture;
    }

    // A global that was not set gives NAN, which compares unequal to everything, so a missing
    // value cannot pass a check. A value of another type makes std::get throw.
    static float Global(const std::string& name)
    {
        const auto* value = Engine::ShaderProperties::Globals().Find(name);
        return value ? std::get<float>(*value) : NAN;
    }
};

TEST_F(MaterialAnimatorTest, RollImageGivesItsImageAMaterialCopyThatRollsTheTexture)
{
    auto& image = AddRawImage(RedGreen());
    // Kept before the RollImage is added, because that component replaces the image's material
    // with its copy.
    const Engine::Ref<Engine::Material> own = image.customMaterial();
    auto& roll = image.sceneObject().AddComponent<RollImage>();
    Frame();
    ASSERT_TRUE(roll.mMat);
    EXPECT_EQ(image.customMaterial(), roll.mMat) << "the image draws with the copy";
    EXPECT_EQ(roll.mRawMat, own);
    const glm::vec4 speed = roll.mMat->GetVector("_Speed");
    // The x and y parts form a movement of length 0.5: 0.4698 squared plus 0.1710 squared is about
    // 0.25.
    EXPECT_NEAR(speed.x, 0.4698f, 1e-4f);
    EXPECT_NEAR(speed.y, -0.1710f, 1e-4f);
    EXPECT_EQ(glm::vec2(speed.z, speed.w), glm::vec2(1, 1));
    EXPECT_FALSE(own->HasProperty("_Speed")) << "the image's own material is left as it was";

    roll.SetAngle(180);
    roll.SetSpeed(1);
    roll.SetColor({1, 1, 1, 1});
    // The setters only mark the component dirty; the material still holds the old vector until a
    // frame applies the changes and clears mDirty.
    EXPECT_EQ(roll.mMat->GetVector("_Speed").x, speed.x) << "applied at the next frame";
    Draw();
    // The cosine of 180 degrees is -1 yet x is +1 at speed 1, so the stored movement runs against
    // the angle.
    EXPECT_NEAR(roll.mMat->GetVector("_Speed").x, 1.0f, 1e-5f);
    EXPECT_FALSE(roll.mDirty);

    // One texture width a second: the two halves swap every half second.
    const std::uint32_t before = At(25, 50);
    // Half a second at one width a second moves the texture by half its width, which is one of its
    // two texels.
    Advance(0.5);
    Draw();
    const std::uint32_t after = At(25, 50);
    EXPECT_NE(before, after);
    // Which colour comes first depends on how far the texture had already rolled, so both orders
    // are accepted and only the swap is required.
    EXPECT_TRUE((before == 0xFF0000FFu && after == 0x00FF00FFu) || (before == 0x00FF00FFu && after == 0xFF0000FFu))
        << std::hex << before << " then " << after;

    Engine::Destroy(&roll);
    Frame();
    EXPECT_EQ(image.customMaterial(), own) << "its own material back";
}

TEST_F(MaterialAnimatorTest, RollImageWithoutARawImageWaitsForOne)
{
    auto& object = Engine::SceneObject::Create("Later", &canvasObject.transform());
    object.UseRectTransform();
    auto& roll = object.AddComponent<RollImage>();
    Frames(2);
    EXPECT_FALSE(roll.mMat);
    // Called while there is still no raw image, so the search for one has to happen later, in the
    // frame that follows.
    roll.SetDirty();
    auto& image = object.AddComponent<Engine::RawImage>();
    image.SetMaterial(Engine::Material::WithShader("UI/RollImage"));
    Frame();
    EXPECT_EQ(image.customMaterial(), roll.mMat) << "found again and applied";
}

// Gives the sheet tests a wall with a shared material. Placement and Step go through `sheet`,
// which is null until Add has run, so a test must call Add before either of them.
class SequenceTest : public MaterialAnimatorTest
{
protected:
    Engine::MeshRenderer& renderer = AddWall();
    Engine::Ref<Engine::Material> shared = Engine::Material::WithShader("Unlit");
    SequenceTextureAnimator* sheet = nullptr;

    SequenceTest() { renderer.material = shared; }

    SequenceTextureAnimator& Add(int rows, int columns, int count, SequenceTextureAnimator::WrapMode mode)
    {
        sheet = &renderer.sceneObject().AddComponent<SequenceTextureAnimator>();
        sheet->texRowCount = rows;
        sheet->texColCount = columns;
        sheet->gridCount = count;
        sheet->wrapMode = mode;
        // At speed 0 passing frames do not move the sheet, so a test decides every advance by
        // calling Simulate or Step.
        sheet->playbackSpeed = 0;
        // The counts and the wrap mode are in place before this first frame, which lets the
        // animator make its material copy and place frame 0.
        Frame();
        return *sheet;
    }

    glm::vec4 Placement() const { return sheet->mMaterial->GetVector("_MainTex_ST"); }
    // The extra 0.01 carries the time clearly past one interval despite float rounding, so one
    // call moves the sheet by one frame.
    void Step() { sheet->Simulate(sheet->interval + 0.01f); }
};

TEST_F(SequenceTest, FramesRunLeftToRightThenDownFromTheTopLeft)
{
    auto& animator = Add(4, 4, 16, SequenceTextureAnimator::WrapMode::Loop);
    // The vector is scale x, scale y, offset x, offset y. A 4 x 4 sheet has cells of 0.25, and
    // offsets count from the bottom, so the top row starts at 0.75.
    EXPECT_EQ(Placement(), glm::vec4(0.25f, 0.25f, 0, 0.75f)) << "frame 0 is the top-left cell";
    const struct
    {
        int frame;
        // Frame 5 is column 1 of row 1 from the top: x is 1 * 0.25 and y is 1 - 2 * 0.25 = 0.5.
        // Frame 16 is one past the end and wraps to cell 0.
        glm::vec2 offset;
    } cases[] = {{1, {0.25f, 0.75f}}, {4, {0, 0.5f}}, {5, {0.25f, 0.5f}}, {15, {0.75f, 0}}, {16, {0, 0.75f}}};
    // The count carries over from case to case, so the frames in the table must be in rising
    // order.
    int shown = 0;
    for (const auto& entry : cases)
    {
        while (shown < entry.frame)
        {
            Step();
            ++shown;
        }
        EXPECT_EQ(animator.mCurrentGrid, entry.frame % 16);
        EXPECT_EQ(glm::vec2(Placement().z, Placement().w), entry.offset) << "frame " << entry.frame;
    }
}

TEST_F(SequenceTest, OnceHoldsTheLastFrameAndLoopWrapsToTheFirst)
{
    const struct
    {
        SequenceTextureAnimator::WrapMode mode;
        // Nine steps on eight frames: Once stops at the last index, 7, and Loop ends at 9 % 8 = 1.
        int afterNine;
    } cases[] = {{SequenceTextureAnimator::WrapMode::Once, 7}, {SequenceTextureAnimator::WrapMode::Loop, 1}};
    for (const auto& entry : cases)
    {
        auto& animator = Add(2, 4, 8, entry.mode);
        for (int i = 0; i < 9; ++i)
            Step();
        EXPECT_EQ(animator.mCurrentGrid, entry.afterNine) << static_cast<int>(entry.mode);
        // Removed at once, not at a later frame, so that the next Add finds the renderer without
        // an animator.
        Engine::DestroyImmediate(&animator);
    }
}

TEST_F(SequenceTest, ALongStepAdvancesOneFrameAndDropsTheRest)
{
    auto& animator = Add(4, 4, 16, SequenceTextureAnimator::WrapMode::Loop);
    // One second spans several intervals, yet the sheet moves by a single frame and keeps no more
    // than one interval of time.
    animator.Simulate(1.0f);
    EXPECT_EQ(animator.mCurrentGrid, 1);
    EXPECT_LE(animator.mCurrentTime, animator.interval);
    animator.Simulate(0.1f);
    EXPECT_EQ(animator.mCurrentGrid, 1) << "the dropped time does not come back";
}

TEST_F(SequenceTest, PlaybackFollowsGameTimeAndRestartsOnEnable)
{
    auto& animator = Add(1, 4, 4, SequenceTextureAnimator::WrapMode::Loop);
    animator.playbackSpeed = 2;
    Advance(0.15); // 0.3 s of sheet time: past one interval
    EXPECT_EQ(animator.mCurrentGrid, 1);
    animator.SetEnabled(false);
    animator.SetEnabled(true);
    // Enabling resets the frame and rewrites the placement straight away; no frame runs between
    // the call and these checks.
    EXPECT_EQ(animator.mCurrentGrid, 0);
    EXPECT_EQ(Placement().z, 0);
}

TEST_F(SequenceTest, ZeroCountsAndIntervalsNeverDivideByZero)
{
    // Zero rows, columns and frames would be divisors for the cell size and the wrap, and a zero
    // interval makes every step overdue. The sheet must stay on cell 0 with finite numbers.
    auto& animator = Add(0, 0, 0, SequenceTextureAnimator::WrapMode::Loop);
    animator.interval = 0;
    for (int i = 0; i < 3; ++i)
        animator.Simulate(0.1f);
    const glm::vec4 placement = Placement();
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(std::isfinite(placement[i])) << i;
    EXPECT_EQ(animator.mCurrentGrid, 0);
    EXPECT_TRUE(std::isfinite(animator.mCurrentTime));
}

TEST_F(SequenceTest, TheRendererGetsItsOwnCopyWhichGoesWithTheAnimator)
{
    auto& animator = Add(2, 2, 4, SequenceTextureAnimator::WrapMode::Loop);
    EXPECT_NE(renderer.material, shared);
    EXPECT_EQ(renderer.material, animator.mMaterial);
    EXPECT_FALSE(shared->HasProperty("_MainTex_ST")) << "the shared material keeps no frame";
    Engine::Destroy(&animator);
    Frame();
    EXPECT_EQ(renderer.material, shared);
}

TEST_F(SequenceTest, ASheetShowsItsFramesOnScreen)
{
    // A 2 x 2 sheet: red, green on top; blue, white below.
    auto texture = std::make_shared<Engine::Texture>(
        "Sheet", 2, 2, std::vector<std::uint8_t>{255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255});
    texture->filterMode = Engine::FilterMode::Point;
    shared->SetMainTexture(texture);
    AddCamera();
    Add(2, 2, 4, SequenceTextureAnimator::WrapMode::Loop);
    const std::uint32_t expected[] = {0xFF0000FFu, 0x00FF00FFu, 0x0000FFFFu, 0xFFFFFFFFu};
    for (const std::uint32_t colour : expected)
    {
        // Drawn before stepping, so frame 0 is checked first. The wall shows one cell at a time,
        // which makes the centre pixel a single pure colour.
        Draw();
        EXPECT_EQ(At(50, 50), colour);
        Step();
    }
}

TEST_F(SequenceTest, OnAParticleSystemTheSheetWaitsForItsStartDelay)
{
    auto& object = Engine::SceneObject::Create("Sparks");
    auto& particles = object.AddComponent<Engine::ParticleSystem>();
    particles.startDelay = 1;
    particles.material = shared;
    auto& animator = object.AddComponent<SequenceTextureAnimator>();
    animator.texColCount = 4;
    animator.gridCount = 4;
    animator.wrapMode = SequenceTextureAnimator::WrapMode::Loop;
    animator.playbackSpeed = 0;
    Frame();
    // The animator takes its delay from the particle system's startDelay.
    EXPECT_EQ(animator.mDelay, 1);
    EXPECT_EQ(particles.material, animator.mMaterial);
    // 1.1 s leaves 0.1 s after the delay, less than an interval; with the next 0.15 s it is 0.25
    // s, enough for one frame.
    animator.Simulate(1.1f);
    EXPECT_EQ(animator.mCurrentGrid, 0) << "still within the delay and one interval";
    animator.Simulate(0.15f);
    EXPECT_EQ(animator.mCurrentGrid, 1);
}

TEST_F(MaterialAnimatorTest, FakeLightFeedsItsLightsForwardToTheSharedMaterial)
{
    auto& light = Engine::SceneObject::Create("Fake");
    // A yaw of 90 degrees turns the forward axis from +z to +x, which is the direction expected
    // below.
    light.transform().SetEulerAngles({0, 90, 0});
    auto& wall = AddWall();
    auto material = Engine::Material::WithShader("Lit");
    // The value has to exist beforehand, since the component only updates a material that already
    // has it.
    material->SetVector("_FakeLightDir", {0, 0, 0, 0});
    wall.material = material;
    auto& fake = wall.sceneObject().AddComponent<FakeLight>();
    fake.fakeLight = Engine::Handle<Engine::Transform>(&light.transform());
    Frame();
    const glm::vec4 direction = material->GetVector("_FakeLightDir");
    EXPECT_NEAR(direction.x, 1, 1e-5f);
    EXPECT_NEAR(direction.z, 0, 1e-5f);
    EXPECT_EQ(direction.w, 0);

    auto plain = Engine::Material::WithShader("Lit");
    // The first wall changes to the plain material too, so both fake lights meet it in the coming
    // frame and neither may add the value.
    wall.material = plain;
    auto& other = AddWall().sceneObject().AddComponent<FakeLight>();
    other.fakeLight = fake.fakeLight;
    other.sceneObject().GetComponent<Engine::MeshRenderer>()->material = plain;
    Frame();
    EXPECT_FALSE(plain->HasProperty("_FakeLightDir")) << "a material without the value is not given one";
}

TEST_F(MaterialAnimatorTest, TurningTheFakeLightMovesTheLitBandOfAFakeLitShape)
{
    AddCamera();
    auto& light = Engine::SceneObject::Create("Fake");
    auto& wall = AddWall();
    wall.material = Engine::Material::WithShader("FakeLit");
    wall.material->SetVector("_FakeLightDir", {0, 0, 0, 0});
    wall.sceneObject().AddComponent<FakeLight>().fakeLight = Engine::Handle<Engine::Transform>(&light.transform());
    // The shape has two brightness levels, not a gradual one. The forward's z is the cosine of the
    // turn: 1 and 0.5 at 0 and 60 degrees are lit, -1 and -0.17 at 180 and 100 are dim.
    const struct
    {
        glm::vec3 euler;
        float brightness;
    } cases[] = {{{0, 0, 0}, 1.0f}, {{0, 180, 0}, 0.45f}, {{0, 60, 0}, 1.0f}, {{0, 100, 0}, 0.45f}};
    for (const auto& entry : cases)
    {
        light.transform().SetEulerAngles(entry.euler);
        Draw();
        EXPECT_NEAR(Channels(At(50, 50)).g, entry.brightness, 0.02f) << "light turned " << entry.euler.y;
    }
}

TEST_F(MaterialAnimatorTest, FovOutlineSetsTheGlobalWidthFromTheFieldOfView)
{
    auto& camera = AddCamera();
    camera.orthographic = false;
    camera.sceneObject().AddComponent<FovOutline>();
    // Up to 40 degrees the width is 0.00005 a degree, so 30 gives 0.0015 and 10 gives 0.0005; at
    // 60 it is still the 0.002 reached at 40.
    const struct
    {
        float fieldOfView;
        float width;
    } cases[] = {{60, 0.002f}, {40, 0.002f}, {30, 0.0015f}, {10, 0.0005f}};
    for (const auto& entry : cases)
    {
        camera.fieldOfView = entry.fieldOfView;
        Frame();
        EXPECT_FLOAT_EQ(Global("_OutLineWidth"), entry.width) << entry.fieldOfView;
    }
}

} // namespace

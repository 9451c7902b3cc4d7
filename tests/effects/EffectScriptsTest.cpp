/*
 * Drives the image effects from Lua and checks that what scripts set and read reaches the C++
 * components. Scripts add an effect to the main camera and change its fields; frames are then
 * compared with a picture taken before any effect was added, or fields are read back as text
 * through Eval. Lua globals set by one chunk stay available to later chunks of the same test.
 */
#include "EffectFixture.h"
#include "client/effects/MP_Rain.h"
#include "render/DownsampleBlur.h"
#include "scene/Time.h"

namespace
{
class EffectScripts : public Testing::EffectFixture
{
protected:
    Engine::Camera& camera = Scene();
    // Members are initialised in declaration order and before the constructor body, so this
    // picture needs the scene above and holds no effect yet.
    std::vector<std::uint8_t> clean = Picture();

    EffectScripts()
    {
        StartScripts();
        Lua("cameraObject = Engine.SceneObject.Find('Main Camera')");
    }
    // The radial blur slows the global clock, so it is set back here even when a test stops
    // half-way.
    ~EffectScripts() override { Engine::Time::SetTimeScale(1); }
};

TEST_F(EffectScripts, RainAndSnowAreSetFromScripts)
{
    Lua(R"(
        rain = cameraObject:AddComponent(ImageEffects.MP_Rain)
        rain.Intensity = 0
        rain.Distortion = 0
    )");
    EXPECT_EQ(Eval("rain.Size"), "1.5");
    EXPECT_EQ(Eval("rain.MPRainShader ~= nil"), "false") << "found at start, not before";
    EXPECT_LT(Difference(clean, Picture()), 0.5);
    EXPECT_EQ(Eval("rain.MPRainShader ~= nil"), "true");
    Lua("rain.Intensity = 1");
    EXPECT_GT(Difference(clean, Picture()), 10);
    EXPECT_EQ(camera.sceneObject().GetComponent<ImageEffects::MP_Rain>()->Intensity, 1);

    // The rain is switched off first, so the difference measured next comes from the snow alone.
    Lua(R"(
        rain.enabled = false
        snow = cameraObject:AddComponent(ImageEffects.MP_Blizzard)
        snow._Speed = 0
        snow._Size = 2
        snow.DirectionX = -0.5
    )");
    EXPECT_GT(Difference(clean, Picture()), 3);
    EXPECT_EQ(Eval("snow._Size"), "2.0");
    EXPECT_EQ(Eval("snow.BlizzardShader ~= nil"), "true");
}

TEST_F(EffectScripts, ARadialBlurHitIsStartedAndStoppedFromScripts)
{
    Lua("hit = cameraObject:AddComponent(ImageEffects.RadialBlurOptimized)");
    // Compared with a tolerance because 0.2 held as a float is not exactly Lua's double 0.2.
    EXPECT_EQ(Eval("math.abs(Engine.Time.timeScale - 0.2) < 1e-6"), "true");
    EXPECT_EQ(Eval("math.abs(hit.factor - 0.1) < 1e-6"), "true");
    EXPECT_EQ(Eval("hit:CheckResources()"), "true");
    Frames(10);
    EXPECT_EQ(Eval("hit.time > 0"), "true");
    Lua("hit:OnDisable()");
    EXPECT_EQ(Eval("Engine.Time.timeScale"), "1.0");
    EXPECT_EQ(Eval("hit.enabled"), "false");
    Lua("hit:OnEnable()");
    EXPECT_EQ(Eval("hit.time"), "0.0");
    EXPECT_EQ(Eval("math.abs(Engine.Time.timeScale - 0.2) < 1e-6"), "true");
    Lua("hit.blurShader = nil");
    EXPECT_EQ(Eval("hit:CheckResources()"), "false");
    EXPECT_EQ(Eval("hit.enabled"), "false") << "the base turned it off";
    EXPECT_EQ(Eval("Engine.Time.timeScale"), "1.0");
}

TEST_F(EffectScripts, TheEnginesBlurIsSetFromScriptsAndRefusesAnUnknownType)
{
    Lua(R"(
        blur = cameraObject:AddComponent(ImageEffects.DownsampleBlur)
        blur.downsample = 2
        blur.blurSize = 5
        blur.blurType = 1
    )");
    const auto& blur = *camera.sceneObject().GetComponent<Engine::DownsampleBlur>();
    EXPECT_EQ(blur.blurType, Engine::BlurType::SgxGauss);
    EXPECT_EQ(blur.downsample, 2);
    EXPECT_GT(Difference(clean, Picture()), 3);
    // pcall returns false and the error text; select(2, ...) keeps the text, and find gives nil if
    // the text does not name the range.
    EXPECT_EQ(Eval("select(2, pcall(function() blur.blurType = 4 end)):find('blurType must be from 0 to 1') ~= nil"),
              "true");
    EXPECT_EQ(Eval("blur:CheckResources()"), "true");
    Lua("blur:OnDisable()");
    EXPECT_EQ(Difference(clean, Picture()), 0.0);
}
} // namespace

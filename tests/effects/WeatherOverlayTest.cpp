/*
 * Tests the rain, snow, dust and storm overlays by drawing a scene and comparing it with a picture
 * taken before any effect was added. The tests add components, change their public fields or the
 * game clock, and draw again; Change() and MeanBrightness() reduce the result to one number.
 * Thresholds are used where an overlay should show more or less strongly, exact zeros where
 * nothing may change. A second fixture takes its camera from a stored template instead and checks
 * which settings arrive on the components.
 */
#include "EffectFixture.h"
#include "client/effects/MP_Blizzard.h"
#include "client/effects/MP_Dust.h"
#include "client/effects/MP_Lightning.h"
#include "client/effects/MP_Rain.h"
#include "client/effects/RadialBlurOptimized.h"
#include "render/DownsampleBlur.h"
#include "render/Material.h"
#include "scene/Instantiate.h"
#include "scene/Template.h"
#include "scene/Time.h"

#include <functional>

using namespace ImageEffects;

namespace
{
class WeatherOverlays : public Testing::EffectFixture
{
protected:
    Engine::Camera& camera = Scene();
    // Members are initialised in declaration order, so this picture is taken after Scene() has run
    // and before a test body can add an overlay. It must stay below camera.
    std::vector<std::uint8_t> clean = Picture();

    template <class T>
    T& Add()
    {
        return camera.sceneObject().AddComponent<T>();
    }

    // Takes a new picture on each call, so it measures the fields as they are now. A result of 0
    // means no difference from the clean picture.
    double Change() { return Difference(clean, Picture()); }

    /// The mean brightness of the picture, 0 to 765.
    double MeanBrightness()
    {
        Draw();
        double sum = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                sum += Brightness(x, y);
        return sum / (width * height);
    }
};

TEST_F(WeatherOverlays, EachOverlayChangesThePicture)
{
    const struct
    {
        const char* name;
        // The overlays have different types, so each entry returns its component as the common
        // base, which is enough for the loop to destroy it.
        std::function<Engine::Component&()> add;
    } overlays[] = {
        {"rain",
         [&]() -> Engine::Component&
         {
             return Add<MP_Rain>();
         }},
        {"snow",
         [&]() -> Engine::Component&
         {
             return Add<MP_Blizzard>();
         }},
        {"dust",
         [&]() -> Engine::Component&
         {
             return Add<MP_Dust>();
         }},
        {"storm",
         [&]() -> Engine::Component&
         {
             return Add<MP_Lightning>();
         }},
    };
    for (const auto& overlay : overlays)
    {
        Engine::Component& effect = overlay.add();
        EXPECT_GT(Change(), 3.0) << overlay.name;
        SaveFrame(std::string("weather-") + overlay.name);
        // The overlay goes before the next one is added, so each is measured alone. The reference
        // must not be used after this.
        effect.DestroyImmediate();
        EXPECT_EQ(Change(), 0.0) << overlay.name << " leaves no trace once gone";
    }
}

TEST_F(WeatherOverlays, RainFollowsItsIntensity)
{
    auto& rain = Add<MP_Rain>();
    rain.Intensity = 0;
    // With distortion off, Intensity is the one setting that differs between the three
    // measurements.
    rain.Distortion = 0;
    const double none = Change();
    rain.Intensity = 0.36f;
    const double some = Change();
    rain.Intensity = 1;
    const double heavy = Change();
    EXPECT_LT(none, 0.5);
    EXPECT_LT(some + 5, heavy);
    EXPECT_LT(none + 5, some);
}

TEST_F(WeatherOverlays, SnowFallsWithItsSpeedOnTheGameClock)
{
    auto& snow = Add<MP_Blizzard>();
    snow._Speed = 0;
    const auto still = Picture();
    EXPECT_EQ(Difference(still, Picture()), 0.0) << "no speed, no movement";
    snow._Speed = 3;
    const auto before = Picture();
    Advance(0.1);
    EXPECT_GT(Difference(before, Picture()), 1.0);
    // The time scale is global, not part of this scene, so it is set back to 1 at the end. The
    // check in between is an EXPECT, which lets the test reach that line even when it fails.
    Engine::Time::SetTimeScale(0);
    const auto paused = Picture();
    EXPECT_EQ(Difference(paused, Picture()), 0.0) << "a stopped game clock stops the snow";
    Engine::Time::SetTimeScale(1);
}

TEST_F(WeatherOverlays, DustThickensWithDensityAndBreathesAlongItsCurve)
{
    auto& dust = Add<MP_Dust>();
    dust.Density = 0;
    EXPECT_LT(Change(), 0.5);
    dust.Density = 2;
    const double normal = Change();
    dust.Density = 6;
    EXPECT_GT(Change(), normal + 3);

    // One key span every 6.25 s, back and forth: up to 1 at 6.25 s, down to 0 at 12.5 s.
    const struct
    {
        double at;
        float opacity;
    } moments[] = {{6.25, 1}, {9.375, 0.5f}, {12.5, 0}, {15.625, 0.5f}};
    for (const auto& moment : moments)
    {
        // Advance takes a step, not a moment, so the time already spent is subtracted. From 6.25
        // to 9.375 the step is 3.125 s, half a key span, which brings the opacity from 1 down to
        // 0.5.
        Advance(moment.at - Engine::Time::timeAsDouble());
        EXPECT_NEAR(dust.dustOpacity, moment.opacity, 1e-3f) << "at " << moment.at;
    }
    EXPECT_EQ(dust.denseCurve.postWrapMode, Engine::CurveWrapMode::PingPong);
    EXPECT_EQ(dust.TimeX, 0) << "the dust's own clock never moves";
}

TEST_F(WeatherOverlays, LightningFlashesOnlyWhenOnAndFollowsItsIntensity)
{
    auto& storm = Add<MP_Lightning>();
    // A strike comes every 3 s of its clock; the clock moves on by a frame before each picture.
    const auto at = [&](float clock)
    {
        // Set one frame short of the wanted time: for 3.01 the clock starts near 2.993 and the
        // frame's 1/60 s carries it to 3.01, just past the strike at 3.
        storm.TimeX = clock - 1.0f / 60.0f;
        return MeanBrightness();
    };
    // 1.5 lies midway between two strikes, so this is the brightness without a flash.
    const double between = at(1.5f);
    const double strike = at(3.01f);
    EXPECT_GT(strike, between + 100) << "a flash lights the scene";
    storm.StormFlashOnOff = 0;
    EXPECT_NEAR(at(3.01f), between, 5) << "flashes off";
    storm.StormFlashOnOff = 1;
    storm.Intensity = 0;
    EXPECT_LT(Difference(clean, Picture()), 0.5) << "no storm at intensity 0";
}

TEST_F(WeatherOverlays, TheClocksOfRainAndStormStayWithin100)
{
    auto& rain = Add<MP_Rain>();
    auto& storm = Add<MP_Lightning>();
    // Rain starts just below the limit, so it has to wrap early in the loop. The 40 steps of 7 s
    // make 280 s, well over twice the range.
    rain.TimeX = 99.9f;
    for (int i = 0; i < 40; ++i)
    {
        Advance(7);
        ASSERT_GE(rain.TimeX, 0);
        ASSERT_LE(rain.TimeX, 100);
        ASSERT_GE(storm.TimeX, 0);
        ASSERT_LE(storm.TimeX, 100);
    }
    rain.TimeX = 99.9f;
    // 99.9 + 0.2 passes 100. The clock restarts at exactly 0 and does not carry over the 0.1 left.
    Advance(0.2);
    EXPECT_EQ(rain.TimeX, 0) << "past 100 it starts over";
}

TEST_F(WeatherOverlays, WithoutShaderThePicturePassesAndWithoutTextureItStillDraws)
{
    auto& rain = Add<MP_Rain>();
    // A frame is drawn before the fields are cleared, so the nulls reach an effect that is already
    // running.
    Draw();
    rain.rainDropTex = nullptr;
    EXPECT_GT(Change(), 3.0) << "no texture: still darkened";
    rain.MPRainShader = nullptr;
    EXPECT_EQ(Change(), 0.0);
}

TEST_F(WeatherOverlays, DisablingDropsTheMaterialAndTheNextStepMakesANewOne)
{
    auto& snow = Add<MP_Blizzard>();
    Draw();
    // This copy keeps hold of the first material, so the last check compares two distinct objects
    // and not a reused address.
    const Engine::Ref<Engine::Material> first = snow.BlizzardMaterial;
    ASSERT_TRUE(first);
    snow.SetEnabled(false);
    EXPECT_FALSE(snow.BlizzardMaterial);
    EXPECT_EQ(Change(), 0.0) << "a disabled overlay is no step of the camera";
    snow.SetEnabled(true);
    EXPECT_GT(Change(), 3.0);
    EXPECT_TRUE(snow.BlizzardMaterial);
    EXPECT_NE(snow.BlizzardMaterial, first);
}

TEST_F(WeatherOverlays, AnOverlayNeedsACameraOnItsObject)
{
    // The message is announced before the component that causes it is added.
    log.Expect("has no camera");
    auto& object = Engine::SceneObject::Create("NoCamera");
    object.AddComponent<MP_Rain>();
    EXPECT_EQ(Change(), 0.0);
}
} // namespace

namespace
{
// Adds nothing to the base, and in particular no camera or clean picture, because the template
// under test brings its own camera.
class StoredEffects : public Testing::EffectFixture
{
};

TEST_F(StoredEffects, TemplatesPlaceEffectsOnCamerasWithTheirSettings)
{
    const auto stored = Engine::Template::Read(R"({ "name": "View", "components": [
        { "Transform": {} }, { "Camera": { "orthographic": true } },
        { "ImageEffects.MP_Rain": { "Intensity": 0.8, "Speed": 0.5 } },
        { "ImageEffects.MP_Dust": { "enabled": false, "Color": [1, 0, 0, 1],
            "denseCurve": { "keys": [ { "time": 0, "value": 1 }, { "time": 1, "value": 0 } ] } } },
        { "ImageEffects.RadialBlurOptimized": { "enabled": false, "downsample": 2, "factor": 0.3 } },
        { "DownsampleBlur": { "blurIterations": 3, "blurType": "SgxGauss" } } ] })",
                                               "View.prefab");
    auto& view = Engine::Instantiate(*stored);
    const auto& rain = *view.GetComponent<MP_Rain>();
    EXPECT_EQ(rain.Intensity, 0.8f);
    EXPECT_EQ(rain.Speed, 0.5f);
    EXPECT_EQ(rain.Size, 1.5f) << "unset fields keep their defaults";
    const auto& dust = *view.GetComponent<MP_Dust>();
    EXPECT_FALSE(dust.enabled());
    // Between flat keys the curve falls as 1 - (3t² - 2t³). At t = 0.25 that is 1 - (0.1875 -
    // 0.03125) = 0.84375, where a straight line would give 0.75.
    EXPECT_NEAR(dust.denseCurve.Evaluate(0.25f), 0.84375f, 1e-5f) << "the stored curve, flat at its keys";
    const auto& hit = *view.GetComponent<RadialBlurOptimized>();
    EXPECT_EQ(hit.downsample, 2);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1) << "a disabled hit does not slow the clock";
    EXPECT_EQ(view.GetComponent<Engine::DownsampleBlur>()->blurType, Engine::BlurType::SgxGauss);
    // Runs the instantiated view for one frame, so the stored settings are also put to use and not
    // just read back.
    Frame();
}
} // namespace

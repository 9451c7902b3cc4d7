/*
 * Tests how Weather switches a scene between stored presets, both through a timed fade and
 * directly. The fixture lights one wall with one light, puts Weather on the camera and writes
 * presets as resource files, which tests then list by name in weathers. Run() moves the clock
 * through fade-out, midpoint, fade-in and calm, and the results are read from the light, the
 * component's public state and the colour of one wall pixel. Fields such as autoStart and
 * weathIndex are set before the first frame when the test is about how the component starts.
 */
#include "client/effects/Weather.h"

#include "SceneEffectsFixture.h"
#include "render/LightmapSettings.h"
#include "render/Material.h"
#include "render/RenderSettings.h"
#include "render/Texture.h"

#include <climits>
#include <cmath>

namespace
{
using Zorbel::Weather;

class WeatherTest : public Testing::SceneEffectsFixture
{
protected:
    Engine::MeshRenderer& wall = AddWall();
    Engine::Light& sun = AddLight();
    Engine::Camera& camera = AddCamera();
    // Declared last because it is added to the camera's object, which has to exist by then.
    Weather& weather = camera.sceneObject().AddComponent<Weather>();

    WeatherTest()
    {
        // Without bounce, as in the presets, the wall's brightness before and after a switch can
        // be compared: 0.65 for a full channel.
        sun.bounceIntensity = 0;
        weather.sceneLight = Engine::Handle<Engine::Light>(&sun);
        weather.renders = {Engine::Handle<Engine::MeshRenderer>(&wall)};
        WritePreset("Red", {1, 0, 0, 1});
        WritePreset("Green", {0, 1, 0, 1});
    }

    /// A preset whose light has `color`, intensity 1 and no bounce, and whose sky is `sky` when given.
    void WritePreset(const std::string& name, glm::vec4 color, const std::string& extra = "")
    {
        // The file name is what a weathers entry refers to. Alpha is written as 1 whatever color.a
        // holds, and extra is placed inside the WeatherInfo record after its last field, so it has
        // to begin with a comma.
        WriteResource("Scene/" + name + ".asset",
                      R"({ "name": ")" + name + R"(", "components": [ { "Zorbel.WeatherInfo": { "color": [)" +
                          std::to_string(color.r) + "," + std::to_string(color.g) + "," + std::to_string(color.b) +
                          R"(, 1], "intensity": 1, "bounceIntensity": 0)" + extra + " } } ] }");
    }

    float Red()
    {
        Draw();
        return Channels(At(50, 50)).r;
    }
};

TEST_F(WeatherTest, AnAutomaticSwitchFadesOutAppliesAtTheMidpointFadesInAndWaitsForTheNext)
{
    // With the default times the fade-out lasts 1 s, the fade-in 1 s and the calm 5 s. The first
    // preset is thus applied at 1 s, the fade ends at 2 s, the next begins at 7 s and is applied
    // at 8 s. The runs stop a little before or after these moments, so that frame rounding does
    // not decide a check.
    weather.weathers = {"Red", "Green"};
    weather.autoStart = true;
    EXPECT_NEAR(Red(), 0.65f, 0.02f) << "the wall lit white before any preset";
    Run(0.5);
    EXPECT_NEAR(Red(), 0.65f * 0.5f, 0.05f) << "halfway through fading out";
    EXPECT_EQ(sun.color, glm::vec4(1, 1, 1, 1)) << "the preset waits for the midpoint";
    Run(0.4);
    EXPECT_LT(Red(), 0.1f) << "nearly all black just before the midpoint";
    Run(0.2);
    EXPECT_EQ(sun.color, glm::vec4(1, 0, 0, 1)) << "applied at the midpoint";
    EXPECT_EQ(weather.weathIndex, 0);
    // The target is cleared at the midpoint, when the preset becomes current, although the fade-in
    // still has to run.
    EXPECT_EQ(weather.mixWeathIndex, -1);
    Run(1.0);
    // The comma operator draws first and then reads the pixel, so the colour belongs to this
    // moment.
    const glm::vec3 settled = Channels((Draw(), At(50, 50)));
    EXPECT_NEAR(settled.r, 0.65f, 0.02f) << "faded back in, lit red";
    EXPECT_LT(settled.g, 0.02f);
    Run(4.8);
    EXPECT_EQ(weather.mixWeathIndex, -1) << "calm lasts changeTime after the fade ended";
    Run(0.3);
    EXPECT_EQ(weather.mixWeathIndex, 1) << "then the next preset begins";
    Run(1.1);
    EXPECT_EQ(sun.color, glm::vec4(0, 1, 0, 1));
    // The rest of the fade-in, the calm and the next fade-out, 7.3 s in all, lead just past the
    // midpoint of the switch back to the first preset.
    Run(1.0 + 5.2 + 1.1);
    EXPECT_EQ(sun.color, glm::vec4(1, 0, 0, 1)) << "past the end the cycle starts again";
}

TEST_F(WeatherTest, WithAutomaticModeOffTheStartFadeWaitsShowingNothing)
{
    // autoStart is left unset. The start still chooses preset 0 and sets up its fade, but mixTime
    // does not run down until automatic is turned on.
    weather.weathers = {"Red"};
    Frame();
    Run(3);
    EXPECT_FALSE(weather.automatic);
    EXPECT_FLOAT_EQ(weather.mixTime, weather.mixDuration);
    EXPECT_EQ(weather.mixWeathIndex, 0);
    EXPECT_NEAR(Red(), 0.65f, 0.02f) << "drawn through the fade material at fade 0";
    weather.automatic = true;
    Run(1.1);
    EXPECT_EQ(sun.color, glm::vec4(1, 0, 0, 1)) << "switching automatic mode on lets the fade run";
}

TEST_F(WeatherTest, OnlyIndicesInsideTheListBeginASwitch)
{
    weather.weathers = {"Red", "Green"};
    // With two presets the valid indices are 0 and 1, so 2 is the first one past the end.
    weather.weathIndex = 2;
    Frame();
    EXPECT_EQ(weather.mixWeathIndex, -1) << "an index past the list at start begins no fade";
    EXPECT_FLOAT_EQ(weather.mixTime, 0);
    for (const int index : {-1, 2, 100})
    {
        weather.ChangeWeather(index);
        EXPECT_EQ(weather.mixWeathIndex, -1) << index;
    }
    weather.ChangeWeather(1);
    EXPECT_EQ(weather.mixWeathIndex, 1);
    EXPECT_EQ(weather.changColor, glm::vec4(0, 0, 0, 1)) << "a switch fades through black";
}

TEST_F(WeatherTest, AStoredIndexOutsideTheListStartsTheCycleOverFromTheFirst)
{
    weather.weathers = {"Red", "Green"};
    weather.autoStart = true;
    weather.changeTime = 1;
    // INT_MAX lies past the list and would also overflow if 1 were added to find the next index;
    // -7 lies below the list.
    for (const int stored : {INT_MAX, -7})
    {
        SCOPED_TRACE(stored);
        weather.weathIndex = stored;
        // Restarts the wait, so that both passes take a full changeTime of 1 s before the switch
        // begins.
        weather.time = 0;
        Run(1.1);
        EXPECT_EQ(weather.mixWeathIndex, 0);
        Run(1.1);
        EXPECT_EQ(weather.weathIndex, 0);
        EXPECT_EQ(sun.color, glm::vec4(1, 0, 0, 1));
        // Lets the fade-in finish, so the second stored index is also tried from a calm state.
        Run(1.1);
    }
}

TEST_F(WeatherTest, ASinglePresetSwitchesToItselfEachCycle)
{
    weather.weathers = {"Red"};
    weather.autoStart = true;
    weather.changeTime = 1;
    Frame();
    Run(2.1);
    EXPECT_EQ(weather.mixWeathIndex, -1);
    // Blue marks the light by hand. Without it the light would still be red from the first switch,
    // and a second one could not be told from none.
    sun.color = {0, 0, 1, 1};
    Run(1.1);
    EXPECT_EQ(weather.mixWeathIndex, 0) << "the same preset again";
    Run(1.1);
    EXPECT_EQ(sun.color, glm::vec4(1, 0, 0, 1));
}

TEST_F(WeatherTest, APresetBringsItsSkyLightmapsAndRendererPlacement)
{
    WriteResource("Sky/Clear.mat", R"({ "shader": "Skybox", "properties": { "_SkyTint": [0, 0, 1, 1] } })");
    WriteImage("Maps/Light0.png", 1, 1, {255, 0, 0, 255});
    WriteImage("Maps/Light1.png", 1, 1, {0, 255, 0, 255});
    WriteImage("Maps/Dir0.png", 1, 1, {128, 255, 128, 255});
    // Two colour maps but one direction map, so the second lightmap has no direction to pair with.
    const std::string maps = R"(, "sky": { "asset": "Sky/Clear.mat" },
        "lightmapLight": [ { "asset": "Maps/Light0.png" }, { "asset": "Maps/Light1.png" } ],
        "lightmapDir": [ { "asset": "Maps/Dir0.png" } ])";
    // The placement lists are matched with weather.renders, which holds one wall. This preset has
    // one entry in each list; the next has two indices, and the third has an index of -1. Their
    // scales differ from this one, so a wrongly applied placement would show.
    WritePreset("Placed", {1, 1, 1, 1},
                maps + R"(, "lightmapIndexs": [1], "lightmapOffsetScales": [[2, 2, 0.5, 0.5]])");
    WritePreset("Unplaced", {1, 1, 1, 1},
                maps + R"(, "lightmapIndexs": [1, 0], "lightmapOffsetScales": [[2, 2, 0, 0]])");
    WritePreset("Skipped", {1, 1, 1, 1}, maps + R"(, "lightmapIndexs": [-1], "lightmapOffsetScales": [[3, 3, 0, 0]])");
    weather.weathers = {"Placed", "Unplaced", "Skipped"};

    ASSERT_TRUE(weather.ChangeDirectly(0));
    ASSERT_TRUE(Engine::RenderSettings::skybox());
    EXPECT_EQ(Engine::RenderSettings::skybox()->GetVector("_SkyTint"), glm::vec4(0, 0, 1, 1));
    const auto& lightmaps = Engine::LightmapSettings::lightmaps();
    ASSERT_EQ(lightmaps.size(), 2u);
    EXPECT_EQ(lightmaps[0].lightmapColor->GetPixel(0, 0), 0xFF0000FFu);
    EXPECT_TRUE(lightmaps[0].lightmapDir);
    EXPECT_FALSE(lightmaps[1].lightmapDir) << "a shorter direction list leaves the rest without direction";
    EXPECT_EQ(wall.lightmapIndex, 1);
    EXPECT_EQ(wall.lightmapScaleOffset, glm::vec4(2, 2, 0.5f, 0.5f));
    // Lightmap 1 is the green image, so a high green channel shows that the index reached the
    // drawing.
    EXPECT_GT(Channels((Draw(), At(50, 50))).g, 0.9f) << "the wall now shows lightmap 1";

    ASSERT_TRUE(weather.ChangeDirectly(1));
    EXPECT_EQ(wall.lightmapIndex, 1) << "lists that do not match the renderers leave placement alone";
    EXPECT_EQ(wall.lightmapScaleOffset, glm::vec4(2, 2, 0.5f, 0.5f));
    EXPECT_EQ(sun.color, glm::vec4(1, 1, 1, 1)) << "while the rest of the preset applies";
    ASSERT_TRUE(weather.ChangeDirectly(2));
    EXPECT_EQ(wall.lightmapScaleOffset, glm::vec4(2, 2, 0.5f, 0.5f)) << "an index below 0 skips that renderer";
}

TEST_F(WeatherTest, APresetThatCannotBeLoadedIsAnErrorAndChangesNothing)
{
    WriteResource("Scene/Empty.asset", R"({ "name": "Empty", "components": [] })");
    weather.weathers = {"Nowhere", "Empty"};
    // A colour that neither the default light nor a preset here uses, so a partly applied preset
    // would be noticed.
    sun.color = {0, 0, 1, 1};
    log.Expect("Assets/Resources/Scene/Nowhere.asset cannot be loaded");
    EXPECT_FALSE(weather.ChangeDirectly(0));
    log.Expect("Assets/Resources/Scene/Empty.asset holds no Zorbel.WeatherInfo record");
    EXPECT_FALSE(weather.ChangeDirectly(1));
    EXPECT_EQ(sun.color, glm::vec4(0, 0, 1, 1));
}

TEST_F(WeatherTest, WithoutASceneLightTheRestOfAPresetAppliesAndAnErrorSaysWhyOnce)
{
    WriteResource("Sky/Plain.mat", R"({ "shader": "Skybox" })");
    WritePreset("Sky", {1, 0, 0, 1}, R"(, "sky": { "asset": "Sky/Plain.mat" })");
    weather.weathers = {"Sky"};
    weather.sceneLight = {};
    log.Expect("Weather on 'Main Camera': there is no scene light");
    // Called twice against a single expected message, because the missing light is reported once
    // and not for each switch. Both calls still succeed.
    EXPECT_TRUE(weather.ChangeDirectly(0));
    EXPECT_TRUE(weather.ChangeDirectly(0));
    EXPECT_TRUE(Engine::RenderSettings::skybox());
    EXPECT_EQ(sun.color, glm::vec4(1, 1, 1, 1));
}

TEST_F(WeatherTest, AFadeOfNoLengthAppliesAtOnceWithoutDividingByZero)
{
    weather.weathers = {"Red"};
    weather.autoStart = true;
    // A fade share computed as time over duration would be 0/0 here, which is not a number, and
    // 1/0 further down, once mixTime is set to 1.
    weather.mixDuration = 0;
    const float red = Red();
    EXPECT_TRUE(std::isfinite(red));
    Frame();
    EXPECT_EQ(sun.color, glm::vec4(1, 0, 0, 1));
    EXPECT_NEAR(Red(), 0.65f, 0.02f) << "and no fade shows";
    weather.mixTime = 1;
    EXPECT_NEAR(Red(), 0.65f, 0.02f) << "even when fade time is left";
}

TEST_F(WeatherTest, AFadeMaterialThatCannotDrawLeavesThePictureAlone)
{
    weather.weathers = {"Red"};
    weather.autoStart = true;
    Frame();
    // A material without a shader replaces the fade material after the first frame, when the
    // switch is already under way.
    weather.mixMat = std::make_shared<Engine::Material>(nullptr);
    Run(0.5);
    // Halfway through the fade-out a working material would show about 0.33.
    EXPECT_NEAR(Red(), 0.65f, 0.02f) << "no fade, but no black picture either";
    Run(0.6);
    EXPECT_EQ(sun.color, glm::vec4(1, 0, 0, 1)) << "the switch itself goes on";
}

TEST_F(WeatherTest, WithoutACameraSwitchesStillApplyAndAnErrorSaysWhy)
{
    auto& object = Engine::SceneObject::Create("Lonely");
    log.Expect("Weather on 'Lonely': there is no camera");
    auto& lonely = object.AddComponent<Weather>();
    lonely.sceneLight = Engine::Handle<Engine::Light>(&sun);
    // The fixture's own Weather has an empty preset list, so a green light can come only from this
    // one.
    lonely.weathers = {"Green"};
    lonely.autoStart = true;
    Frame();
    Run(1.1);
    EXPECT_EQ(sun.color, glm::vec4(0, 1, 0, 1));
}

} // namespace

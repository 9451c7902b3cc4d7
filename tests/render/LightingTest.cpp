/*
 * Draws a wall in front of the camera and compares single pixels with colours worked out by hand,
 * for the main light, lightmaps, direction maps and the skybox. The last two tests draw nothing
 * and check instead what a template's text turns into and how a wrong value in it is reported.
 * Lightmaps and the skybox are set through static calls and not on the wall, so the order of the
 * settings within a test matters.
 */
#include "render/Light.h"
#include "render/LightmapSettings.h"
#include "render/Material.h"
#include "render/Mesh.h"
#include "render/MeshRenderer.h"
#include "render/ParticleSystem.h"
#include "render/RenderSettings.h"
#include "scene/Instantiate.h"
#include "scene/Template.h"
#include "support/RenderFixture.h"

#include <algorithm>
#include <glm/vec3.hpp>

namespace
{
// Takes a 0xRRGGBBAA pixel apart into red, green and blue from 0 to 1 and drops alpha. 0x800000FF
// becomes (0.50, 0, 0), since 128 / 255 is 0.50.
glm::vec3 Channels(std::uint32_t rgba)
{
    return {static_cast<float>((rgba >> 24) & 0xFF) / 255.0f, static_cast<float>((rgba >> 16) & 0xFF) / 255.0f,
            static_cast<float>((rgba >> 8) & 0xFF) / 255.0f};
}

// The tolerance of 0.03 is about 7 steps of 255, which absorbs rounding to bytes while still
// telling 0.325 from 0.35 only just not, so cases differ by more than that.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, const std::string& what)
{
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(actual[i], expected[i], 0.03f) << what << ", channel " << i;
}

class LightingTest : public Testing::RenderFixture
{
protected:
    /// A white square filling the middle of the view, facing the camera.
    Engine::MeshRenderer& AddWall()
    {
        auto& object = Engine::SceneObject::Create("Wall");
        object.transform().SetLocalScale({8, 8, 1});
        auto& wall = object.AddComponent<Engine::MeshRenderer>();
        wall.SetShape(Engine::MeshShape::Quad);
        return wall;
    }

    /// A light shining straight at the wall (along +z, away from the camera).
    Engine::Light& AddLight() { return Engine::SceneObject::Create("Sun").AddComponent<Engine::Light>(); }
};

TEST_F(LightingTest, TheMainLightsColourIntensityAndBounceLightTheWall)
{
    AddCamera();
    AddWall();
    Draw();
    // Unlit scenes keep a white light from the upper left, behind the viewer.
    const glm::vec3 unlit{0.80f, 0.80f, 0.80f};
    ExpectNear(Channels(At(50, 50)), unlit, "without a light");
    auto& light = AddLight();
    // The expected colours follow 0.65 * colour * intensity + 0.35 * bounce for each channel. Red
    // at intensity 1 and bounce 1 gives 0.65 + 0.35 = 1 in red and 0.35 in the others, so the
    // bounce part is white whatever the light's colour. Blue at 0.5 without bounce gives 0.65 *
    // 0.5 = 0.325.
    const struct
    {
        glm::vec4 color;
        float intensity;
        float bounce;
        glm::vec3 expected;
    } cases[] = {
        {{1, 1, 1, 1}, 1, 1, {1, 1, 1}},
        {{1, 0, 0, 1}, 1, 0, {0.65f, 0, 0}},
        {{1, 0, 0, 1}, 1, 1, {1, 0.35f, 0.35f}},
        {{0, 0, 1, 1}, 0.5f, 0, {0, 0, 0.325f}},
        {{1, 1, 1, 1}, 0, 1, {0.35f, 0.35f, 0.35f}},
        {{1, 1, 1, 1}, 0, 0, {0, 0, 0}},
    };
    for (const auto& entry : cases)
    {
        light.color = entry.color;
        light.intensity = entry.intensity;
        light.bounceIntensity = entry.bounce;
        Draw();
        ExpectNear(Channels(At(50, 50)), entry.expected,
                   "intensity " + std::to_string(entry.intensity) + " bounce " + std::to_string(entry.bounce));
    }
    // An inactive light brings back the default lighting. That differs from an active light of
    // intensity 0, which still counts as the main light and left the wall black in the last case.
    light.sceneObject().SetActive(false);
    Draw();
    ExpectNear(Channels(At(50, 50)), unlit, "a switched-off light no longer counts");
}

TEST_F(LightingTest, ALightmappedRendererShowsThePartOfItsLightmapThatItsScaleOffsetPicks)
{
    AddCamera();
    auto& wall = AddWall();
    auto& light = AddLight();
    // With no direct light, what the wall shows comes from the lightmap and the bounce setting
    // alone.
    light.intensity = 0;
    // Left half: blue at half strength, which the shader doubles; right half: dark red.
    std::vector<std::uint8_t> texels{0, 0, 128, 255, 64, 0, 0, 255};
    auto lightmap = std::make_shared<Engine::Texture>("Lightmap", 2, 1, texels);
    // Point filtering keeps the two texels apart; blending between them would mix blue into red
    // near the middle.
    lightmap->filterMode = Engine::FilterMode::Point;
    Engine::LightmapSettings::SetLightmaps({{lightmap, nullptr}});
    wall.lightmapIndex = 0;
    // The first two numbers scale the lightmap coordinates and the last two shift them. The wall's
    // middle, at u 0.5, reads 0.5 * 0.5 + 0 = 0.25, which is in the left texel.
    wall.lightmapScaleOffset = {0.5f, 1, 0, 0};
    Draw();
    ExpectNear(Channels(At(50, 50)), {0, 0, 1}, "the left half of the lightmap");
    // The same point now reads 0.5 * 0.5 + 0.5 = 0.75, in the right texel. Its red of 64 / 255 is
    // doubled to about 0.5.
    wall.lightmapScaleOffset = {0.5f, 1, 0.5f, 0};
    Draw();
    ExpectNear(Channels(At(50, 50)), {0.5f, 0, 0}, "the right half of the lightmap");
    // Bounce scales baked light too, but only down to a half. It stays 0 for the rest of the test,
    // which is why the two unbaked cases below come out black and not at 0.35.
    light.bounceIntensity = 0;
    Draw();
    ExpectNear(Channels(At(50, 50)), {0.25f, 0, 0}, "without bounce the baked light is halved");
    wall.lightmapIndex = 3;
    Draw();
    ExpectNear(Channels(At(50, 50)), {0, 0, 0}, "an index past the lightmaps is lit as unbaked (no light here)");
    Engine::LightmapSettings::SetLightmaps({});
    // Index 0 was valid a moment ago, so here it is the emptied list that puts it out of range.
    wall.lightmapIndex = 0;
    Draw();
    ExpectNear(Channels(At(50, 50)), {0, 0, 0}, "with no lightmaps left");
}

TEST_F(LightingTest, ADirectionMapBrightensSurfacesThatFaceTheBakedLight)
{
    AddCamera();
    auto& wall = AddWall();
    AddLight().intensity = 0;
    std::vector<std::uint8_t> grey{64, 64, 64, 255};
    auto lightmap = std::make_shared<Engine::Texture>("Lightmap", 1, 1, grey);
    // Light that came from the camera's side (-z), fully directional.
    std::vector<std::uint8_t> towardCamera{128, 128, 0, 255};
    // This map and the one named "Behind" differ only in blue, 0 against 255, which turns the
    // baked light's direction round along z.
    auto direction = std::make_shared<Engine::Texture>("Direction", 1, 1, towardCamera);
    Engine::LightmapSettings::SetLightmaps({{lightmap, nullptr}});
    wall.lightmapIndex = 0;
    Draw();
    const float plain = Channels(At(50, 50)).r;
    EXPECT_NEAR(plain, 0.5f, 0.03f);
    Engine::LightmapSettings::SetLightmaps({{lightmap, direction}});
    Draw();
    // The lightmap alone gives 2 * 64 / 255, about 0.5. A surface facing the baked light gets
    // twice that, and one facing away gets almost nothing.
    EXPECT_NEAR(Channels(At(50, 50)).r, 1.0f, 0.03f) << "the wall faces where the baked light came from";
    std::vector<std::uint8_t> fromBehind{128, 128, 255, 255};
    Engine::LightmapSettings::SetLightmaps({{lightmap, std::make_shared<Engine::Texture>("Behind", 1, 1, fromBehind)}});
    Draw();
    EXPECT_LT(Channels(At(50, 50)).r, 0.05f) << "light from behind leaves the front dark";
}

TEST_F(LightingTest, ACameraThatClearsToTheSkyboxDrawsItBehindEverything)
{
    // The magenta background appears in none of the sky colours, so it shows clearly when the
    // camera has fallen back to it.
    auto& camera = AddCamera("Main Camera", {1, 0, 1, 1});
    camera.orthographic = false;
    camera.fieldOfView = 90;
    camera.clearFlags = Engine::CameraClearFlags::Skybox;
    Draw();
    ExpectNear(Channels(At(50, 90)), {1, 0, 1}, "without a skybox the background colour shows");

    auto sky = Engine::Material::WithShader("Skybox");
    sky->SetColor("_SkyTint", {0, 0, 1, 1});
    sky->SetColor("_HorizonColor", {1, 1, 1, 1});
    sky->SetColor("_GroundColor", {0, 1, 0, 1});
    // A black sun adds nothing to the sky, so the samples depend on the three colours above alone.
    sky->SetColor("_SunColor", {0, 0, 0, 0});
    Engine::RenderSettings::SetSkybox(sky);
    auto& wall = AddWall();
    // The wall is kept small so that the samples near the edges of the view see sky past it.
    wall.sceneObject().transform().SetLocalScale({2, 2, 1});
    wall.color = {1, 0, 0, 1};
    Draw();
    // With a 90 degree view the edges lie 45 degrees from the centre. Pixel y 98 is 48 / 50 of the
    // way up, so it looks about 44 degrees above the horizon, y 2 as far below it, and (2, 50)
    // along the horizon itself.
    const glm::vec3 up = Channels(At(50, 98)), down = Channels(At(50, 2)), ahead = Channels(At(2, 50));
    EXPECT_GT(up.b, up.r + 0.3f) << "above: the sky's own colour";
    EXPECT_GT(down.g, down.r + 0.3f) << "below the horizon: the ground colour";
    EXPECT_GT(std::min({ahead.r, ahead.g, ahead.b}), 0.9f) << "at the horizon";
    // No light exists here, so the red wall gets the default lighting of about 0.80.
    EXPECT_GT(Channels(At(50, 50)).r, 0.75f) << "the wall is drawn over the sky";
    EXPECT_LT(Channels(At(50, 50)).g, 0.1f);

    // Tilted up by 60 degrees, even the lower edge of the view is 15 degrees above the horizon.
    camera.transform().SetEulerAngles({-60, 0, 0});
    Draw();
    EXPECT_GT(Channels(At(50, 50)).b, 0.6f) << "looking up, the middle of the view is sky";
    camera.clearFlags = Engine::CameraClearFlags::SolidColor;
    Draw();
    ExpectNear(Channels(At(50, 50)), {1, 0, 1}, "a camera clearing to its colour ignores the skybox");
}

TEST_F(LightingTest, ATemplateSetsTheSceneLightingTheLightAndTheBakedRenderers)
{
    const auto made = Engine::Template::Read(R"({ "name": "Lit", "components": [], "children": [
        { "name": "Eye", "components": [
            { "Transform": { "localPosition": [0, 0, -10] } },
            { "Camera": { "fieldOfView": 90, "clearFlags": "Skybox" } } ] },
        { "name": "Settings", "components": [ { "SceneLighting": {
            "skybox": null,
            "lightmaps": [ { "lightmapColor": { "asset": "Images/quad.png" } } ] } } ] },
        { "name": "Sun", "components": [ { "Light": { "color": [1, 0, 0, 1], "intensity": 0.5,
                                                       "bounceIntensity": 0 } } ] },
        { "name": "Block", "components": [ { "MeshRenderer": { "shape": "Cube", "lightmapIndex": 0,
                                                               "lightmapScaleOffset": [0.5, 0.5, 0.25, 0] } } ] },
        { "name": "Fire", "components": [ { "ParticleSystem": { "rateOverTime": 30, "startDelay": 2,
                                                                "emissionEnabled": false } } ] } ] })",
                                             "Lit.prefab");
    Engine::SceneObject& lit = Engine::Instantiate(*made);
    // Instantiating applied the SceneLighting component to the global settings; the null skybox is
    // accepted along the way.
    EXPECT_EQ(Engine::LightmapSettings::lightmaps().size(), 1u);
    const auto* sun = lit.transform().Find("Sun")->sceneObject().GetComponent<Engine::Light>();
    EXPECT_EQ(sun->color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(sun->intensity, 0.5f);
    const auto* block = lit.transform().Find("Block")->sceneObject().GetComponent<Engine::MeshRenderer>();
    // A cube has 6 faces of 2 triangles with 3 indices each, 36 in all.
    EXPECT_EQ(block->mesh->indices().size(), 36u);
    EXPECT_EQ(block->lightmapIndex, 0);
    EXPECT_EQ(block->lightmapScaleOffset, glm::vec4(0.5f, 0.5f, 0.25f, 0));
    const auto* fire = lit.transform().Find("Fire")->sceneObject().GetComponent<Engine::ParticleSystem>();
    EXPECT_EQ(fire->startDelay, 2);
    EXPECT_FALSE(fire->emissionEnabled);
}

TEST_F(LightingTest, AnUnknownShapeIsAnErrorThatNamesTheFileAndField)
{
    // The exception is caught by hand because its text is examined, which EXPECT_THROW does not
    // do. Without the ADD_FAILURE a read that throws nothing would pass.
    try
    {
        Engine::Template::Read(R"({ "name": "Odd", "components": [ { "MeshRenderer": { "shape": "Pyramid" } } ] })",
                               "Odd.prefab");
        ADD_FAILURE() << "no failure";
    }
    catch (const Engine::Failure& failure)
    {
        const std::string text = failure.FullText();
        EXPECT_NE(text.find("Odd.prefab"), std::string::npos) << text;
        EXPECT_NE(text.find("shape"), std::string::npos) << text;
        EXPECT_NE(text.find("Pyramid"), std::string::npos) << text;
    }
}

} // namespace

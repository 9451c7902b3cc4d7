/*
 * Builds small scenes, draws them and checks single pixels, addressed by world position with
 * AtWorld or by pixel with At. Draw has to run after each change to the scene, because the pixels
 * read belong to the last picture drawn. The usual view is 100 by 100 pixels from a camera ten
 * units in front of the origin; in orthographic mode it shows five units each way, or ten pixels a
 * unit. The tests cover camera order and layers, render textures, image effects, meshes,
 * coordinate conversion, screenshots and templates.
 */
#include "device/Screen.h"
#include "render/Graphics.h"
#include "render/Material.h"
#include "render/Mesh.h"
#include "render/MeshRenderer.h"
#include "render/RenderTexture.h"
#include "scene/Instantiate.h"
#include "scene/Template.h"
#include "support/RenderFixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace
{
// Colours are packed with red in the highest byte and alpha in the lowest. A background channel of
// 0.5 comes out as 0x80.
constexpr std::uint32_t kBlack = 0x000000FF, kRed = 0xFF0000FF, kGreen = 0x00FF00FF, kGrey = 0x808080FF;

class CameraTest : public Testing::RenderFixture
{
};

TEST_F(CameraTest, CullingMaskChoosesLayersAndHigherDepthDrawsOver)
{
    auto& back = AddCamera("Back", {0.5f, 0.5f, 0.5f, 1});
    back.cullingMask = 1u << 0;
    auto& front = AddCamera("Front");
    front.depth = 1;
    // Clearing depth alone keeps the back camera's colours; a colour clear here would wipe out the
    // red sprite and the grey.
    front.clearFlags = Engine::CameraClearFlags::Depth;
    front.cullingMask = 1u << 8;
    AddSprite("OnDefault", kRed, {-2, 0});
    AddSprite("OnEight", kGreen, {2, 0}).sceneObject().SetLayer(8);
    Draw();
    EXPECT_EQ(AtWorld(-2, 0), kRed);
    EXPECT_EQ(AtWorld(2, 0), kGreen);
    EXPECT_EQ(AtWorld(0, 4), kGrey) << "the front camera keeps what the back one drew";
    // With an empty mask the front camera draws nothing, so grey returns where the green sprite
    // was. This shows that the back camera was not the one drawing it.
    front.cullingMask = 0;
    Draw();
    EXPECT_EQ(AtWorld(2, 0), kGrey);
    EXPECT_EQ(Engine::Camera::main()->sceneObject().name(), "Back");
}

TEST_F(CameraTest, ACameraDrawsIntoItsRenderTextureWhichASpriteThenShows)
{
    auto& offscreen = AddCamera("Offscreen", {0, 1, 0, 1});
    offscreen.targetTexture = std::make_shared<Engine::RenderTexture>(16, 16);
    // Nothing in the scene is put on layer 9, so the texture holds just the green background.
    offscreen.cullingMask = 1u << 9;
    auto& main = AddCamera();
    // The higher depth makes this camera draw second, when the texture it shows has been filled.
    main.depth = 1;
    main.cullingMask = 1u << 0;
    AddSprite("Screen", 0, {0, 0}, 4, offscreen.targetTexture);
    Draw();
    EXPECT_EQ(AtWorld(0, 0), kGreen);
    // The sprite is four units wide and reaches from -2 to 2, so (3, 3) shows the main camera's
    // own background.
    EXPECT_EQ(AtWorld(3, 3), kBlack);
}

TEST_F(CameraTest, ImageEffectsRunInOrderOnWhatTheCameraDrew)
{
    auto& camera = AddCamera("Main Camera", {1, 0, 0, 1});
    auto invert = Engine::Material::WithShader("Invert");
    std::string order;
    camera.AddImageEffect(
        [&](Engine::RenderTexture& source, Engine::RenderTexture& destination)
        {
            order += "invert ";
            Engine::Graphics::Blit(source, &destination, invert.get());
        });
    Draw();
    // Inverting red 0xFF0000FF swaps the colour channels to 00, FF, FF, while alpha stays at FF.
    EXPECT_EQ(AtWorld(0, 0), 0x00FFFFFFu);
    const Engine::ImageEffect second = [&](Engine::RenderTexture& source, Engine::RenderTexture& destination)
    {
        order += "again ";
        Engine::Graphics::Blit(source, &destination, invert.get());
    };
    camera.AddImageEffect(second);
    Draw();
    // The second inversion works on the output of the first and brings red back. If both read the
    // camera's picture, the result would still be cyan.
    EXPECT_EQ(AtWorld(0, 0), kRed);
    // The string covers both draws: "invert " from the first, "invert again " from the second.
    EXPECT_EQ(order, "invert invert again ");
    EXPECT_TRUE(camera.RemoveImageEffect(second));
    EXPECT_FALSE(camera.RemoveImageEffect(second));
}

TEST_F(CameraTest, AFailingEffectIsLoggedAndThePictureGoesOn)
{
    auto& camera = AddCamera("Main Camera", {1, 0, 0, 1});
    camera.AddImageEffect([](Engine::RenderTexture&, Engine::RenderTexture&)
                          { throw Engine::InvalidOperationFailure("effect broke"); });
    // Announced before Draw, since the message is logged during the draw. The effect throws
    // without writing to its destination, and the camera's red must still reach the screen.
    log.Expect("effect broke");
    Draw();
    EXPECT_EQ(AtWorld(0, 0), kRed);
}

TEST_F(CameraTest, PerspectiveCubeAndSphereAreLitAndHideWhatIsBehind)
{
    auto& camera = AddCamera();
    camera.orthographic = false;
    camera.fieldOfView = 60;
    auto& cube = Engine::SceneObject::Create("Cube");
    cube.transform().SetEulerAngles({30, 40, 0});
    cube.transform().SetLocalScale({3, 3, 3});
    cube.AddComponent<Engine::MeshRenderer>().mesh = Engine::Mesh::Cube();
    auto& behind = Engine::SceneObject::Create("Behind");
    behind.transform().SetPosition({0, 0, 5});
    // The wall stands 15 units from the camera, where a 60-degree view reaches 15 * tan(30°),
    // about 8.7 units, from the centre. Its half size of 10 therefore fills the picture to the
    // corners.
    behind.transform().SetLocalScale({20, 20, 1});
    auto& wall = behind.AddComponent<Engine::MeshRenderer>();
    wall.mesh = Engine::Mesh::Quad();
    wall.color = {0, 1, 0, 1};
    auto& sphere = Engine::SceneObject::Create("Sphere");
    sphere.transform().SetPosition({3.2f, 0, 0});
    sphere.AddComponent<Engine::MeshRenderer>().mesh = Engine::Mesh::Sphere(16);
    Draw();
    const std::uint32_t centre = At(50, 50);
    // The mask picks the green byte; a full value there would be the wall showing through the
    // cube.
    EXPECT_NE(centre & 0x00FF0000u, 0x00FF0000u) << "the cube hides the wall";
    EXPECT_NE(centre, kBlack);
    // This mask picks red and blue, which stay zero on a pure green wall however brightly it is
    // lit. The next check asks for some green, so black would not pass.
    EXPECT_EQ(At(2, 2) & 0xFF00FF00u, 0x00000000u) << "the wall shows around it";
    EXPECT_GT(At(2, 2) & 0x00FF0000u, 0u);
    // A point on the camera's side of the sphere, 9.6 units away, which lands near pixel column
    // 79. Projecting it avoids a pixel position fixed by hand.
    const glm::vec3 onSphere = camera.WorldToScreenPoint({3.2f, 0, -0.4f});
    const std::uint32_t lit = At(static_cast<int>(onSphere.x), static_cast<int>(onSphere.y));
    // Compares the red byte with the green one; equal channels mean light changed the brightness
    // but not the hue.
    EXPECT_EQ(lit >> 24, (lit >> 16) & 0xFF) << "a white sphere stays grey";
    // Cube, wall and sphere differ in mesh and the wall in colour too, and still they must share
    // one draw call.
    EXPECT_EQ(renderer.drawCalls(), 1) << "meshes sharing the default material are one call";
}

TEST_F(CameraTest, ScreenAndWorldPointsRoundTrip)
{
    auto& camera = AddCamera();
    // Screen z is the distance from the camera along the view, so world z 3 gives 13. At ten
    // pixels a unit from the centre at 50, x = 5 gives 100 and y = -5 gives 0.
    const struct
    {
        bool orthographic;
        glm::vec3 world;
        glm::vec3 screen;
    } cases[] = {
        {true, {0, 0, 0}, {50, 50, 10}},
        {true, {5, -5, 3}, {100, 0, 13}},
        {false, {0, 0, 0}, {50, 50, 10}},
    };
    for (const auto& entry : cases)
    {
        camera.orthographic = entry.orthographic;
        const glm::vec3 screen = camera.WorldToScreenPoint(entry.world);
        EXPECT_NEAR(screen.x, entry.screen.x, 1e-3) << entry.orthographic;
        EXPECT_NEAR(screen.y, entry.screen.y, 1e-3);
        EXPECT_NEAR(screen.z, entry.screen.z, 1e-3);
        const glm::vec3 back = camera.ScreenToWorldPoint(screen);
        EXPECT_NEAR(glm::distance(back, entry.world), 0.0f, 1e-3);
    }
    camera.orthographic = false;
    const glm::vec3 corner = camera.ViewportToWorldPoint({1, 1, 10});
    // Viewport (1, 1) is the top right corner. Half of the 60-degree field of view lies above the
    // centre, so at distance 10 the height is 10 * tan(30°), about 5.77.
    EXPECT_NEAR(corner.y, 10 * std::tan(glm::radians(30.0f)), 1e-3);
    EXPECT_NEAR(camera.WorldToViewportPoint(corner).x, 1, 1e-4);
}

TEST_F(CameraTest, RenderResolutionIsApartFromTheWindowAndScreenshotsSaveIt)
{
    AddCamera();
    AddSprite("Red", kRed, {0, 0});
    Engine::Screen::SetResolution(40, 30);
    Draw();
    EXPECT_EQ(width, 40);
    EXPECT_EQ(height, 30);
    // The middle of the 40 by 30 picture. The window keeps its 100 by 100 size, so pixel positions
    // must follow the render resolution.
    EXPECT_EQ(At(20, 15), kRed);
    EXPECT_EQ(window.size(), glm::ivec2(100, 100));

    // The process id in the name keeps test processes running side by side from overwriting each
    // other's file.
    const auto file = std::filesystem::temp_directory_path() / ("velk-shot-" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(renderer.SaveScreenshot(file.string()));
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    const auto saved = Engine::Texture::Decode(bytes.str(), file.string());
    std::filesystem::remove(file);
    EXPECT_EQ(saved->width(), 40);
    EXPECT_EQ(saved->GetPixel(20, 15), kRed);
    EXPECT_EQ(saved->GetPixel(0, 0), kBlack);

    // A folder that does not exist must lead to a logged message and a false result, not to an
    // exception.
    log.Expect("cannot write the PNG file");
    EXPECT_FALSE(renderer.SaveScreenshot("/nonexistent-folder/shot.png"));
}

} // namespace

namespace
{
TEST_F(CameraTest, TemplatesSetCameraAndRendererFields)
{
    // The template's camera sees layer 0, and its picture is 2 by 2 units centred on (2, 2),
    // covering 1 to 3 on both axes. The point (-3, -3) checked below therefore shows background.
    const auto made = Engine::Template::Read(R"({ "name": "Shot", "components": [], "children": [
        { "name": "Eye", "components": [
            { "Transform": { "localPosition": [0, 0, -10] } },
            { "Camera": { "orthographic": true, "orthographicSize": 5, "clearFlags": "SolidColor",
                          "backgroundColor": [0, 1, 0, 1], "cullingMask": 1 } } ] },
        { "name": "Picture", "components": [
            { "Transform": { "localPosition": [2, 2, 0] } },
            { "SpriteRenderer": { "sprite": { "asset": "Images/quad.png" }, "drawMode": "Sliced", "size": [2, 2],
                                  "sortingOrder": 3 } } ] } ] })",
                                             "Shot.prefab");
    Engine::SceneObject& shot = Engine::Instantiate(*made);
    const auto* picture = shot.transform().Find("Picture")->sceneObject().GetComponent<Engine::SpriteRenderer>();
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(picture->sprite, nullptr);
    EXPECT_EQ(picture->sortingOrder, 3);
    Draw();
    EXPECT_EQ(AtWorld(-3, -3), kGreen) << "the template's background colour";
    // The check asks merely for something other than the background, so it does not depend on the
    // colours in the image file.
    EXPECT_NE(AtWorld(2, 2), kGreen) << "the sprite read from its file";
}
} // namespace

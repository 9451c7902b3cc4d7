/*
 * Checks the visual widgets by their results: pixels, mesh vertices, rect sizes, material values
 * and pointer hits. A test adds a component to an object on the fixture's canvas, or to a sprite,
 * sets its fields and usually runs a frame so that the mesh or layout is rebuilt before it is
 * read. Tables of cases cover the ordinary values together with the limits, such as zero, too
 * large and not a number.
 */
#include "WidgetFixture.h"
#include "client/ui/views/UIViewRoot.h"
#include "client/ui/widgets/CircleImage.h"
#include "client/ui/widgets/TiledImage.h"
#include "client/ui/widgets/UIFivePolygon.h"
#include "client/ui/widgets/UIGradient.h"
#include "client/ui/widgets/UIProgressBar.h"
#include "client/ui/widgets/UIRectLayout.h"
#include "client/ui/widgets/UVScroller.h"
#include "render/Material.h"
#include "render/SpriteRenderer.h"
#include "ui/RawImage.h"
#include "ui/Text.h"

#include <cmath>

namespace Testing
{
namespace
{
using EffectsTest = WidgetFixture;

TEST_F(EffectsTest, AGradientRunsFromTheBottomToTheTopOfTheMeshAndIsDrawn)
{
    Engine::Image& bar = AddImage("Bar", 0xFFFFFFFFu, {0, 0}, {100, 100});
    auto& gradient = bar.sceneObject().AddComponent<Velk::UIGradient>();
    gradient.topColor = {1, 0, 0, 1};
    gradient.bottomColor = {0, 0, 1, 1};
    gradient.Refresh();
    Draw();
    // The centre of the top pixel row lies half a pixel below the edge, so the share of red is
    // 0.995 and 255 * 0.995 = 253.7 rounds to 254. Blue at the bottom follows in the same way.
    EXPECT_EQ(At(50, 99) >> 24, 254u) << "red at the top";
    EXPECT_EQ((At(50, 0) >> 8) & 255, 254u) << "blue at the bottom";
    const std::uint32_t middle = At(50, 50);
    EXPECT_NEAR(double(middle >> 24), 128, 3);

    // All three vertices share one position, so the mesh has no height to divide by.
    std::vector<Engine::UIVertex> flat(3);
    gradient.ModifyVertices(flat);
    for (const auto& vertex : flat)
        EXPECT_EQ(vertex.color, gradient.bottomColor) << "a mesh of one height takes the bottom colour";
    std::vector<Engine::UIVertex> none;
    gradient.ModifyVertices(none);
    EXPECT_TRUE(none.empty());
}

TEST_F(EffectsTest, TheRadarPolygonAndTheRing)
{
    Engine::Image& radar = AddImage("Radar", 0x00FF00FFu, {50, 50}, {50, 50});
    auto& polygon = radar.sceneObject().AddComponent<Velk::UIFivePolygon>();
    polygon.values = {1, 0, 1, 0, 1};
    // Values are kept between 0 and 1: the 2 is drawn like a 1, and the value that is no number is
    // drawn like a 0.
    polygon.SetValue(4, 2);
    polygon.SetValue(3, std::nanf(""));
    Frame();
    const auto vertices = radar.mesh().vertices();
    ASSERT_EQ(vertices.size(), 5u);
    // The corners run counterclockwise from the top in steps of 72 degrees, and a value of 1
    // reaches 40 units from the centre. Corner 4 is 288 degrees round, which gives (40 * 0.951, 40
    // * 0.309) = (38.0, 12.4).
    const glm::vec2 expected[] = {{0, 40}, {0, 0}, {-23.5f, -32.4f}, {0, 0}, {38.0f, 12.4f}};
    for (std::size_t i = 0; i < 5; ++i)
    {
        EXPECT_NEAR(vertices[i].position.x, expected[i].x, 0.05f) << i;
        EXPECT_NEAR(vertices[i].position.y, expected[i].y, 0.05f) << i;
    }
    EXPECT_EQ(vertices[0].color, glm::vec4(0, 1, 0, 1)) << "the image's colour";

    // A ring has two vertices for each step. Half of 20 segments makes 10 pairs with 9 quads
    // between them, so 20 vertices and 18 triangles; the whole ring also joins the last pair to
    // the first, which makes 20 quads. A disc has one centre vertex and the rim, so 21 vertices
    // and 20 triangles. At the bound, 65536 rim points are left open and give 65535 triangles.
    const struct
    {
        const char* name;
        bool fill;
        float percent;
        int segments;
        std::size_t vertices, indices;
    } rings[] = {
        {"half a ring", false, 0.5f, 20, 20, 18UL * 3},
        {"a whole ring is closed", false, 1, 20, 40, 40UL * 3},
        {"a whole disc", true, 1, 20, 21, 20UL * 3},
        {"no segments", true, 1, 0, 0, 0},
        {"nothing filled", false, 0, 20, 0, 0},
        // A share no screen could show is drawn up to a bound; one that is no number draws nothing.
        {"a share beyond any mesh", true, 1e30f, 20, 65537, 65535UL * 3},
        {"a share that is no number", false, std::nanf(""), 20, 0, 0},
    };
    for (const auto& test : rings)
    {
        SCOPED_TRACE(test.name);
        auto& object = Engine::SceneObject::Create(test.name, &canvasObject.transform());
        object.UseRectTransform().SetSizeDelta({40, 40});
        auto& circle = object.AddComponent<Velk::CircleImage>();
        circle.fill = test.fill;
        circle.segements = test.segments;
        circle.SetFillPercent(test.percent);
        Frame();
        EXPECT_EQ(circle.mesh().vertices().size(), test.vertices);
        EXPECT_EQ(circle.mesh().indices().size(), test.indices);
        // The counts alone would not show a position or texture coordinate spoiled by the extreme
        // shares.
        for (const auto& vertex : circle.mesh().vertices())
            EXPECT_TRUE(std::isfinite(vertex.uv0.x) && std::isfinite(vertex.position.x));
    }
}

TEST_F(EffectsTest, ARingTakesOnlyThePointerInsideItOnceItHasASprite)
{
    auto& object = Engine::SceneObject::Create("Ring", &canvasObject.transform());
    object.UseRectTransform().SetSizeDelta({80, 80});
    auto& ring = object.AddComponent<Velk::CircleImage>();
    ring.fill = false;
    ring.thickness = 500;
    ring.segements = 32;
    Frame();
    // The ring is 80 wide, so a thickness of 500 is cut to 40 when the frame rebuilds it.
    EXPECT_EQ(ring.thickness, 40.0f) << "kept within half the width";
    ring.thickness = 10;
    ring.SetSprite(Engine::Sprite::Of(Engine::Texture::Solid("ring", 4, 4, 0xFFFFFFFFu)));
    Frame();
    // The ring is centred on (50, 50) and covers the distances from 30 to 40. (85, 50) is 35 away
    // and (50, 14) is 36 away, so both hit. (54, 54) falls in the hole, and (12, 12) lies within
    // the square but about 54 from the centre.
    const struct
    {
        glm::vec2 at;
        bool hits;
    } points[] = {{{50, 50}, false}, {{85, 50}, true}, {{50, 14}, true}, {{54, 54}, false}, {{12, 12}, false}};
    for (const auto& point : points)
        EXPECT_EQ(ring.IsRaycastLocationValid(point.at, nullptr), point.hits) << point.at.x << "," << point.at.y;
}

TEST_F(EffectsTest, TheProgressBarTheScrollerAndTheTiles)
{
    auto& bar = Engine::SceneObject::Create("Bar", &canvasObject.transform());
    // The object stays inactive until its size, its three named children and the component are in
    // place, so the component finds them all when it wakes.
    bar.SetActive(false);
    bar.UseRectTransform().SetSizeDelta({200, 20});
    for (const char* name : {"bar", "red", "green"})
        Engine::SceneObject::Create(name, &bar.transform()).UseRectTransform();
    auto& progress = bar.AddComponent<Velk::UIProgressBar>();
    bar.SetActive(true);
    // The longest bar is as wide as the object itself.
    EXPECT_EQ(progress.max, 200.0f);
    EXPECT_FALSE(progress.redGo->sceneObject().activeSelf());
    // The width is value / maximum * 200, so 50 of 100 gives 100. 150 of 100 stops at the full
    // 200, and a maximum of 0 gives an empty bar instead of a division by zero.
    const struct
    {
        float value, maximum, width;
    } values[] = {{50, 100, 100}, {150, 100, 200}, {5, 0, 0}};
    for (const auto& test : values)
    {
        progress.SetValue(test.value, test.maximum);
        EXPECT_EQ(progress.barGo->sizeDelta(), glm::vec2(test.width, 20)) << test.value << " of " << test.maximum;
    }

    auto& sprite = AddSprite("Water", 0x0000FFFFu, {0, 0});
    sprite.material = Engine::Material::WithShader("Sprite");
    auto& scroller = sprite.sceneObject().AddComponent<UVScroller>();
    // At speed 0 the frames add no time, so only the calls of Simulate below move the texture.
    scroller.playbackSpeed = 0;
    Frames(10);
    EXPECT_EQ(scroller.time, 0.0f) << "a stopped scroller does not move";
    scroller.Simulate(2);
    EXPECT_EQ(sprite.material->GetVector("_MainTex_ST"), glm::vec4(1, 1, 0, 1));
    // A second sprite of the same material scrolls on its own, and the shared material is left as it was.
    const Engine::Ref<Engine::Material> shared = Engine::Material::WithShader("Sprite");
    auto& river = AddSprite("River", 0x0000FFFFu, {0, 0});
    river.material = shared;
    sprite.material = shared;
    auto& faster = river.sceneObject().AddComponent<UVScroller>();
    faster.playbackSpeed = 0;
    faster.speedY = 1;
    scroller.Simulate(2);
    faster.Simulate(2);
    // The last number is the vertical offset. After 2 seconds the default speed gives 1 and a
    // `speedY` of 1 gives 2, so the two sprites must be writing to different materials.
    EXPECT_EQ(sprite.material->GetVector("_MainTex_ST"), glm::vec4(1, 1, 0, 1));
    EXPECT_EQ(river.material->GetVector("_MainTex_ST"), glm::vec4(1, 1, 0, 2));
    EXPECT_FALSE(shared->HasProperty("_MainTex_ST"));

    auto& tiles = Engine::SceneObject::Create("Tiles", &canvasObject.transform());
    tiles.UseRectTransform();
    auto& tiled = tiles.AddComponent<Velk::TiledImage>();
    tiled.SetTexture(Engine::Texture::Solid("tile", 8, 4, 0xFFFFFFFFu));
    tiles.rectTransform()->SetSizeDelta({40, 10});
    Frame();
    // The texture is 8 by 4 and the rect 40 by 10, so it repeats 40 / 8 = 5 times across and 10 /
    // 4 = 2.5 times up.
    EXPECT_EQ(tiled.uvRect(), glm::vec4(0, 0, 5, 2.5f));
}

TEST_F(EffectsTest, AWideScreenScalesTheLayoutButNotItsDepth)
{
    // The factor is static and outlasts the test, so the case with 1 comes last and leaves the
    // layouts of later tests unscaled.
    const struct
    {
        float factor;
        glm::vec3 scale;
    } cases[] = {{1.1f, {1.1f, 1.1f, 1}}, {1, {1, 1, 1}}};
    for (const auto& test : cases)
    {
        Velk::UIViewRoot::SetAdaptationSize(test.factor);
        auto& object = Engine::SceneObject::Create("Wide", &canvasObject.transform());
        object.AddComponent<Velk::UIRectLayout>();
        // Read without running a frame: the component applies the factor as soon as it is added.
        EXPECT_EQ(object.transform().localScale(), test.scale) << test.factor;
    }
}

} // namespace
} // namespace Testing

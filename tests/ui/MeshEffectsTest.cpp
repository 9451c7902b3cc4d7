/*
 * Checks mesh effects on two levels: the pixels they put on the screen and the vertices they leave
 * in a graphic's mesh. Effects are components added beside an Image; they change its mesh when the
 * graphic is rebuilt, so a test has to run a frame or draw before it looks. The last test reaches
 * the same effects through a template instead of direct calls.
 */
#include "UiFixture.h"
#include "scene/Instantiate.h"
#include "scene/Template.h"
#include "ui/Outline.h"
#include "ui/PositionAsUV1.h"
#include "ui/Shadow.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace Engine;

namespace Testing
{
namespace
{
// Packed with red in the highest byte and alpha in the lowest.
constexpr std::uint32_t kBlack = 0x000000FF, kWhite = 0xFFFFFFFF, kRed = 0xFF0000FF, kBlue = 0x0000FFFF;

class MeshEffects : public UiFixture
{
};

using Probe = std::pair<glm::ivec2, std::uint32_t>;

// Each probe is chosen to fall in one region only. Y points up, so the distance (5, -5) puts the
// shadow at (45, 35) to (65, 55): (62, 37) shows the shadow alone, (50, 50) is covered by the
// image, and (62, 62) is above both.
TEST_F(MeshEffects, ShadowsAndOutlinesDrawShiftedCopiesUnderTheGraphic)
{
    struct Case
    {
        const char* name;
        std::function<void(Image&)> set;
        std::vector<Probe> probes;
    };
    // A white 20x20 image from (40, 40) to (60, 60).
    const std::vector<Case> cases{
        {"a shadow down and to the right",
         [](Image& image)
         {
             auto& shadow = image.sceneObject().AddComponent<Shadow>();
             shadow.SetEffectColor({1, 0, 0, 1});
             shadow.SetEffectDistance({5, -5});
         },
         {{{62, 37}, kRed}, {{50, 50}, kWhite}, {{37, 62}, kBlack}, {{62, 62}, kBlack}}},
        {"an outline rings the edge on every side",
         [](Image& image)
         {
             auto& outline = image.sceneObject().AddComponent<Outline>();
             outline.SetEffectColor({0, 0, 1, 1});
             // The copies are shifted by 3 along both axes in each direction, so together they
             // reach from 37 to 63: 38 and 62 lie in the ring, 65 beyond it.
             outline.SetEffectDistance({3, 3});
         },
         {{{38, 50}, kBlue},
          {{62, 50}, kBlue},
          {{50, 38}, kBlue},
          {{50, 62}, kBlue},
          {{50, 50}, kWhite},
          {{65, 50}, kBlack}}},
        {"the shadow takes the graphic's alpha",
         [](Image& image)
         {
             // Half the image's alpha halves the opaque red over the black background, which gives
             // about 0x80 in the red channel.
             image.SetColor({1, 1, 1, 0.5f});
             auto& shadow = image.sceneObject().AddComponent<Shadow>();
             shadow.SetEffectColor({1, 0, 0, 1});
             shadow.SetEffectDistance({5, -5});
         },
         {{{62, 37}, 0x800000FF}}},
        {"unless told not to",
         [](Image& image)
         {
             image.SetColor({1, 1, 1, 0.5f});
             auto& shadow = image.sceneObject().AddComponent<Shadow>();
             shadow.SetEffectColor({1, 0, 0, 1});
             shadow.SetEffectDistance({5, -5});
             shadow.SetUseGraphicAlpha(false);
         },
         {{{62, 37}, kRed}}},
        {"a disabled shadow draws nothing",
         [](Image& image)
         {
             auto& shadow = image.sceneObject().AddComponent<Shadow>();
             shadow.SetEffectColor({1, 0, 0, 1});
             shadow.SetEnabled(false);
         },
         {{{60, 39}, kBlack}, {{50, 50}, kWhite}}},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        Image& image = AddImage("Badge", kWhite, {40, 40}, {60, 60});
        test.set(image);
        Draw();
        for (const auto& [at, expected] : test.probes)
        {
            const std::uint32_t seen = At(at.x, at.y);
            // Starting at 8 leaves the alpha byte out of the comparison. The tolerance of 2
            // absorbs rounding in the blending.
            for (int shift = 8; shift < 32; shift += 8)
                EXPECT_NEAR(static_cast<int>((seen >> shift) & 255), static_cast<int>((expected >> shift) & 255), 2)
                    << "at " << at.x << "," << at.y;
        }
        // Removed at once, so that the next case draws on an empty canvas.
        image.sceneObject().DestroyImmediate();
    }
}

TEST_F(MeshEffects, ChangingAnEffectRebuildsItsGraphicOnce)
{
    Image& image = AddImage("Badge", kWhite, {40, 40}, {60, 60});
    auto& outline = image.sceneObject().AddComponent<Outline>();
    Frames(1);
    // With an effect the mesh is a plain triangle list, six vertices for each quad: 4 copies and
    // the original make 30.
    EXPECT_EQ(image.mesh().currentVertCount(), 6 * 5) << "four copies of two triangles and the graphic itself";
    EXPECT_EQ(outline.effectColor(), glm::vec4(0, 0, 0, 0.5f));
    EXPECT_EQ(outline.effectDistance(), glm::vec2(1, -1));
    // The counter belongs to the registry, not to this image, so only the difference over the next
    // frame counts. Two changes before that frame must share one rebuild.
    const long long before = CanvasUpdateRegistry::graphicRebuildCount();
    outline.SetEffectDistance({2, 2});
    outline.SetEffectColor({1, 1, 1, 1});
    Frames(1);
    EXPECT_EQ(CanvasUpdateRegistry::graphicRebuildCount() - before, 1);
    // The image's own first corner is at (0, 0), so the copy shifted by (2, 2) starts at (2, 2).
    EXPECT_EQ(image.mesh().vertices()[0].position, glm::vec3(2, 2, 0)) << "the first copy, moved";
    // Each axis of the distance is clamped to between -600 and 600, keeping its sign.
    outline.SetEffectDistance({1e9f, -1e9f});
    EXPECT_EQ(outline.effectDistance(), glm::vec2(600, -600));
    outline.SetEnabled(false);
    Frames(1);
    EXPECT_EQ(image.mesh().currentVertCount(), 4) << "back to the plain quad";
}

TEST_F(MeshEffects, PositionAsUV1GivesEachVertexItsPlaceInTheRectangle)
{
    // After a shadow, so that the copy's corners lie partly outside the 32x16 rectangle.
    Image& image = AddImage("Lit", kWhite, {10, 10}, {42, 26});
    // In units of the 32x16 rectangle the shift is 8/32 = 0.25 across and -4/16 = -0.25 up, which
    // is what the copy's corners show below.
    image.sceneObject().AddComponent<Shadow>().SetEffectDistance({8, -4});
    image.sceneObject().AddComponent<PositionAsUV1>();
    Frames(1);
    std::vector<glm::vec2> seen;
    for (const UIVertex& vertex : image.mesh().vertices())
        seen.push_back(vertex.uv1);
    // Six vertices for the shadow and six for the graphic. The assertion must be fatal, since the
    // ranges below index into the vector.
    ASSERT_EQ(seen.size(), 12u);
    EXPECT_EQ(std::vector<glm::vec2>(seen.begin(), seen.begin() + 3),
              (std::vector<glm::vec2>{{0.25f, -0.25f}, {0.25f, 0.75f}, {1.25f, 0.75f}}));
    // The second half is the graphic itself, drawn after its shadow, so its corners run exactly
    // from 0 to 1.
    EXPECT_EQ(std::vector<glm::vec2>(seen.begin() + 6, seen.begin() + 9),
              (std::vector<glm::vec2>{{0, 0}, {0, 1}, {1, 1}}));
}

TEST_F(MeshEffects, TemplatesSetEffectsAndImageKinds)
{
    // The rectangle covers (30, 30) to (70, 70), so its middle is at x = 50. No colour is given,
    // and the probes expect white.
    const auto made = Template::Read(R"({ "name": "Gauge", "components": [
        { "RectTransform": { "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [40, 40],
                             "anchoredPosition": [30, 30] } },
        { "Image": { "type": "Filled", "fillMethod": "Radial360", "fillOrigin": 2, "fillAmount": 0.5,
                     "fillClockwise": false } },
        { "Shadow": { "effectColor": [1, 0, 0, 1], "effectDistance": [0, -10], "useGraphicAlpha": false } } ] })",
                                     "Gauge.prefab");
    SceneObject& gauge = Instantiate(*made, &canvasObject.transform());
    const Image& image = *gauge.GetComponent<Image>();
    EXPECT_EQ(image.type(), Image::Type::Filled);
    EXPECT_FALSE(image.fillClockwise());
    EXPECT_EQ(gauge.GetComponent<Shadow>()->effectDistance(), glm::vec2(0, -10));
    Draw();
    EXPECT_EQ(At(40, 50), kWhite) << "half a turn the other way from the top: the left half";
    EXPECT_EQ(At(60, 50), kBlack);
    // The shadow copies the filled shape, not the whole rectangle: its left half moves down to y
    // from 20 to 60, and y = 25 is below the image's own lower edge at 30.
    EXPECT_EQ(At(40, 25), kRed) << "its shadow, ten below";
}

} // namespace
} // namespace Testing

/*
 * Draws small canvases and reads single pixels back, to check order, clipping, fading, batching,
 * slicing and fields set from templates. Each test builds its objects under the fixture's canvas
 * or from a template, calls Draw once, then compares At(x, y) with a colour. The points are picked
 * so that a likely mistake would show another colour there.
 */
#include "UiFixture.h"
#include "render/Texture.h"
#include "scene/Instantiate.h"
#include "scene/Template.h"
#include "ui/CanvasGroup.h"
#include "ui/Mask.h"
#include "ui/RawImage.h"

using namespace Engine;

namespace Testing
{
namespace
{
// Colours are packed with red in the top byte and alpha in the lowest, so shifting a pixel right
// by 24 leaves its red part.
constexpr std::uint32_t kBlack = 0x000000FF, kRed = 0xFF0000FF, kGreen = 0x00FF00FF, kBlue = 0x0000FFFF;

class CanvasDrawing : public UiFixture
{
};

TEST_F(CanvasDrawing, DrawsImagesOverTheScreenInHierarchyOrder)
{
    Image& back = AddImage("Back", kRed, {10, 10}, {60, 60});
    AddImage("Front", kGreen, {20, 20}, {40, 40}, &back.sceneObject());
    Draw();
    // The first point lies in the back image only, the second in both, the third in neither.
    EXPECT_EQ(At(15, 15), kRed);
    EXPECT_EQ(At(35, 35), kGreen) << "a child is drawn over its parent, 10 units inside its corner";
    EXPECT_EQ(At(80, 80), kBlack);
}

TEST_F(CanvasDrawing, MasksClipTheirSubtreeToTheirRectangle)
{
    Image& frame = AddImage("Frame", kBlue, {20, 20}, {50, 50});
    // The frame still clips when its own blue is not drawn.
    frame.sceneObject().AddComponent<Mask>().SetShowMaskGraphic(false);
    // The content reaches past the mask on all sides, so (10, 10) is green unless the clip works.
    AddImage("Content", kGreen, {-20, -20}, {60, 60}, &frame.sceneObject());
    Draw();
    EXPECT_EQ(At(30, 30), kGreen);
    EXPECT_EQ(At(10, 10), kBlack) << "outside the mask";
    EXPECT_EQ(At(60, 40), kBlack);
}

TEST_F(CanvasDrawing, CanvasGroupsFadeTheirSubtreeAndScaleFactorsScaleTheCanvas)
{
    Image& image = AddImage("Faded", 0xFFFFFFFF, {0, 0}, {50, 50});
    image.sceneObject().AddComponent<CanvasGroup>().SetAlpha(0.5f);
    // At scale 1 the image would end at pixel 50 and leave (90, 90) black. The 100 pixel screen is
    // then 50 units wide, which is the canvas size checked below.
    canvas.SetScaleFactor(2);
    Draw();
    const std::uint32_t grey = At(90, 90);
    EXPECT_NEAR(static_cast<int>(grey >> 24), 128, 2) << "half of white over black, and 50 units are 100 pixels";
    EXPECT_EQ(canvasObject.rectTransform()->sizeDelta(), glm::vec2(50, 50));
}

TEST_F(CanvasDrawing, NeighbouringImagesOfOneTextureAreOneDrawCall)
{
    const auto atlas = Texture::Solid("atlas", 8, 8, kRed);
    const auto sprite = Sprite::Of(atlas);
    // 50 tiles in a row and 10 rows, each 2 units square: tile 57 has column 7 and row 1, so it
    // spans (14, 2) to (16, 4). White as the image colour leaves the red of the atlas as it is.
    for (int i = 0; i < 500; ++i)
        AddImage("Tile" + std::to_string(i), 0xFFFFFFFF, {i % 50 * 2, i / 50 * 2}, {i % 50 * 2 + 2, i / 50 * 2 + 2})
            .SetSprite(sprite);
    Draw();
    EXPECT_EQ(renderer.drawCalls(), 1);
    EXPECT_EQ(At(5, 5), kRed);
}

TEST_F(CanvasDrawing, SlicedImagesKeepTheirBordersAndRawImagesShowTheirTexture)
{
    // 4x4 texture: a red frame one pixel wide round a green middle.
    std::vector<std::uint8_t> frame(std::size_t{4} * 4 * 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
        {
            const bool edge = x == 0 || y == 0 || x == 3 || y == 3;
            // Four bytes a pixel, row after row: x 1, y 2 starts at byte (2 * 4 + 1) * 4 = 36.
            std::uint8_t* p = &frame[(static_cast<std::size_t>(y) * 4 + x) * 4];
            p[0] = edge ? 255 : 0;
            p[1] = edge ? 0 : 255;
            p[2] = 0;
            p[3] = 255;
        }
    auto texture = std::make_shared<Texture>("frame", 4, 4, frame);
    // Point filtering keeps the edge between red and green sharp when four pixels are blown up to
    // 80 units.
    texture->filterMode = FilterMode::Point;
    Image& image = AddImage("Panel", 0xFFFFFFFF, {0, 0}, {80, 80});
    image.SetSprite(
        std::make_shared<Sprite>(texture, glm::vec4(0, 0, 4, 4), glm::vec2(0.5f), 10.0f, glm::vec4(1, 1, 1, 1)));
    // Plain stretching would make each texture pixel 20 units wide, so (15, 40) would still be
    // red. Sliced, the border is 10 units and that point is in the green middle.
    image.SetType(Image::Type::Sliced);
    auto& raw = SceneObject::Create("Raw", &canvasObject.transform()).AddComponent<RawImage>();
    raw.SetTexture(Texture::Solid("blue", 2, 2, kBlue));
    // With anchors and pivot in the bottom left corner, the position is the corner itself: the
    // image covers 85 to 95, clear of the 80 unit panel.
    raw.rectTransform().SetAnchorMin({0, 0});
    raw.rectTransform().SetAnchorMax({0, 0});
    raw.rectTransform().SetPivot({0, 0});
    raw.rectTransform().SetSizeDelta({10, 10});
    raw.rectTransform().SetAnchoredPosition({85, 85});
    Draw();
    EXPECT_EQ(At(5, 40), kRed) << "the border stays 10 units wide";
    EXPECT_EQ(At(15, 40), kGreen) << "the middle stretches";
    EXPECT_EQ(At(90, 90), kBlue);
}

TEST_F(CanvasDrawing, TemplatesSetCanvasAndImageFields)
{
    // The bar's anchors span the full width at the bottom edge, and its size adds 0 to the width
    // and 10 to the height. It is therefore blue at y 5 and gone at y 15.
    const auto made = Template::Read(R"({ "name": "Hud", "components": [
        { "RectTransform": {} }, { "Canvas": { "renderMode": "ScreenSpaceOverlay", "sortingOrder": 5 } },
        { "CanvasGroup": { "alpha": 1 } } ],
      "children": [ { "name": "Bar", "components": [
        { "RectTransform": { "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0, 0], "sizeDelta": [0, 10] } },
        { "Image": { "color": [0, 0, 1, 1], "raycastTarget": false } } ] } ] })",
                                     "Hud.prefab");
    SceneObject& hud = Instantiate(*made);
    const Image* bar = hud.transform().Find("Bar")->sceneObject().GetComponent<Image>();
    // Stops the test here, as the next check would read through a null pointer.
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->raycastTarget());
    EXPECT_EQ(hud.GetComponent<Canvas>()->sortingOrder, 5);
    Draw();
    EXPECT_EQ(At(50, 5), kBlue) << "stretched over the bottom of the screen, over the other canvas";
    EXPECT_EQ(At(50, 15), kBlack);
}

} // namespace
} // namespace Testing

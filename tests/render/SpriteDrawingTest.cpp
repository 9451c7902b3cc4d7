/*
 * Places sprites in front of a camera and compares exact pixel colours at world positions,
 * covering placement, sliced and filled modes, batching, sorting, materials and errors. Solid
 * colours and point filtering keep the pixels free of blends, which is what lets the tests use
 * equality. A changed sprite or material shows only after the next Draw().
 */
#include "render/Material.h"
#include "render/RenderTexture.h"
#include "support/RenderFixture.h"

namespace
{
using Engine::SpriteDrawMode;

// Pixels are 0xRRGGBBAA, so black has full alpha and is the opaque colour of the empty view.
constexpr std::uint32_t kBlack = 0x000000FF, kRed = 0xFF0000FF, kGreen = 0x00FF00FF, kBlue = 0x0000FFFF,
                        kWhite = 0xFFFFFFFF;

class SpriteDrawing : public Testing::RenderFixture
{
};

TEST_F(SpriteDrawing, NothingIsDrawnAndNoContextIsMadeWithoutACamera)
{
    AddSprite("Red", kRed, {0, 0});
    Frames(2);
    // The graphics context is made only once something has to be drawn, and a sprite without a
    // camera does not count.
    EXPECT_FALSE(window.hasContext());
    EXPECT_EQ(renderer.framesDrawn(), 0);
}

TEST_F(SpriteDrawing, SimpleSpriteCoversItsSizeAroundItsPivot)
{
    AddCamera();
    AddSprite("Red", kRed, {1, 1});
    Draw();
    // The points below lie 0.1 units either side of the edges, one pixel at this width, so another
    // width would make them meaningless.
    ASSERT_EQ(width, 100);
    EXPECT_EQ(AtWorld(1, 1), kRed);
    EXPECT_EQ(AtWorld(0.1f, 0.1f), kRed);
    EXPECT_EQ(AtWorld(1.9f, 1.9f), kRed);
    EXPECT_EQ(AtWorld(-0.1f, 1), kBlack);
    EXPECT_EQ(AtWorld(2.1f, 1), kBlack);
}

TEST_F(SpriteDrawing, ImageRowsKeepTheirPlaceFromFileToScreen)
{
    AddCamera();
    auto texture = Engine::Resources::Load<Engine::Texture>("Images/quad");
    ASSERT_NE(texture, nullptr);
    texture->filterMode = Engine::FilterMode::Point;
    AddSprite("Quad", 0, {0, 0}, 4, texture);
    Draw();
    // Each corner has its own colour, so a picture flipped or mirrored on its way to the screen
    // fails here.
    EXPECT_EQ(AtWorld(-1, 1), kRed);
    EXPECT_EQ(AtWorld(1, 1), kGreen);
    EXPECT_EQ(AtWorld(-1, -1), kBlue);
    EXPECT_EQ(AtWorld(1, -1), kWhite);
}

TEST_F(SpriteDrawing, SlicedSpriteKeepsItsBordersAndStretchesTheMiddle)
{
    AddCamera();
    // 3x3 pixels: a red frame one pixel wide around a green middle.
    std::vector<std::uint8_t> rgba;
    for (int i = 0; i < 9; ++i)
        for (const std::uint8_t c :
             (i == 4 ? std::vector<std::uint8_t>{0, 255, 0, 255} : std::vector<std::uint8_t>{255, 0, 0, 255}))
            rgba.push_back(c);
    auto texture = std::make_shared<Engine::Texture>("Frame", 3, 3, rgba);
    texture->filterMode = Engine::FilterMode::Point;
    auto& object = Engine::SceneObject::Create("Panel");
    auto& sprite = object.AddComponent<Engine::SpriteRenderer>();
    // At one pixel per unit, the one pixel border is one unit wide on screen.
    sprite.sprite = std::make_shared<Engine::Sprite>(texture, glm::vec4(0, 0, 3, 3), glm::vec2(0.5f, 0.5f), 1.0f,
                                                     glm::vec4(1, 1, 1, 1));
    sprite.drawMode = SpriteDrawMode::Sliced;
    sprite.size = {8, 4};
    Draw();
    EXPECT_EQ(AtWorld(0, 0), kGreen);
    // The panel spans x -4 to 4, with borders of one unit, so green reaches from -3 to 3. Plain
    // stretching would make each third 2.67 wide and put red at 2.9 already.
    EXPECT_EQ(AtWorld(2.9f, 0), kGreen) << "the middle stretches";
    EXPECT_EQ(AtWorld(3.5f, 0), kRed) << "the border stays one unit wide";
    EXPECT_EQ(AtWorld(0, 1.5f), kRed);
    EXPECT_EQ(AtWorld(4.2f, 0), kBlack);
}

TEST_F(SpriteDrawing, APictureFileCarriesTheBordersOfItsSlicedSprite)
{
    AddCamera();
    const auto framed = Engine::Resources::Load<Engine::Sprite>("Images/framed");
    ASSERT_NE(framed, nullptr);
    EXPECT_EQ(framed->border(), glm::vec4(1, 1, 1, 1));
    EXPECT_EQ(Engine::Resources::Load<Engine::Sprite>("Images/quad")->border(), glm::vec4(0)) << "no entry, no border";
    framed->texture()->filterMode = Engine::FilterMode::Point;
    auto& object = Engine::SceneObject::Create("Panel");
    auto& sprite = object.AddComponent<Engine::SpriteRenderer>();
    // The sprite is rebuilt at one pixel per unit, with the rectangle and border taken from the
    // loaded one, so the positions of the previous test apply again.
    sprite.sprite =
        std::make_shared<Engine::Sprite>(framed->texture(), framed->rect(), glm::vec2(0.5f), 1.0f, framed->border());
    sprite.drawMode = SpriteDrawMode::Sliced;
    sprite.size = {8, 4};
    Draw();
    EXPECT_EQ(AtWorld(2.9f, 0), kGreen);
    EXPECT_EQ(AtWorld(3.5f, 0), kRed);
}

TEST_F(SpriteDrawing, FilledSpriteShowsItsFillFromItsOrigin)
{
    AddCamera();
    // The bar spans -2 to 2 both ways. A quarter from origin 0 fills x -2 to -1, so -1.8 is red
    // and -0.9 is black; origin 1 starts at the opposite edge. The last case asks for 2.0, which
    // shows the whole bar, down to -1.9, and nothing beyond its top edge at 2.
    const struct
    {
        Engine::FillMethod method;
        int origin;
        float amount;
        glm::vec2 shown, hidden;
    } cases[] = {
        {Engine::FillMethod::Horizontal, 0, 0.25f, {-1.8f, 0}, {-0.9f, 0}},
        {Engine::FillMethod::Horizontal, 1, 0.25f, {1.8f, 0}, {0.9f, 0}},
        {Engine::FillMethod::Vertical, 0, 0.5f, {0, -0.5f}, {0, 0.5f}},
        {Engine::FillMethod::Vertical, 1, 2.0f, {0, -1.9f}, {0, 2.5f}},
    };
    auto& sprite = AddSprite("Bar", kRed, {0, 0}, 4);
    sprite.drawMode = SpriteDrawMode::Filled;
    for (const auto& entry : cases)
    {
        sprite.fillMethod = entry.method;
        sprite.fillOrigin = entry.origin;
        sprite.fillAmount = entry.amount;
        Draw();
        EXPECT_EQ(AtWorld(entry.shown.x, entry.shown.y), kRed) << entry.amount << " from " << entry.origin;
        EXPECT_EQ(AtWorld(entry.hidden.x, entry.hidden.y), kBlack) << entry.amount << " from " << entry.origin;
    }
}

TEST_F(SpriteDrawing, NeighboursSharingATextureAreOneDrawCall)
{
    AddCamera();
    auto shared = Engine::Texture::Solid("Shared", 2, 2, kRed);
    AddSprite("A", 0, {-3, 0}, 1, shared);
    AddSprite("B", 0, {0, 0}, 1, shared);
    AddSprite("C", 0, {3, 0}, 1, shared);
    Draw();
    EXPECT_EQ(renderer.drawCalls(), 1);
    // With equal sorting orders the green sprite falls between C and D. Drawing order is kept over
    // saving calls, so the runs are A to C, the green one, and D.
    AddSprite("Other", kGreen, {0, 3}, 1).sortingOrder = 0;
    AddSprite("D", 0, {0, -3}, 1, shared);
    Draw();
    EXPECT_EQ(renderer.drawCalls(), 3) << "a different texture between them splits the run";
    EXPECT_EQ(AtWorld(0, 3), kGreen);
    EXPECT_EQ(AtWorld(0, -3), kRed);
}

TEST_F(SpriteDrawing, LaterSortingOrderDrawsOnTop)
{
    AddCamera();
    // The green sprite is made first yet must end on top, so the order of creation cannot be what
    // decides. Both cover x 0.2, and only the red one reaches 1.3.
    AddSprite("Top", kGreen, {0, 0}).sortingOrder = 5;
    AddSprite("Bottom", kRed, {0.5f, 0});
    Draw();
    EXPECT_EQ(AtWorld(0.2f, 0), kGreen);
    EXPECT_EQ(AtWorld(1.3f, 0), kRed);
}

TEST_F(SpriteDrawing, MaterialColourAndGlobalValuesReachTheShader)
{
    AddCamera();
    auto& sprite = AddSprite("White", kWhite, {0, 0});
    sprite.material = Engine::Material::WithShader("Sprite");
    sprite.material->SetColor({0, 0, 1, 1});
    Draw();
    EXPECT_EQ(AtWorld(0, 0), kBlue);
    // Red times blue is zero in every colour channel, while alpha stays 1, which gives opaque
    // black.
    sprite.color = {1, 0, 0, 1};
    Draw();
    EXPECT_EQ(AtWorld(0, 0), kBlack) << "vertex colour times material colour";
}

TEST_F(SpriteDrawing, ABrokenShaderLogsItsFileAndDrawsNothing)
{
    AddCamera();
    auto& sprite = AddSprite("Red", kRed, {0, 0});
    sprite.material = Engine::Material::WithShader("Broken");
    // One expected message covers both draws: the failure has to be remembered, not logged again
    // for each frame.
    log.Expect("Shaders/Broken.frag: does not compile");
    Draw();
    EXPECT_EQ(AtWorld(0, 0), kBlack);
    Draw();
    EXPECT_EQ(AtWorld(0, 0), kBlack) << "reported once";
}

TEST_F(SpriteDrawing, BadFilesAndSizesAreClearErrors)
{
    // Bad content is logged and yields null, so a game can go on, whereas wrong constructor
    // arguments below throw.
    log.Expect("Images/corrupt.png: not a readable PNG or JPEG image");
    EXPECT_EQ(Engine::Resources::Load<Engine::Texture>("Images/corrupt"), nullptr);
    log.Expect("shader 'Missing': no file Shaders/Missing.vert");
    EXPECT_EQ(Engine::Material::WithShader("Missing")->shader(), nullptr);
    EXPECT_THROW(Engine::RenderTexture(0, 10), Engine::ArgumentFailure);
    EXPECT_THROW(Engine::Texture("T", 2, -1, {}), Engine::ArgumentFailure);
    // A 2x2 picture with four bytes a pixel needs 16 bytes, not 3.
    EXPECT_THROW(Engine::Texture("T", 2, 2, std::vector<std::uint8_t>(3)), Engine::ArgumentFailure);
    auto texture = Engine::Texture::Solid("T", 4, 4, kRed);
    // The rectangle starts at 2 and is 4 long, so it would end at 6 in a 4 pixel texture.
    EXPECT_THROW(Engine::Sprite(texture, {2, 2, 4, 4}), Engine::ArgumentFailure);
    // Left and right borders of 3 add up to 6, more than the width of 4.
    EXPECT_THROW(Engine::Sprite(texture, {0, 0, 4, 4}, {0.5f, 0.5f}, 100, {3, 0, 3, 0}), Engine::ArgumentFailure);
}

} // namespace

/*
 * Loads a small screen from a template and checks that an image shows the atlas picture whose name
 * it holds. MakeScreen writes the pictures, starts the scripts, instantiates the template and
 * leaves the Lua globals `badge` and `atlas` for the tests. Names and atlas are then changed from
 * Lua, and the result is read from the sprite, the drawn pixel or the size of the rectangle.
 */
#include "client/ui/widgets/UIImage.h"

#include "IconFixture.h"
#include "client/ui/views/UIAtlas.h"
#include "render/Sprite.h"
#include "scene/Instantiate.h"
#include "scene/Template.h"

namespace Testing
{
namespace
{
// An atlas of two pictures and an image that picks the green one by name.
constexpr const char* kScreen = R"({ "name": "Screen",
  "components": [ { "RectTransform": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] } } ],
  "children": [
    { "name": "Atlas", "components": [ { "Velk.UIAtlas": {
        "m_Sprites": [ { "asset": "UI/red.png" }, { "asset": "UI/green.png" } ],
        "m_SpriteNames": [ "red", "green" ] } } ] },
    { "name": "Badge", "components": [
        { "RectTransform": { "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [30, 30],
                             "anchoredPosition": [10, 10] } },
        { "Velk.UIImage": { "m_Atlas": { "object": "Atlas" }, "m_SpriteName": "green" } } ] } ] })";

class ImageTest : public IconFixture
{
protected:
    Velk::UIImage& badge = MakeScreen();

    Velk::UIImage& MakeScreen()
    {
        // The pictures are written before the template is read, because its atlas refers to them
        // by path. Their different sizes, 10 and 20, are what the native size test tells them
        // apart by.
        WritePicture("UI/red.png", 10, 10, 0xFF0000FFu);
        WritePicture("UI/green.png", 20, 20, 0x00FF00FFu);
        StartScripts();
        const auto stored = Engine::Template::Read(kScreen, "UI/Screen.prefab");
        Engine::Instantiate(*stored, &canvasObject.transform());
        Lua("badge = Engine.SceneObject.Find('Badge'):GetComponent(Velk.UIImage)");
        Lua("atlas = Engine.SceneObject.Find('Atlas'):GetComponent(Velk.UIAtlas)");
        // The reference is taken from the instantiated copy, so C++ and the Lua global work on the
        // same component.
        return *Engine::SceneObject::Find("Badge")->GetComponent<Velk::UIImage>();
    }

    std::string Sprite() const { return badge.sprite() ? badge.sprite()->name() : "-"; }
};

TEST_F(ImageTest, TheSpriteIsPickedByNameAndDrawn)
{
    Draw();
    // The badge starts at (10, 10) and is 30 a side, so it covers 10 to 40 and the pixel at (20,
    // 20) lies inside it.
    EXPECT_EQ(At(20, 20), 0x00FF00FFu) << "the template's choice shows from the start";
    Lua("badge.spriteName = 'red'");
    Draw();
    SaveFrame("widgets-atlas-image");
    EXPECT_EQ(At(20, 20), 0xFF0000FFu);
    EXPECT_EQ(Eval("badge.spriteName .. ' ' .. badge.atlas.sceneObject.name"), "red Atlas");
    EXPECT_EQ(Eval("badge.sprite.name .. ' ' .. tostring(badge.fillCenter)"), "red true")
        << "the toolkit image's members too";

    // The rows build on each other: each script runs on the state the one before it left, so their
    // order matters. The last row drops the atlas and gives it back within one script, and the
    // name chosen before that must survive.
    const struct
    {
        const char* script;
        const char* sprite;
    } cases[] = {
        {"badge.spriteName = 'blue'", "-"},
        {"badge.spriteName = ''", "-"},
        {"badge.atlas = nil", "-"},
        {"badge.atlas = atlas", "red"},
        {"badge.spriteName = 'green'; badge.atlas = nil; badge.atlas = atlas", "green"},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.script);
        Lua(test.script);
        EXPECT_EQ(Sprite(), test.sprite);
    }
    EXPECT_EQ(Eval("badge.spriteName"), "green") << "an atlas that comes back keeps a chosen name";
    Draw();
    EXPECT_EQ(At(20, 20), 0x00FF00FFu);
}

TEST_F(ImageTest, ForcedNativeSizeFollowsEachFoundSprite)
{
    auto& rect = *badge.sceneObject().rectTransform();
    badge.SetForceNativeSize(true);
    // The template gives the badge a size of 30, which is neither picture's size, so the 10 can
    // only come from the sprite.
    Lua("badge.spriteName = 'red'");
    EXPECT_EQ(rect.sizeDelta(), glm::vec2(10, 10));
    Lua("badge.spriteName = 'missing'");
    // A name that is not found keeps the size of the last found sprite, 10, and does not fall back
    // to the template's 30.
    EXPECT_EQ(rect.sizeDelta(), glm::vec2(10, 10)) << "no sprite, no new size";
    Lua("badge.spriteName = 'green'");
    EXPECT_EQ(rect.sizeDelta(), glm::vec2(20, 20));
}
} // namespace
} // namespace Testing

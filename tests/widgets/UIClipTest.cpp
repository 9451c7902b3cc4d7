/*
 * Checks how an icon turns its type, index, atlas name and language into a picture, how it
 * animates its index, and what it keeps in the atlas cache. Setters only mark the icon as dirty;
 * the load happens in the late step of the next frame, or at once when the object is shown again.
 * Asynchronous answers may come frames later and count only while they match the latest request.
 * The type sets, the language and the atlas cache belong to UIClip and not to one icon, so tests
 * that reuse them have to reset them.
 */
#include "IconFixture.h"
#include "client/ui/views/UIAtlas.h"
#include "scene/Instantiate.h"
#include "scene/Template.h"
#include "scene/World.h"

namespace Testing
{
namespace
{
class ClipTest : public IconFixture
{
protected:
    // Made before the constructor body runs, so the Lua code there can already find the object by
    // name.
    UIClip& clip = AddClip("Icon", {10, 10});

    ClipTest()
    {
        // Each file has its own width, so that what an icon shows tells which file it came from.
        WritePicture("UI/Icons/item/item_12.png", 4, 4, 0xFF0000FFu);
        WritePicture("UI/Icons/item/item_13.png", 5, 5, 0x00FF00FFu);
        WritePicture("UI/Icons/bag/item_12.png", 6, 6, 0xFFFF00FFu);
        WritePicture("UI/Icons/item_en/item_12.png", 8, 8, 0xFF00FFFFu);
        StartScripts();
        Lua("icon = Engine.SceneObject.Find('Icon'):GetComponent(UIClip)");
        Frame();
    }
};

TEST_F(ClipTest, TheTypeSetsAndTheLanguageChooseTheFileAndThePicture)
{
    const struct
    {
        // The expected text gives the kind of picture and its width: 4, 5, 6 and 8 are the files
        // written by the fixture, and 2 is the fallback. For the language "en" the folder becomes
        // item_en, hence 8. There is no item_fr, so the sprite case falls back to the plain folder
        // and shows width 4 as a texture.
        const char* name;
        const char* setup;
        const char* picture;
    } cases[] = {
        {"a sprite type loads a sprite from its own folder", "UIClip.SetSpriteTypeNames({'item'})", "sprite 4"},
        {"an atlas name is the folder", "UIClip.SetSpriteTypeNames({'item'}); icon.AtlasName = 'bag'", "sprite 6"},
        {"the atlas name counts as the type for the sets", "UIClip.SetSpriteTypeNames({'bag'}); icon.AtlasName = 'bag'",
         "sprite 6"},
        {"a texture type with languages, into the image's place",
         "UIClip.Seti18nTextureIconsFolderPrefix({'item'}); UIClip.SetLang('en')", "texture 8"},
        {"a sprite type with languages", "UIClip.Seti18nIconsFolderPrefix({'item'}); UIClip.SetLang('en')", "sprite 8"},
        {"no set: a texture from the plain folder", "", "texture 4"},
        {"a missing file shows the fallback", "icon.Index = '99'", "texture 2"},
        {"a sprite missing in its language folder gives way to the plain texture",
         "UIClip.Seti18nIconsFolderPrefix({'item'}); UIClip.SetLang('fr')", "texture 4"},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.name);
        // These settings are shared by all icons and would otherwise carry over into the next
        // case.
        Lua("UIClip.SetSpriteTypeNames({}); UIClip.Seti18nIconsFolderPrefix({}); "
            "UIClip.Seti18nTextureIconsFolderPrefix({}); UIClip.SetLang('')");
        // The setup comes after Change but before the frame, so it still decides the load, and it
        // may overwrite single fields.
        Lua("icon:Change('12', 'item', '')");
        Lua(test.setup);
        Frame();
        EXPECT_EQ(Picture(clip), test.picture);
    }
}

TEST_F(ClipTest, ChangesInOneFrameLoadOnceInTheLateStep)
{
    // No file exists for index 11, and 12 is 4 wide, so a load for either would differ from the 5
    // of index 13.
    Lua("icon.Type = 'item'; icon.Index = '11'; icon.Index = '12'; icon.Index = '13'");
    EXPECT_TRUE(clip.dirty);
    EXPECT_EQ(Picture(clip), "none") << "nothing loads before the late step";
    Frame();
    EXPECT_EQ(Picture(clip), "texture 5");
    EXPECT_FALSE(clip.dirty);
    Lua("icon.Index = '13'");
    EXPECT_FALSE(clip.dirty) << "setting the same value changes nothing";
    // A nil argument leaves its field as it is, which the line with Eval confirms for all three.
    Lua("icon:Change(nil, nil, nil)");
    EXPECT_TRUE(clip.dirty) << "Change marks the icon even when nothing changed";
    EXPECT_EQ(Eval("icon.Index .. ' ' .. icon.Type .. ' [' .. icon.AtlasName .. ']'"), "13 item []");
}

TEST_F(ClipTest, OnlyTheLatestAsynchronousRequestCounts)
{
    Lua("icon.UseAsync = true; icon.Type = 'item'; icon.Index = '12'");
    // The late step of this frame sends the request; its answer can come in a later frame at the
    // earliest.
    Frame();
    EXPECT_EQ(Picture(clip), "none") << "asked for, not come yet";
    Lua("icon.Index = '13'");
    // The answer for 12 may arrive now, when 13 is already wanted, and must be dropped.
    Frame();
    EXPECT_NE(Picture(clip), "texture 4") << "the answer for 12 came after the index became 13";
    Frames(2);
    EXPECT_EQ(Picture(clip), "texture 5");

    // A missing file's answer that comes after a newer request must not put the fallback over the newer icon.
    Lua("icon.Index = '99'");
    Frame();
    // The field is written directly, past the setter, so the icon is not marked dirty and the
    // explicit LoadAsync is the only new request. The picture for 13 is already in the cache, so
    // it answers before the pending request for 99 does.
    clip.index = "13";
    clip.LoadAsync();
    EXPECT_EQ(Picture(clip), "texture 5") << "the newer answer came from the cache at once";
    // Gives the late answer for 99 time to arrive; the icon must keep showing 13.
    Frames(3);
    EXPECT_EQ(Picture(clip), "texture 5");

    Lua("icon.Index = '98'");
    Frames(3);
    EXPECT_EQ(Picture(clip), "texture 2") << "a missing file's own answer shows the fallback";
}

TEST_F(ClipTest, AnAsynchronousAnswerForAGoneIconIsDropped)
{
    Lua("icon.UseAsync = true; icon.Type = 'item'; icon.Index = '12'");
    Frame();
    // The request is still open when the icon goes away. The frames that follow let the answer
    // come, and it must not touch the destroyed icon.
    Engine::Destroy(&clip.sceneObject());
    Frames(3);
    EXPECT_EQ(Engine::SceneObject::Find("Icon"), nullptr);
}

TEST_F(ClipTest, AnimationStepsTheIndexAndEnds)
{
    const struct
    {
        // Without a loop the index stops at MaxIndex, and the step after that hides the object.
        // With a loop it returns to 1 after MaxIndex: at Speed 1 the steps fall on frames 3 and 6,
        // giving 2 and then 1. The cases with 2147483647 show that the step does not overflow: it
        // wraps to 1 with a loop, and without one it is brought back to the maximum of 3 and
        // hidden.
        const char* name;
        const char* setup;
        int frames;
        const char* indices; // after each frame, "x" once the object is inactive
    } cases[] = {
        {"every frame without loop", "icon.MaxIndex = 3; icon.Speed = 0; icon.Loop = false", 4, "2 3 3x 3x"},
        {"every third frame with loop", "icon.MaxIndex = 2; icon.Speed = 1; icon.Loop = true", 7, "1 1 2 2 2 1 1"},
        {"the largest index with loop",
         "icon.Index = '2147483647'; icon.MaxIndex = 2147483647; icon.Speed = 0; icon.Loop = true", 2, "1 2"},
        {"the largest index without loop",
         "icon.Index = '2147483647'; icon.MaxIndex = 3; icon.Speed = 0; icon.Loop = false", 1, "3x"},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.name);
        Lua("icon.Type = 'item'; icon.Index = '1'");
        Lua(test.setup);
        // The first case leaves the object inactive, and the second expects it active from its
        // first frame, so Play has to show it again.
        Lua("icon:Play()");
        std::string seen;
        for (int i = 0; i < test.frames; ++i)
        {
            Frame();
            seen += (seen.empty() ? "" : " ") + clip.index + (clip.sceneObject().activeSelf() ? "" : "x");
        }
        EXPECT_EQ(seen, test.indices);
        // A looping animation would otherwise run on into the next case.
        clip.isPlay = false;
    }
}

TEST_F(ClipTest, AnIndexThatIsNoNumberStopsTheAnimationWithAnError)
{
    log.Expect("the animation needs a number as index, not 'abc'");
    // The error appears once although two frames run, because the first failure ends the
    // animation; the index keeps its text.
    Lua("icon.Type = 'item'; icon.Index = 'abc'; icon.MaxIndex = 3; icon:Play()");
    Frames(2);
    EXPECT_FALSE(clip.isPlay);
    EXPECT_EQ(clip.index, "abc");
}

TEST_F(ClipTest, ShowingAgainReloadsLanguageIconsAndReplacesThePlaceholder)
{
    // There is no folder for "de". Unlike a sprite type, a texture type with languages does not
    // try the plain folder and shows the fallback.
    Lua("UIClip.Seti18nTextureIconsFolderPrefix({'item'}); UIClip.SetLang('de'); icon:Change('12', 'item', nil)");
    Frame();
    EXPECT_EQ(Picture(clip), "texture 2");
    clip.sceneObject().SetActive(false);
    Lua("UIClip.SetLang('en')");
    // No frame runs between this line and the check, so the reload must happen while the object is
    // being activated.
    clip.sceneObject().SetActive(true);
    EXPECT_EQ(Picture(clip), "texture 8") << "the new language shows as soon as the icon is shown";

    auto& placeholder = AddClip("Placeholder", {50, 50});
    placeholder.sceneObject().SetActive(false);
    // The placeholder is 3 wide, a width that no file and not even the fallback has, so a texture
    // left in place would be noticed.
    placeholder.sceneObject().AddComponent<Engine::RawImage>().SetTexture(
        Engine::Texture::Solid("other_0", 3, 3, 0xFFFFFFFFu));
    placeholder.sceneObject().SetActive(true);
    EXPECT_EQ(Picture(placeholder), "texture 2");
}

TEST_F(ClipTest, NamesAndTheAtlasCache)
{
    const struct
    {
        // The backslash is escaped twice, once for C++ and once for Lua, so the icon gets a single
        // one. It and the slash are replaced by words in the sprite name. The atlas path uses the
        // atlas name if there is one and the type otherwise.
        const char* index;
        const char* atlas;
        const char* spriteName;
        const char* atlasPath;
    } cases[] = {
        {"7", "", "num_7", "Atlas/num.prefab"},
        {"\\\\", "", "num_backslash", "Atlas/num.prefab"},
        {"/", "digits", "num_slash", "Atlas/digits.prefab"},
    };
    for (const auto& test : cases)
    {
        Lua(std::string("icon:Change('") + test.index + "', 'num', '" + test.atlas + "')");
        EXPECT_EQ(Eval("icon:GetSpriteName()"), test.spriteName);
        EXPECT_EQ(Eval("icon:GetAtlasAssetPath(true)"), test.atlasPath);
    }

    WriteResource("Atlas/gems.prefab", R"({ "name": "gems", "components": [ { "Velk.UIAtlas": {} } ] })");
    // Three calls with two different names make two entries: the repeated name adds none, and the
    // missing one is stored as null.
    Lua("UIClip.PreloadAtlas('gems'); UIClip.PreloadAtlas('missing'); UIClip.PreloadAtlas('gems')");
    ASSERT_EQ(UIClip::atlasCache().size(), 2u);
    EXPECT_NE(UIClip::atlasCache().at("gems"), nullptr);
    EXPECT_EQ(UIClip::atlasCache().at("missing"), nullptr) << "a missing atlas is remembered as none";
    // ClearAtlas keeps the names in this list and drops the rest, the remembered miss included.
    // The plain Lua table becomes a dictionary, as the ContainsKey call shows.
    Lua("UIClip.noDestoryList = { gems = 1 }; UIClip.ClearAtlas()");
    EXPECT_EQ(Eval("UIClip.noDestoryList:ContainsKey('gems')"), "true");
    ASSERT_EQ(UIClip::atlasCache().size(), 1u);
    EXPECT_TRUE(UIClip::atlasCache().contains("gems"));
}

TEST_F(ClipTest, AnIconIsDrawnAndAMissingOneDrawsTheFallback)
{
    Lua("icon:Change('12', 'item', nil)");
    auto& missing = AddClip("Missing", {60, 60});
    missing.SetType("item");
    missing.SetIndex("404");
    Draw();
    SaveFrame("widgets-icons");
    EXPECT_EQ(At(12, 12), 0xFF0000FFu) << "the 4x4 icon at its native size";
    // The icon covers 10 to 14 both ways, so (12, 12) lies inside it and (16, 16) outside. The
    // fallback is 2 wide and starts at 60, so (61, 61) lies inside that.
    EXPECT_NE(At(16, 16), 0xFF0000FFu);
    EXPECT_EQ(At(61, 61), kFallbackColour);
}

TEST_F(ClipTest, AnIconFromATemplateLoadsInItsFirstFrame)
{
    const auto stored = Engine::Template::Read(R"({ "name": "Gem", "components": [
        { "RectTransform": { "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [30, 30] } },
        { "Image": {} },
        { "UIClip": { "type": "item", "index": "12", "dirty": true, "setNativeSize": false } } ] })",
                                               "UI/Gem.prefab");
    auto& gem = *Engine::Instantiate(*stored, &canvasObject.transform()).GetComponent<UIClip>();
    // The set is changed after the icon was made and still counts, because the stored dirty flag
    // leaves the load to the late step of the first frame.
    Lua("UIClip.SetSpriteTypeNames({'item'})");
    Frame();
    EXPECT_EQ(Picture(gem), "sprite 4");
    // The rect keeps its default size, where a native size would have shrunk it to 4 by 4.
    EXPECT_EQ(gem.sceneObject().rectTransform()->sizeDelta(), glm::vec2(100, 100))
        << "no native size when the template says so";
}
} // namespace
} // namespace Testing

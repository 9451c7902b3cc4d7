/*
 * Tests the components that localise labels, images and buttons on a live screen. The fixture
 * writes fonts, sprites, text tables and the prefab; a test then instantiates it, changes
 * Velk.Locale.language from script and reads what the target components show. Active components
 * follow a change at once, without a frame in between, and an inactive one catches up when it is
 * activated. The source text and base font must survive each change, because the next translation
 * starts from them.
 */
#include "LocaleFixture.h"
#include "render/Sprite.h"
#include "scene/SceneObject.h"
#include "ui/Button.h"

#include <string>
#include <vector>

namespace
{
using Testing::LocaleFixture;

// Two labels (one translating its own text, one a key), and an image and a button that take their sprites from an
// atlas by translated names.
constexpr const char* kScreen = R"({ "name": "Screen", "components": [ { "RectTransform": {} } ], "children": [
  { "name": "Own", "components": [ { "RectTransform": {} },
      { "Text": { "m_Text": "开始", "font": { "asset": "Fonts/Title.ttf" } } }, { "Velk.LocalizeText": {} } ] },
  { "name": "Keyed", "components": [ { "RectTransform": {} },
      { "Text": { "m_Text": "", "font": { "asset": "Fonts/Title.ttf" } } },
      { "Velk.LocalizeText": { "m_Key": "确定" } } ] },
  { "name": "Atlas", "components": [ { "Velk.UIAtlas": {
      "m_Sprites": [ { "asset": "UI/Atlas/a.png" }, { "asset": "UI/Atlas/b.png" }, { "asset": "UI/Atlas/c.png" } ],
      "m_SpriteNames": [ "start_tw", "start_en", "press_en" ] } } ] },
  { "name": "Picture", "components": [ { "RectTransform": {} }, { "Image": {} },
      { "Velk.LocalizeImage": { "m_Key": "开始按钮", "m_Atlas": { "object": "Atlas" } } } ] },
  { "name": "Press", "components": [ { "RectTransform": {} }, { "Image": {} }, { "Button": {} },
      { "Velk.LocalizeButton": { "m_Key": "开始按钮", "m_PressedKey": "按下", "m_DisabledKey": "",
                                 "m_Atlas": { "object": "Atlas" } } } ] } ] })";

class Localize : public LocaleFixture
{
protected:
    Localize()
    {
        WriteFont("Title");
        WriteFont("Title_tw2");
        for (const char* name : {"a", "b", "c"})
            WriteSprite(std::string("UI/Atlas/") + name + ".png");
        WriteResource("UI/Screen.prefab", kScreen);
        WriteResource("Lang/zh-tw.bytes", "开始=開始\n确定=確定\n开始按钮=start_tw\n");
        WriteResource("Lang/en.bytes", "开始=Start\n确定=OK\n开始按钮=start_en\n按下=press_en\n");
        // The tables are in place before a label exists. The empty one for zh-cn is needed too: a
        // language without a table keeps showing the previous texts, while an empty table lets the
        // key, here the Chinese source text, show through.
        Lua(R"lua(
            Velk.Locale.Load("zh-tw", {"Lang/zh-tw"})
            Velk.Locale.Load("en", {"Lang/en"})
            Velk.Locale.Set("zh-cn", {})
            function label(name)
                local text = Engine.SceneObject.Find(name):GetComponent(Engine.UI.Text)
                return text.text .. " @ " .. (text.font and text.font.name or "default")
            end
            function language(code) Velk.Locale.language = code end
        )lua");
    }

    std::string Label(const std::string& name) { return Eval("label('" + name + "')"); }
    // Precondition: the named object exists and carries a Button, since both pointers are
    // dereferenced at once.
    static Engine::Button& ButtonOf(const std::string& name)
    {
        return *Engine::SceneObject::Find(name)->GetComponent<Engine::Button>();
    }
    static std::string NameOf(const Engine::Ref<Engine::Sprite>& sprite) { return sprite ? sprite->name() : "none"; }
};

TEST_F(Localize, LiveLabelsFollowEveryChangeFromTheirOwnSourceTextAndBaseFont)
{
    Lua("language('zh-cn')");
    Lua("screen = Velk.Assets.InstantiateTemplate('UI/Screen')");
    Frame();
    EXPECT_EQ(Label("Own"), "开始 @ Title") << "a label does not localise when it wakes";

    struct Step
    {
        std::string language;
        std::string own;
        std::string keyed;
    };
    // Going from zh-tw to en works because 开始 is looked up again, not the 開始 on show, for which en
    // has no entry. The font likewise starts from Title, not from Title_tw2. The repeated zh-tw
    // has to leave both labels as they are.
    const std::vector<Step> steps{
        {"zh-tw", "開始 @ Title_tw2", "確定 @ Title_tw2"}, {"en", "Start @ Title", "OK @ Title"},
        {"zh-tw", "開始 @ Title_tw2", "確定 @ Title_tw2"}, {"zh-tw", "開始 @ Title_tw2", "確定 @ Title_tw2"},
        {"zh-cn", "开始 @ Title", "确定 @ Title"},         {"en", "Start @ Title", "OK @ Title"},
    };
    for (const Step& step : steps)
    {
        Lua("language('" + step.language + "')");
        EXPECT_EQ(Label("Own"), step.own) << step.language;
        EXPECT_EQ(Label("Keyed"), step.keyed) << step.language;
    }
}

TEST_F(Localize, ATextOrFontSetFromOutsideBecomesTheNewSource)
{
    // Both files have to exist before Body is first looked up, since the result of a lookup is
    // kept.
    WriteFont("Body");
    WriteFont("Body_tw2");
    Lua("screen = Velk.Assets.InstantiateTemplate('UI/Screen')");
    Frame();
    Lua("language('en')");
    EXPECT_EQ(Label("Own"), "Start @ Title");
    // Own shows Start when the script writes 确定 and Body over it. Both replace the remembered
    // source, so zh-tw gives 確定 in Body_tw2, and the way back to en gives OK in Body, not Start in
    // Title.
    Lua(R"lua(
        local own = Engine.SceneObject.Find("Own"):GetComponent(Engine.UI.Text)
        own.text = "确定"
        own.font = Velk.Locale.GetMultiUIFont("Body")
        language("zh-tw")
    )lua");
    EXPECT_EQ(Label("Own"), "確定 @ Body_tw2");
    Lua("language('en')");
    EXPECT_EQ(Label("Own"), "OK @ Body");
}

TEST_F(Localize, AnInactiveLabelCatchesUpWhenShownAndADestroyedOneIsForgotten)
{
    Lua(R"lua(
        screen = Velk.Assets.InstantiateTemplate("UI/Screen")
        Engine.SceneObject.Find("Keyed"):SetActive(false)
        language("zh-tw")
    )lua");
    EXPECT_EQ(Label("Own"), "開始 @ Title_tw2");
    Lua("hidden = screen.transform:GetChild(1).sceneObject");
    // Keyed was inactive during the change, so it still has the empty text of the prefab.
    EXPECT_EQ(Eval("hidden:GetComponent(Engine.UI.Text).text"), "");
    Lua("language('en')");
    // Keyed has missed two changes, zh-tw and en; activation applies the current language alone.
    Lua("hidden:SetActive(true)");
    EXPECT_EQ(Label("Keyed"), "OK @ Title");
    Lua("hidden:SetActive(true); language('zh-tw')");
    EXPECT_EQ(Label("Keyed"), "確定 @ Title_tw2");

    Lua("Engine.Object.Destroy(Engine.SceneObject.Find('Own'))");
    Frame();
    Lua("language('en')");
    EXPECT_EQ(Label("Keyed"), "OK @ Title");
}

TEST_F(Localize, LabelsLeftAfterOthersAreDestroyedStillFollow)
{
    Lua(R"lua(
        screens = {}
        for i = 1, 4 do screens[i] = Velk.Assets.InstantiateTemplate("UI/Screen") end
        function own(i) return screens[i].transform:GetChild(0).sceneObject:GetComponent(Engine.UI.Text).text end
        function all() return own(1) .. " " .. own(2) .. " " .. own(3) .. " " .. own(4) end
    )lua");
    Frame();
    Lua("language('en')");
    EXPECT_EQ(Eval("all()"), "Start Start Start Start");
    // Destroying screens 1 and 3, and later 4, takes labels from the start, the middle and the end
    // of the four, and the remaining ones must still be reached. own(i) indexes screens[i], so
    // all() can no longer be called once an entry is nil.
    Lua("Engine.Object.Destroy(screens[1]); Engine.Object.Destroy(screens[3]); screens[1] = nil; screens[3] = nil");
    Frame();
    Lua("language('zh-tw')");
    EXPECT_EQ(Eval("own(2) .. ' ' .. own(4)"), "開始 開始");
    Lua("Engine.Object.Destroy(screens[4]); screens[4] = nil");
    Frame();
    Lua("language('en')");
    EXPECT_EQ(Eval("own(2)"), "Start");
}

TEST_F(Localize, ImagesAndButtonsTakeTheirSpritesFromTheAtlasByTranslatedNames)
{
    Lua("screen = Velk.Assets.InstantiateTemplate('UI/Screen')");
    Frame();
    Lua("language('zh-tw')");
    // zh-tw maps 开始按钮 to start_tw, the first atlas name, and so to the first sprite, whose own
    // name is "a". For 按下 it has no entry, so the key itself is looked for in the atlas and
    // matches no name.
    EXPECT_EQ(Eval("Engine.SceneObject.Find('Picture'):GetComponent(Engine.UI.Image).sprite.name"), "a");
    const Engine::SpriteState& tw = ButtonOf("Press").spriteState();
    EXPECT_EQ(NameOf(tw.highlightedSprite), "a");
    EXPECT_EQ(NameOf(tw.pressedSprite), "none") << "the pressed key has no entry, so it names no sprite";

    Lua("language('en')");
    EXPECT_EQ(Eval("Engine.SceneObject.Find('Picture'):GetComponent(Engine.UI.Image).sprite.name"), "b");
    const Engine::SpriteState& en = ButtonOf("Press").spriteState();
    EXPECT_EQ(NameOf(en.highlightedSprite), "b");
    // en translates 按下 to press_en, the third atlas name, which leads to the third sprite.
    EXPECT_EQ(NameOf(en.pressedSprite), "c");
    EXPECT_EQ(NameOf(en.disabledSprite), "none");
    EXPECT_EQ(NameOf(en.selectedSprite), "none");
}

TEST_F(Localize, ComponentsWithoutTheirTargetOrAtlasDoNothing)
{
    // LocalizeText has no Text beside it, LocalizeButton no Button, and LocalizeImage has an Image
    // but no atlas. Both languages translate 开始按钮, so it is not a missing translation that leaves
    // the sprite nil.
    WriteResource("UI/Bare.prefab", R"({ "name": "Bare", "components": [ { "RectTransform": {} },
        { "Velk.LocalizeText": { "m_Key": "开始" } }, { "Velk.LocalizeImage": { "m_Key": "开始按钮" } },
        { "Image": {} }, { "Velk.LocalizeButton": { "m_Key": "开始按钮" } } ] })");
    Lua("bare = Velk.Assets.InstantiateTemplate('UI/Bare')");
    Frame();
    Lua("language('en'); language('zh-tw')");
    EXPECT_EQ(Eval("bare:GetComponent(Engine.UI.Image).sprite"), "nil");
}

} // namespace

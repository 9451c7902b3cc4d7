/*
 * Drives a layered health bar through Init and SetValue and checks which layer, fills, sprites and
 * count it shows. MakeBar wires the four pictures, the text and two layer sprites into the
 * component, and Shows condenses the visible state into one string. Init must come before
 * SetValue, as it splits the maximum into the shares that a value is looked up in. Frames are then
 * run so that the trailing picture can catch up with the top one.
 */
#include "client/ui/widgets/UIHpbar.h"

#include "WidgetFixture.h"
#include "render/Sprite.h"
#include "ui/Text.h"

#include <cmath>

namespace Testing
{
namespace
{
/// A bar of five pictures and a count, each layer sprite named by its number.
class HpbarTest : public WidgetFixture
{
protected:
    UIHpbar& bar = MakeBar();

    UIHpbar& MakeBar()
    {
        auto& object = AddImage("Bar", 0x202020FFu, {0, 0}, {100, 10}).sceneObject();
        auto& made = object.AddComponent<UIHpbar>();
        for (const char* name : {"Next", "Bottom", "Light", "Top"})
        {
            auto& image = AddImage(name, 0xFFFFFFFFu, {0, 0}, {100, 10}, &object);
            // The tests read the bar's state from fillAmount, so the pictures are set up as
            // horizontally filled ones.
            image.SetType(Engine::Image::Type::Filled);
            image.SetFillMethod(Engine::Image::FillMethod::Horizontal);
        }
        made.imageNext = Engine::SceneObject::Find("Next")->GetComponent<Engine::Image>();
        made.imageBottom = Engine::SceneObject::Find("Bottom")->GetComponent<Engine::Image>();
        made.imageLight = Engine::SceneObject::Find("Light")->GetComponent<Engine::Image>();
        made.imageTop = Engine::SceneObject::Find("Top")->GetComponent<Engine::Image>();
        auto& count = Engine::SceneObject::Create("Count", &object.transform());
        count.UseRectTransform();
        made.textCount = &count.AddComponent<Engine::Text>();
        for (int i = 0; i < 2; ++i)
        {
            auto sprite = Engine::Sprite::Of(Engine::Texture::Solid("layer", 2, 2, 0xFFFFFFFFu));
            // The name is the sprite's index in `images`, which lets a test tell from the name
            // alone which sprite a layer took.
            sprite->SetName(std::to_string(i));
            made.images.push_back(sprite);
        }
        return made;
    }

    /// "layer shown, top fill, bottom fill, next sprite, count".
    std::string Shows() const
    {
        char buffer[128];
        const auto name = [](const Engine::Image& image)
        {
            return image.sprite() ? image.sprite()->name() : std::string("-");
        };
        // The fill of the next picture is printed without decimals, as it is expected to be either
        // 1, with a layer below, or 0, at the lowest layer.
        std::snprintf(buffer, sizeof buffer, "%d top %.2f bottom %.2f next %s %.0f count '%s'", bar._index,
                      double(bar.imageTop->fillAmount()), double(bar.imageBottom->fillAmount()),
                      name(*bar.imageNext).c_str(), double(bar.imageNext->fillAmount()), bar.textCount->text().c_str());
        return buffer;
    }
};

TEST_F(HpbarTest, DamageDropsTheTopAtOnceAndTheTrailFollowsIntoLowerLayers)
{
    StartScripts();
    Lua("bar = Engine.SceneObject.Find('Bar'):GetComponent(UIHpbar); bar:Init(100, 3)");
    // The share is 100 / 3 rounded up, 34, and the last layer takes what is left: 100 - 2 * 34 =
    // 32. Layer 0 is the lowest, so a full bar shows layer 2.
    EXPECT_EQ(bar._maxHpList, (std::vector<float>{34, 34, 32}));
    EXPECT_EQ(Shows(), "2 top 1.00 bottom 1.00 next 1 1 count '×3'");
    Lua("bar:SetValue(50)");
    EXPECT_EQ(Shows(), "2 top 0.00 bottom 1.00 next 1 1 count '×3'") << "the top empties at once";
    EXPECT_EQ(bar.imageLight->color(), glm::vec4(1, 1, 1, 1));
    Frames(40);
    // Layer 0 holds the first 34 of the 50, which leaves 16 for layer 1, and 16 / 34 is 0.47. The
    // trail has crossed from layer 2 into layer 1 by now.
    EXPECT_EQ(Shows(), "1 top 0.47 bottom 0.47 next 0 1 count '×2'") << "16 of 34 in layer 1";
    EXPECT_FLOAT_EQ(bar._nowValue, 50);
    EXPECT_EQ(bar.imageLight->color().a, 0.0f) << "the flash faded";
    EXPECT_EQ(bar.imageBottom->sprite()->name(), "1");

    Lua("bar:SetValue(10)");
    Frames(40);
    // 10 lies in layer 0, and 10 / 34 is 0.29. With no layer below, the next picture is empty, and
    // a single layer shows no count.
    EXPECT_EQ(Shows(), "0 top 0.29 bottom 0.29 next 0 0 count ''");
    Lua("bar:SetValue(500)");
    Frames(40);
    EXPECT_EQ(bar._currentIndex, 0) << "a value above the total finds no layer";
}

TEST_F(HpbarTest, MoreLayersThanABarHoldsIsTheScriptsErrorAndChangesNothing)
{
    StartScripts();
    Lua("bar = Engine.SceneObject.Find('Bar'):GetComponent(UIHpbar); bar:Init(100, 3)");
    // pcall returns false and the message, and select(2, ...) keeps the message. The shares
    // checked afterwards are still those of the first Init, so the count has to be refused before
    // the list is touched.
    EXPECT_NE(Eval("select(2, pcall(function() bar:Init(100, 2147483647) end))")
                  .find("2147483647 layers is more than a bar holds (65536 at most)"),
              std::string::npos);
    EXPECT_EQ(bar._maxHpList, (std::vector<float>{34, 34, 32}));
    Lua("bar:Init(65536, 65536)");
    EXPECT_EQ(bar._maxHpList.size(), 65536u);
    EXPECT_EQ(bar.textCount->text(), "×65536");
}

TEST_F(HpbarTest, LayersBeyondTheSpritesAndLayersOfNoShareStayFinite)
{
    const struct
    {
        const char* name;
        float max;
        int count;
        // Each share is the smaller of the rounded-up share and what is left after full shares
        // below it. For 5 over 4 the rounded share is 2, which gives 2, 2, 5 - 4 = 1 and 5 - 6 =
        // -1.
        std::vector<float> shares;
    } cases[] = {
        {"five over four layers", 5, 4, {2, 2, 1, -1}},
        {"a maximum of 0", 0, 3, {0, 0, 0}},
        {"no layers", 100, 0, {}},
        {"four layers over two sprites", 40, 4, {10, 10, 10, 10}},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.name);
        // Each case starts from an index far outside any list of shares, so a leftover index must
        // not be used to look up a layer.
        bar._index = INT_MAX;
        bar.Init(test.max, test.count);
        EXPECT_EQ(bar._maxHpList, test.shares);
        bar.SetValue(test.max / 2);
        Frames(40);
        // Shares of 0 invite a division of 0 by 0, which would give a fill that is not a number.
        for (const Engine::Image* image : {bar.imageTop.TryGet(), bar.imageBottom.TryGet(), bar.imageLight.TryGet()})
            EXPECT_TRUE(std::isfinite(image->fillAmount())) << image->sceneObject().name();
    }
    // These two lines read what the last case left behind, so the four-layer case has to stay at
    // the end. Sprites repeat by layer number modulo 2: 3 % 2 is 1 and 2 % 2 is 0.
    EXPECT_EQ(bar.imageNext->sprite()->name(), "0") << "layer 2 below layer 3 takes sprite 0";
    EXPECT_EQ(bar.imageBottom->sprite()->name(), "1");
}

} // namespace
} // namespace Testing

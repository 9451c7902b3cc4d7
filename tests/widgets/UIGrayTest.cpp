/*
 * Greys out parts of a small scene through UIGray and checks that switching the flag off gives
 * back what was there. AddLabel builds a text with chosen effects, and Effects turns its state
 * into one string, so that a test can compare the states before, during and after a grey-out. The
 * first two tests call SetGray from C++; the third goes through Lua and also reads a drawn pixel.
 * The panel made with the fixture is the parent under which the tests put their objects.
 */
#include "client/ui/widgets/UIGray.h"

#include "WidgetFixture.h"
#include "client/ui/widgets/UIGradient.h"
#include "render/Material.h"
#include "ui/Outline.h"
#include "ui/RawImage.h"
#include "ui/Shadow.h"
#include "ui/Text.h"

namespace Testing
{
namespace
{
class GrayTest : public WidgetFixture
{
protected:
    // Calling AddImage from a member initialiser works because the WidgetFixture base is built
    // before the members of this class. GoogleTest makes a new fixture for each test, so each one
    // starts with its own red, ungreyed panel.
    Engine::SceneObject& panel = AddImage("Panel", 0xFF0000FFu, {0, 0}, {100, 100}).sceneObject();

    /// A text below `parent` with the effects named in `effects` ("gradient outline shadow"), each on or off as
    /// `on` says.
    Engine::Text& AddLabel(const std::string& name, Engine::SceneObject& parent, glm::vec4 colour, bool gradient,
                           bool outline, bool shadow, bool on)
    {
        auto& object = Engine::SceneObject::Create(name, &parent.transform());
        object.UseRectTransform();
        auto& text = object.AddComponent<Engine::Text>();
        text.SetColor(colour);
        if (gradient)
        {
            auto& effect = object.AddComponent<Velk::UIGradient>();
            // The colours are set on switched-off effects as well, so that a restore that loses a
            // colour shows up even where the effect is off.
            effect.topColor = {1, 1, 0, 1};
            effect.bottomColor = {0, 0, 1, 1};
            effect.SetEnabled(on);
        }
        if (outline)
        {
            auto& effect = object.AddComponent<Engine::Outline>();
            effect.SetEffectColor({0, 1, 0, 1});
            effect.SetEnabled(on);
        }
        if (shadow)
        {
            auto& effect = object.AddComponent<Engine::Shadow>();
            effect.SetEffectColor({0, 0, 1, 0.5f});
            effect.SetEnabled(on);
        }
        return text;
    }

    /// The effects' states as text: "gradient on (1,1,0,1) outline off (0,1,0,1) ...".
    static std::string Effects(const Engine::Text& text)
    {
        std::string out;
        const auto colour = [](glm::vec4 c)
        {
            char buffer[64];
            // %g drops trailing zeros: 1.0f prints as 1 and 0.5f as 0.5, the form in which the
            // expected strings are written.
            std::snprintf(buffer, sizeof buffer, "(%g,%g,%g,%g)", double(c.r), double(c.g), double(c.b), double(c.a));
            return std::string(buffer);
        };
        out += "text " + colour(text.color());
        if (auto* g = text.sceneObject().GetComponent<Velk::UIGradient>())
            out += std::string(" gradient ") + (g->enabled() ? "on " : "off ") + colour(g->topColor);
        if (auto* o = text.sceneObject().GetComponent<Engine::Outline>())
            out += std::string(" outline ") + (o->enabled() ? "on " : "off ") + colour(o->effectColor());
        // The cast skips outlines that the query for shadows also returns; without it an outline
        // would be listed a second time, as a shadow.
        for (auto* s : text.sceneObject().GetComponents<Engine::Shadow>())
            if (!dynamic_cast<Engine::Outline*>(s))
                out += std::string(" shadow ") + (s->enabled() ? "on " : "off ") + colour(s->effectColor());
        return out;
    }
};

TEST_F(GrayTest, GreyingTurnsTextsWhiteOnBlackAndRestoringGivesBackWhatWasThere)
{
    // The first two rows expect the same grey string from opposite starting states: an outline
    // that was off is switched on in black, while gradient and shadow end up off but keep their
    // colours. Objects without effects gain none.
    const struct
    {
        const char* name;
        bool gradient, outline, shadow, on;
        const char* grey;
    } cases[] = {
        {"every effect on", true, true, true, true,
         "text (1,1,1,1) gradient off (1,1,0,1) outline on (0,0,0,1) shadow off (0,0,1,0.5)"},
        {"every effect off", true, true, true, false,
         "text (1,1,1,1) gradient off (1,1,0,1) outline on (0,0,0,1) shadow off (0,0,1,0.5)"},
        {"no effects", false, false, false, true, "text (1,1,1,1)"},
        {"a shadow only", false, false, true, true, "text (1,1,1,1) shadow off (0,0,1,0.5)"},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.name);
        auto& holder = Engine::SceneObject::Create(test.name, &panel.transform());
        Engine::Text& text =
            AddLabel("Label", holder, {0.5f, 0.25f, 0, 1}, test.gradient, test.outline, test.shadow, test.on);
        // For the first row this is "text (0.5,0.25,0,1) gradient on (1,1,0,1) outline on
        // (0,1,0,1) shadow on (0,0,1,0.5)". It must be taken before SetGray, since it is what the
        // restore is compared with.
        const std::string before = Effects(text);
        UIGray::SetGray(&holder, true);
        EXPECT_EQ(Effects(text), test.grey);
        UIGray::SetGray(&holder, false);
        EXPECT_EQ(Effects(text), before) << "effects that were off stay off";
    }
}

TEST_F(GrayTest, NestedGreyOutsKeepTheirOwnRecords)
{
    auto& child = Engine::SceneObject::Create("Child", &panel.transform());
    child.UseRectTransform();
    Engine::Text& text = AddLabel("Label", child, {1, 0, 0, 1}, true, true, false, true);
    auto& icon = AddImage("Icon", 0x00FF00FFu, {0, 0}, {10, 10}, &child);
    const std::string before = Effects(text);
    // The inner object is greyed first, so the panel's grey-out meets a text that is already
    // white. If the panel's record replaced the child's, the last restore would give white instead
    // of red.
    UIGray::SetGray(&child, true);
    UIGray::SetGray(&panel, true);
    UIGray::SetGray(&panel, false);
    EXPECT_EQ(icon.customMaterial(), UIGray::defaultGrayMaterial()) << "the child is still greyed by its own flag";
    UIGray::SetGray(&child, false);
    EXPECT_EQ(Effects(text), before) << "the child's colours survive its parent's grey-out";
    EXPECT_EQ(icon.customMaterial(), nullptr);

    // A colour changed between two grey-outs is the one given back after the second.
    UIGray::SetGray(&panel, true);
    UIGray::SetGray(&panel, false);
    // The earlier grey-outs saw red here, so a record kept from them would bring back (1,0,0,1)
    // instead of blue.
    text.SetColor({0, 0, 1, 1});
    UIGray::SetGray(&panel, true);
    UIGray::SetGray(&panel, false);
    EXPECT_EQ(text.color(), glm::vec4(0, 0, 1, 1));
}

TEST_F(GrayTest, MaterialsOfTheirOwnComeBackAndDefaultsEndWithNone)
{
    auto own = std::make_shared<Engine::Material>(nullptr, "Own");
    auto& pictureObject = Engine::SceneObject::Create("Picture", &panel.transform());
    // With no size the picture covers nothing, which leaves the pixel read at (50, 50) to the
    // panel alone.
    pictureObject.UseRectTransform().SetSizeDelta({0, 0});
    auto& picture = pictureObject.AddComponent<Engine::RawImage>();
    picture.SetMaterial(own);
    auto& hidden = AddImage("Hidden", 0x0000FFFFu, {0, 0}, {10, 10}, &panel);
    hidden.sceneObject().SetActive(false);
    auto& plain = *panel.GetComponent<Engine::Image>();
    plain.SetMaterial(Engine::Graphic::defaultGraphicMaterial());
    StartScripts();
    Lua("panel = Engine.SceneObject.Find('Panel'); UIGray.SetGray(panel, true)");
    EXPECT_EQ(Eval("panel:GetComponent(UIGray).isGray"), "true");
    EXPECT_EQ(Eval("UIGray.defaultGrayMaterial == panel:GetComponent(Engine.UI.Image).material"), "true");
    EXPECT_EQ(hidden.customMaterial(), UIGray::defaultGrayMaterial()) << "inactive objects too";
    Draw();
    // 0x4C is 76, about 0.299 of 255, the usual luma weight of red.
    EXPECT_EQ(At(50, 50), 0x4C4C4CFFu) << "red drawn grey";
    // The grey-out was started by the static SetGray and ends here through the component's own
    // flag, so both ways have to work on the same records.
    Lua("panel:GetComponent(UIGray).isGray = false");
    EXPECT_EQ(picture.customMaterial(), own);
    EXPECT_EQ(plain.customMaterial(), nullptr) << "the toolkit's default is not recorded";
    EXPECT_EQ(hidden.customMaterial(), nullptr);
    Lua("UIGray.SetGray(nil, true)");
}

} // namespace
} // namespace Testing

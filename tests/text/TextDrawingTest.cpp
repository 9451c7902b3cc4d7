/*
 * Follows text labels from their properties to what reaches the screen: pixels, rebuild counts,
 * mesh coordinates and preferred sizes, with values set by C++, templates or Lua scripts. Most
 * tests place labels on the fixture's canvas, run a frame so that pending changes are built, and
 * then inspect the label's cached text generator, its mesh or the drawn image. Labels without a
 * font of their own share the default font and its atlas, so one label's glyphs can affect
 * another's mesh.
 */
#include "base/Utf8Text.h"
#include "content/Resources.h"
#include "exports/EngineBindings.h"
#include "exports/UiBindings.h"
#include "lua/State.h"
#include "render/Font.h"
#include "render/FontFallback.h"
#include "scene/Instantiate.h"
#include "scene/Template.h"
#include "ui/CanvasUpdateRegistry.h"
#include "ui/Text.h"
#include "ui/UiFixture.h"

#include <algorithm>
#include <filesystem>

using namespace Engine;

namespace Testing
{
namespace
{
constexpr std::uint32_t kWhite = 0xFFFFFFFF;

// Canvas units and screen pixels coincide in this fixture until a test changes the scale factor,
// so layout coordinates can be used directly to look up pixels.
class TextDrawing : public UiFixture
{
protected:
    /// A label whose rectangle runs from `min` to `max` in canvas units.
    Text& AddText(const std::string& name, const std::string& text, glm::vec2 min, glm::vec2 max, int size = 20)
    {
        auto& object = SceneObject::Create(name, &canvasObject.transform());
        auto& rect = object.UseRectTransform();
        // With both anchors and the pivot at the lower left corner, the anchored position is the
        // rectangle's corner and the size delta its whole size. From (5, 40) to (95, 90) this
        // gives a position of (5, 40) and a size of 90 by 50.
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({0, 0});
        rect.SetPivot({0, 0});
        rect.SetSizeDelta(max - min);
        rect.SetAnchoredPosition(min);
        auto& label = object.AddComponent<Text>();
        label.SetText(text);
        label.SetFontSize(size);
        return label;
    }

    // Looks at red and green only, the two highest bytes of 0xRRGGBBAA; both must be below 96.
    // Black passes and mid grey, at 128, does not.
    static bool IsDark(std::uint32_t rgba) { return ((rgba >> 24) & 0xFF) < 96 && ((rgba >> 16) & 0xFF) < 96; }

    /// Dark pixels inside a rect of canvas units (screen pixels here).
    int DarkPixelsIn(glm::vec2 min, glm::vec2 max) const
    {
        // Edges are truncated to whole pixels and the upper ones are left out, so 7 to 15 covers
        // columns 7 to 14. The rectangle must lie within the drawn image.
        int dark = 0;
        for (int y = static_cast<int>(min.y); y < static_cast<int>(max.y); ++y)
            for (int x = static_cast<int>(min.x); x < static_cast<int>(max.x); ++x)
                dark += IsDark(At(x, y));
        return dark;
    }

    // Runs the given number of frames and returns how far the running total moved, so rebuilds
    // from earlier frames do not count.
    long long GraphicRebuilds(int frames = 1)
    {
        const long long before = CanvasUpdateRegistry::graphicRebuildCount();
        Frames(frames);
        return CanvasUpdateRegistry::graphicRebuildCount() - before;
    }
};

TEST_F(TextDrawing, GlyphsDrawDarkPixelsWhereTheLayoutPutsThem)
{
    // White paper, added before the label so that it lies beneath it, gives the dark glyphs
    // something to stand out against.
    AddImage("Paper", kWhite, {0, 0}, {100, 100});
    Text& label = AddText("Label", "Hi 中한ก", {5, 40}, {95, 90}, 20);
    label.SetColor({0, 0, 0, 1});
    Draw();
    renderer.SaveScreenshot(::testing::TempDir() + "text-drawing.png");

    const auto quads = label.cachedTextGenerator().quads();
    // Six characters make five quads, because the space draws nothing.
    ASSERT_EQ(quads.size(), 5u);
    glm::vec2 inkMax{0, 0};
    for (const auto& quad : quads)
    {
        // The rectangle starts at (5, 40): local layout space is offset by it on this canvas.
        const glm::vec2 min = quad.min + glm::vec2(5, 40), max = quad.max + glm::vec2(5, 40);
        EXPECT_GT(DarkPixelsIn(min, max), 3) << "glyph at " << min.x << "," << min.y;
        inkMax = glm::max(inkMax, max);
    }
    // Starts one pixel past the ink, so a partly covered edge column is not counted.
    EXPECT_EQ(DarkPixelsIn({inkMax.x + 1, 0}, {100, 100}), 0) << "nothing right of the last glyph";
    EXPECT_EQ(DarkPixelsIn({0, 0}, {100, 39}), 0) << "nothing below the rectangle";
}

TEST_F(TextDrawing, ChangingOneLabelRebuildsThatLabelOnly)
{
    std::vector<Text*> labels;
    for (int i = 0; i < 6; ++i)
        labels.push_back(&AddText("Label" + std::to_string(i), "score 0", {0, static_cast<float>(i) * 15.0f},
                                  {100, static_cast<float>(i) * 15.0f + 15}));
    // The first frame builds all the new labels. Without it their initial builds would appear in
    // the counts below.
    Frame();
    EXPECT_EQ(GraphicRebuilds(2), 0) << "idle labels rebuild nothing";
    labels[3]->SetText("score 0");
    EXPECT_EQ(GraphicRebuilds(), 0) << "the same text again does nothing";
    // Each call to GraphicRebuilds runs a frame and so uses up the pending change, which lets the
    // next change be counted on its own.
    labels[3]->SetText("score 10");
    EXPECT_EQ(GraphicRebuilds(), 1);
    labels[3]->SetColor({1, 0, 0, 1});
    EXPECT_EQ(GraphicRebuilds(), 1);
}

TEST_F(TextDrawing, LabelsThatShareAFontFollowItsAtlasWhenItGrows)
{
    Text& first = AddText("First", "A", {0, 0}, {100, 50}, 30);
    Frame();
    // Taken before the atlas grows, as the value to compare with afterwards.
    const auto before = first.cachedTextGenerator().quads().front().uvMin;
    // A second label with many new glyphs grows the shared atlas; the first one's coordinates follow.
    std::string many;
    for (char32_t c = 0x4E00; c < 0x4E00 + 400; ++c)
        Utf8Text::Append(many, c);
    Text& second = AddText("Second", many, {0, 50}, {100, 100}, 30);
    second.SetVerticalOverflow(VerticalWrapMode::Overflow);
    // Nothing has changed on the first label itself, so in this frame only the growth of the atlas
    // can cause its mesh to be refreshed.
    Frame();
    const auto font = Font::Default();
    const auto& drawn = first.mesh();
    ASSERT_GE(drawn.currentVertCount(), 4);
    UIVertex corner;
    drawn.PopulateUIVertex(corner, 0);
    CharacterInfo info;
    ASSERT_TRUE(font->GetCharacterInfo('A', info, 30));
    // Shows that the coordinates really moved; otherwise the check on the mesh would pass without
    // any refresh.
    EXPECT_NE(before, info.uvBottomLeft) << "the atlas grew";
    EXPECT_NEAR(corner.uv0.y, info.uvBottomLeft.y, 1e-6f) << "the drawn mesh has the new coordinates";
}

TEST_F(TextDrawing, PreferredSizesFollowTheTextAndStaySharpOnAScaledCanvas)
{
    Text& label = AddText("Label", "hello world", {0, 0}, {80, 50});
    Frame();
    // The preferred width ignores wrapping, which is why it can exceed the rectangle's 80 units
    // while the preferred height counts two lines.
    const float unscaled = label.preferredWidth();
    const float lineHeight = Font::Default()->LineHeight(20);
    EXPECT_GT(unscaled, 80);
    EXPECT_NEAR(label.preferredHeight(), 2 * lineHeight, 1e-3f) << "wrapped at the rectangle's 80 units";
    label.SetText("hello world, again");
    EXPECT_GT(label.preferredWidth(), unscaled);

    // At scale 2 the text is laid out at size 2 * 20 = 40 and the result is converted back to
    // canvas units, so the preferred width should hardly change.
    canvas.SetScaleFactor(2);
    label.SetText("hello world");
    Frame();
    EXPECT_EQ(label.pixelsPerUnit(), 2);
    EXPECT_NEAR(label.preferredWidth(), unscaled, 1.0f) << "the same size in canvas units";
    // The generator reports the size it used even when best fit is off.
    EXPECT_EQ(label.cachedTextGenerator().fontSizeUsedForBestFit(), 40) << "laid out in screen pixels";
}

TEST_F(TextDrawing, InvalidUtf8WarnsOnceNamingTheObject)
{
    Text& label = AddText("Broken Label", "ok\xff", {0, 0}, {100, 50});
    Frame();
    // The colour change makes the label rebuild with the same bad text, which must not bring a
    // second warning.
    label.SetColor({1, 0, 0, 1});
    Frame();
    const auto warnings = log.Of(LogKind::Warning);
    ASSERT_EQ(std::count_if(warnings.begin(), warnings.end(),
                            [](const std::string& w) { return w.find("invalid UTF-8") != std::string::npos; }),
              1);
    EXPECT_NE(warnings.back().find("'Broken Label'"), std::string::npos) << warnings.back();
    // Two letters and one replacement glyph for the bad byte.
    EXPECT_EQ(label.cachedTextGenerator().quads().size(), 3u);
}

TEST_F(TextDrawing, TemplatesSetTextFieldsByName)
{
    // Enumerations may be given by name or by number: the horizontal overflow is named, while the
    // vertical one is 1 and must read back as Overflow.
    const auto made = Template::Read(R"({ "name": "Title", "components": [
        { "RectTransform": { "sizeDelta": [200, 40] } },
        { "Text": { "m_Text": "Welcome", "fontSize": 30, "fontStyle": "Bold", "alignment": "MiddleCenter",
                    "horizontalOverflow": "Overflow", "verticalOverflow": 1, "richText": false, "lineSpacing": 1.5,
                    "resizeTextForBestFit": true, "resizeTextMinSize": 12, "resizeTextMaxSize": 50,
                    "alignByGeometry": true, "color": [0, 0, 0, 1] } } ] })",
                                     "Title.prefab");
    SceneObject& title = Instantiate(*made);
    const Text& text = *title.GetComponent<Text>();
    EXPECT_EQ(text.text(), "Welcome");
    EXPECT_EQ(text.fontSize(), 30);
    EXPECT_EQ(text.fontStyle(), FontStyle::Bold);
    EXPECT_EQ(text.alignment(), TextAnchor::MiddleCenter);
    EXPECT_EQ(text.horizontalOverflow(), HorizontalWrapMode::Overflow);
    EXPECT_EQ(text.verticalOverflow(), VerticalWrapMode::Overflow);
    EXPECT_FALSE(text.supportRichText());
    EXPECT_EQ(text.lineSpacing(), 1.5f);
    EXPECT_TRUE(text.resizeTextForBestFit());
    EXPECT_EQ(text.resizeTextMinSize(), 12);
    EXPECT_EQ(text.resizeTextMaxSize(), 50);
    EXPECT_TRUE(text.alignByGeometry());
    EXPECT_EQ(text.color(), glm::vec4(0, 0, 0, 1));

    // A component that no template has touched shows the defaults. A null font is a valid state,
    // in which the text is laid out with the default font.
    const Text& plain = SceneObject::Create("Plain").AddComponent<Text>();
    EXPECT_EQ(plain.fontSize(), 14);
    EXPECT_EQ(plain.lineSpacing(), 1);
    EXPECT_TRUE(plain.supportRichText());
    EXPECT_EQ(plain.alignment(), TextAnchor::UpperLeft);
    EXPECT_EQ(plain.resizeTextMinSize(), 10);
    EXPECT_EQ(plain.resizeTextMaxSize(), 40);
    EXPECT_EQ(plain.font(), nullptr);
}

TEST_F(TextDrawing, ATemplateNamesItsFontAsAnAsset)
{
    const auto folder = std::filesystem::temp_directory_path() /
                        ("velk-text-font-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(folder / "resources" / "Fonts");
    // A folder left by an earlier run may already hold the file, so the copy overwrites it.
    std::filesystem::copy_file(FontFallback::Paths().front(), folder / "resources" / "Fonts" / "Body.ttf",
                               std::filesystem::copy_options::overwrite_existing);
    // The root must be set before the template is used, since the asset name "Fonts/Body" is
    // looked up below it.
    Resources::SetPackageRoot(folder);
    const auto made = Template::Read(R"({ "name": "Note", "components": [
        { "RectTransform": { "sizeDelta": [100, 30] } },
        { "Text": { "m_Text": "note", "font": { "asset": "Fonts/Body" } } } ] })",
                                     "Note.prefab");
    ASSERT_TRUE(made);
    SceneObject& note = Instantiate(*made);
    Text& text = *note.GetComponent<Text>();
    ASSERT_TRUE(text.font());
    EXPECT_EQ(text.font()->name(), "Body");
    // No frame has run since the label was created, so its generator must already know the font at
    // this point.
    EXPECT_EQ(text.cachedTextGenerator().font(), text.font());
    EXPECT_EQ(text.mainTexture(), text.font()->texture().get()) << "drawn from its own font's atlas";
    std::filesystem::remove_all(folder);
}

TEST_F(TextDrawing, ScriptsSetTheTextAndReadItsSize)
{
    Lua::State lua;
    // The engine and UI bindings must be in place before the chunk runs, because it reaches its
    // types through the Engine table.
    for (const auto& bind : Exports::EngineBindList())
        bind(lua);
    for (const auto& bind : Exports::UiBindList())
        bind(lua);
    Text& label = AddText("Score", "", {0, 0}, {100, 30});
    // The chunk leaves its answer in a global, since its locals end with it and the next chunk has
    // to read the value.
    ASSERT_TRUE(lua.DoChunk(R"lua(
        local label = Engine.SceneObject.Find("Score"):GetComponent(Engine.UI.Text)
        label.text = "Score: 42"
        label.fontSize = 18
        label.fontStyle = Engine.FontStyle.Bold
        label.alignment = Engine.TextAnchor.MiddleRight
        label.horizontalOverflow = Engine.HorizontalWrapMode.Overflow
        label.supportRichText = false
        local font = Engine.Font.default
        result = string.format("%s|%d|%s|%s|%s", label.text, label.fontSize, tostring(label.preferredWidth > 50),
            tostring(font:HasCharacter("中")), tostring(font:GetCharacterAdvance("中", 20, Engine.FontStyle.Normal)))
    )lua",
                            "=test"));
    ASSERT_TRUE(lua.DoChunk("return result", "=test", 1));
    // The string is compared while still on the stack, because Lua may free it once it is popped.
    // "20.0" shows that the advance arrives as a floating-point number.
    EXPECT_STREQ(lua_tostring(lua.L(), -1), "Score: 42|18|true|true|20.0");
    lua_pop(lua.L(), 1);
    EXPECT_EQ(label.text(), "Score: 42");
    EXPECT_EQ(label.fontStyle(), FontStyle::Bold);
    EXPECT_EQ(label.alignment(), TextAnchor::MiddleRight);
    EXPECT_FALSE(label.supportRichText());
    Frame();
    // Nine characters, one of them a space, leave eight glyphs.
    EXPECT_EQ(label.cachedTextGenerator().quads().size(), 8u);
}

} // namespace
} // namespace Testing

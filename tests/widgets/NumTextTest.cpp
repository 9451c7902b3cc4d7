/*
 * Checks how a row of digit pictures is placed, reused and destroyed as its value, alignment and
 * spacing change. The fixture writes the icon template and the digit pictures, starts the scripts
 * and then makes the row from a template, so its resources exist before anything is laid out.
 * Tests change the row from Lua and read the result as text such as "1@-10 2@10", the picture and
 * its x from the row's middle, or as drawn pixels. Setting the value or the alignment lays the row
 * out at once, without a frame.
 */
#include "client/ui/widgets/NumText.h"

#include "IconFixture.h"
#include "scene/Instantiate.h"
#include "scene/Template.h"
#include "scene/World.h"

#include <algorithm>
#include <cmath>

namespace Testing
{
namespace
{
// The icon template: a raw image whose native size the icon takes.
constexpr const char* kClip = R"({ "name": "Clip", "components": [
    { "RectTransform": { "sizeDelta": [10, 10] } }, { "RawImage": {} } ] })";

// A row 100 wide, centred at (50, 50).
constexpr const char* kRow = R"({ "name": "Coins", "components": [
    { "RectTransform": { "anchorMin": [0, 0], "anchorMax": [0, 0], "sizeDelta": [100, 20],
                         "anchoredPosition": [50, 50] } },
    { "NumText": { "numType": "num", "spacing": 20, "numValue": "7" } } ] })";

class NumTextTest : public IconFixture
{
protected:
    // Made while the members are initialised; the base fixture is complete by then, so its package
    // and canvas can be used.
    NumText& row = MakeRow();

    NumText& MakeRow()
    {
        WriteResource(NumText::kIconTemplate, kClip);
        WritePicture("UI/Icons/num/num_1.png", 10, 10, 0xFF0000FFu);
        WritePicture("UI/Icons/num/num_2.png", 10, 10, 0x00FF00FFu);
        WritePicture("UI/Icons/num/num_7.png", 10, 10, 0xFFFFFFFFu);
        StartScripts();
        const auto stored = Engine::Template::Read(kRow, "UI/Coins.prefab");
        auto& made = *Engine::Instantiate(*stored, &canvasObject.transform()).GetComponent<NumText>();
        Lua("row = Engine.SceneObject.Find('Coins'):GetComponent(NumText)");
        return made;
    }

    /// The active icons from left to right as "index@x".
    std::string Icons() const
    {
        std::vector<std::pair<float, std::string>> found;
        for (int i = 0; i < row.transform().childCount(); ++i)
        {
            Engine::SceneObject& icon = row.transform().GetChild(i).sceneObject();
            // Icons left over from a longer value stay as inactive children and must not be
            // counted.
            if (icon.activeSelf())
                found.emplace_back(icon.transform().localPosition().x, icon.GetComponent<UIClip>()->index);
        }
        // Sorts by x and then by index, so icons at the same place still come out in a fixed
        // order, as in "1@0 2@0".
        std::sort(found.begin(), found.end());
        std::string text;
        for (const auto& [x, index] : found)
            text += (text.empty() ? "" : " ") + index + "@" + std::to_string(static_cast<int>(x));
        return text;
    }
};

TEST_F(NumTextTest, ATemplateValueShowsAtStartAndEachChangeLaysTheRowOut)
{
    Frame();
    EXPECT_EQ(Icons(), "7@0");
    // The row is 100 wide, from -50 to 50. Centred, '1 2' fills three slots of 20 at -20, 0 and
    // 20, and the space leaves the middle one empty. Left starts at -50. Right starts at 50 less
    // the slots: 50 - 2 * 20 = 10, and with spacing 30 and three digits 50 - 90 = -40. The cases
    // build on each other, so their order matters.
    const struct
    {
        const char* script;
        const char* icons;
    } cases[] = {
        {"row.NumValue = '1 2'", "1@-20 2@20"},
        {"row.NumValue = '12'", "1@-10 2@10"},
        {"row.Align = NumText.AlignType.left", "1@-50 2@-30"},
        {"row.Align = NumText.AlignType.right", "1@10 2@30"},
        {"row.spacing = 30; row.NumValue = '121'", "1@-40 2@-10 1@20"},
        // The spacing takes effect at the next layout only.
        {"row.Align = NumText.AlignType.centre; row.spacing = 0", "1@-30 2@0 1@30"},
        {"row.NumValue = '1 2'", "1@0 2@0"},
        {"row.NumValue = ''", ""},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.script);
        Lua(test.script);
        EXPECT_EQ(Icons(), test.icons);
    }
    EXPECT_EQ(row.transform().childCount(), 3) << "icons are reused, never more than the longest value";
    EXPECT_EQ(row.transform().GetChild(0).sceneObject().name(), "Clip") << "copies of the icon template";
}

TEST_F(NumTextTest, AnySpacingOrWidthAScriptSetsGivesFinitePlaces)
{
    // The spacing is 2^30, so the two steps between the outer digits make 2^31, one more than a
    // 32-bit int holds.
    Lua("row.spacing = 1073741824; row.NumValue = '121'");
    EXPECT_EQ(Icons(), "1@-1073741824 2@0 1@1073741824");

    row.sceneObject().rectTransform()->SetSizeDelta({1e30f, 20});
    Lua("row.spacing = 1; row.Align = NumText.AlignType.left");
    // Half the largest int is about 2^30, where neighbouring floats lie 64 or more apart. Steps of
    // 1 vanish there, so all three digits land on the same x.
    EXPECT_EQ(Icons(), "1@-1073741824 1@-1073741824 2@-1073741824") << "as wide as an int holds";
    row.sceneObject().rectTransform()->SetSizeDelta({std::nanf(""), 20});
    Lua("row.NumValue = '12'");
    EXPECT_EQ(Icons(), "1@0 2@1") << "a width that is no number counts as 0";
}

TEST_F(NumTextTest, TheDigitsAreDrawnWithAGapForASpace)
{
    Lua("row.NumValue = '1 2'");
    Frame();
    Draw();
    SaveFrame("widgets-numtext");
    // The row's middle is at x = 50, so 50 - 20 = 30.
    EXPECT_EQ(At(30, 50), 0xFF0000FFu) << "1 at -20 from the middle";
    EXPECT_EQ(At(50, 50), 0x000000FFu) << "nothing for the space";
    EXPECT_EQ(At(70, 50), 0x00FF00FFu) << "2 at +20";
    EXPECT_EQ(Eval("row.NumValue .. ' ' .. row.NumType .. ' ' .. row.Align .. ' ' .. row.spacing"), "1 2 num 0 20");
}

TEST_F(NumTextTest, WithoutTheIconTemplatePlainIconsServeAndAGoneIconEndsTheLayout)
{
    std::filesystem::remove(package.Path() / "resources" / NumText::kIconTemplate);
    Lua("row.NumValue = '21'");
    EXPECT_EQ(Icons(), "2@-10 1@10");
    Frame();
    Draw();
    EXPECT_EQ(At(40, 50), 0x00FF00FFu);

    Engine::SceneObject& first = row.transform().GetChild(1).sceneObject();
    // The icon is gone at once, not at the end of the frame, so the next value has to be laid out
    // with the one that is left.
    first.DestroyImmediate();
    Lua("row.NumValue = '1'");
    EXPECT_EQ(Icons(), "1@0") << "the remaining icon serves";
}

TEST_F(NumTextTest, DestroyingTheRowTakesItsIdleIcons)
{
    Frame();
    Lua("row.NumValue = '121'; row.NumValue = '1'");
    Engine::SceneObject& idle = row.transform().GetChild(0).sceneObject();
    // Outside the row, the icon would outlive it if only the row's children were destroyed, so
    // this tests that the row also clears its pool. Three icons for '121' less one for '1' leave
    // two in it.
    idle.transform().SetParent(&canvasObject.transform(), false);
    ASSERT_EQ(row.pool.size(), 2u);
    Engine::Handle<Engine::SceneObject> watched(&idle);
    Engine::Destroy(&row.sceneObject());
    // The destruction takes effect by the end of a frame; the handle then reads as empty.
    Frame();
    EXPECT_FALSE(watched) << "an idle icon goes with the row wherever it lies";
}
} // namespace
} // namespace Testing

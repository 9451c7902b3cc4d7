/*
 * Runs the two tutorial overlays, a spotlight that shrinks and a rectangular cut-out, and checks
 * them through the dimmer's material values and through drawn pixels. The fixture builds the
 * screen first and then looks its objects up from Lua, so script and C++ work on the same scene. A
 * test starts an overlay from Lua, steps frames to move time on, and draws before it reads pixels.
 * The Lua global `arrived` counts the finish callback, which tells a spotlight that ended by
 * itself from one that was cut short.
 */
#include "WidgetFixture.h"
#include "client/ui/widgets/UIGuideAnim.h"
#include "client/ui/widgets/UINewbiesGuide.h"
#include "render/Material.h"
#include "scene/Time.h"

#include <cmath>

namespace Testing
{
namespace
{
/// A white screen with a green 20x20 target at the middle under a full-screen dimming button, as the tutorial
/// lays it out.
class GuideTest : public WidgetFixture
{
protected:
    // Creation order is drawing order: white at the back, the target over it, the dimmer on top of
    // both.
    Engine::Image& back = AddImage("Back", 0xFFFFFFFFu, {0, 0}, {100, 100});
    Engine::Image& target = AddImage("Target", 0x00FF00FFu, {40, 40}, {60, 60});
    UIButton& dimmer = AddButton("Dimmer", {0, 0}, {100, 100});

    GuideTest()
    {
        StartScripts();
        Lua(R"lua(
            dimmer = Engine.SceneObject.Find("Dimmer")
            target = Engine.SceneObject.Find("Target"):GetComponent(Engine.UI.Image)
            arrived = 0
        )lua");
    }

    // The spotlight's radius as the material holds it, in canvas units. Without a custom material
    // it gives -1, which no real radius equals, so a comparison fails instead of dereferencing
    // null.
    float Radius() const
    {
        const auto& material = dimmer.image()->customMaterial();
        return material ? material->GetFloat("_Silder") : -1.0f;
    }

    /// How bright the pixel is (its red and blue), when it is a grey; -1 when it is not.
    int Grey(int x, int y) const
    {
        // Red is the top byte. The green target, 0x00FF00FF, splits into 0, 255, 0 and gives -1,
        // so an expected grey also proves that the pixel is not the target.
        const std::uint32_t rgba = At(x, y);
        const int r = int(rgba >> 24), g = int((rgba >> 16) & 255), b = int((rgba >> 8) & 255);
        return r == g && g == b ? r : -1;
    }

    void Play()
    {
        Lua(R"lua(
            guide = dimmer:AddComponent(UIGuideAnim)
            guide:PlayGuideAnim(dimmer:GetComponent(UIButton), target, function() arrived = arrived + 1 end)
        )lua");
    }
};

TEST_F(GuideTest, TheSpotlightShrinksOntoItsTargetAndReportsOnce)
{
    // The radius is read before a frame runs, so the play call itself must have set up the
    // material. From (50, 50) to a corner is 50 * sqrt(2), about 70.7.
    Play();
    EXPECT_NEAR(Radius(), std::sqrt(2.0f) * 50, 0.01f) << "from the farthest canvas corner";
    const glm::vec4 centre = dimmer.image()->customMaterial()->GetVector("_Center");
    EXPECT_EQ(glm::vec2(centre), glm::vec2(0, 0)) << "the middle of an overlay canvas is its origin";
    Draw();
    SaveFrame("widgets-spotlight-start");
    EXPECT_EQ(At(50, 50), 0x00FF00FFu) << "the target shows";
    EXPECT_EQ(Grey(20, 20), 255) << "the whole screen is inside the circle at first";

    // This callback would set `arrived` to 100, so the final count of 1 shows that the first
    // callback was kept.
    Lua("guide:PlayGuideAnim(dimmer:GetComponent(UIButton), target, function() arrived = 100 end)");
    Frames(20);
    const float halfway = Radius();
    EXPECT_LT(halfway, 40.0f);
    EXPECT_GT(halfway, 15.0f);
    Draw();
    SaveFrame("widgets-spotlight-shrinking");
    EXPECT_EQ(Grey(3, 3), 127) << "the corners are dimmed by half";
    // Four pixels inside the rim. As the radius is above 15, the pixel lies at least 11 above the
    // middle, past the target's edge at 10, and so shows white rather than green.
    EXPECT_EQ(Grey(50, 50 + int(halfway) - 4), 255) << "inside the circle";
    Frames(200);
    EXPECT_EQ(Eval("arrived"), "1") << "the second play changed nothing";
    EXPECT_EQ(dimmer.sceneObject().GetComponent<UIGuideAnim>(), nullptr) << "it removed itself";
    EXPECT_NEAR(Radius(), std::sqrt(2.0f) * 10, 0.01f) << "half the target's diagonal";
    Draw();
    SaveFrame("widgets-spotlight-end");
    EXPECT_EQ(At(50, 50), 0x00FF00FFu) << "inside the small circle";
    // This pixel is 20 from the middle, outside the final radius of about 14.1; half of 255 is
    // 127.
    EXPECT_EQ(Grey(30, 50), 127) << "just beside the target, dimmed";
}

TEST_F(GuideTest, TheSpotlightWaitsThroughFramesWithoutGameTime)
{
    Play();
    const float start = Radius();
    Engine::Time::SetTimeScale(0);
    Frames(5);
    EXPECT_EQ(Eval("arrived"), "0");
    EXPECT_EQ(Radius(), start);
    ASSERT_NE(dimmer.sceneObject().GetComponent<UIGuideAnim>(), nullptr);
    Engine::Time::SetTimeScale(1);
    Frames(200);
    EXPECT_EQ(Eval("arrived"), "1");
}

TEST_F(GuideTest, ALostTargetOrAStopEndsTheSpotlightWithoutTheCallback)
{
    const struct
    {
        const char* name;
        const char* action;
    } cases[] = {
        {"target destroyed", "Engine.Object.Destroy(target.sceneObject)"},
        {"stopped", "guide:StopGuideAnim(dimmer:GetComponent(UIButton))"},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.name);
        // The first case destroyed the target, so the second makes it anew. Sibling index 1 puts
        // it back under the dimmer, and the script's `target` is looked up again because the old
        // one is gone.
        if (!Engine::SceneObject::Find("Target"))
            AddImage("Target", 0x00FF00FFu, {40, 40}, {60, 60}).sceneObject().transform().SetSiblingIndex(1);
        Lua("target = Engine.SceneObject.Find('Target'):GetComponent(Engine.UI.Image)");
        Play();
        Frames(3);
        Lua(test.action);
        Frames(200);
        EXPECT_EQ(Eval("arrived"), "0");
        EXPECT_EQ(dimmer.sceneObject().GetComponent<UIGuideAnim>(), nullptr);
    }
    // Holds only because the stop case runs last.
    EXPECT_EQ(dimmer.image()->color().a, 0.0f) << "a stop clears the dimming";
}

TEST_F(GuideTest, TheCutOutDimsAllButTheTargetsRectangle)
{
    dimmer.image()->SetColor({0, 0, 0, 0.75f});
    Lua(R"lua(
        cut = dimmer:AddComponent(UINewbiesGuide)
        cut:SetGuideRect(target.transform)
    )lua");
    EXPECT_EQ(dimmer.image()->customMaterial()->GetVector("_MaskCull"), glm::vec4(40, 40, 60, 60));
    Draw();
    SaveFrame("widgets-cut-out");
    EXPECT_EQ(At(50, 50), 0x00FF00FFu) << "the hole";
    EXPECT_EQ(At(59, 41), 0x00FF00FFu);
    // A quarter of 255 is 63.75, drawn as 64; the green of the closed hole below drops to 0x40 in
    // the same way.
    EXPECT_EQ(Grey(38, 50), 64) << "white under three quarters of black";
    Lua("cut:SetRect(0, 0, 10, 10)");
    Draw();
    EXPECT_EQ(Grey(5, 5), 255) << "a hole set in screen pixels";
    EXPECT_EQ(At(50, 50), 0x004000FFu) << "the old hole is closed";
}

} // namespace
} // namespace Testing

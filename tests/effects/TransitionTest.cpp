/*
 * Checks the camera transitions from creation to completion. InitializeTransition records the two
 * cameras and the material in state shared by all transitions, ProcessEventFromNoneOnGUI takes the
 * ratio and switches the cameras off, ProcessTransitionFromOnGUI turns on the drawing camera, and
 * TransitionComplete stops the drawing and releases the cameras' targets. The steps must come in
 * that order, with a drawn frame before pixels are read. Because the state is shared, the latest
 * transition replaces the one before it, and completing either stops the drawing.
 */
#include "EffectFixture.h"
#include "client/effects/BaseTransition.h"
#include "client/effects/PlotGraphicsBlit.h"
#include "device/Screen.h"
#include "render/Material.h"
#include "render/RenderTexture.h"

namespace
{
// Pixels are packed as red, green, blue, alpha from the highest byte down, hence shifts of 24 for
// red and 16 for green.
constexpr std::uint32_t kGreen = 0x00FF00FF;

/// Two cameras looking at two places: "From" sees a red field, "To" a green one.
class Transition : public Testing::EffectFixture
{
protected:
    Engine::Camera& from = AddCamera("From", {1, 0, 0, 1});
    Engine::Camera& to = AddCamera("To", {0, 1, 0, 1});
    // InitializeTransition is not handed this object, yet it puts its drawing camera and blit
    // here, so the object has to exist and be active first.
    Engine::SceneObject& holder = Engine::SceneObject::Create("cameraTransitionBlit");

    Transition()
    {
        // Each shows only its own layer.
        from.cullingMask = 1u << 10;
        to.cullingMask = 1u << 11;
        to.depth = 1;
    }

    BaseTransition::Shared& shared() { return BaseTransition::shared(); }

    static int Channel(std::uint32_t pixel, int shift) { return static_cast<int>((pixel >> shift) & 255); }
};

TEST_F(Transition, BlendShowsTheFirstViewFadingIntoTheSecond)
{
    auto transition = BaseTransition::InitializeTransition(&from, &to, "Blend", 0);
    ASSERT_TRUE(transition);
    auto* drawing = holder.GetComponent<Engine::Camera>();
    ASSERT_NE(drawing, nullptr);
    // The drawing camera is made switched off, and its empty culling mask keeps scene objects out
    // of the picture.
    EXPECT_FALSE(drawing->enabled());
    EXPECT_EQ(drawing->cullingMask, 0u);
    ASSERT_NE(holder.GetComponent<PlotGraphicsBlit>(), nullptr);

    for (const float ratio : {0.25f, 0.75f})
    {
        transition->ProcessEventFromNoneOnGUI(ratio);
        EXPECT_FALSE(from.enabled());
        EXPECT_FALSE(to.enabled());
        transition->ProcessTransitionFromOnGUI();
        EXPECT_TRUE(drawing->enabled());
        Draw();
        const std::uint32_t centre = At(50, 50);
        // At a ratio of 0.25 red is about 191 and green about 64. The margin of 3 allows for
        // rounding to 8 bits.
        EXPECT_NEAR(Channel(centre, 24), 255 * (1 - ratio), 3) << "red at " << ratio;
        EXPECT_NEAR(Channel(centre, 16), 255 * ratio, 3) << "green at " << ratio;
    }
    SaveFrame("transition-blend");
    const auto& material = *shared().renderMaterial;
    // The material keeps the last ratio, and a Blend is not given the slope that only CartoonTwo
    // uses.
    EXPECT_FLOAT_EQ(material.GetFloat("_Alpha"), 0.75f);
    EXPECT_FALSE(material.HasProperty("_Slope"));
    EXPECT_EQ(material.GetTexture("_SecondTex"), transition->OutroRenderTexture());

    transition->TransitionComplete();
    // Completing leaves both cameras switched off; enabling the one to go on with is up to the
    // caller.
    EXPECT_FALSE(from.enabled());
    EXPECT_FALSE(to.enabled());
    EXPECT_FALSE(from.targetTexture);
    EXPECT_FALSE(to.targetTexture);
    EXPECT_FALSE(drawing->enabled());
    auto& blit = *holder.GetComponent<PlotGraphicsBlit>();
    EXPECT_FALSE(blit.isBegin);
    EXPECT_FALSE(blit.texture);
    EXPECT_FALSE(blit.mat);
    EXPECT_TRUE(transition->IntroRenderTexture()) << "the pictures stay with the transition";
}

TEST_F(Transition, ALoadedMaterialIsAPrivateCopy)
{
    auto transition = BaseTransition::InitializeTransition(&from, &to, "Blend", 0);
    transition->ProcessEventFromNoneOnGUI(0.5f);
    transition->ProcessTransitionFromOnGUI();
    // The loaded asset still has an alpha of 0 after a transition ran at 0.5, so the ratio went
    // into the copy and later transitions start from unchanged values.
    const auto shared = Engine::Resources::Load<Engine::Material>("Transitions/Transition_Blend");
    ASSERT_TRUE(shared);
    EXPECT_NE(shared.get(), BaseTransition::shared().renderMaterial.get());
    EXPECT_FLOAT_EQ(shared->GetFloat("_Alpha"), 0);
}

TEST_F(Transition, CartoonTwoSplitsTheScreenAlongItsSlope)
{
    const auto probe = [&](float slope)
    {
        auto transition = BaseTransition::InitializeTransition(&from, &to, "CartoonTwo", slope);
        transition->ProcessEventFromNoneOnGUI(0.3f);
        transition->ProcessTransitionFromOnGUI();
        Draw();
        return transition;
    };
    // The returned transition is dropped; the pixels read next come from the frame already drawn
    // inside the lambda.
    probe(0);
    EXPECT_EQ(At(50, 80), kRed) << "the first view above a flat line";
    EXPECT_EQ(At(50, 20), kGreen) << "the second below";
    EXPECT_EQ(At(80, 60), kRed);
    // The centre lies on the dividing line itself, which is drawn in white or black and belongs to
    // neither view.
    const std::uint32_t gutter = At(50, 50);
    EXPECT_TRUE(gutter == 0xFFFFFFFFu || gutter == 0x000000FFu) << std::hex << gutter;
    SaveFrame("transition-cartoon-flat");
    probe(2);
    // With slope 2 through the centre, the line is at 50 + 2 * 30 = 110 for x = 80, so a height of
    // 60 is below it. For x = 20 it is at -10, so 40 is above.
    EXPECT_EQ(At(80, 60), kGreen) << "a steep line puts that point below it";
    EXPECT_EQ(At(20, 40), kRed);
    SaveFrame("transition-cartoon-steep");
    EXPECT_FALSE(BaseTransition::shared().renderMaterial->HasProperty("_Alpha"));
}

TEST_F(Transition, CartoonTwoTakesTheScreensShape)
{
    Engine::Screen::SetResolution(1920, 1080);
    auto transition = BaseTransition::InitializeTransition(&from, &to, "CartoonTwo", 0.4f);
    transition->ProcessEventFromNoneOnGUI(0.9f);
    transition->ProcessTransitionFromOnGUI();
    const auto& material = *shared().renderMaterial;
    // Height over width: 1080 / 1920 = 0.5625. Both pictures take the full screen size as well.
    EXPECT_FLOAT_EQ(material.GetFloat("_Screen"), 0.5625f);
    EXPECT_FLOAT_EQ(material.GetFloat("_Slope"), 0.4f);
    EXPECT_FALSE(material.HasProperty("_Alpha"));
    EXPECT_EQ(transition->IntroRenderTexture()->width(), 1920);
    EXPECT_EQ(transition->OutroRenderTexture()->height(), 1080);
    EXPECT_EQ(BaseTransition::MainGameViewSize(), glm::vec2(1920, 1080));
    Engine::Screen::ResetResolution();
}

TEST_F(Transition, TransitionsShareTheDrawingSoCompletingOneStopsAll)
{
    auto first = BaseTransition::InitializeTransition(&from, &to, "Blend", 0);
    auto second = BaseTransition::InitializeTransition(&to, &from, "Blend", 0);
    // The second call has the cameras swapped, so its source is `to`, and a ratio of 0 shows that
    // green view alone.
    EXPECT_EQ(BaseTransition::SourceCamera(), &to) << "the last one's cameras";
    second->ProcessEventFromNoneOnGUI(0);
    second->ProcessTransitionFromOnGUI();
    Draw();
    EXPECT_EQ(At(50, 50), kGreen);
    // The first transition was never armed, yet completing it stops what the second one is
    // drawing.
    first->TransitionComplete();
    EXPECT_FALSE(BaseTransition::graphicsBlit()->isBegin);
    EXPECT_FALSE(holder.GetComponent<Engine::Camera>()->enabled());
    EXPECT_EQ(holder.GetComponents<Engine::Camera>().size(), 1u) << "the drawing camera is made once";
}

TEST_F(Transition, BeforeArmingNothingDrawsAndCompletingStillReleasesTheCameras)
{
    auto transition = BaseTransition::InitializeTransition(&from, &to, "Blend", 0);
    // A target set by hand shows that completing clears it even though no ratio was ever given.
    from.targetTexture = std::make_shared<Engine::RenderTexture>(8, 8);
    transition->ProcessTransitionFromOnGUI();
    EXPECT_FALSE(holder.GetComponent<Engine::Camera>()->enabled());
    EXPECT_FALSE(BaseTransition::graphicsBlit()->isBegin);
    transition->TransitionComplete();
    EXPECT_FALSE(from.enabled());
    EXPECT_FALSE(to.enabled());
    EXPECT_FALSE(from.targetTexture);
    // Completion also disarms the transition, so a late call from the interface cannot restart the
    // drawing.
    transition->ProcessTransitionFromOnGUI();
    EXPECT_FALSE(BaseTransition::graphicsBlit()->isBegin) << "after completion it stays stopped";
}

TEST_F(Transition, WithoutTheDrawingObjectThereIsNoTransition)
{
    holder.SetActive(false);
    // An inactive holder gives a null transition, and nothing is added to it on the way.
    EXPECT_FALSE(BaseTransition::InitializeTransition(&from, &to, "Blend", 0));
    EXPECT_EQ(holder.GetComponent<Engine::Camera>(), nullptr);
    EXPECT_EQ(holder.GetComponent<PlotGraphicsBlit>(), nullptr);
}

TEST_F(Transition, AMissingCameraOrMaterialIsLoggedAndNeverUsed)
{
    // The expected message is announced before the call that logs it.
    log.Expect("Cannot create a transition with sourceCamera(From) and destinationCamera(null), one of them is null");
    auto lacking = BaseTransition::InitializeTransition(&from, nullptr, "Blend", 0);
    // A missing camera still gives a transition object, so callers can run all its steps; these
    // leave the remaining camera without a target.
    ASSERT_TRUE(lacking);
    lacking->ProcessEventFromNoneOnGUI(0.5f);
    lacking->ProcessTransitionFromOnGUI();
    Draw();
    lacking->TransitionComplete();
    EXPECT_FALSE(from.targetTexture);

    log.Expect("Couldn't load render material for Swirl");
    auto plain = BaseTransition::InitializeTransition(&from, &to, "Swirl", 0);
    ASSERT_TRUE(plain);
    // The material of an earlier transition must not linger when the new one cannot be loaded.
    EXPECT_FALSE(BaseTransition::shared().renderMaterial);
    plain->ProcessEventFromNoneOnGUI(0.5f);
    plain->ProcessTransitionFromOnGUI();
    Draw();
    EXPECT_FALSE(BaseTransition::graphicsBlit()->mat);
    const std::uint32_t shown = At(50, 50);
    EXPECT_TRUE(shown != kRed && shown != kGreen) << "without a material the drawing camera shows only its background";
    plain->TransitionComplete();
}

TEST_F(Transition, ScriptsDriveATransition)
{
    StartScripts();
    // The cameras are locals and end with this chunk, but the transition is a Lua global because a
    // later chunk completes it.
    Lua(R"(
        local from = Engine.SceneObject.Find("From"):GetComponent(Engine.Camera)
        local to = Engine.SceneObject.Find("To"):GetComponent(Engine.Camera)
        transition = BaseTransition.InitializeTransition(from, to, "Blend", 0)
        transition:ProcessEventFromNoneOnGUI(1)
        transition:ProcessTransitionFromOnGUI()
    )");
    Draw();
    // A ratio of 1 leaves only the second view.
    EXPECT_EQ(At(50, 50), kGreen);
    // Scripts read the source camera as a property, while C++ calls it as a function.
    EXPECT_EQ(Eval("BaseTransition.SourceCamera.sceneObject.name"), "From");
    EXPECT_EQ(Eval("BaseTransition.graphicsBlit.isBegin"), "true");
    Lua("BaseTransition.MainGameViewSize = Engine.Vector2(5, 5)");
    // The size still comes from the test screen, which is 100 wide.
    EXPECT_EQ(Eval("BaseTransition.MainGameViewSize.x"), "100.0") << "writing the size does nothing";
    EXPECT_EQ(Eval("PlotGraphicsBlit.inst == BaseTransition.graphicsBlit"), "true");
    Lua("transition:TransitionComplete()");
    EXPECT_EQ(Eval("BaseTransition.graphicsBlit.isBegin"), "false");
    EXPECT_EQ(Eval("BaseTransition() ~= nil"), "true");
}
} // namespace

/*
 * Checks the life of a drag effect: a press takes an idle copy, the copy follows the finger, stops
 * emitting when the finger lifts and becomes idle again once its particles are gone. The tests
 * feed touches or mouse input, run frames and read the two lists between which effects move:
 * activeDragEffects for those in use and dragEffectBuffer for the hidden ones.
 */
#include "client/effects/DragEffect.h"

#include "SceneEffectsFixture.h"
#include "render/ParticleSystem.h"

namespace
{
class DragEffectTest : public Testing::SceneEffectsFixture
{
protected:
    Engine::SceneObject& holder = Engine::SceneObject::Create("Trail");
    Engine::Camera* camera = nullptr;
    DragEffect* drag = nullptr;

    DragEffectTest()
    {
        // The holder is inactive while it is put together, so the component wakes at
        // SetActive(true) below, when its template and camera are already set.
        holder.SetActive(false);
        auto& cameraObject = Engine::SceneObject::Create("EffectCamera", &holder.transform());
        // Away from the origin, so that the first test can see waking move the camera to (0, 0,
        // 0).
        cameraObject.transform().SetLocalPosition({3, 4, 5});
        camera = &cameraObject.AddComponent<Engine::Camera>();
        camera->clearFlags = Engine::CameraClearFlags::Depth;
        auto& effect = Engine::SceneObject::Create("Effect", &holder.transform());
        auto& particles = effect.AddComponent<Engine::ParticleSystem>();
        // At 60 frames a second this makes about two particles a frame, so a press of one frame
        // already leaves some alive. They live 0.3 s, which the waits of 0.5 s in the tests
        // outlast.
        particles.rateOverTime = 120;
        particles.startLifetime = 0.3f;
        particles.startSpeed = 0;
        drag = &holder.AddComponent<DragEffect>();
        drag->dragEffect = Engine::Handle<Engine::SceneObject>(&effect);
        drag->effectCamera = Engine::Handle<Engine::Camera>(camera);
        holder.SetActive(true);
    }

    Engine::SceneObject& Live(std::size_t i) const { return drag->activeDragEffects.at(i).Get(); }
    static bool Emitting(Engine::SceneObject& effect)
    {
        return effect.GetComponent<Engine::ParticleSystem>()->emissionEnabled;
    }
};

TEST_F(DragEffectTest, WakingHidesTheTemplateAndTheCameraAndKeepsOneIdleCopy)
{
    EXPECT_FALSE(drag->dragEffect->activeSelf());
    ASSERT_EQ(drag->dragEffectBuffer.size(), 1u);
    EXPECT_EQ(drag->dragEffectBuffer[0]->transform().parent(), &holder.transform());
    EXPECT_FALSE(drag->dragEffectBuffer[0]->activeSelf());
    EXPECT_FALSE(camera->sceneObject().activeSelf());
    EXPECT_EQ(camera->transform().position(), glm::vec3(0, 0, 0));
}

TEST_F(DragEffectTest, OneFingerDrawsATrailThatFadesWhenItLifts)
{
    input.TouchDown(0, {50, 50});
    Frame();
    ASSERT_EQ(drag->activeDragEffects.size(), 1u);
    EXPECT_TRUE(drag->dragEffectBuffer.empty()) << "the idle copy was taken";
    EXPECT_TRUE(camera->sceneObject().activeSelf());
    // Held through the whole test. The object is later hidden and put back, not destroyed, so the
    // reference stays valid.
    Engine::SceneObject& effect = Live(0);
    EXPECT_TRUE(effect.activeSelf());
    EXPECT_TRUE(Emitting(effect));
    const glm::vec3 start = effect.transform().position();
    // (50, 50) is the middle of the screen and falls on x = 0, y = 0 in front of the camera.
    EXPECT_NEAR(start.x, 0, 1e-3f);
    EXPECT_NEAR(start.y, 0, 1e-3f);
    EXPECT_EQ(start.z, 10);

    input.TouchMove(0, {80, 50});
    Frame();
    EXPECT_GT(effect.transform().position().x, 1.0f) << "the effect follows the finger";

    input.TouchDown(1, {10, 10});
    Frame();
    EXPECT_EQ(drag->activeDragEffects.size(), 1u) << "a second finger is ignored";
    EXPECT_EQ(drag->fingerId, 0);
    EXPECT_GT(effect.transform().position().x, 1.0f);

    input.TouchUp(0, {80, 50});
    Frame();
    EXPECT_FALSE(Emitting(effect)) << "lifting the finger stops the emission";
    EXPECT_EQ(drag->activeDragEffects.size(), 1u) << "while particles are left, the effect stays live";
    // Taken after the finger has lifted, to compare with the position after finger 1 has moved.
    const glm::vec3 lifted = effect.transform().position();
    // Finger 1 went down while finger 0 was being followed, so its press is already past and does
    // not start an effect now.
    Frame();
    EXPECT_EQ(drag->fingerId, 1) << "the readings now follow the remaining finger";
    EXPECT_EQ(drag->activeDragEffects.size(), 1u) << "without starting an effect";
    input.TouchMove(1, {30, 30});
    Frame();
    EXPECT_EQ(effect.transform().position(), lifted) << "a fading effect stays where it was";

    input.TouchUp(1, {30, 30});
    // Longer than the 0.3 s a particle lives, so the last ones are gone and the effect can be
    // given back.
    Run(0.5);
    EXPECT_TRUE(drag->activeDragEffects.empty());
    ASSERT_EQ(drag->dragEffectBuffer.size(), 1u);
    EXPECT_EQ(drag->dragEffectBuffer[0].TryGet(), &effect) << "back in the idle list";
    EXPECT_FALSE(effect.activeSelf());
    EXPECT_FALSE(camera->sceneObject().activeSelf()) << "the camera goes off with the last effect";
}

TEST_F(DragEffectTest, AtMostThreeIdleEffectsAreKept)
{
    // Five presses of two frames each take ten frames, about 0.17 s. That is less than the 0.3 s
    // particle lifetime, so even the first effect is still fading when they are counted.
    for (int i = 0; i < 5; ++i)
    {
        input.TouchDown(0, {50, 50});
        Frame();
        input.TouchUp(0, {50, 50});
        Frame();
    }
    EXPECT_EQ(drag->activeDragEffects.size(), 5u) << "each press has its own effect while it fades";
    Run(0.5);
    EXPECT_TRUE(drag->activeDragEffects.empty());
    // Five effects finish, three are kept for reuse and the other two are given up.
    EXPECT_EQ(drag->dragEffectBuffer.size(), 3u);
    // One more frame lets the two surplus objects leave the holder before its children are
    // counted: 2 + 3 = 5.
    Frame();
    EXPECT_EQ(holder.transform().childCount(), 2 + 3) << "camera, template and three idle copies remain";
}

TEST_F(DragEffectTest, WithoutACameraNothingHappens)
{
    drag->effectCamera = {};
    input.TouchDown(0, {50, 50});
    Frame();
    EXPECT_TRUE(drag->activeDragEffects.empty());
    // Canceled is what the field holds while no touch has been read, so the press above did not
    // reach it.
    EXPECT_EQ(drag->touch.phase, DragEffect::TouchPhase::Canceled) << "the touch is not even read";
}

TEST_F(DragEffectTest, TheMouseCountsAsAFinger)
{
    // Left of the middle and above it, since y counts upwards here. The effect therefore has to
    // appear at a negative x and a positive y.
    input.MoveTo({20, 80});
    input.Press();
    Frame();
    ASSERT_EQ(drag->activeDragEffects.size(), 1u);
    EXPECT_EQ(drag->fingerId, Engine::Pointers::kMouse);
    EXPECT_LT(Live(0).transform().position().x, 0);
    EXPECT_GT(Live(0).transform().position().y, 0);
}

} // namespace

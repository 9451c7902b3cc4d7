/*
 * Runs an emitter through known spans of time and checks how many particles live, where they are
 * and how they look. Time moves by Advance(), while Draw() makes the picture that AtWorld() reads,
 * so each picture check follows a fresh draw.
 */
#include "render/ParticleSystem.h"

#include "render/Material.h"
#include "support/RenderFixture.h"

namespace
{
std::uint8_t Red(std::uint32_t rgba)
{
    return static_cast<std::uint8_t>(rgba >> 24);
}
std::uint8_t Green(std::uint32_t rgba)
{
    return static_cast<std::uint8_t>(rgba >> 16);
}

class ParticleSystemTest : public Testing::RenderFixture
{
protected:
    // Gives a red system whose particles stand still and keep their size and colour, so that a
    // test changes only the properties it is about.
    Engine::ParticleSystem& AddSystem()
    {
        auto& particles = Engine::SceneObject::Create("Particles").AddComponent<Engine::ParticleSystem>();
        particles.startSpeed = 0;
        particles.startSize = 4;
        particles.endSize = 4;
        particles.startColor = {1, 0, 0, 1};
        particles.endColor = {1, 0, 0, 1};
        return particles;
    }
};

TEST_F(ParticleSystemTest, EmissionFollowsRateDelayCapAndSwitch)
{
    auto& particles = AddSystem();
    particles.rateOverTime = 10;
    particles.startDelay = 0.5f;
    // Ten seconds outlast the early steps, so the counts up to the cap reflect emission and not
    // deaths.
    particles.startLifetime = 10;
    particles.maxParticles = 12;
    Frame();
    Advance(0.4);
    EXPECT_EQ(particles.particleCount(), 0) << "nothing before the start delay";
    // One second has now passed, of which 0.5 was delay, and 0.5 * 10 makes 5 particles.
    Advance(0.6);
    EXPECT_EQ(particles.particleCount(), 5) << "half a second of emission at 10 a second";
    // Five more seconds would add 50, so the cap of 12 is what holds the count.
    Advance(5);
    EXPECT_EQ(particles.particleCount(), 12) << "never more than maxParticles";
    particles.maxParticles = 1 << 30;
    particles.rateOverTime = 1e9f;
    Advance(1);
    EXPECT_EQ(particles.particleCount(), Engine::ParticleSystem::kParticleLimit) << "nor more than the limit";
    particles.maxParticles = 12;
    particles.emissionEnabled = false;
    // Switching emission off does not remove living particles, so they are cleared before the
    // count is expected to stay at 0.
    particles.Clear();
    Advance(1);
    EXPECT_EQ(particles.particleCount(), 0) << "emission switched off";
    // Emission is on again before Stop(), so only the stop can explain the zero.
    particles.emissionEnabled = true;
    particles.Stop();
    Advance(1);
    EXPECT_EQ(particles.particleCount(), 0) << "a stopped system emits nothing";
    particles.Play();
    Advance(0.4);
    EXPECT_EQ(particles.particleCount(), 0) << "playing again waits for the delay again";
}

TEST_F(ParticleSystemTest, ParticlesDieAfterTheirLifetimeAndMoveWithTheirSpeed)
{
    AddCamera();
    auto& particles = AddSystem();
    particles.rateOverTime = 1;
    particles.startLifetime = 1.5f;
    particles.startSpeed = 2;
    particles.spreadAngle = 0;
    // An unturned emitter points along +z, away from the camera, where movement would not show on
    // screen.
    particles.transform().SetEulerAngles({0, 90, 0}); // forward is +x
    particles.startSize = 1;
    particles.endSize = 1;
    Frame();
    Advance(1.0);
    ASSERT_EQ(particles.particleCount(), 1);
    // At one particle a second the first has just appeared. Stopping here leaves a single particle
    // to follow: at age 1 it is 2 * 1 = 2 units along, and at age 2 it is past its lifetime of
    // 1.5.
    particles.emissionEnabled = false;
    Draw();
    Advance(1.0);
    Draw();
    EXPECT_GT(Red(AtWorld(2.0f, 0)), 200) << "a second later the particle is two units along the emitter's forward";
    EXPECT_LT(Red(AtWorld(0, 0)), 50);
    Advance(1.0);
    EXPECT_EQ(particles.particleCount(), 0) << "its lifetime is over";
}

TEST_F(ParticleSystemTest, AMovingEmitterSpreadsEachStepsParticlesAlongItsWay)
{
    AddCamera();
    auto& particles = AddSystem();
    particles.rateOverTime = 20;
    particles.startLifetime = 10;
    particles.startSize = particles.endSize = 1;
    particles.transform().SetPosition({-4, 0, 0});
    // This frame fixes x -4 as the start of the way before the emitter jumps.
    Frame();
    particles.transform().SetPosition({4, 0, 0});
    // One step emits 20 particles over 8 units, about 0.4 apart. Each is 1 unit wide, so they
    // overlap into an unbroken band. Emitted at the final position alone, they would all sit at x
    // 4.
    Advance(1.0);
    particles.emissionEnabled = false;
    Draw();
    for (const float x : {-3.0f, -1.0f, 1.0f, 3.0f})
        EXPECT_GT(Red(AtWorld(x, 0)), 100) << "a particle near x " << x;
    EXPECT_LT(Red(AtWorld(0, 2)), 20) << "but none off the way";
    EXPECT_EQ(renderer.drawCalls(), 1) << "all of them in one draw";
}

TEST_F(ParticleSystemTest, QuadsFaceTheCameraAndTakeColourAndSizeOverLife)
{
    AddCamera();
    auto& particles = AddSystem();
    particles.rateOverTime = 1;
    particles.startLifetime = 2;
    particles.endColor = {0, 1, 0, 1};
    particles.endSize = 1;
    Frame();
    Advance(1.0);
    ASSERT_EQ(particles.particleCount(), 1);
    particles.emissionEnabled = false;
    Draw();
    const std::uint32_t young = AtWorld(0, 0);
    EXPECT_GT(Red(young), 100);
    EXPECT_LT(Green(young), 50) << "a new particle has the start colour";
    EXPECT_GT(Red(AtWorld(0.8f, 0)), 60) << "and the start size";
    // The particle is now about 1.85 / 2 = 0.925 through its life. Changing evenly from 4 to 1,
    // its size is about 1.2, which reaches 0.6 from the middle, so the point at 0.8 is bare.
    Advance(1.85);
    Draw();
    const std::uint32_t old = AtWorld(0, 0);
    EXPECT_GT(Green(old), Red(old)) << "near its end it has turned towards the end colour";
    EXPECT_EQ(AtWorld(0.8f, 0), 0x000000FFu) << "and shrunk";
}

TEST_F(ParticleSystemTest, TheMaterialsTexturePlacementPicksTheFrameShown)
{
    AddCamera();
    auto& particles = AddSystem();
    particles.startColor = particles.endColor = {1, 1, 1, 1};
    particles.rateOverTime = 1;
    particles.startLifetime = 100;
    // Two frames side by side: red, then green.
    std::vector<std::uint8_t> texels{255, 0, 0, 255, 0, 255, 0, 255};
    auto sheet = std::make_shared<Engine::Texture>("Sheet", 2, 1, texels);
    sheet->filterMode = Engine::FilterMode::Point;
    particles.material = Engine::Material::WithShader("Particle");
    particles.material->SetMainTexture(sheet);
    // Scale comes first, then offset: u from 0 to 1 becomes 0 to 0.5, the red frame. An offset of
    // 0.5 moves that to 0.5 to 1, the green one.
    particles.material->SetVector("_MainTex_ST", {0.5f, 1, 0, 0});
    Frame();
    Advance(1.0);
    Draw();
    EXPECT_EQ(AtWorld(0, 0), 0xFF0000FFu);
    particles.material->SetVector("_MainTex_ST", {0.5f, 1, 0.5f, 0});
    Draw();
    EXPECT_EQ(AtWorld(0, 0), 0x00FF00FFu);
}

} // namespace

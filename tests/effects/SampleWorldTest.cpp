/*
 * Loads the sample game's world from its real files, plays 14 seconds of it and checks what a
 * player would see: the skies changing in order, the lightmaps, the lit ground, the sparks and the
 * touch trail. It is one long test because the later checks need the state that the weather has
 * reached by then.
 */
#include "SceneEffectsFixture.h"
#include "client/assets/Assets.h"
#include "client/effects/DragEffect.h"
#include "client/effects/Weather.h"
#include "content/Resources.h"
#include "render/LightmapSettings.h"
#include "render/Material.h"
#include "render/ParticleSystem.h"
#include "render/RenderSettings.h"

namespace
{
// The sample game's world screen, loaded from the sample's own files, so that a broken preset, material or
// reference there fails here rather than on a player's screen.
class SampleWorldTest : public Testing::SceneEffectsFixture
{
protected:
    SampleWorldTest() { Engine::Resources::SetPackageRoot(std::string(VELK_SAMPLE_DIR)); }
};

TEST_F(SampleWorldTest, TheWorldLoadsCyclesItsWeatherAndDrawsLitWithoutErrors)
{
    Engine::SceneObject* world = Assets::InstantiateTemplate("World/Scene");
    ASSERT_NE(world, nullptr);
    // One frame lets the loaded components start before their lists and the sky are read.
    Frame();
    auto* weather = Engine::SceneObject::Find("Main Camera")->GetComponent<Zorbel::Weather>();
    ASSERT_NE(weather, nullptr);
    EXPECT_EQ(weather->weathers.size(), 3u);
    EXPECT_EQ(weather->renders.size(), 10u);
    const auto firstSky = Engine::RenderSettings::skybox();
    ASSERT_TRUE(firstSky) << "the scene brings its own sky before any preset";

    std::vector<std::string> skies;
    for (int second = 0; second < 14; ++second)
    {
        // Twenty frames of 0.05 s, after which the sky is sampled once.
        Run(1.0);
        const auto& sky = Engine::RenderSettings::skybox();
        // A name is stored only when it differs from the last one, so a sky that stays for several
        // seconds counts once and a returning sky would be listed again.
        if (sky && (skies.empty() || skies.back() != sky->name()))
            skies.push_back(sky->name());
    }
    EXPECT_EQ(skies, (std::vector<std::string>{"SkySunny", "SkyDusk", "SkyStorm"}));
    EXPECT_EQ(Engine::LightmapSettings::lightmaps().size(), 2u);
    for (const auto& maps : Engine::LightmapSettings::lightmaps())
        EXPECT_TRUE(maps.lightmapColor && maps.lightmapDir);

    Draw();
    // The second coordinate counts up from the bottom of the view, so 10 falls on the ground.
    const glm::vec3 ground = Channels(At(50, 10));
    EXPECT_GT(ground.g, 0.1f) << "the lit ground shows at the bottom of the view";
    EXPECT_GT(Engine::SceneObject::Find("Sparks")->GetComponent<Engine::ParticleSystem>()->particleCount(), 0);
    EXPECT_NE(Engine::SceneObject::Find("TouchTrail")->GetComponent<DragEffect>(), nullptr);
}

} // namespace

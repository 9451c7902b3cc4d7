/*
 * Checks how long the archive of a scene stays open around scene loads, unload passes and explicit
 * releases. The fixture packs one scene, "Town", into levels.awb, and the cases watch that
 * archive's open state while the scene manager loads and unloads it. Stepping frames matters where
 * a load is asynchronous.
 */
#include "AssetsFixture.h"
#include "client/assets/AssetArchiveAsyncRef.h"
#include "scene/Scene.h"
#include "scene/SceneManager.h"
#include "scene/SceneObject.h"

#include <gtest/gtest.h>

namespace
{
class ArchiveScenes : public Testing::AssetsFixture
{
protected:
    ArchiveScenes()
    {
        // The folder after "assets/" gives the archive, levels.awb; the rest, "Levels/Town.scene",
        // is the asset path within it.
        Content("assets/levels/Levels/Town.scene", R"({ "name": "Square", "children": [ { "name": "Well" } ] })");
        Pack();
    }
    Assets::AssetArchiveAsyncRef& Levels() { return *Assets::FindArchive("levels.awb"); }
};

TEST_F(ArchiveScenes, AHeldSceneArchiveStaysOpenUntilTheNextSceneHasLoaded)
{
    ASSERT_TRUE(StartStore());
    // This opens the archive and holds it, but loads no scene yet; the scene manager does that
    // below by the bare name.
    Assets::LoadScene("Levels/Town.scene");
    EXPECT_TRUE(Levels().isOpen());
    Assets::ReleaseUnusedArchives();
    EXPECT_TRUE(Levels().isOpen()) << "an unload pass does not close it under the scene being loaded";

    auto loading = Engine::SceneManager::LoadSceneAsync("Town", Engine::LoadSceneMode::Additive);
    Assets::ReleaseUnusedArchives();
    EXPECT_TRUE(Levels().isOpen());
    ASSERT_TRUE(FramesUntil([&] { return loading->isDone(); }));
    EXPECT_TRUE(Engine::SceneObject::Find("Well"));
    EXPECT_FALSE(Levels().isOpen()) << "released once the scene has loaded";
    EXPECT_EQ(Levels().nRef(), 0);
}

TEST_F(ArchiveScenes, ALoadedSceneKeepsItsArchiveOpenAgainstUnloadPasses)
{
    ASSERT_TRUE(StartStore());
    // No Assets::LoadScene comes first here, so the loaded scene itself is what must keep the
    // archive open.
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Town", Engine::LoadSceneMode::Additive));
    Assets::ReleaseUnusedArchives();
    EXPECT_TRUE(Levels().isOpen());
    Engine::SceneManager::UnloadScene("Town");
    Assets::ReleaseUnusedArchives();
    EXPECT_FALSE(Levels().isOpen());
}

TEST_F(ArchiveScenes, OnlyAReleaseThatUnloadsObjectsLooksAtTheLoadedScenes)
{
    ASSERT_TRUE(StartStore());
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Town", Engine::LoadSceneMode::Additive));
    // The second flag asks for the archive's objects to be unloaded too. With it, a loaded scene
    // blocks closing; without it, the archive closes and the scene's objects live on.
    Levels().Unref(true, true);
    EXPECT_TRUE(Levels().isOpen()) << "its scene is loaded";
    Levels().Unref(true, false);
    EXPECT_FALSE(Levels().isOpen()) << "a release that keeps the objects does not wait for the scene";
    EXPECT_TRUE(Engine::SceneObject::Find("Well"));
}

TEST_F(ArchiveScenes, AnUnknownSceneIsReportedAndAScenePathNeedsItsExtension)
{
    ASSERT_TRUE(StartStore());
    log.Expect("Nowhere");
    EXPECT_EQ(Engine::SceneManager::LoadScene("Nowhere"), nullptr);
    // The scene manager takes the name "Town", while the store wants the full "Levels/Town.scene"
    // and throws without the extension.
    EXPECT_THROW(Assets::LoadScene("Levels/Town"), Engine::ArgumentFailure);
}
} // namespace

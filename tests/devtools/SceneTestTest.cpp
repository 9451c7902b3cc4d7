/*
 * Lets the scene tester walk through two small scenes and checks its index, the active scene and
 * the lines it logs. The tester is one shared instance, so the fixture sets its scene list again
 * for each test. LoadNextScene starts a walk and the frames after it carry it on.
 */
#include "client/devtools/SceneTest.h"

#include "client/ClientFixture.h"
#include "client/assets/Assets.h"
#include "client/core/LogUtils.h"
#include "scene/Application.h"
#include "scene/Scene.h"
#include "scene/SceneManager.h"
#include "scene/SceneObject.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

using Optimize::SceneTest;

namespace
{
class SceneTestTest : public Testing::ClientFixture
{
protected:
    SceneTest& test = *SceneTest::Instance();

    SceneTestTest()
    {
        // Each scene gets a child named after it, InWalkA or InWalkB, so finding that object tells
        // which scene is loaded.
        for (const std::string name : {"WalkA", "WalkB"})
            WriteResource(name + ".scene", R"({ "name": "Root", "children": [ { "name": "In)" + name + R"(" } ] })");
        test.SetScenes({"WalkA", "WalkB"});
        // The shell's component runs the walk; the asset store makes it.
        Assets::UnloadUnusedAssets();
    }

    /// Frames until the walk is over, at most `limit`.
    void WalkToTheEnd(int limit = 600)
    {
        // The limit keeps an endless walk from hanging the test, so a caller that needs the end
        // must check walking afterwards.
        for (int i = 0; i < limit && test.walking(); ++i)
            Frame();
    }

    /// Every line of the run's file log.
    std::string FileLog()
    {
        // Closing the log first gets its lines into the file before it is read.
        Velk::LogUtils::Close();
        std::string text;
        for (const auto& entry : std::filesystem::directory_iterator(data / "Logs"))
        {
            std::ifstream in(entry.path());
            std::ostringstream read;
            read << in.rdbuf();
            text += read.str();
        }
        return text;
    }
};
} // namespace

TEST_F(SceneTestTest, OnePressWalksTheRestOfTheScenesAndLogsTheMemoryAfterEach)
{
    Frame();
    test.LoadNextScene();
    ASSERT_TRUE(test.walking());
    test.LoadNextScene();
    Frame();
    EXPECT_EQ(test.currentIndex(), 0) << "a press during a walk starts no second walk";
    EXPECT_NE(Engine::SceneObject::Find("InWalkA"), nullptr);

    WalkToTheEnd();
    EXPECT_FALSE(test.walking());
    // -1 is the index outside a walk.
    EXPECT_EQ(test.currentIndex(), -1);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "WalkB");
    const std::string lines = FileLog();
    // Both lines are looked for on their own because find gives npos, the largest value, for a
    // missing text. The comparison below would pass if only the WalkB line were missing.
    EXPECT_NE(lines.find("Test Scene:WalkA Mem:"), std::string::npos) << lines;
    EXPECT_NE(lines.find("Test Scene:WalkB Mem:"), std::string::npos) << lines;
    EXPECT_LT(lines.find("Test Scene:WalkA"), lines.find("Test Scene:WalkB"));
}

TEST_F(SceneTestTest, APressAfterTheLastSceneStartsOverFromTheFirst)
{
    Frame();
    test.LoadNextScene();
    WalkToTheEnd();
    test.LoadNextScene();
    Frame();
    EXPECT_EQ(test.currentIndex(), 0);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "WalkA");
    // Finishes the walk so that none is left running on the shared tester.
    WalkToTheEnd();
}

TEST_F(SceneTestTest, AnEmptyListEndsTheWalkAtOnce)
{
    // Replaces the two scenes set by the fixture, so the walk has nothing to load.
    test.SetScenes({});
    Frame();
    test.LoadNextScene();
    Frames(3);
    EXPECT_FALSE(test.walking());
    EXPECT_EQ(test.currentIndex(), -1);
}

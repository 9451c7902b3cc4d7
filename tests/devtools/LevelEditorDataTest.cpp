/*
 * Reads stored level text into the level editor components and checks the fields that come out.
 * Make wraps the given component entries in a template, reads it and instantiates it. One test
 * covers stored values, values left out and a component without fields; the other covers a number
 * too large for its field.
 */
#include "client/devtools/LevelEditorData.h"

#include "base/Failure.h"
#include "client/ClientTypes.h"
#include "scene/Instantiate.h"
#include "scene/SceneObject.h"
#include "scene/Template.h"
#include "support/PlayerFixture.h"

#include <gtest/gtest.h>

namespace
{
class LevelEditorDataTest : public Testing::PlayerFixture
{
protected:
    // Registration comes first because the stored text refers to the components by name.
    LevelEditorDataTest() { Velk::RegisterClientTypes(); }

    // Expects the inside of a JSON array: entries separated by commas, without the brackets. The
    // name Level.prefab goes along with the text so that a failure can tell which file it came
    // from.
    Engine::SceneObject& Make(const std::string& components)
    {
        const auto stored =
            Engine::Template::Read(R"({ "name": "Level", "components": [ )" + components + " ] }", "Level.prefab");
        return Engine::Instantiate(*stored);
    }
};
} // namespace

TEST_F(LevelEditorDataTest, AStoredLevelGivesEveryEditorComponentItsFields)
{
    Engine::SceneObject& level = Make(R"(
        { "SecurityBlockEditor": { "tileTypes": [0, 3, 255], "brushType": 2, "brushSize": 4 } },
        { "GridEditor": { "isMultiplex": true, "tileSizeX": 1.5, "tileCountZ": 7 } },
        { "SpawnEditor": { "id_ki": 9, "objName": "Wolf", "walkLine_il": [1, 2, 3], "height_f": 2.5,
                           "showInMiniMap": true, "delyMilliSec": 250 } },
        { "DollMapCsv": {} })");

    const auto* block = level.GetComponent<SecurityBlockEditor>();
    // Ends the test when the component is missing, before the pointer is used.
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->tileTypes, (std::vector<std::uint8_t>{0, 3, 255}));
    EXPECT_EQ(block->brushSize, 4);

    const auto* grid = level.GetComponent<GridEditor>();
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->isMultiplex);
    // 1.5, 0.5 and 2.5 have exact float values, so plain equality works for them.
    EXPECT_EQ(grid->tileSizeX, 1.5f);
    EXPECT_EQ(grid->tileSizeZ, 0.5f) << "unstored fields keep their defaults";
    EXPECT_EQ(grid->tileCountX, 10);
    EXPECT_EQ(grid->tileCountZ, 7);
    EXPECT_EQ(grid->brushType, 1);

    const auto* spawn = level.GetComponent<SpawnEditor>();
    ASSERT_NE(spawn, nullptr);
    EXPECT_EQ(spawn->id_ki, 9);
    EXPECT_EQ(spawn->objName, "Wolf");
    EXPECT_EQ(spawn->walkLine_il, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(spawn->height_f, 2.5f);
    EXPECT_TRUE(spawn->showInMiniMap);
    EXPECT_EQ(spawn->delyMilliSec, 250);
    EXPECT_NE(level.GetComponent<DollMapCsv>(), nullptr);
}

TEST_F(LevelEditorDataTest, ATileKindBeyondAByteIsAnErrorThatNamesTheFile)
{
    try
    {
        // A byte holds at most 255. Cut down to a byte, 256 would silently become 0, so the
        // reading has to fail instead.
        Make(R"({ "BlockEditor": { "tileTypes": [256] } })");
        // Reached only when Make returns normally, since a failure jumps to the handler.
        ADD_FAILURE() << "no failure";
    }
    catch (const Engine::Failure& failure)
    {
        EXPECT_NE(std::string(failure.what()).find("Level.prefab"), std::string::npos) << failure.what();
    }
}

/*
 * Runs the table memory tool in a temporary project folder and checks the name list it writes and
 * the module it runs. Run adds the component and gives it one frame, so files and modules have to
 * be in place before the call.
 */
#include "client/devtools/LuaCsvMemoryTest.h"

#include "client/ClientFixture.h"
#include "native/TempFolder.h"
#include "scene/SceneObject.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

using Zorbel::LuaCsvMemoryTest;

namespace
{
/// Runs in a development project folder of its own: the tool's paths are relative to the working folder.
class LuaCsvMemoryTestTest : public Testing::ClientFixture
{
protected:
    Testing::TempFolder project;
    // Read before the constructor body changes the working folder, so the destructor can go back
    // to it.
    std::filesystem::path previous = std::filesystem::current_path();

    LuaCsvMemoryTestTest() { std::filesystem::current_path(project.Path()); }
    // The working folder belongs to the whole process and must be restored for later tests. This
    // body runs before project is destroyed, so the process has left the folder by then.
    ~LuaCsvMemoryTestTest() override { std::filesystem::current_path(previous); }

    void Run()
    {
        Engine::SceneObject::Create("Test").AddComponent<LuaCsvMemoryTest>();
        Frame();
    }
};
} // namespace

TEST_F(LuaCsvMemoryTestTest, ListsTheTopLevelTableScriptsAndRunsTheMeasuringModule)
{
    // Only two of the four belong in the list: readme.lua has no _csv in its name, and
    // skill_csv.lua lies one folder deeper.
    for (const char* file : {"Assets/Scripts_Lua/Csvs/item_csv.lua", "Assets/Scripts_Lua/Csvs/hero_csv.lua",
                             "Assets/Scripts_Lua/Csvs/readme.lua", "Assets/Scripts_Lua/Csvs/old/skill_csv.lua"})
        project.Write(file, "return {}");
    std::filesystem::create_directories(project / "Assets/Scripts/Debug");
    WriteModule("SysInfo/SysCsvMemory", "measured = true");
    Run();
    std::ifstream in(project / "Assets/Scripts/Debug/csv_names.txt");
    std::ostringstream names;
    names << in.rdbuf();
    // The files were created with item first; the list is ordered by name and drops the extension.
    EXPECT_EQ(names.str(), "hero_csv\nitem_csv\n");
    EXPECT_EQ(Eval("measured"), "true");
}

TEST_F(LuaCsvMemoryTestTest, OutsideTheProjectTheListingFailsWithTheFolderNamed)
{
    log.Expect("cannot list Assets/Scripts_Lua/Csvs");
    Run();
    EXPECT_FALSE(std::filesystem::exists(project / "Assets/Scripts/Debug/csv_names.txt"));
}

/*
 * Writes list files into a temporary data directory and checks what the client reads from them,
 * through the C++ calls and through the raw C function. The parsed result is one flat list of
 * texts in file order, and a missing file is kept apart from an empty one.
 */
#include "client/script_host/LuaNative.h"
#include "lua/native/VelkScript.h"
#include "native/TempFolder.h"

#include <gtest/gtest.h>

using Velk::LuaNative;
using List = std::optional<std::vector<std::string>>;

namespace
{
class UpdateLists : public testing::Test
{
protected:
    // The folder member exists before this body runs, and the destructor's body resets the
    // directory before that member deletes the folder.
    UpdateLists() { LuaNative::SetDataDirectory(data.Path().string()); }
    ~UpdateLists() override { LuaNative::SetDataDirectory(""); }

    Testing::TempFolder data;
};
} // namespace

TEST_F(UpdateLists, ReadEachLineAsKeyAndStoredPath)
{
    struct Case
    {
        const char* name;
        const char* text;
        std::vector<std::string> items;
    };
    // Lines end at a line feed, with a carriage return before it dropped, and blank lines are
    // skipped. The first tab splits key from path, so "a\tb\tc" gives "a" and "b\tc". A line
    // without a tab adds one item, so the item count can be odd.
    const Case cases[] = {
        {"empty file", "", {}},
        {"pairs", "x.awb\t/x.awb\ny.awb\ty.awb\n", {"x.awb", "/x.awb", "y.awb", "y.awb"}},
        {"no final line feed", "x.awb\t/x.awb", {"x.awb", "/x.awb"}},
        {"carriage returns and blank lines", "\r\na\tb\r\n\n\nc\td\r\n", {"a", "b", "c", "d"}},
        {"key without path", "a\tb\nlonely\nc\td\n", {"a", "b", "lonely", "c", "d"}},
        {"empty path", "a\t\n", {"a", ""}},
        {"tab inside the path", "a\tb\tc\n", {"a", "b\tc"}},
        {"spaces and UTF-8 kept",
         " Assets/Resources_Bundles/Scripts_Lua/界面.lua.bytes \tScripts_Lua/界面.lua.bytes\n",
         {" Assets/Resources_Bundles/Scripts_Lua/界面.lua.bytes ", "Scripts_Lua/界面.lua.bytes"}},
    };
    for (const Case& c : cases)
    {
        // The same file is overwritten for each case, so the call below has to read it anew.
        data.Write("HotUpdate.list", c.text);
        EXPECT_EQ(LuaNative::GetUpdateData(), List(c.items)) << c.name;
    }
}

TEST_F(UpdateLists, EachModeHasItsOwnFileAndAMissingOneGivesNothing)
{
    EXPECT_EQ(LuaNative::GetUpdateData(), std::nullopt);
    EXPECT_EQ(LuaNative::GetPkgUpdateData(), std::nullopt);

    data.Write("PkgUpdate.list", "ui/b.awb\tui/b-h3.awb\n");
    EXPECT_EQ(LuaNative::GetUpdateData(), std::nullopt);
    EXPECT_EQ(LuaNative::GetPkgUpdateData(), List({"ui/b.awb", "ui/b-h3.awb"}));

    data.Write("HotUpdate.list", "a\tb\n");
    EXPECT_EQ(LuaNative::GetUpdateData(), List({"a", "b"}));

    LuaNative::SetDataDirectory("");
    EXPECT_EQ(LuaNative::GetUpdateData(), std::nullopt);
    EXPECT_EQ(luaX_getUpdateData(nullptr), nullptr);
}

TEST_F(UpdateLists, ARawListIsCountTextsEachReleasedOnItsOwn)
{
    data.Write("HotUpdate.list", "k1\tp1\nk2\tp2\n");
    // Starting at -1 shows that the call really sets the count, which is of texts: two lines give
    // 4.
    int count = -1;
    char** list = luaX_getUpdateData(&count);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(count, 4);
    EXPECT_STREQ(list[0], "k1");
    EXPECT_STREQ(list[3], "p2");
    // The texts are released before the array, because their pointers are read from it.
    for (int i = 0; i < count; ++i)
        luaX_freeMemory(list[i]);
    luaX_freeMemory(list);

    data.Write("HotUpdate.list", "");
    list = luaX_getUpdateData(&count);
    ASSERT_NE(list, nullptr) << "an empty list is a list";
    EXPECT_EQ(count, 0);
    luaX_freeMemory(list);
}

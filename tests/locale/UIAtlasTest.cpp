/*
 * Checks Velk.UIAtlas from the script side. The fixture writes four sprites and a prefab of
 * atlases, instantiates the prefab and defines Lua helpers, which the tests then call through
 * Eval. A sprite answers with the letter its file is named by, so a result such as "c" tells which
 * atlas it came from. The tests cover lookup by key along replacements, the sprites list, the
 * failure on uneven lists and the two serialisation hooks.
 */
#include "LocaleFixture.h"

#include <string>
#include <vector>

namespace
{
using Testing::LocaleFixture;

// Atlases side by side: a chain First -> Middle -> Last, a circle Ring1 <-> Ring2, lists of different lengths, and
// a name listed twice.
constexpr const char* kAtlases = R"({ "name": "Atlases", "children": [
  { "name": "First", "components": [ { "Velk.UIAtlas": { "replacement": { "object": "Middle" },
      "m_Sprites": [ { "asset": "UI/Atlas/a.png" } ], "m_SpriteNames": [ "icon" ] } } ] },
  { "name": "Middle", "components": [ { "Velk.UIAtlas": { "replacement": { "object": "Last" },
      "m_Sprites": [ { "asset": "UI/Atlas/b.png" } ], "m_SpriteNames": [ "icon" ] } } ] },
  { "name": "Last", "components": [ { "Velk.UIAtlas": {
      "m_Sprites": [ { "asset": "UI/Atlas/c.png" }, { "asset": "UI/Atlas/d.png" } ],
      "m_SpriteNames": [ "icon", "other" ] } } ] },
  { "name": "Ring1", "components": [ { "Velk.UIAtlas": { "replacement": { "object": "Ring2" },
      "m_Sprites": [ { "asset": "UI/Atlas/a.png" } ], "m_SpriteNames": [ "icon" ] } } ] },
  { "name": "Ring2", "components": [ { "Velk.UIAtlas": { "replacement": { "object": "Ring1" } } } ] },
  { "name": "Uneven", "components": [ { "Velk.UIAtlas": {
      "m_Sprites": [ { "asset": "UI/Atlas/a.png" } ], "m_SpriteNames": [ "one", "two" ] } } ] },
  { "name": "Twice", "components": [ { "Velk.UIAtlas": {
      "m_Sprites": [ { "asset": "UI/Atlas/a.png" }, { "asset": "UI/Atlas/b.png" }, { "asset": "UI/Atlas/c.png" } ],
      "m_SpriteNames": [ "same", "solo", "same" ] } } ] } ] })";

class UIAtlasTest : public LocaleFixture
{
protected:
    UIAtlasTest()
    {
        for (const char* name : {"a", "b", "c", "d"})
            WriteSprite(std::string("UI/Atlas/") + name + ".png");
        // The sprites and the prefab have to be written before the script below instantiates the
        // template, because the atlases name the sprites by path.
        WriteResource("UI/Atlases.prefab", kAtlases);
        // sprite() turns a missing result into "none", so a failed lookup can be compared as text.
        // names() counts from 0 to Count - 1, since the list is a host list and not a Lua table.
        Lua(R"lua(
            Velk.Assets.InstantiateTemplate("UI/Atlases")
            function atlas(name) return Engine.SceneObject.Find(name):GetComponent(Velk.UIAtlas) end
            function sprite(name, key) local s = atlas(name):GetSprite(key); return s and s.name or "none" end
            function names(list)
                local items = {}
                for i = 0, list.Count - 1 do items[#items + 1] = list:getItem(i).name end
                return table.concat(items, ",")
            end
        )lua");
    }
};

TEST_F(UIAtlasTest, LookupsFollowTheReplacementChainToItsEndAndACircleFindsNothing)
{
    struct Case
    {
        std::string call;
        std::string result;
    };
    // GetSprite goes to the end of the chain: First has its own icon a and Middle has b, but both
    // answer Last's c. The sprites list goes one step only, so First shows Middle's b and not c,d.
    // Ring1 finds nothing although it holds an icon itself. For a name listed twice the first
    // entry wins: a, not c.
    const std::vector<Case> cases{
        {"sprite('Last', 'icon')", "c"},           {"sprite('Middle', 'icon')", "c"},
        {"sprite('First', 'icon')", "c"},          {"sprite('First', 'other')", "d"},
        {"sprite('First', 'nothing')", "none"},    {"sprite('Ring1', 'icon')", "none"},
        {"sprite('Ring2', 'icon')", "none"},       {"names(atlas('First').sprites)", "b"},
        {"names(atlas('Middle').sprites)", "c,d"}, {"names(atlas('Last').sprites)", "c,d"},
        {"sprite('Twice', 'same')", "a"},          {"sprite('Twice', 'solo')", "b"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Eval(c.call), c.result) << c.call;

    // Without a replacement First uses its own list again and answers a. Pointing Ring1 at Last
    // opens the circle, so Ring2 now reaches c by way of Ring1.
    Lua("atlas('First').replacement = nil; atlas('Ring1').replacement = atlas('Last')");
    EXPECT_EQ(Eval("sprite('First', 'icon')"), "a");
    EXPECT_EQ(Eval("sprite('Ring2', 'icon')"), "c");
    // Reading replacement gives the direct neighbour, not the atlas at the end of the chain.
    EXPECT_EQ(Eval("atlas('Ring2').replacement == atlas('Ring1')"), "true");
}

TEST_F(UIAtlasTest, ListsOfDifferentLengthsFailAndLeaveTheTableEmpty)
{
    // Uneven has two names for one sprite. The error comes out of the first lookup, and the second
    // lookup answers without raising it again.
    const std::string error = ErrorOf("atlas('Uneven'):GetSprite('one')");
    EXPECT_NE(error.find("there are 2 keys and 1 values after deserialization. Make sure that both key and value "
                         "types are serializable."),
              std::string::npos)
        << error;
    EXPECT_EQ(Eval("sprite('Uneven', 'one')"), "none") << "the table stays empty after the failure";
}

TEST_F(UIAtlasTest, SerialisingWritesTheTableBackInItsOrder)
{
    Lua("atlas('Twice'):OnBeforeSerialize()");
    // Three entries become two: the table holds one value for "same", so the later duplicate c is
    // lost once the lists are written back.
    EXPECT_EQ(Eval("names(atlas('Twice').sprites)"), "a,b");
    Lua("atlas('Twice'):OnAfterDeserialize()");
    EXPECT_EQ(Eval("sprite('Twice', 'same') .. sprite('Twice', 'solo')"), "ab");
}

} // namespace

#include "ListFixture.h"
#include "scene/Instantiate.h"
#include "scene/Template.h"

using namespace Testing;
using Velk::UITableView;
using Velk::UITableViewCell;

namespace
{

// A horizontal grid of two rows over a 60x60 view at (20, 20), with padding and spacing, its cell a child.
constexpr const char* kGrid = R"({
  "name": "Grid",
  "components": [
    { "RectTransform": { "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [60, 60],
                         "anchoredPosition": [20, 20] } },
    { "Image": {} },
    { "Velk.UITableView": { "m_Direction": "Horizontal", "m_MovementType": "Clamped", "m_MaxPerLine": 2,
                            "m_Padding": { "left": 4, "top": 2 }, "m_Spacing": [6, 4],
                            "m_CellList": [ { "object": "Tile", "component": "Velk.UITableViewCell" } ] } } ],
  "children": [
    { "name": "Tile", "components": [
        { "RectTransform": { "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [20, 20] } },
        { "Image": {} },
        { "Velk.UITableViewCell": { "identifier": "tile", "mode": "Fixed" } } ] } ] })";

using TableTemplateTest = ListFixture;

TEST_F(TableTemplateTest, AGridFromATemplateScrollsSideways)
{
    const auto source = Engine::Template::Read(kGrid, "UI/Grid.prefab");
    Engine::SceneObject& grid = Engine::Instantiate(*source, &canvasObject.transform());
    auto& table = *grid.GetComponent<UITableView>();
    for (int i = 0; i < 20; ++i)
        table.AddData(Item(i));
    Frames(2);
    // Columns of 20 with gaps of 6 after a padding of 4; rows of 20 with a gap of 4 after a padding of 2.
    ASSERT_NE(table.GetCellAt(3), nullptr);
    EXPECT_EQ(table.GetCellAt(3)->transform().localPosition(), glm::vec3(30, -26, 0));
    EXPECT_EQ(table.maxScrollPosition(), 10 * 26 - 6 + 4 - 60);
    // Columns follow each other sideways, 26 apart with their gap.
    table.SetScrollPosition(52);
    EXPECT_FLOAT_EQ(table.GetScrollToCellIndex(), 2);
    table.SetScrollPosition(0);
    Frame();
    // Dragging left scrolls towards the end; a wheel step past it stops on it in a clamped table.
    Drag({75, 50}, {25, 50}, true, 2);
    Frames(60);
    EXPECT_GT(table.scrollPosition(), 20);
    for (UITableViewCell* cell : table.activeCells())
        EXPECT_EQ(ValueOf(table.GetData(*cell)), cell->dataIndex);
    input.Scroll({0, 50});
    MoveTo({50, 50});
    Frame();
    EXPECT_NEAR(table.scrollPosition(), table.maxScrollPosition(), 1e-3);
}

} // namespace

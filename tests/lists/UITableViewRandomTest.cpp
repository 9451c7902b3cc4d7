/*
 * Each random edit is made twice, once on the table and once on a vector of ints, and the two are
 * compared after every fifth round, when the table has had 40 frames to settle. Handlers called by
 * the table draw from the same generator and edit the same vector, so the course of a run also
 * depends on when the table raises its events. An operation that changes the items must change
 * both sides in step.
 */
#include "TableFixture.h"

#include <cmath>
#include <random>

using namespace Testing;
using Velk::UITableView;
using Velk::UITableViewCell;

namespace
{

/// Random edits, scrolls, jumps, selections and resizes, some made from inside the table's own callbacks,
/// checked against a plain list of numbers: after things settle, every shown cell holds the right item at the
/// right place, the shown lines are those in view, and no position is ever not finite.
class RandomTableTest : public TableFixture
{
protected:
    std::vector<int> model;
    // The fixed seed makes a failing round repeat, as long as the standard library stays the same:
    // the mapping done by uniform_int_distribution is left to each library.
    std::mt19937 random{20261229};
    // Goes up with every item made, so no two share a value and a cell showing the wrong item
    // cannot match by chance.
    int next = 0;

    // The distribution is undefined when its upper bound is below its lower one, so an empty range
    // gives 0 without a draw.
    int Pick(int bound) { return bound <= 0 ? 0 : std::uniform_int_distribution<int>(0, bound - 1)(random); }

    void Edit(UITableView& t)
    {
        switch (Pick(5))
        {
        case 0:
            t.AddData(Item(next));
            model.push_back(next++);
            break;
        case 1:
        {
            // One more than the size lets the insert land at the very end, and in an empty list.
            const int at = Pick(static_cast<int>(model.size()) + 1);
            t.AddDataAt(at, Item(next));
            model.insert(model.begin() + at, next++);
            break;
        }
        case 2:
            if (!model.empty())
            {
                const int at = Pick(static_cast<int>(model.size()));
                t.RemoveDataAt(at);
                model.erase(model.begin() + at);
            }
            break;
        case 3:
            if (!model.empty())
            {
                const int at = Pick(static_cast<int>(model.size()));
                t.SetDataAt(at, Item(next));
                model[at] = next++;
            }
            break;
        default:
            if (Pick(8) == 0)
            {
                t.Clear(Pick(2) == 0);
                model.clear();
            }
        }
    }

    void Check()
    {
        // Comes first because the model is indexed by the cells' data indices below. A failed
        // ASSERT leaves only this method, not the calling test.
        ASSERT_EQ(table.dataCount(), static_cast<int>(model.size()));
        ASSERT_TRUE(std::isfinite(table.scrollPosition()));
        ASSERT_TRUE(std::isfinite(table.normalizedPosition()));
        const float span = table.scrollRectSize();
        const float at = table.scrollPosition();
        for (UITableViewCell* cell : table.activeCells())
        {
            ASSERT_GE(cell->dataIndex, 0);
            ASSERT_LT(cell->dataIndex, table.dataCount());
            EXPECT_EQ(ValueOf(table.GetData(*cell)), model[cell->dataIndex]);
            EXPECT_EQ(cell->cellIndex, cell->dataIndex);
            const glm::vec3 local = cell->transform().localPosition();
            ASSERT_TRUE(std::isfinite(local.x) && std::isfinite(local.y));
            EXPECT_FLOAT_EQ(local.y, -20.0f * static_cast<float>(cell->dataIndex));
        }
        // Every line in view has its cell (a few beyond it may stay bound until the range moves on).
        const int count = table.dataCount();
        for (int line = 0; line < count; ++line)
        {
            const float top = 20.0f * static_cast<float>(line);
            if (top + 20 > at + 0.01f && top < at + span - 0.01f)
            {
                EXPECT_NE(table.GetCellAt(line), nullptr) << "line " << line << " at " << at;
            }
        }
    }
};

TEST_F(RandomTableTest, AgreesWithAPlainListThroughRandomWork)
{
    table.SetMaxSelection(0);
    bool editInside = false;
    table.onCellInit.Add(
        [&](UITableView& t, UITableViewCell&, const Velk::ItemData&)
        {
            // The flag is cleared before the edit, so an edit that binds further cells cannot
            // start another from here.
            if (std::exchange(editInside, false))
                Edit(t);
        });
    table.onSelected.Add([&](UITableView& t, const Velk::ItemData&)
                         { t.SetScrollPosition(static_cast<float>(Pick(400))); });
    Frames(2);
    for (int round = 0; round < 300; ++round)
    {
        SCOPED_TRACE(round);
        switch (Pick(8))
        {
        case 0:
        case 1:
        case 2:
            Edit(table);
            break;
        case 3:
            // From -100 to 699, so positions before the start are tried as well.
            table.SetScrollPosition(static_cast<float>(Pick(800)) - 100);
            break;
        case 4:
            table.JumpTo(Pick(static_cast<int>(model.size()) + 3), Pick(2) ? 0.0f : 0.2f);
            break;
        case 5:
            table.SetSelectAt(Pick(static_cast<int>(model.size()) + 1), Pick(2) == 0);
            break;
        case 6:
            view.rectTransform()->SetSizeDelta({60, static_cast<float>(20 + Pick(100))});
            break;
        default:
            // Arms one edit for the next cell that the scroll causes to be bound.
            editInside = true;
            table.SetScrollPosition(static_cast<float>(Pick(600)));
        }
        Frame();
        ASSERT_TRUE(std::isfinite(table.scrollPosition()));
        if (round % 5 == 4)
        {
            editInside = false;
            Frames(40);
            Check();
        }
    }
}

} // namespace

/*
 * Opens sample views on small templates and checks how they collect their buttons: by index when
 * there are enough controls, with a failure when there are too few.
 */
#include "base/Failure.h"
#include "client/devtools/SampleViewButtons.h"
#include "scene/SceneObject.h"
#include "views/ViewsFixture.h"

#include <gtest/gtest.h>

namespace
{
class SampleViewsTest : public Testing::ViewsFixture
{
};
} // namespace

TEST_F(SampleViewsTest, ASampleViewTakesItsButtonsFromItsTemplateByIndex)
{
    ViewTemplate("BaseNewUIView");
    Start();
    auto* view = Root().Open<BaseNewUIView>(nullptr, false);
    ASSERT_NE(view, nullptr);
    // Ends the test before the indexing below if a button is missing.
    ASSERT_EQ(view->buttons().size(), 2u);
    EXPECT_EQ(view->buttons()[0]->sceneObject().name(), "Control1");
    EXPECT_EQ(view->buttons()[1]->sceneObject().name(), "Control2");
    // -1 means that no button was clicked yet.
    EXPECT_EQ(view->lastClicked(), -1);
}

TEST_F(SampleViewsTest, ATemplateWithFewerControlsThanTheViewNeedsFailsTheOpening)
{
    // The hero screen needs 21 buttons; this template has 2.
    ViewTemplate("BaseDemoUI_hero");
    Start();
    EXPECT_THROW(Root().Open<BaseDemoUI_hero>(nullptr, false), Engine::ArgumentOutOfRangeFailure);
}

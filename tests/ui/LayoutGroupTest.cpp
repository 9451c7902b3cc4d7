/*
 * Checks where row and column groups put their children, how a fitter sizes a group, and that
 * nothing is laid out again without a change. A test builds its objects under the canvas, runs a
 * frame, in which the layout is done, and compares boxes measured from the group's upper left
 * corner. The sizes a group works with come from layout elements, from an image's sprite or from
 * groups nested inside it. Tests that loop over cases destroy their group after each one, while
 * the test of changes keeps one row and lets the changes add up.
 */
#include "LayoutFixture.h"
#include "scene/Instantiate.h"
#include "scene/Template.h"
#include "scene/World.h"
#include "ui/CanvasUpdateRegistry.h"
#include "ui/ContentSizeFitter.h"
#include "ui/HorizontalLayoutGroup.h"
#include "ui/LayoutUtility.h"
#include "ui/VerticalLayoutGroup.h"

#include <functional>
#include <string>
#include <vector>

using namespace Engine;

namespace Testing
{
namespace
{
class LayoutGroups : public LayoutFixture
{
protected:
    // The counter is a running total for the whole registry, so only the difference counts, and
    // work on any other group in these frames would be included. The frames run in here: a change
    // has to be made before the call.
    long long LayoutRebuildsIn(int frames)
    {
        const long long before = CanvasUpdateRegistry::layoutRebuildCount();
        Frames(frames);
        return CanvasUpdateRegistry::layoutRebuildCount() - before;
    }
};

// What a child offers its group. `own` is the size it has by itself, which shows when the group
// does not control or does not count it; 7 by 7 differs from the sizes asked for, so a child left
// alone is easy to tell.
struct Child
{
    glm::vec2 min{10, 10};
    glm::vec2 preferred{20, 10};
    // -1 leaves it unset: the child takes no share of spare room unless the group forces
    // expansion.
    glm::vec2 flexible{-1, -1};
    glm::vec2 own{7, 7};
    glm::vec3 scale{1, 1, 1};
    bool ignored = false;
    bool active = true;
};

// The two differ only in preferred width, 20 against 30. A row of both asks for 50 by 10, which
// leaves 50 of the default width of 100 free.
const Child kA{};
const Child kB{{10, 10}, {30, 10}};

// Takes the child by value, so the change goes into a copy and the shared kA and kB stay as they
// are.
Child With(Child child, const std::function<void(Child&)>& change)
{
    change(child);
    return child;
}

// One arrangement. `expected` holds a box for each child in order, ignored and inactive ones
// included. `size` stands last because it has a default and a case can then leave it out.
struct Case
{
    std::string name;
    bool vertical;
    std::function<void(HorizontalOrVerticalLayoutGroup&)> set;
    std::vector<Child> children;
    std::vector<Box> expected;
    glm::vec2 size{100, 40};
};

TEST_F(LayoutGroups, PlaceTheirChildrenByAlignmentPaddingSpacingExpansionAndControl)
{
    // Each group starts with no padding or spacing, upper left alignment, and controls its children's sizes
    // without forcing them to expand; the case then changes what it is about.
    const auto none = [](HorizontalOrVerticalLayoutGroup&) {
    };
    // (100 - 7) / 2 = 46.5 and (40 - 7) / 2 = 16.5, so this holds only for cases that keep the
    // default size.
    const Box kLeftAlone{46.5f, 16.5f, 7, 7}; // a 7x7 child about the middle of its 100x40 parent
    // Centring halves the free room: (100 - 50) / 2 = 25 along the row and (40 - 10) / 2 = 15
    // across it. Forced width shares the free 50 evenly on top of the preferred sizes: 20 + 25 =
    // 45 and 30 + 25 = 55.
    const std::vector<Case> cases{
        {"a row at the preferred sizes", false, none, {kA, kB}, {{0, 0, 20, 10}, {20, 0, 30, 10}}},
        {"padding and spacing",
         false,
         [](auto& group)
         {
             // The order is left, right, top, bottom. The first child starts at (3, 2), the second
             // at 3 + 20 + 5 = 28.
             group.SetPadding({3, 0, 2, 0});
             group.SetSpacing(5);
         },
         {kA, kB},
         {{3, 2, 20, 10}, {28, 2, 30, 10}}},
        {"middle centre alignment",
         false,
         [](auto& group) { group.SetChildAlignment(TextAnchor::MiddleCenter); },
         {kA, kB},
         {{25, 15, 20, 10}, {45, 15, 30, 10}}},
        {"lower right alignment inside the padding",
         false,
         [](auto& group)
         {
             // Right 4 and bottom 6 are taken off the far edges: x is 100 - 4 - 50 = 46 and top is
             // 40 - 6 - 10 = 24.
             group.SetChildAlignment(TextAnchor::LowerRight);
             group.SetPadding({0, 4, 0, 6});
         },
         {kA, kB},
         {{46, 24, 20, 10}, {66, 24, 30, 10}}},
        {"forced expansion shares what is left along the row",
         false,
         [](auto& group) { group.SetChildForceExpandWidth(true); },
         {kA, kB},
         {{0, 0, 45, 10}, {45, 0, 55, 10}}},
        {"forced expansion across the row fills its height",
         false,
         [](auto& group) { group.SetChildForceExpandHeight(true); },
         {kA, kB},
         {{0, 0, 20, 40}, {20, 0, 30, 40}}},
        {"flexible children share what is left by their flexibility",
         false,
         none,
         {With(kA,
               [](Child& c) {
                   // Flexibilities of 2 and 1 split the free 50 into 33.333 and 16.667, which are
                   // added to the preferred 20 and 30.
                   c.flexible = {2, -1};
               }),
          With(kB,
               [](Child& c) {
                   c.flexible = {1, -1};
               })},
         {{0, 0, 53.333f, 10}, {53.333f, 0, 46.667f, 10}}},
        {"short of room, sizes lie between the minimum and the preferred",
         false,
         none,
         {kA, With(kB,
                   [](Child& c) {
                       // The minimum widths sum to 20 and the preferred ones to 60. A width of 40
                       // lies halfway, so each child gets half of its own range: 10 + 5 = 15 and
                       // 10 + 15 = 25.
                       c.preferred = {40, 10};
                   })},
         {{0, 0, 15, 10}, {15, 0, 25, 10}},
         {40, 40}},
        {"below the minimum sizes the row overflows",
         false,
         none,
         {kA, kB},
         {{0, 0, 10, 10}, {10, 0, 10, 10}},
         {10, 40}},
        {"children whose size is not controlled keep it",
         false,
         [](auto& group)
         {
             // The children's own 12x8 and 6x4 now count in place of the preferred sizes, so the
             // second starts at 12.
             group.SetChildControlWidth(false);
             group.SetChildControlHeight(false);
         },
         {With(kA,
               [](Child& c) {
                   c.own = {12, 8};
               }),
          With(kB,
               [](Child& c) {
                   c.own = {6, 4};
               })},
         {{0, 0, 12, 8}, {12, 0, 6, 4}}},
        {"uncontrolled children sit by the alignment in the cells they expand into",
         false,
         [](auto& group)
         {
             // The own widths 12 and 6 leave 82, or 41 each, which makes cells of 53 and 47. Each
             // child is centred in its cell: (53 - 12) / 2 = 20.5 and 53 + (47 - 6) / 2 = 73.5.
             // Across the row, (40 - 8) / 2 = 16 and (40 - 4) / 2 = 18.
             group.SetChildControlWidth(false);
             group.SetChildControlHeight(false);
             group.SetChildForceExpandWidth(true);
             group.SetChildAlignment(TextAnchor::MiddleCenter);
         },
         {With(kA,
               [](Child& c) {
                   c.own = {12, 8};
               }),
          With(kB,
               [](Child& c) {
                   c.own = {6, 4};
               })},
         {{20.5f, 16, 12, 8}, {73.5f, 18, 6, 4}}},
        {"reversed arrangement lines them up last first",
         false,
         [](auto& group) { group.SetReverseArrangement(true); },
         {kA, kB},
         {{30, 0, 20, 10}, {0, 0, 30, 10}}},
        {"a column", true, none, {kA, kB}, {{0, 0, 20, 10}, {0, 10, 30, 10}}},
        {"a column that expands downwards, centred across",
         true,
         [](auto& group)
         {
             // The heights and the spacing take 24 of 40, so each child gains 8 and is 18 high;
             // the second starts at 18 + 4 = 22. With the height used up, the alignment shows only
             // across the column, at (100 - 20) / 2 = 40 and (100 - 30) / 2 = 35.
             group.SetSpacing(4);
             group.SetChildForceExpandHeight(true);
             group.SetChildAlignment(TextAnchor::LowerCenter);
         },
         {kA, kB},
         {{40, 0, 20, 18}, {35, 22, 30, 18}}},
        {"ignored and inactive children are left where they were",
         false,
         none,
         {kA, With(kA, [](Child& c) { c.ignored = true; }), With(kA, [](Child& c) { c.active = false; }), kB},
         {{0, 0, 20, 10}, kLeftAlone, kLeftAlone, {20, 0, 30, 10}}},
        {"a child's own scale counts when asked",
         false,
         [](auto& group) { group.SetChildScaleWidth(true); },
         {With(kA,
               [](Child& c) {
                   // Twice the preferred 20 makes 40, both as the width measured and as the place
                   // where the next child starts.
                   c.scale = {2, 1, 1};
               }),
          kB},
         {{0, 0, 40, 10}, {40, 0, 30, 10}}},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        HorizontalOrVerticalLayoutGroup* group = nullptr;
        if (test.vertical)
            group = &AddGroup<VerticalLayoutGroup>(test.size);
        else
            group = &AddGroup<HorizontalLayoutGroup>(test.size);
        // Switched off before `set` runs, so that a case which turns expansion on has the last
        // word.
        group->SetChildForceExpandWidth(false);
        group->SetChildForceExpandHeight(false);
        test.set(*group);
        std::vector<RectTransform*> children;
        for (const Child& shape : test.children)
        {
            LayoutElement& element =
                AddElement(group->sceneObject(), shape.min, shape.preferred, shape.flexible, shape.own);
            element.SetIgnoreLayout(shape.ignored);
            element.transform().SetLocalScale(shape.scale);
            element.sceneObject().SetActive(shape.active);
            children.push_back(element.sceneObject().rectTransform());
        }
        Frames(1);
        const RectTransform& groupRect = *group->sceneObject().rectTransform();
        // Stops the test before the loop could read past the end of `expected`.
        ASSERT_EQ(children.size(), test.expected.size());
        for (std::size_t i = 0; i < children.size(); ++i)
        {
            SCOPED_TRACE("child " + std::to_string(i));
            ExpectBox(Placed(*children[i], groupRect), test.expected[i]);
        }
        // Destroyed at once and not at the end of a frame, so nothing of this case is left when
        // the next group is built.
        group->sceneObject().DestroyImmediate();
    }
}

// No frame runs in this test: the utility answers from the components as they stand. For each size
// the component of higher priority that has a value set decides, and the result is then raised to
// the minimum, so a minimum height of 30 beats the sprite's 16.
TEST_F(LayoutGroups, ALayoutElementOutranksTheSizesOfTheImageBesideIt)
{
    Image& image = AddImage("Icon", 0xFFFFFFFF, {0, 0}, {5, 5});
    image.SetSprite(Sprite::Of(Texture::Solid("icon", 16, 16, 0xFFFFFFFF)));
    const RectTransform& rect = image.rectTransform();
    EXPECT_EQ(LayoutUtility::GetPreferredWidth(rect), 16) << "the sprite's own size";
    auto& element = image.sceneObject().AddComponent<LayoutElement>();
    element.SetPreferredWidth(20);
    element.SetMinHeight(30);
    EXPECT_EQ(LayoutUtility::GetPreferredWidth(rect), 20);
    EXPECT_EQ(LayoutUtility::GetPreferredHeight(rect), 30) << "never below the minimum";
    EXPECT_EQ(LayoutUtility::GetFlexibleWidth(rect), 0) << "nobody asks for flexibility";
    element.SetMinHeight(-1);
    EXPECT_EQ(LayoutUtility::GetPreferredHeight(rect), 16) << "an unset size leaves it to the image";
    // The preferred width of 20 is still set; the lower priority alone brings back the image's 16.
    element.SetLayoutPriority(-1);
    EXPECT_EQ(LayoutUtility::GetPreferredWidth(rect), 16) << "at a lower priority the image decides";
    // The priority is raised again first, so that the 16 below is due to the element being
    // disabled.
    element.SetLayoutPriority(1);
    element.SetEnabled(false);
    EXPECT_EQ(LayoutUtility::GetPreferredWidth(rect), 16) << "a disabled element has no say";
}

// The column asks for its widest child plus the side padding, and for the sum of the heights plus
// spacing and padding. Preferred: 2 + 30 + 2 = 34 by 3 + 10 + 4 + 10 + 3 = 30. Minimum: 2 + 10 + 2
// = 14 by 3 + 6 + 4 + 6 + 3 = 22. The second child starts at 3 + 10 + 4 = 17, or at 3 + 6 + 4 =
// 13.
TEST_F(LayoutGroups, AFitterSizesItsGroupToWhatTheChildrenAskFor)
{
    struct FitCase
    {
        std::string name;
        ContentSizeFitter::FitMode fit;
        glm::vec2 pivot;
        glm::vec2 size;
        glm::vec2 lowerLeft; // on the screen
        std::vector<Box> expected;
    };
    // A column with padding (2, 2, 3, 3) and spacing 4, placed with its pivot at (50, 50).
    const std::vector<FitCase> cases{
        {"preferred size, growing up and right from the corner",
         ContentSizeFitter::FitMode::PreferredSize,
         {0, 0},
         {34, 30},
         {50, 50},
         {{2, 3, 20, 10}, {2, 17, 30, 10}}},
        {"minimum size",
         ContentSizeFitter::FitMode::MinSize,
         {0, 0},
         {14, 22},
         {50, 50},
         {{2, 3, 10, 6}, {2, 13, 10, 6}}},
        {"preferred size about a centred pivot",
         ContentSizeFitter::FitMode::PreferredSize,
         {0.5f, 0.5f},
         {34, 30},
         {33, 35},
         {{2, 3, 20, 10}, {2, 17, 30, 10}}},
    };
    for (const FitCase& test : cases)
    {
        SCOPED_TRACE(test.name);
        auto& group = AddGroup<VerticalLayoutGroup>({100, 100});
        group.SetPadding({2, 2, 3, 3});
        group.SetSpacing(4);
        group.SetChildForceExpandWidth(false);
        group.SetChildForceExpandHeight(false);
        RectTransform& rect = *group.sceneObject().rectTransform();
        rect.SetPivot(test.pivot);
        // The pivot stays at this point while the fitter changes the size around it. A centred
        // pivot puts the lower left corner at 50 - 34 / 2 = 33 and 50 - 30 / 2 = 35.
        rect.SetAnchoredPosition({50, 50});
        // Replaces the 100x100 the group was made with, so a fitter that did nothing would fail
        // the size check.
        auto& fitter = group.sceneObject().AddComponent<ContentSizeFitter>();
        fitter.SetHorizontalFit(test.fit);
        fitter.SetVerticalFit(test.fit);
        RectTransform& a = *AddElement(group.sceneObject(), {10, 6}, {20, 10}).sceneObject().rectTransform();
        RectTransform& b = *AddElement(group.sceneObject(), {10, 6}, {30, 10}).sceneObject().rectTransform();
        Frames(1);
        EXPECT_EQ(rect.rect().size(), test.size);
        glm::vec3 corners[4];
        rect.GetWorldCorners(corners);
        EXPECT_EQ(glm::vec2(corners[0]), test.lowerLeft);
        ExpectBox(Placed(a, rect), test.expected[0]);
        ExpectBox(Placed(b, rect), test.expected[1]);
        group.sceneObject().DestroyImmediate();
    }
}

// The rows must know their children's sizes before the column can size itself, and all of it has
// to settle in one frame. The first row asks for 20 + 30 = 50 by 10 and the second for 15 by 12,
// so the column becomes 50 wide and 10 + 2 + 12 = 24 high, with the second row at 12.
TEST_F(LayoutGroups, RowsInAFittedColumnAreSizedFromTheInsideOut)
{
    // The shape of a block of text runs: a fitted column of rows, each row sized by its own children.
    auto& column = AddGroup<VerticalLayoutGroup>({100, 100});
    column.SetChildForceExpandWidth(false);
    column.SetChildForceExpandHeight(false);
    column.SetSpacing(2);
    auto& fitter = column.sceneObject().AddComponent<ContentSizeFitter>();
    fitter.SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    std::vector<HorizontalLayoutGroup*> rows;
    for (int i = 0; i < 2; ++i)
    {
        auto& row = SceneObject::Create("Row" + std::to_string(i), &column.transform());
        row.UseRectTransform();
        // The rows get no layout element: what they ask the column for comes from their own group.
        rows.push_back(&row.AddComponent<HorizontalLayoutGroup>());
        rows.back()->SetChildForceExpandWidth(false);
        rows.back()->SetChildForceExpandHeight(false);
    }
    RectTransform& first = *AddElement(rows[0]->sceneObject(), {0, 0}, {20, 10}).sceneObject().rectTransform();
    RectTransform& second = *AddElement(rows[0]->sceneObject(), {0, 0}, {30, 10}).sceneObject().rectTransform();
    AddElement(rows[1]->sceneObject(), {0, 0}, {15, 12});
    Frames(1);
    const RectTransform& columnRect = *column.sceneObject().rectTransform();
    EXPECT_EQ(columnRect.rect().size(), glm::vec2(50, 24));
    ExpectBox(Placed(*rows[0]->sceneObject().rectTransform(), columnRect), {0, 0, 50, 10});
    ExpectBox(Placed(*rows[1]->sceneObject().rectTransform(), columnRect), {0, 12, 15, 12});
    ExpectBox(Placed(first, columnRect), {0, 0, 20, 10});
    ExpectBox(Placed(second, columnRect), {20, 0, 30, 10});
}

TEST_F(LayoutGroups, RelayOutOnlyWhenSomethingChanged)
{
    auto& row = AddGroup<HorizontalLayoutGroup>({100, 40});
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    LayoutElement& a = AddElement(row.sceneObject(), {0, 0}, {20, 10});
    RectTransform& b = *AddElement(row.sceneObject(), {0, 0}, {30, 10}).sceneObject().rectTransform();
    // This child has no layout element either, so its place at 20 + 30 = 50 and its size of 16x16
    // come from the sprite, not from the 5x5 it was made with.
    Image& image = AddImage("Icon", 0xFFFFFFFF, {0, 0}, {5, 5}, &row.sceneObject());
    image.SetSprite(Sprite::Of(Texture::Solid("icon", 16, 16, 0xFFFFFFFF)));
    Frames(1);
    RectTransform& rect = *row.sceneObject().rectTransform();
    ExpectBox(Placed(image.rectTransform(), rect), {50, 0, 16, 16});

    // Taken before the idle frames, which run inside the next check; the two checks together cover
    // the same three frames.
    const long long graphicsBefore = CanvasUpdateRegistry::graphicRebuildCount();
    EXPECT_EQ(LayoutRebuildsIn(3), 0) << "idle frames lay out nothing";
    EXPECT_EQ(CanvasUpdateRegistry::graphicRebuildCount(), graphicsBefore) << "and rebuild no mesh";

    a.SetPreferredWidth(20);
    EXPECT_EQ(LayoutRebuildsIn(1), 0) << "the same value again is no change";

    // The changes add up, so each `bAt` depends on the ones before it. With the first child 25
    // wide and a spacing of 5, the second starts at 30. Once it is the first sibling it starts at
    // 0 and stays there. With the others gone, aligning to the right puts it at 100 - 30 = 70.
    const struct
    {
        const char* change;
        std::function<void()> make;
        float bAt;      // where the second child then starts
        int frames = 1; // a destroyed object goes at the end of its frame; its parent hears of it then
    } changes[] = {
        {"a child's preferred size", [&] { a.SetPreferredWidth(25); }, 25},
        {"the spacing", [&] { row.SetSpacing(5); }, 30},
        {"a child switched off", [&] { a.sceneObject().SetActive(false); }, 0},
        {"a child switched on", [&] { a.sceneObject().SetActive(true); }, 30},
        {"a child ignored", [&] { a.SetIgnoreLayout(true); }, 0},
        {"a child counted again", [&] { a.SetIgnoreLayout(false); }, 30},
        {"the order of the children", [&] { b.SetAsFirstSibling(); }, 0},
        {"the image switched off", [&] { image.sceneObject().SetActive(false); }, 0},
        {"a child destroyed", [&] { Engine::Destroy(&a.sceneObject()); }, 0, 2},
        {"the alignment", [&] { row.SetChildAlignment(TextAnchor::UpperRight); }, 70},
        {"the group's own size",
         [&] {
             // Still aligned to the right, so the child follows the edge: 80 - 30 = 50.
             rect.SetSizeDelta({80, 40});
         },
         50},
    };
    for (const auto& step : changes)
    {
        SCOPED_TRACE(step.change);
        step.make();
        // Exactly one rebuild: none would mean the change went unnoticed, and more would mean it
        // was laid out repeatedly.
        EXPECT_EQ(LayoutRebuildsIn(step.frames), 1);
        EXPECT_NEAR(Placed(b, rect).x, step.bAt, 0.01f);
        EXPECT_EQ(LayoutRebuildsIn(2), 0) << "and nothing more after";
    }
}

// The first half reads a valid template and follows it through to the placed children; the second
// half expects faulty ones to be refused with a message that helps to find the fault.
TEST_F(LayoutGroups, TemplatesSetGroupsElementsAndFitters)
{
    const auto made = Template::Read(R"({ "name": "List", "components": [
        { "RectTransform": { "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 1], "anchoredPosition": [10, 90] } },
        { "VerticalLayoutGroup": { "padding": { "left": 1, "top": 2 }, "spacing": 3, "childAlignment": "UpperCenter",
                                   "childForceExpandWidth": false, "childForceExpandHeight": false,
                                   "childControlWidth": true, "childControlHeight": true } },
        { "ContentSizeFitter": { "horizontalFit": "PreferredSize", "verticalFit": 2 } } ],
      "children": [
        { "name": "Title", "components": [ { "RectTransform": {} },
          { "LayoutElement": { "preferredWidth": 40, "preferredHeight": 8, "layoutPriority": 2 } } ] },
        { "name": "Note", "components": [ { "RectTransform": {} }, { "LayoutElement": { "ignoreLayout": true } } ] },
        { "name": "Body", "components": [ { "RectTransform": {} },
          { "LayoutElement": { "preferredWidth": 20, "preferredHeight": 12 } } ] } ] })",
                                     "List.prefab");
    SceneObject& list = Instantiate(*made, &canvasObject.transform());
    const auto* group = list.GetComponent<VerticalLayoutGroup>();
    ASSERT_NE(group, nullptr);
    // Only left and top are given in the template; right and bottom stay 0.
    EXPECT_EQ(group->padding(), (RectOffset{1, 0, 2, 0}));
    EXPECT_EQ(group->childAlignment(), TextAnchor::UpperCenter);
    // Given as the number 2 in the template, while the horizontal fit is given by name: both forms
    // are read.
    EXPECT_EQ(list.GetComponent<ContentSizeFitter>()->verticalFit(), ContentSizeFitter::FitMode::PreferredSize);
    EXPECT_EQ(list.transform().Find("Title")->sceneObject().GetComponent<LayoutElement>()->layoutPriority(), 2);
    Frames(1);
    const RectTransform& rect = *list.rectTransform();
    // "Note" ignores the layout, so it adds neither a size nor a second spacing of 3.
    EXPECT_EQ(rect.rect().size(), glm::vec2(41, 25)) << "1 + 40 wide; 2 + 8 + 3 + 12 high";
    ExpectBox(Placed(*list.transform().Find("Title")->sceneObject().rectTransform(), rect), {1, 2, 40, 8});
    // Centred in the 40 beside the left padding, x is 1 + (40 - 20) / 2 = 11; the top is 2 + 8 + 3
    // = 13.
    ExpectBox(Placed(*list.transform().Find("Body")->sceneObject().rectTransform(), rect), {11, 13, 20, 12});

    // Wraps one component in an otherwise valid object, so a complaint can only be about that
    // component.
    const auto broken = [](const std::string& fields)
    {
        return R"({ "name": "Bad", "components": [ { "RectTransform": {} }, )" + fields + " ] }";
    };
    // Two unknown enum names and one unknown field. The second string of a pair is what the
    // message has to mention.
    for (const auto& [text, complaint] : std::vector<std::pair<std::string, std::string>>{
             {broken(R"({ "HorizontalLayoutGroup": { "childAlignment": "Middle" } })"), "childAlignment"},
             {broken(R"({ "ContentSizeFitter": { "horizontalFit": "Largest" } })"), "horizontalFit"},
             {broken(R"({ "VerticalLayoutGroup": { "padding": { "inside": 1 } } })"), "inside"}})
    {
        SCOPED_TRACE(text);
        try
        {
            Template::Read(text, "Bad.prefab");
            // Reached only if Read returns. The faults have to show while reading, before anything
            // is instantiated.
            ADD_FAILURE() << "read without a complaint";
        }
        catch (const FormatFailure& failure)
        {
            // The message must name both the file and the field at fault.
            EXPECT_NE(std::string(failure.what()).find("Bad.prefab"), std::string::npos) << failure.what();
            EXPECT_NE(std::string(failure.what()).find(complaint), std::string::npos) << failure.what();
        }
    }
}

} // namespace
} // namespace Testing

/*
 * Checks parenting, rotation, child lookup and rectangle layout by setting a few transforms and
 * comparing the derived positions and sizes. The rectangle tests work with anchors as fractions of
 * the parent, so a change to the parent must reach the child without another call. The last test
 * covers the teardown rule that an object being destroyed accepts no new children.
 */
#include "scene/RectTransform.h"
#include "scene/SceneObject.h"
#include "support/PlayerFixture.h"

#include <glm/gtc/epsilon.hpp>

using Engine::SceneObject;
using Engine::Transform;

namespace
{
class Hierarchy : public Testing::PlayerFixture
{
};

// Compares within 1e-4 per axis, because rotations and scales leave rounding errors that an exact
// comparison would trip over.
void ExpectNear(glm::vec3 actual, glm::vec3 expected)
{
    EXPECT_TRUE(glm::all(glm::epsilonEqual(actual, expected, 1e-4f)))
        << actual.x << "," << actual.y << "," << actual.z << " vs " << expected.x << "," << expected.y << ","
        << expected.z;
}
} // namespace

TEST_F(Hierarchy, SetParentKeepsWorldOrLocalPlacement)
{
    SceneObject& parent = SceneObject::Create("Parent");
    parent.transform().SetPosition({10, 0, 0});
    parent.transform().SetLocalScale({2, 2, 2});
    parent.transform().SetEulerAngles({0, 90, 0});
    SceneObject& child = SceneObject::Create("Child");
    child.transform().SetPosition({10, 0, 5});

    // Keeping the world place means solving for the local one. The child is 5 along world z from
    // the parent; a yaw of 90 turns the parent's x axis to -z, so that is -5 along x, and the
    // scale of 2 halves it to -2.5.
    child.transform().SetParent(&parent.transform(), true);
    ExpectNear(child.transform().position(), {10, 0, 5});
    ExpectNear(child.transform().localPosition(), {-2.5f, 0, 0});

    // With false the local numbers stay, and without a parent they are read as the world position.
    child.transform().SetParent(nullptr, false);
    ExpectNear(child.transform().position(), {-2.5f, 0, 0});
    // An object as its own parent would close a loop in the tree, so the call throws.
    EXPECT_THROW(parent.transform().SetParent(&parent.transform()), Engine::ArgumentFailure);
}

TEST_F(Hierarchy, EulerAnglesRoundTripAndLookAtFacesThePoint)
{
    Transform& transform = SceneObject::Create("Turner").transform();
    // Angles come back in the 0 to 360 range, which is why the cases use 270 and 350 and no
    // negative angles.
    const glm::vec3 cases[] = {{30, 45, 60}, {0, 270, 0}, {350, 10, 120}, {0, 0, 0}};
    for (glm::vec3 angles : cases)
    {
        transform.SetLocalEulerAngles(angles);
        ExpectNear(transform.localEulerAngles(), angles);
    }
    transform.SetPosition({1, 2, 3});
    transform.LookAt({1, 2, 10});
    ExpectNear(transform.forward(), {0, 0, 1});
    transform.LookAt({5, 2, 3});
    ExpectNear(transform.forward(), {1, 0, 0});
}

TEST_F(Hierarchy, ChildrenByIndexPathAndSiblingOrder)
{
    Transform& root = SceneObject::Create("Root").transform();
    SceneObject& a = SceneObject::Create("A", &root);
    SceneObject& b = SceneObject::Create("B", &root);
    SceneObject::Create("Leaf", &b.transform());
    EXPECT_EQ(root.childCount(), 2);
    // Each part of the path names a direct child of the one before it. "Leaf" alone is therefore
    // not found from the root, as it sits one level further down.
    EXPECT_EQ(root.Find("B/Leaf")->sceneObject().name(), "Leaf");
    EXPECT_EQ(root.Find("B/None"), nullptr);
    EXPECT_EQ(root.Find("Leaf"), nullptr);
    EXPECT_THROW(root.GetChild(2), Engine::ArgumentOutOfRangeFailure);
    EXPECT_THROW(root.GetChild(-1), Engine::ArgumentOutOfRangeFailure);

    // Moving B to the front shifts A from index 0 to 1.
    b.transform().SetAsFirstSibling();
    EXPECT_EQ(&root.GetChild(0), &b.transform());
    EXPECT_EQ(a.transform().GetSiblingIndex(), 1);
    EXPECT_EQ(b.layer(), 0);
}

TEST_F(Hierarchy, ARectTransformFollowsItsAnchorsInsideItsParent)
{
    SceneObject& canvas = SceneObject::Create("Canvas");
    auto& outer = canvas.UseRectTransform();
    outer.SetSizeDelta({800, 600});
    SceneObject& panel = SceneObject::Create("Panel", &outer);
    auto& inner = panel.UseRectTransform();
    inner.SetAnchorMin({0, 0});
    inner.SetAnchorMax({1, 1});
    // Between spread anchors the size delta is added to the anchored span: 800 - 20 = 780 wide and
    // 600 - 20 = 580 high.
    inner.SetSizeDelta({-20, -20});
    EXPECT_FLOAT_EQ(inner.rect().width, 780);
    EXPECT_FLOAT_EQ(inner.rect().height, 580);

    // Both anchors now sit in the parent's top right corner, (400, 300) from its centre, and the
    // pivot is the panel's own corner. The offset of -10 gives (390, 290); with a parent 1000 wide
    // the corner is at 500, which gives 490.
    inner.SetAnchorMin({1, 1});
    inner.SetSizeDelta({100, 50});
    inner.SetPivot({1, 1});
    inner.SetAnchoredPosition({-10, -10});
    ExpectNear(inner.localPosition(), {390, 290, 0});
    outer.SetSizeDelta({1000, 600}); // the child stays in the corner when the parent grows
    ExpectNear(inner.localPosition(), {490, 290, 0});

    // Setting the local position works back to the anchored one: 0 minus the anchor's 500 is -500.
    inner.SetLocalPosition({0, 0, 0});
    EXPECT_FLOAT_EQ(inner.anchoredPosition().x, -500);
    EXPECT_EQ(panel.rectTransform(), &inner);
    // The rectangle takes the place of the plain transform, so both accessors must return the same
    // object.
    EXPECT_EQ(&panel.transform(), &inner);
}

TEST_F(Hierarchy, ARectTransformMovedWithItsLocalPlacementKeepsItsAnchoringInTheNewParent)
{
    SceneObject& small = SceneObject::Create("Small");
    small.UseRectTransform().SetSizeDelta({100, 100});
    SceneObject& large = SceneObject::Create("Large");
    large.UseRectTransform().SetSizeDelta({400, 200});
    SceneObject& panel = SceneObject::Create("Panel", &small.transform());
    auto& rect = panel.UseRectTransform();
    rect.SetAnchorMin({1, 1});
    rect.SetAnchorMax({1, 1});
    rect.SetAnchoredPosition({-10, -10});
    SceneObject& fill = SceneObject::Create("Fill", &rect);
    auto& stretched = fill.UseRectTransform();
    stretched.SetAnchorMin({0, 0});
    stretched.SetAnchorMax({1, 1});
    stretched.SetSizeDelta({0, 0});

    // With false the anchored position is what stays, and the local one is worked out anew: the
    // corner of a 400 by 200 parent is at (200, 100), less 10 each way.
    rect.SetParent(&large.transform(), false);
    EXPECT_EQ(rect.anchoredPosition(), glm::vec2(-10, -10));
    ExpectNear(rect.localPosition(), {190, 90, 0});
    rect.SetAnchorMax({1, 1});
    // The anchors now span the parent's whole width, so the panel is 400 plus its size delta of
    // 100 wide, and the stretched child follows to 500.
    rect.SetAnchorMin({0, 1});
    EXPECT_FLOAT_EQ(stretched.rect().width, 500) << "a child stretched over the panel follows its new width";

    const glm::vec3 world = rect.position();
    // With true the world position wins, whatever the new parent's size does to the anchoring.
    rect.SetParent(&small.transform(), true);
    ExpectNear(rect.position(), world);
}

/// Makes a child of its own object while that object is being destroyed.
class MakesChildOnDestroy : public Engine::Component
{
public:
    std::string failure;
    void OnDestroy() override
    {
        // The failure is caught here and its text kept, so the exception does not leave OnDestroy
        // and the test can read it afterwards.
        try
        {
            SceneObject::Create("Late", &transform());
        }
        catch (const Engine::InvalidOperationFailure& caught)
        {
            failure = caught.what();
        }
    }
};

TEST_F(Hierarchy, NothingIsMadeUnderAnObjectThatIsBeingDestroyed)
{
    SceneObject& doomed = SceneObject::Create("Doomed");
    auto& maker = doomed.AddComponent<MakesChildOnDestroy>();
    doomed.DestroyImmediate();
    // The component's memory lasts until the end of the frame.
    EXPECT_NE(maker.failure.find("being destroyed ('Doomed')"), std::string::npos) << maker.failure;
    // Once the destruction has run its course, no half-made "Late" may turn up in the scene.
    Frames(2);
    EXPECT_EQ(SceneObject::Find("Late"), nullptr);
}

/*
 * Checks copying of templates and of live trees through Instantiate. Probe components write their
 * wake-up calls, with the peer they see at that moment, into the fixture's trace, which shows that
 * a copy is complete before its first Awake. The other tests look at references, values, the copy
 * hook and failures. A reference to something inside the copied tree must lead to its counterpart
 * in the copy, while one to something outside stays as it is.
 */
#include "Recorder.h"
#include "StoredClasses.h"
#include "scene/RectTransform.h"
#include "scene/Scene.h"
#include "scene/World.h"
#include "support/PlayerFixture.h"

#include <gmock/gmock.h>

using Engine::Handle;
using Engine::Instantiate;
using Engine::SceneObject;
using namespace Testing;

namespace
{
class Copying : public PlayerFixture
{
protected:
    void SetUp() override
    {
        RegisterStoredClasses();
        // Probe writes through a static pointer, so each test points it at its own string.
        Probe::trace = &trace;
    }
    // The string goes away with the fixture; unsetting the pointer first keeps later callbacks
    // from writing into a dead member.
    void TearDown() override { Probe::trace = nullptr; }

    std::string trace;
};

// The Probe on Pair refers to the one on B and that one refers back. No order of waking could
// satisfy both, so the references have to be set before the first Awake.
const char* const kPair = R"({ "name": "Pair", "layer": "UI",
    "components": [ { "Probe": { "m_Label": "a", "m_Peer": { "object": "B", "component": "Probe" } } },
                    { "Probe": { "m_Label": "a2" } } ],
    "children": [ { "name": "B", "components": [ { "Probe": { "m_Label": "b", "m_Peer": { "object": "", "component": "Probe" } } } ] } ] })";
} // namespace

TEST_F(Copying, ACopyWakesOnlyOnceItIsWholeWithItsReferencesRedirected)
{
    auto stored = ReadTemplate(kPair);
    SceneObject& copy = Instantiate(*stored);
    // Every Awake already sees its peer in the copy, fields set, even the peer that wakes after it.
    EXPECT_EQ(trace, "a.Awake(b on B) a.OnEnable a2.Awake(-) a2.OnEnable b.Awake(a on Pair) b.OnEnable ");
    EXPECT_EQ(copy.name(), "Pair");
    // The template names the layer "UI"; the object carries it as the number 5.
    EXPECT_EQ(copy.layer(), 5);
    EXPECT_EQ(copy.scene(), &Engine::World::Current().activeScene());
    const auto& a = Get<Probe>(copy);
    const auto& b = Get<Probe>(copy.child(0));
    // Both directions of the cycle must stay within the copy: a's peer is the copied b, and b's is
    // the copied a.
    EXPECT_EQ(a.m_Peer.TryGet(), &b);
    EXPECT_EQ(b.m_Peer.TryGet(), &a);
    EXPECT_EQ(Get<Probe>(stored->root()).m_Peer.TryGet(), stored->root().child(0).GetComponent<Probe>())
        << "the template keeps its own references";
    EXPECT_EQ(SceneObject::Find("Pair"), &copy);
}

TEST_F(Copying, ACopyUnderAnInactiveParentWaitsForIt)
{
    auto stored = ReadTemplate(kPair);
    SceneObject& holder = SceneObject::Create("Holder");
    holder.SetActive(false);
    SceneObject& copy = Instantiate(*stored, &holder.transform());
    // The copy is active itself but not in the hierarchy, so no Awake runs until the holder is
    // switched on. Then the calls come in the same order as for a copy made in the open.
    EXPECT_EQ(trace, "");
    EXPECT_EQ(copy.transform().parent(), &holder.transform());
    EXPECT_TRUE(copy.activeSelf());
    holder.SetActive(true);
    EXPECT_EQ(trace, "a.Awake(b on B) a.OnEnable a2.Awake(-) a2.OnEnable b.Awake(a on Pair) b.OnEnable ");
}

TEST_F(Copying, InactiveAndDisabledPartsAreCopiedAsTheyAre)
{
    auto stored =
        ReadTemplate(R"({ "name": "Root", "components": [ { "Probe": { "m_Label": "root", "enabled": false } } ],
        "children": [ { "name": "Off", "active": false, "components": [ { "Probe": { "m_Label": "off" } } ] },
                      { "name": "On", "components": [ { "Probe": { "m_Label": "on" } } ] } ] })");
    SceneObject& copy = Instantiate(*stored);
    // The two switches differ: a disabled component still gets Awake but no OnEnable, while one on
    // an inactive object gets neither until the object is activated.
    EXPECT_EQ(trace, "root.Awake(-) on.Awake(-) on.OnEnable ");
    EXPECT_FALSE(Get<Probe>(copy).enabled());
    EXPECT_FALSE(copy.child(0).activeSelf());
    trace.clear();
    copy.child(0).SetActive(true);
    EXPECT_EQ(trace, "off.Awake(-) off.OnEnable ");

    auto asleep =
        ReadTemplate(R"({ "name": "Asleep", "active": false, "components": [ { "Probe": { "m_Label": "z" } } ] })");
    trace.clear();
    SceneObject& sleeping = Instantiate(*asleep);
    EXPECT_EQ(trace, "");
    EXPECT_FALSE(sleeping.activeSelf());
}

TEST_F(Copying, LiveTreesCopyWithTheirCurrentValuesAndKeepOutsideReferences)
{
    SceneObject& outside = SceneObject::Create("Outside");
    auto& far = outside.AddComponent<Button>();
    SceneObject& source = SceneObject::Create("Source");
    source.SetLayer(8);
    source.transform().SetLocalPosition({1, 2, 3});
    source.transform().SetLocalScale({2, 2, 2});
    SceneObject& child = SceneObject::Create("Child", &source.transform());
    Engine::RectTransform& rect = child.UseRectTransform();
    rect.SetSizeDelta({30, 40});
    rect.SetAnchoredPosition({5, 6});
    auto& near = child.AddComponent<Button>();
    near.m_Clicks = 9;
    Link& link = source.AddComponent<Link>();
    // The link mixes targets on purpose: near and child lie inside the tree that is copied, far
    // and outside do not.
    link.m_Button = &near;
    link.m_Object = &outside;
    // The empty entry must keep its slot, so that the copied list still has three entries and the
    // others keep their index.
    link.m_Buttons = {&near, &far, nullptr};
    link.m_Slot.target = &child;
    auto note = Engine::MakeRef<Note>("n");
    link.m_Note = note;
    auto& gauge = child.AddComponent<Gauge>();
    gauge.m_Margins = {{1, 2}};
    gauge.SetSpeed(7);

    // The new parent is itself outside the copied tree. The copy keeps its local placement under
    // it, so position and scale are compared as local values.
    SceneObject& copy = Instantiate(source, &outside.transform());
    ASSERT_EQ(copy.childCount(), 1u);
    SceneObject& copiedChild = copy.child(0);
    EXPECT_EQ(copy.transform().parent(), &outside.transform());
    EXPECT_EQ(copy.layer(), 8);
    EXPECT_EQ(copy.transform().localPosition(), glm::vec3(1, 2, 3));
    EXPECT_EQ(copy.transform().localScale(), glm::vec3(2));
    ASSERT_NE(copiedChild.rectTransform(), nullptr);
    EXPECT_EQ(copiedChild.rectTransform()->sizeDelta(), glm::vec2(30, 40));
    EXPECT_EQ(copiedChild.rectTransform()->anchoredPosition(), glm::vec2(5, 6));
    EXPECT_EQ(Get<Button>(copiedChild).m_Clicks, 9);
    const auto& copiedLink = Get<Link>(copy);
    EXPECT_EQ(copiedLink.m_Button.TryGet(), copiedChild.GetComponent<Button>());
    EXPECT_EQ(copiedLink.m_Object.TryGet(), &outside);
    ASSERT_EQ(copiedLink.m_Buttons.size(), 3u);
    EXPECT_EQ(copiedLink.m_Buttons[0].TryGet(), copiedChild.GetComponent<Button>());
    EXPECT_EQ(copiedLink.m_Buttons[1].TryGet(), &far);
    EXPECT_FALSE(copiedLink.m_Buttons[2]);
    EXPECT_EQ(copiedLink.m_Slot.target.TryGet(), &copiedChild);
    // The note is a shared resource and not part of the tree: the copy refers to the same Note,
    // and no second one is made.
    EXPECT_EQ(copiedLink.m_Note, note);
    const auto& copiedGauge = Get<Gauge>(copiedChild);
    EXPECT_EQ(copiedGauge.m_Margins[0].right, 2);
    EXPECT_EQ(copiedGauge.speed(), 7.0f);
    EXPECT_EQ(link.m_Button.TryGet(), &near) << "the source keeps its references";
}

TEST_F(Copying, ATreeCanBeCopiedIntoItself)
{
    SceneObject& source = SceneObject::Create("Tree");
    SceneObject& leaf = SceneObject::Create("Leaf", &source.transform());
    // The copy goes below a leaf of its own source. If the children were walked while the copy was
    // already attached, it would meet itself and never end; the copied leaf having no children
    // shows that this does not happen.
    SceneObject& copy = Instantiate(source, &leaf.transform());
    EXPECT_EQ(copy.transform().parent(), &leaf.transform());
    EXPECT_EQ(copy.childCount(), 1u);
    EXPECT_EQ(copy.child(0).childCount(), 0u) << "the copy holds the tree as it was before copying";
}

TEST_F(Copying, ComponentsOfUnregisteredClassesAreLeftOutWithAWarning)
{
    SceneObject& source = SceneObject::Create("Source");
    // The Recorder's class is not registered for copying, so there is no description of its fields
    // to go by. The Button beside it must come through all the same.
    Record(source, trace, "rec");
    source.AddComponent<Button>().m_Clicks = 4;
    SceneObject& copy = Instantiate(source);
    EXPECT_EQ(copy.GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(Get<Button>(copy).m_Clicks, 4);
    EXPECT_THAT(
        log.Of(Engine::LogKind::Warning),
        testing::ElementsAre("A component of the unregistered class Testing::Recorder on 'Source' is not copied"));
    // Here the caller asks for the Recorder's own copy. There would be nothing to return, so the
    // call throws where the copy of the whole object only warns.
    EXPECT_THROW(Instantiate(*source.GetComponent<Recorder>()), Engine::ArgumentFailure);
}

TEST_F(Copying, ACopyOfAComponentGivesItsCounterpart)
{
    auto stored = ReadTemplate(
        R"({ "name": "Cell", "children": [ { "name": "Label", "components": [ { "Button": { "m_Clicks": 1 } } ] } ] })");
    const Button& inTemplate = *stored->root().child(0).GetComponent<Button>();
    // Given a component, Instantiate copies the object it sits on and returns the matching
    // component there. The parent "Cell" is not part of that, so the copied label has no parent.
    Button& copied = Instantiate(inTemplate);
    EXPECT_NE(&copied, &inTemplate);
    EXPECT_EQ(copied.m_Clicks, 1);
    EXPECT_EQ(copied.sceneObject().name(), "Label");
    EXPECT_EQ(copied.sceneObject().transform().parent(), nullptr) << "only the component's object and what is below it";
}

TEST_F(Copying, ACopyCanHoldItsTemplateThroughItsHook)
{
    auto stored = ReadTemplate(R"({ "name": "Held", "components": [ { "Keeper": {} } ] })");
    // The weak reference watches the template without keeping it alive, so expired() tells whether
    // anyone else still holds it.
    Engine::WeakRef<Engine::Template> weak = stored;
    SceneObject& copy = Instantiate(*stored);
    Handle<SceneObject> handle(copy);
    auto& keeper = Get<Keeper>(copy);
    EXPECT_EQ(keeper.copies, 1);
    EXPECT_EQ(keeper.held, stored);
    // The hook runs on the new component only; the template's own count stays 0.
    EXPECT_EQ(Get<Keeper>(stored->root()).copies, 0);
    // From here on the copy's Keeper is what holds the template.
    stored.reset();
    Frame();
    EXPECT_FALSE(weak.expired()) << "the live copy holds its template";

    // The second copy holds no template, so it cannot be what keeps this one alive. That lets the
    // last check expect the template to be gone while the second copy still exists.
    SceneObject& second = Instantiate(copy);
    EXPECT_EQ(Get<Keeper>(second).held, nullptr) << "a copy of a live object comes from no template";

    // The destroyed copy lets go of its template, which was the last strong reference; the frame
    // run next gives the destruction time to finish.
    Engine::Destroy(&copy);
    Frame();
    EXPECT_FALSE(handle);
    EXPECT_TRUE(weak.expired());
}

TEST_F(Copying, AFailingCopyLeavesNothingBehind)
{
    struct Refusing : Engine::Component
    {
        void OnCopied(const Engine::CopyOrigin&) { throw Engine::InvalidOperationFailure("no copies"); }
    };
    Engine::ComponentTypes::Register<Refusing>("Refusing");
    SceneObject& source = SceneObject::Create("Source");
    source.AddComponent<Probe>().m_Label = "p";
    source.AddComponent<Refusing>();
    // The Probe on the live source woke as soon as it was added; clearing the trace leaves only
    // what the copy might write.
    trace.clear();
    EXPECT_THROW(Instantiate(source), Engine::InvalidOperationFailure);
    // The hook's exception reaches the caller before any part of the copy has woken, so the Probe
    // has written nothing.
    EXPECT_EQ(trace, "");
    Frame();
    // The one root left is the source; a half-made copy would count as a second.
    EXPECT_EQ(Engine::World::Current().activeScene().rootCount(), 1);
}

TEST_F(Copying, DestroyedSourcesAndParentsAreNullReferences)
{
    SceneObject& gone = SceneObject::Create("Gone");
    SceneObject& kept = SceneObject::Create("Kept");
    // No frame runs between the destruction and the two calls, so they meet an object that is
    // destroyed but was still there in this frame. It is refused as a source and as a parent
    // alike.
    gone.DestroyImmediate();
    EXPECT_THROW(Instantiate(gone), Engine::NullReferenceFailure);
    EXPECT_THROW(Instantiate(kept, &gone.transform()), Engine::NullReferenceFailure);
    Frame();
}

/*
 * Exercises tween sets, which play several animation components as one unit. Adding a member
 * compares its timing with those before it: the one that starts earliest becomes first and reports
 * the start, and the one that ends latest becomes last and reports the end. Play, Stop, Restart
 * and Rewind then drive the members together, and handlers made by Note write words into a shared
 * trace that shows what was heard and in which order. Further tests cover destroyed members, sets
 * held in view templates, and the dictionary that names sets.
 */
#include "client/ClientTypes.h"
#include "client/ui/tween/TweenSetDictionary.h"
#include "client/ui/tween/UITween.h"
#include "scene/Instantiate.h"
#include "scene/SceneObject.h"
#include "scene/Template.h"
#include "scene/Transform.h"
#include "scene/World.h"
#include "support/PlayerFixture.h"
#include "tween/TweenAnimation.h"

#include <gmock/gmock.h>

using Engine::SceneObject;
using Engine::TweenAnimation;
using TweenExtension::TweenSet;

namespace
{
// Seconds for one member. The delay decides which member is first, and delay plus duration decides
// which is last.
struct Timing
{
    float delay;
    float duration;
};

class TweenSets : public Testing::PlayerFixture
{
protected:
    // Registered before any test body runs, since some tests read templates that name
    // Velk.UITweenViewSet.
    TweenSets() { Velk::RegisterClientTypes(); }

    // Each handler adds its word and a space, so expected texts end in a space.
    std::string trace;

    /// An animation that moves a new object to x = 1, built as a template would hold it: asleep until it wakes.
    TweenAnimation& Member(Timing timing)
    {
        SceneObject& object = SceneObject::Create("Member");
        object.SetActive(false);
        auto& animation = object.AddComponent<TweenAnimation>();
        animation.animationType = Engine::TweenKind::LocalMove;
        animation.toVector = {1, 0, 0};
        animation.ease = Engine::Ease::Linear;
        animation.delay = timing.delay;
        animation.duration = timing.duration;
        // Switched on so that the first test can show that joining a set clears the flags it has
        // no use for.
        animation.hasOnStart = animation.hasOnUpdate = animation.hasOnComplete = true;
        // Waking starts the animation on its own, since autoPlay is left at its default. A set
        // that it joins later has to rewind it.
        object.SetActive(true);
        return animation;
    }
    // Adds new members in the order given and returns them in that order, so an index in a test
    // matches the position of its timing.
    std::vector<TweenAnimation*> Members(TweenSet& set, std::initializer_list<Timing> timings)
    {
        std::vector<TweenAnimation*> members;
        for (const Timing& timing : timings)
        {
            members.push_back(&Member(timing));
            set.Add(*members.back());
        }
        return members;
    }
    // The word is copied into the handler, but the trace is reached through the fixture, which
    // must outlive every set that may still call it.
    TweenSet::Handler Note(std::string word)
    {
        return [this, word]
        {
            trace += word + " ";
        };
    }
    static float X(const TweenAnimation* member) { return member->transform().localPosition().x; }
};

TEST_F(TweenSets, TheFirstMemberStartsEarliestAndTheLastEndsLatest)
{
    struct Case
    {
        std::vector<Timing> timings;
        std::size_t first, last;
    };
    // In the first case the ends are 0 + 1 = 1, 0.5 + 1 = 1.5 and 0.2 + 1 = 1.2, so member 0 is
    // first and member 1 is last. In the third both members tie, and the earlier one keeps both
    // places. A lone member takes both.
    const Case cases[] = {
        {{{0, 1}, {0.5f, 1}, {0.2f, 1}}, 0, 1},
        {{{0.3f, 1}, {0.1f, 2}, {0, 0.5f}}, 2, 1},
        {{{0, 1}, {0, 1}}, 0, 0},
        {{{0.5f, 0.1f}}, 0, 0},
    };
    for (const Case& c : cases)
    {
        TweenSet set;
        std::vector<TweenAnimation*> members;
        for (const Timing& timing : c.timings)
        {
            members.push_back(&Member(timing));
            set.Add(*members.back());
        }
        EXPECT_EQ(set.first.TryGet(), members[c.first]);
        EXPECT_EQ(set.last.TryGet(), members[c.last]);
        for (std::size_t i = 0; i < members.size(); ++i)
        {
            const TweenAnimation& member = *members[i];
            // Only the first member keeps the play event and only the last the complete event, so
            // a set reports one start and one end however many members it has.
            EXPECT_EQ(member.hasOnPlay, i == c.first) << i;
            EXPECT_EQ(member.hasOnComplete, i == c.last) << i;
            EXPECT_FALSE(member.hasOnStart || member.hasOnUpdate || member.hasOnStepComplete ||
                         member.hasOnTweenCreated);
            // The set decides when members play, and they must survive their end to be played
            // again.
            EXPECT_FALSE(member.autoPlay || member.autoKill);
        }
    }
}

TEST_F(TweenSets, PlayReportsTheStartAndTheEndOnceAndCanPlayAgain)
{
    TweenSet set;
    // These members end at 0.6, 1.0 and 0.7 seconds, so member 0 is first and member 1 is last.
    const auto members = Members(set, {{0.1f, 0.5f}, {0.5f, 0.5f}, {0.2f, 0.5f}});
    Advance(1.5);
    EXPECT_EQ(X(members[0]), 1) << "woken before joining the set, it played once on its own";
    ASSERT_TRUE(set.Play(Note("play"), Note("complete")));
    // A refused Play leaves the running handlers in place, so the word "again" does not turn up in
    // the trace.
    EXPECT_FALSE(set.Play(Note("again"), Note("again"))) << "already playing";
    EXPECT_EQ(X(members[0]), 0) << "rewound";
    EXPECT_TRUE(set.IsPlaying());
    // Playing begins with the call, but started waits for the first member's delay of 0.1 seconds
    // to pass.
    EXPECT_FALSE(set.IsStarted());
    Advance(0.05);
    EXPECT_EQ(trace, "");
    Advance(0.1);
    EXPECT_EQ(trace, "play ");
    EXPECT_TRUE(set.IsStarted());
    Advance(0.8);
    EXPECT_TRUE(set.IsPlaying());
    // At 0.95 seconds in total, member 1 has moved for 0.95 - 0.5 = 0.45 of its 0.5 seconds, which
    // is 0.9 of the way.
    EXPECT_NEAR(X(members[1]), 0.9f, 1e-5);
    Advance(0.1);
    EXPECT_EQ(trace, "play complete ");
    EXPECT_FALSE(set.IsPlaying());
    EXPECT_TRUE(set.IsCompleted());
    for (const TweenAnimation* member : members)
        EXPECT_EQ(X(member), 1);
    ASSERT_TRUE(set.Play(Note("play2"), Note("complete2")));
    // A new play clears the completed flag left by the previous one.
    EXPECT_FALSE(set.IsCompleted());
    Advance(1.1);
    Advance(0.1);
    EXPECT_EQ(trace, "play complete play2 complete2 ");
}

TEST_F(TweenSets, StopEndsThePlayAtOnce)
{
    TweenSet set;
    const auto members = Members(set, {{0, 1}, {0.5f, 1}});
    set.Play(nullptr, Note("complete"));
    Advance(0.25);
    // Member 1 is still in its 0.5 second delay here, yet Stop takes it to its end value as well
    // and calls the complete handler without waiting for a frame.
    set.Stop();
    EXPECT_EQ(trace, "complete ");
    EXPECT_FALSE(set.IsPlaying());
    EXPECT_TRUE(set.IsCompleted());
    // Started is set even though no play handler was given.
    EXPECT_TRUE(set.IsStarted());
    EXPECT_EQ(X(members[0]), 1);
    EXPECT_EQ(X(members[1]), 1);
    set.Rewind();
    EXPECT_EQ(X(members[0]), 0);
    EXPECT_EQ(X(members[1]), 0);
    EXPECT_TRUE(set.IsCompleted()) << "rewinding leaves the flags";
    Advance(1);
    EXPECT_EQ(X(members[1]), 0) << "rewound members stay paused";
}

TEST_F(TweenSets, RestartPlaysAgainWhilePlaying)
{
    TweenSet set;
    const auto members = Members(set, {{0, 1}});
    set.Play(Note("play"), Note("complete"));
    Advance(0.5);
    // Unlike Play, Restart is accepted during a play. It replaces both handlers, so the first
    // "complete" is not heard, and it returns the member to 0 at once.
    EXPECT_TRUE(set.Restart(Note("play2"), Note("complete2")));
    EXPECT_EQ(X(members[0]), 0);
    Advance(0.5);
    Advance(0.5);
    EXPECT_EQ(trace, "play play2 complete2 ");
}

TEST_F(TweenSets, EmptySetsDoNotPlayAndRemovedMembersStillLead)
{
    TweenSet set;
    EXPECT_FALSE(set.Play(nullptr, nullptr));
    const auto members = Members(set, {{0, 1}, {0.2f, 1}});
    EXPECT_TRUE(set.Remove(*members[1]));
    EXPECT_FALSE(set.Remove(*members[1]));
    EXPECT_EQ(set.Count(), 1);
    // Removal takes the member out of the list but leaves first and last as they were.
    EXPECT_EQ(set.last.TryGet(), members[1]);
    set.Clear();
    EXPECT_EQ(set.Count(), 0);
    // What counts is the empty list, even though first and last still refer to animations.
    EXPECT_FALSE(set.Play(nullptr, nullptr));
    // Member 0 ends at 1 second and the old last at 0.2 + 1 = 1.2, so the old one stays last even
    // after Clear.
    set.Add(*members[0]);
    EXPECT_EQ(set.last.TryGet(), members[1]) << "later members are compared with the old last";
}

TEST_F(TweenSets, ASetThatEndsWhilePlayingLeavesNoListenersBehind)
{
    // Declared outside the block because the animation lives on its scene object and outlasts the
    // set.
    TweenAnimation* member = nullptr;
    {
        TweenSet set;
        member = Members(set, {{0, 0.5f}})[0];
        set.Play(Note("play"), Note("complete"));
        EXPECT_EQ(member->onPlay.Count(), 1u);
    }
    // The set takes its handlers off its members when it is destroyed. Otherwise the frame below
    // would call into a set that no longer exists.
    EXPECT_TRUE(member->onPlay.Empty());
    EXPECT_TRUE(member->onComplete.Empty());
    Advance(0.5);
    EXPECT_EQ(trace, "");
}

TEST_F(TweenSets, ADestroyedMemberMakesPlayFail)
{
    TweenSet set;
    const auto members = Members(set, {{0, 1}});
    // The pointer in members dangles from here on, so the test goes on only through the set, which
    // notices the loss itself.
    Engine::DestroyImmediate(&members[0]->sceneObject());
    EXPECT_THROW(set.Play(nullptr, nullptr), Engine::NullReferenceFailure);
    EXPECT_FALSE(set.IsPlaying());

    // A member gone from between the first and the last fails the play before any member moves, so the set is
    // not left playing with its last member never started.
    TweenSet three;
    // The ends are 1, 0.5 and 2 and the delays tie, so members 0 and 2 are first and last, and
    // member 1 plays neither part.
    const auto kept = Members(three, {{0, 1}, {0, 0.5f}, {0, 2}});
    Engine::DestroyImmediate(&kept[1]->sceneObject());
    EXPECT_THROW(three.Play(nullptr, nullptr), Engine::NullReferenceFailure);
    EXPECT_FALSE(three.IsPlaying());
    // Stop and Rewind refuse a set with a lost member even when it is not playing.
    EXPECT_THROW(three.Stop(), Engine::NullReferenceFailure);
    EXPECT_THROW(three.Rewind(), Engine::NullReferenceFailure);
    TweenSet empty;
    EXPECT_NO_THROW(empty.Stop());
    EXPECT_NO_THROW(empty.Rewind());

    // The forms that pass over what is gone end a set whose last member went while it played.
    TweenSet playing;
    const auto parts = Members(playing, {{0, 1}, {0, 2}});
    ASSERT_TRUE(playing.Play(nullptr, nullptr));
    // Member 1 ends latest, at 2 seconds, so with it goes the event that would have ended the set.
    Engine::DestroyImmediate(&parts[1]->sceneObject());
    EXPECT_FALSE(playing.Intact());
    EXPECT_NO_THROW(playing.RewindRemaining());
    playing.StopRemaining();
    EXPECT_FALSE(playing.IsPlaying());
    EXPECT_TRUE(playing.IsCompleted());
}

TEST_F(TweenSets, AViewTemplateKeepsItsOpenAndCloseSetsApart)
{
    const auto prefab = Engine::Template::Read(R"({ "name": "Panel",
        "components": [ { "Velk.UITweenViewSet": {} } ],
        "children": [
          { "name": "Title", "components": [
              { "TweenAnimation": { "id": "OpenView", "animationType": "LocalMove", "toVector": [5, 0, 0],
                                    "duration": 0.5, "ease": "Linear" } },
              { "TweenAnimation": { "id": "Pulse", "animationType": "Scale", "toVector": [2, 2, 2] } } ] },
          { "name": "Body", "active": false, "components": [
              { "TweenAnimation": { "id": "OpenView", "animationType": "LocalMove", "toVector": [0, 5, 0],
                                    "duration": 0.25, "delay": 0.5 } },
              { "TweenAnimation": { "id": "CloseView", "animationType": "Scale", "toVector": [0, 0, 0] } } ] } ] })",
                                               "Panel.prefab");
    auto& prepared = *prefab->root().GetComponent<Velk::UITweenViewSet>();
    // Sorts the animations by id: OpenView and CloseView go to their own sets, and other ids such
    // as Pulse go to the dictionary under that id. The animations on the inactive Body are counted
    // too.
    prepared.SetupTween();
    EXPECT_EQ(prepared.openUnit->Count(), 2);
    EXPECT_EQ(prepared.closeUnit->Count(), 1);
    EXPECT_THAT(prepared.unitDict.Keys(), testing::ElementsAre("Pulse"));

    SceneObject& panel = Engine::Instantiate(*prefab);
    auto& view = *panel.GetComponent<Velk::UITweenViewSet>();
    ASSERT_NE(view.openUnit, prepared.openUnit) << "each copy has its own sets";
    const auto& pulse = view.unitDict.Get("Pulse");
    ASSERT_NE(pulse, prepared.unitDict.Get("Pulse"));
    // The copied set must refer to the animation on the copied Title. A reference back to the
    // template would move the template's objects instead.
    EXPECT_EQ(&pulse->first->sceneObject(), &panel.transform().Find("Title")->sceneObject());
    Engine::Transform& title = *panel.transform().Find("Title");
    Engine::Transform& bodyTransform = *panel.transform().Find("Body");
    // Title ends at 0.5 seconds and Body at 0.5 + 0.25 = 0.75.
    EXPECT_EQ(&view.openUnit->last->sceneObject(), &bodyTransform.sceneObject()) << "it ends latest";
    // Body comes inactive from the template, so it is woken before the set plays it.
    bodyTransform.sceneObject().SetActive(true);
    ASSERT_TRUE(view.openUnit->Play(nullptr, Note("opened")));
    Advance(0.5);
    Advance(0.25);
    EXPECT_EQ(title.localPosition(), glm::vec3(5, 0, 0));
    EXPECT_EQ(bodyTransform.localPosition(), glm::vec3(0, 5, 0));
    EXPECT_EQ(trace, "opened ");
    EXPECT_EQ(prefab->root().transform().Find("Title")->localPosition(), glm::vec3(0)) << "the template stays";
}

TEST_F(TweenSets, StoredSetsComeWithTheirOwnFirstAndLast)
{
    // By timing alone B, which lasts 1 second, would be last. The stored fields name A instead,
    // and the template itself gives A and B the event flags that these roles need.
    const auto prefab = Engine::Template::Read(R"({ "name": "Cell",
        "components": [ { "Velk.UITweenViewSet": { "openUnit": {
            "values": [ { "object": "A", "component": "TweenAnimation" }, { "object": "B", "component": "TweenAnimation" } ],
            "first": { "object": "B", "component": "TweenAnimation" },
            "last": { "object": "A", "component": "TweenAnimation" } } } } ],
        "children": [
          { "name": "A", "components": [ { "TweenAnimation": { "duration": 0.5, "autoPlay": false, "autoKill": false,
                                                               "hasOnComplete": true } } ] },
          { "name": "B", "components": [ { "TweenAnimation": { "duration": 1, "autoPlay": false, "autoKill": false,
                                                               "hasOnPlay": true } } ] } ] })",
                                               "Cell.prefab");
    SceneObject& cell = Engine::Instantiate(*prefab);
    TweenSet& open = *cell.GetComponent<Velk::UITweenViewSet>()->openUnit;
    EXPECT_EQ(&open.last->sceneObject(), &cell.transform().Find("A")->sceneObject());
    open.Play(Note("play"), Note("complete"));
    Advance(0.25);
    // At 0.5 seconds A is done and B is only halfway.
    Advance(0.25);
    EXPECT_EQ(trace, "play complete ") << "the stored last ends the set, though another member runs on";
    EXPECT_FALSE(open.IsPlaying());
}

TEST_F(TweenSets, ADictionaryKeepsItsOrderAndItsKeysUnique)
{
    TweenExtension::TweenSetDictionary sets;
    const auto a = std::make_shared<TweenSet>(), b = std::make_shared<TweenSet>(), c = std::make_shared<TweenSet>();
    sets.Add("open", a);
    sets.Add("close", b);
    sets.Set("hover", c);
    // Setting an existing key changes its value in place, so "open" stays at the front while its
    // set changes from a to c.
    sets.Set("open", c);
    EXPECT_THAT(sets.Keys(), testing::ElementsAre("open", "close", "hover"));
    EXPECT_THAT(sets.Values(), testing::ElementsAre(c, b, c));
    EXPECT_TRUE(sets.Remove("close"));
    EXPECT_FALSE(sets.Remove("close"));
    EXPECT_THAT(sets.Keys(), testing::ElementsAre("open", "hover"));
    EXPECT_TRUE(sets.ContainsValue(c));
    EXPECT_FALSE(sets.ContainsValue(b));
    EXPECT_FALSE(sets.ContainsKey("Open")) << "keys are exact texts";
    // Starts out non-null to show that a failed lookup resets the output and does not leave the
    // old set in it.
    Engine::Ref<TweenSet> found = a;
    EXPECT_FALSE(sets.TryGetValue("close", found));
    EXPECT_EQ(found, nullptr);
    // A plain try block is used because the message is checked too; the line after Add is reached
    // only if nothing was thrown.
    try
    {
        sets.Add("open", a);
        ADD_FAILURE() << "a second key";
    }
    catch (const Engine::ArgumentFailure& failure)
    {
        EXPECT_EQ(failure.Message(), "An item with the same key has already been added.");
    }
    try
    {
        sets.Get("close");
        ADD_FAILURE() << "a missing key";
    }
    catch (const Engine::Failure& failure)
    {
        // The type name is the one that scripts find in the error text for the same failed lookup.
        EXPECT_EQ(failure.TypeName(), "KeyNotFoundException");
    }
    sets.Clear();
    EXPECT_EQ(sets.Count(), 0);
}

} // namespace

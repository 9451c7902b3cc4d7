/*
 * Checks that a proxy tracks the tasks scheduled through it and that releasing it removes those
 * still live, leaving other tasks alone. Proxies come from a pool through Get and go back through
 * Release, and what they schedule runs in the same passes as the scheduler's own tasks. The traces
 * show which callbacks survived.
 */
#include "client/core/SchedulerProxy.h"

#include "SchedulerStory.h"
#include "base/Failure.h"

namespace
{
using Testing::Trace;
using Proxy = Velk::Scheduler::Proxy;

class SchedulerProxyTest : public Testing::SchedulerStory
{
};
} // namespace

TEST_F(SchedulerProxyTest, ReleasingAProxyRemovesEveryTaskItScheduled)
{
    auto view = Proxy::Get();
    view->Update(Note("view frame"));
    view->Timeout(Note("view timeout"), 0.5f);
    view->Interval(Note("view tick"), 0.25f, true);
    Scheduler::Update(Note("other"));
    Frame();
    EXPECT_EQ(Took(), (Trace{"view frame", "other", "view tick"}));
    // The timeout is due at 0.5 s, in the very next frame, so its absence there comes from the
    // release.
    Proxy::Release(view);
    Frame();
    Frame();
    EXPECT_EQ(Took(), (Trace{"other", "other"}));
}

TEST_F(SchedulerProxyTest, ReleasingTwiceHasNoFurtherEffect)
{
    auto view = Proxy::Get();
    Proxy::Release(view);
    Proxy::Release(view);
    EXPECT_EQ(Proxy::Get(), view);
    // The line above took the only pooled entry, so this Get has to find another proxy.
    EXPECT_NE(Proxy::Get(), view) << "the proxy was pooled twice";
}

TEST_F(SchedulerProxyTest, AProxyOwnsACallbackThatWasScheduledElsewhere)
{
    const Action shared = Note("shared");
    const int id = Scheduler::Interval(shared, 1.0f);
    auto view = Proxy::Get();
    // The callback is already live, so no new task is made: the proxy gets the existing id and
    // takes that task over, including its removal.
    EXPECT_EQ(view->Timeout(shared), id);
    Proxy::Release(view);
    Frame(1.0f);
    EXPECT_EQ(Took(), Trace{});
}

TEST_F(SchedulerProxyTest, RemoveTouchesOnlyTheProxysOwnTasks)
{
    const Action others = Note("others");
    int othersId = Scheduler::Update(others);
    const Action own = Note("own");
    auto view = Proxy::Get();
    int ownId = view->Update(own);
    const Action ownByCallback = Note("own by callback");
    view->Update(ownByCallback);

    // Removal by id is refused for a task the proxy did not schedule, and the caller's id is left
    // as it was.
    EXPECT_FALSE(view->Remove(othersId));
    EXPECT_NE(othersId, 0);
    EXPECT_TRUE(view->Remove(others)) << "someone else's live callback is answered true";
    EXPECT_FALSE(view->Remove(Note("never scheduled")));
    EXPECT_TRUE(view->Remove(ownId));
    EXPECT_EQ(ownId, 0);
    EXPECT_TRUE(view->Remove(ownByCallback));
    Frame();
    EXPECT_EQ(Took(), Trace{"others"});
}

// Ids are never reused, so a finished task's id in a proxy cannot reach a task that someone else scheduled later
// for the same callback.
TEST_F(SchedulerProxyTest, ReleaseLeavesLaterTasksOfTheSameCallbackAlone)
{
    const Action ping = Note("ping");
    auto view = Proxy::Get();
    view->Timeout(ping);
    Frame();
    // The first ping has finished, so this one gets a new id while the proxy may still hold the
    // old one.
    Scheduler::Timeout(ping, 0.25f);
    Proxy::Release(view);
    Frame();
    EXPECT_EQ(Took(), (Trace{"ping", "ping"}));
}

// A view that lives long and fires many one-shots still owns, and removes, what it scheduled last.
TEST_F(SchedulerProxyTest, ALongLivedProxyKeepsTrackAfterManyFinishedTasks)
{
    auto view = Proxy::Get();
    int oldId = 0;
    // Each shot finishes in its own frame, so finished ids could pile up in the proxy before the
    // interval is added.
    for (int shot = 0; shot < 100; ++shot)
    {
        oldId = view->Timeout([] {});
        Frame();
    }
    view->Interval(Note("tick"), 0.25f);
    EXPECT_FALSE(view->Remove(oldId));
    Proxy::Release(view);
    Frame();
    EXPECT_EQ(Took(), Trace{});
}

TEST_F(SchedulerProxyTest, ReleasingNoProxyIsRefused)
{
    EXPECT_THROW(Proxy::Release(nullptr), Engine::ArgumentFailure);
}

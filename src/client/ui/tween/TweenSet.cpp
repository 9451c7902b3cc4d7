/*
 * Plays a group of tween components as one and reports its start and end through two members:
 * `first`, which Add picks by the smallest delay, and `last`, picked by the latest end. Play puts
 * listeners on these two, then rewinds and starts every member. The listeners hold the set's
 * address, so m_Listening records that they are attached, and they are dropped before the set is
 * destroyed, overwritten or restarted. Stop, Rewind and Play throw when a member is gone, while
 * the Remaining variants pass over it.
 */
#include "client/ui/tween/TweenSet.h"

#include "base/Failure.h"
#include "scene/Fields.h"
#include "tween/TweenComponent.h"

#include <algorithm>

namespace TweenExtension
{
namespace
{
float EndOf(const Engine::TweenComponent& member)
{
    return member.delay + member.duration;
}
} // namespace

// m_Listening is left out on purpose: the listeners point at the other set, so this one has none
// to drop.
TweenSet::TweenSet(const TweenSet& other)
    : values(other.values), first(other.first), last(other.last), m_IsPlaying(other.m_IsPlaying),
      m_IsStarted(other.m_IsStarted), m_IsCompleted(other.m_IsCompleted)
{
}

TweenSet& TweenSet::operator=(const TweenSet& other)
{
    if (this != &other)
    {
        // Must come before `first` and `last` are replaced, since the listeners are reached
        // through them.
        DropListeners();
        values = other.values;
        first = other.first;
        last = other.last;
        m_IsPlaying = other.m_IsPlaying;
        m_IsStarted = other.m_IsStarted;
        m_IsCompleted = other.m_IsCompleted;
    }
    return *this;
}

TweenSet::~TweenSet()
{
    DropListeners();
}

void TweenSet::DropListeners()
{
    if (!m_Listening)
        return;
    m_Listening = false;
    // An end that was destroyed tests false and is passed over.
    if (first)
        first->onPlay.Clear();
    if (last)
        last->onComplete.Clear();
}

void TweenSet::Add(Engine::TweenComponent& member)
{
    values.emplace_back(member);
    // Switched off before the ends are chosen, because MakeFirst and MakeLast switch on again the
    // one event the set listens to.
    member.hasOnStart = member.hasOnPlay = member.hasOnUpdate = false;
    member.hasOnStepComplete = member.hasOnComplete = member.hasOnTweenCreated = false;
    // Delay 0.5 with duration 2 ends at 2.5, delay 0 with duration 1 ends at 1: the second member
    // becomes `first` and the other `last`. On a tie the earlier one keeps its place.
    if (!first || member.delay < first->delay)
        MakeFirst(member);
    if (!last || EndOf(member) > EndOf(*last))
        MakeLast(member);
    member.autoPlay = false;
    member.autoKill = false;
    // A tween that exists already is told directly too, since the set rewinds and plays its
    // members again.
    if (const auto& made = member.createdTween())
        made->SetAutoKill(false);
}

void TweenSet::MakeFirst(Engine::TweenComponent& member)
{
    if (first.TryGet() == &member)
        return;
    if (first)
    {
        first->hasOnPlay = false;
        first->onPlay.Clear();
    }
    first = Member(member);
    member.hasOnPlay = true;
    member.onPlay.Clear();
}

void TweenSet::MakeLast(Engine::TweenComponent& member)
{
    if (last.TryGet() == &member)
        return;
    if (last)
    {
        last->hasOnComplete = false;
        last->onComplete.Clear();
    }
    last = Member(member);
    member.hasOnComplete = true;
    member.onComplete.Clear();
}

bool TweenSet::Remove(Engine::TweenComponent& member)
{
    const auto found = std::find(values.begin(), values.end(), Member(member));
    if (found == values.end())
        return false;
    values.erase(found);
    return true;
}

// `withEnds` is for Play, which attaches to `first` and `last`; Stop and Rewind need only the
// list.
void TweenSet::RequireMembers(const char* operation, bool withEnds) const
{
    // Checked before anything moves: a set that failed half-way would stay playing with an end that never comes.
    const auto gone = [](const Member& member)
    {
        return !member;
    };
    if (std::any_of(values.begin(), values.end(), gone) || (withEnds && (gone(first) || gone(last))))
        throw Engine::NullReferenceFailure(std::string("TweenSet.") + operation +
                                           ": a member of the set was destroyed");
}

bool TweenSet::HasLast() const noexcept
{
    return static_cast<bool>(last);
}

bool TweenSet::Play(Handler onPlay, Handler onComplete)
{
    // On false neither handler is kept or run.
    if (values.empty() || m_IsPlaying)
        return false;
    RequireMembers("Play", true);
    Engine::TweenComponent& starter = first.Get();
    Engine::TweenComponent& ender = last.Get();
    // State and listeners are in place before any member starts, so an event raised during the
    // loop below finds them ready.
    m_IsPlaying = true;
    m_IsStarted = m_IsCompleted = false;
    m_Listening = true;
    starter.onPlay.Add(
        [this, &starter, onPlay]
        {
            m_IsStarted = true;
            starter.onPlay.Clear();
            if (onPlay)
                onPlay();
        });
    ender.onComplete.Add(
        [this, &ender, onComplete]
        {
            // The flags change before the handler runs, so that it may call Play again; Play
            // refuses while m_IsPlaying is set.
            m_IsPlaying = false;
            m_IsCompleted = true;
            m_Listening = false;
            ender.onComplete.Clear();
            if (onComplete)
                onComplete();
        });
    // A copy: a member's callbacks may edit the set.
    const std::vector<Member> members = values;
    for (const Member& member : members)
    {
        Engine::Tween& tween = member->tween();
        tween.Rewind(true);
        tween.Play();
    }
    return true;
}

bool TweenSet::Restart(Handler onPlay, Handler onComplete)
{
    // The interrupted play's handlers go without running. Both steps are needed: Play would refuse
    // a playing set, and leftover listeners would fire along with the new ones.
    DropListeners();
    m_IsPlaying = false;
    return Play(std::move(onPlay), std::move(onComplete));
}

void TweenSet::Stop()
{
    // Members are completed, not halted where they stand. The flags are not touched here; they
    // change in the listener on `last`.
    RequireMembers("Stop", false);
    const std::vector<Member> members = values;
    for (const Member& member : members)
        member->tween().Complete(true);
}

void TweenSet::Rewind()
{
    RequireMembers("Rewind", false);
    const std::vector<Member> members = values;
    for (const Member& member : members)
        member->tween().Rewind(true);
}

// Asks without throwing what Play checks before it starts. An empty set counts as intact, although
// it may have no ends.
bool TweenSet::Intact() const noexcept
{
    const auto there = [](const Member& member)
    {
        return static_cast<bool>(member);
    };
    return std::all_of(values.begin(), values.end(), there) && (values.empty() || (there(first) && there(last)));
}

void TweenSet::StopRemaining()
{
    // Looked at one by one: a member's callbacks may destroy others.
    const std::vector<Member> members = values;
    for (const Member& member : members)
        if (Engine::TweenComponent* live = member.TryGet())
            live->tween().Complete(true);
    // With `last` destroyed its onComplete can no longer come, so the play is ended here, without
    // running the caller's handler.
    if (m_IsPlaying && !last)
    {
        DropListeners();
        m_IsPlaying = false;
        m_IsCompleted = true;
    }
}

void TweenSet::RewindRemaining()
{
    const std::vector<Member> members = values;
    for (const Member& member : members)
        if (Engine::TweenComponent* live = member.TryGet())
            live->tween().Rewind(true);
}

void TweenSet::Describe(Engine::Fields<TweenSet>& fields)
{
    fields.Add("values", &TweenSet::values);
    fields.Add("first", &TweenSet::first);
    fields.Add("last", &TweenSet::last);
    // The flags go through accessors; m_Listening is not a field, as the listeners are not stored
    // either.
    fields.Add("IsPlaying", &TweenSet::IsPlaying, &TweenSet::SetIsPlaying);
    fields.Add("IsStarted", &TweenSet::IsStarted, &TweenSet::SetIsStarted);
    fields.Add("IsCompleted", &TweenSet::IsCompleted, &TweenSet::SetIsCompleted);
}

} // namespace TweenExtension

void Engine::FieldCodec<Engine::Ref<TweenExtension::TweenSet>>::Read(const FieldSource& source,
                                                                     Ref<TweenExtension::TweenSet>& value,
                                                                     FieldReading& reading)
{
    if (source.IsNull())
    {
        value = nullptr;
        return;
    }
    // A fresh set, so that other holders of the old reference keep theirs unchanged.
    value = std::make_shared<TweenExtension::TweenSet>();
    FieldCodec<TweenExtension::TweenSet>::Read(source, *value, reading);
}

void Engine::FieldCodec<Engine::Ref<TweenExtension::TweenSet>>::Remap(Ref<TweenExtension::TweenSet>& value,
                                                                      FieldCopying& copying)
{
    if (!value)
        return;
    // The copy's own set, not the original's.
    value = std::make_shared<TweenExtension::TweenSet>(*value);
    // Remapped only after the split, or the original's member references would change as well.
    FieldCodec<TweenExtension::TweenSet>::Remap(*value, copying);
}

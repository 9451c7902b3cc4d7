#pragma once

#include "base/Callback.h"
#include "base/Handle.h"
#include "base/Ref.h"
#include "scene/FieldCodecs.h"

#include <vector>

namespace Engine
{
class TweenComponent;
template <class T>
class Fields;
} // namespace Engine

namespace TweenExtension
{

/// Animation components that play, rewind and complete as one. The member that starts first (`first`) tells
/// when the set has started, the member whose end ends the set (`last`) when it has ended: the set asks only
/// those two for their play and complete events, and turns every other event of its members off. Members play
/// only through the set and keep their tweens after they end.
///
/// A set built here ends with the member that ends latest (delay plus duration); sets stored with templates come
/// with their `first` and `last` already chosen. Stored with templates as a record. The events of `first` and
/// `last` hold a listener of the set while it plays, so a playing set must outlive them or be stopped. Main
/// thread only.
class TweenSet
{
public:
    using Handler = Engine::Callback<void()>;
    using Member = Engine::Handle<Engine::TweenComponent>;

    TweenSet() = default;
    TweenSet(const TweenSet& other);
    TweenSet& operator=(const TweenSet& other);
    ~TweenSet();

    /// Adds a member: it may become `first` (smallest delay) or `last` (latest end), its own events, auto-play
    /// and auto-kill are switched off.
    void Add(Engine::TweenComponent& member);
    /// Takes a member out of the list only; `first` and `last` stay as they were.
    bool Remove(Engine::TweenComponent& member);
    int Count() const noexcept { return static_cast<int>(values.size()); }
    /// Empties the list only; later members are still compared with `first` and `last`.
    void Clear() noexcept { values.clear(); }

    /// Rewinds and plays every member; `onPlay` runs when `first` starts moving and `onComplete` when `last` ends
    /// (either may be empty). False, changing nothing, when the set is empty or already playing. A member that was
    /// destroyed makes this, `Stop` and `Rewind` fail before any member is touched.
    bool Play(Handler onPlay, Handler onComplete);
    /// Plays again even while playing.
    bool Restart(Handler onPlay, Handler onComplete);
    /// Completes every member at once with its callbacks, so the set ends now.
    void Stop();
    /// Rewinds every member, delays included; the flags stay.
    void Rewind();
    /// Whether no member, nor `first` or `last`, was destroyed.
    bool Intact() const noexcept;
    /// `Stop` over the members still there; a set whose `last` is gone ends now as well.
    void StopRemaining();
    /// `Rewind` over the members still there.
    void RewindRemaining();

    bool IsPlaying() const noexcept { return m_IsPlaying; }
    /// Whether the member whose end ends the set is there (false once it was destroyed).
    bool HasLast() const noexcept;
    void SetIsPlaying(bool value) noexcept { m_IsPlaying = value; }
    bool IsStarted() const noexcept { return m_IsStarted; }
    void SetIsStarted(bool value) noexcept { m_IsStarted = value; }
    bool IsCompleted() const noexcept { return m_IsCompleted; }
    void SetIsCompleted(bool value) noexcept { m_IsCompleted = value; }

    /// Stored fields: "values", "first", "last", then the three flags.
    static void Describe(Engine::Fields<TweenSet>& fields);

    std::vector<Member> values;
    Member first;
    Member last;

private:
    void MakeFirst(Engine::TweenComponent& member);
    void MakeLast(Engine::TweenComponent& member);
    void DropListeners();
    /// Fails naming `operation` when a member (and, `withEnds`, `first` or `last`) was destroyed.
    void RequireMembers(const char* operation, bool withEnds) const;

    bool m_IsPlaying = false;
    bool m_IsStarted = false;
    bool m_IsCompleted = false;
    bool m_Listening = false; // this set's listeners sit on the events of `first` and `last`; never copied
};

} // namespace TweenExtension

/// A set shared with scripts, stored in place: read as a record, and copied (not shared) into a copy of the
/// tree, its members redirected to the copy's.
template <>
struct Engine::FieldCodec<Engine::Ref<TweenExtension::TweenSet>>
{
    static void Read(const FieldSource& source, Ref<TweenExtension::TweenSet>& value, FieldReading& reading);
    static void Remap(Ref<TweenExtension::TweenSet>& value, FieldCopying& copying);
};

/*
 * Registers the tween component, the tween set, the dictionary of sets and the two enums that a
 * tween call takes. Members whose C++ form does not suit a script go through free functions: these
 * turn pointers into checked references, and an output parameter into a returned pair. The
 * callbacks of Tween use the handler type declared by TweenSet, so both classes share one kind of
 * script callback.
 */
#include "base/Failure.h"
#include "client/bindings/BindCustom.h"
#include "client/ui/tween/Tween.h"
#include "client/ui/tween/TweenSetDictionary.h"
#include "lua/Class.h"
#include "scene/SceneObject.h"
#include "tween/TweenComponent.h"

#include <tuple>

namespace Velk::Bindings
{
namespace
{
using Engine::Lua::Extension;
using Engine::Lua::Overload;
using TweenExtension::TweenSet;
using TweenExtension::TweenSetDictionary;
using Handler = TweenSet::Handler;

// Turns a script's pointer into the reference that TweenSet works with. Null becomes a
// NullReferenceFailure here, before it can be dereferenced.
Engine::TweenComponent& Member(Engine::TweenComponent* member)
{
    if (!member)
        throw Engine::NullReferenceFailure();
    return *member;
}

void Add(TweenSet& set, Engine::TweenComponent* member)
{
    set.Add(Member(member));
}

// A null member raises the failure from Member; it does not count as "not found" and return false.
bool Remove(TweenSet& set, Engine::TweenComponent* member)
{
    return set.Remove(Member(member));
}

// Replaces the C++ output parameter with a pair: first whether the key was present, then the set.
// The flag lets a script tell a missing key from a result it would otherwise have to test for
// null.
std::tuple<bool, Engine::Ref<TweenSet>> TryGetValue(TweenSetDictionary& sets, const std::string& key)
{
    Engine::Ref<TweenSet> found;
    // Has to run before the return statement, because this call fills the reference that is then
    // moved into the pair.
    const bool present = sets.TryGetValue(key, found);
    return {present, std::move(found)};
}

// Reads through Get, so a missing key is treated as Get treats it. Scripts that want a presence
// flag use TryGetValue.
Engine::Ref<TweenSet> Item(TweenSetDictionary& sets, const std::string& key)
{
    return sets.Get(key);
}

// Writes through Set, which is a different path from the Add method that is bound directly.
void SetItem(TweenSetDictionary& sets, const std::string& key, Engine::Ref<TweenSet> set)
{
    sets.Set(key, std::move(set));
}
} // namespace

void BindTweenSet(Engine::Lua::State& state)
{
    // Add and Remove are bound to the null-checking functions above, not to the set's own methods.
    // The three state flags can be written as well as read, each through its own setter, while
    // Count is given no setter.
    Engine::Lua::Class<TweenSet>(state, "TweenExtension.TweenSet")
        .Constructor<>()
        .Method("Add", Extension(&Add))
        .Method("Remove", Extension(&Remove))
        .Method("Clear", &TweenSet::Clear)
        .Method("Play", &TweenSet::Play)
        .Method("Restart", &TweenSet::Restart)
        .Method("Stop", &TweenSet::Stop)
        .Method("Rewind", &TweenSet::Rewind)
        .Property("Count", &TweenSet::Count)
        .Property("IsPlaying", &TweenSet::IsPlaying, &TweenSet::SetIsPlaying)
        .Property("IsStarted", &TweenSet::IsStarted, &TweenSet::SetIsStarted)
        .Property("IsCompleted", &TweenSet::IsCompleted, &TweenSet::SetIsCompleted);
}

void BindTweenSetDictionary(Engine::Lua::State& state)
{
    // The indexer appears as getItem and setItem, two ordinary methods that take the key as their
    // first argument.
    Engine::Lua::Class<TweenSetDictionary>(state, "TweenExtension.TweenSetDictionary")
        .Constructor<>()
        .Method("Add", &TweenSetDictionary::Add)
        .Method("ContainsKey", &TweenSetDictionary::ContainsKey)
        .Method("ContainsValue", &TweenSetDictionary::ContainsValue)
        .Method("TryGetValue", Extension(&TryGetValue))
        .Method("Remove", &TweenSetDictionary::Remove)
        .Method("Clear", &TweenSetDictionary::Clear)
        .Method("getItem", Extension(&Item))
        .Method("setItem", Extension(&SetItem))
        .Property("Count", &TweenSetDictionary::Count)
        .Property("Keys", &TweenSetDictionary::Keys)
        .Property("Values", &TweenSetDictionary::Values);
}

void BindTween(Engine::Lua::State& state)
{
    using Type = Tween::Type;
    using Ease = Tween::Ease;
    using Target = Engine::SceneObject*;
    // The two forms of each method differ by one float ahead of the ease. From and To take seven
    // or eight arguments, FromTo eight or nine. The extra float moves Ease and both handlers one
    // place along: in From, Ease is fifth in the short form and sixth in the long one.
    Engine::Lua::Class<Tween, Engine::Component>(state, "Velk.Tween")
        .Method("From", Overload<Type, Target, float, float, Ease, Handler, Handler>(&Tween::From),
                Overload<Type, Target, float, float, float, Ease, Handler, Handler>(&Tween::From))
        .Method("To", Overload<Type, Target, float, float, Ease, Handler, Handler>(&Tween::To),
                Overload<Type, Target, float, float, float, Ease, Handler, Handler>(&Tween::To))
        .Method("FromTo", Overload<Type, Target, float, float, float, Ease, Handler, Handler>(&Tween::FromTo),
                Overload<Type, Target, float, float, float, float, Ease, Handler, Handler>(&Tween::FromTo))
        .Method("Finish", &Tween::Finish)
        .Method("Stop", &Tween::Stop)
        .Method("Cancel", &Tween::Cancel)
        .Method("TweenActive", &Tween::TweenActive)
        .Method("GetTween", &Tween::GetTween)
        .Method("GetValue", &Tween::GetValue)
        .Method("GetShake", &Tween::GetShake)
        .Property("timeScale", &Tween::timeScale, &Tween::SetTimeScale);
}

void BindTweenEase(Engine::Lua::State& state)
{
    // These numbers must agree with Tween::Ease, since they are listed by hand. The order is not
    // grouped by curve: SineIn is 1, but SineOut is 3, after CircIn.
    Engine::Lua::Enum<Tween::Ease>(state, "Velk.Tween.Ease",
                                   {{"None", 0},
                                    {"SineIn", 1},
                                    {"CircIn", 2},
                                    {"SineOut", 3},
                                    {"CircOut", 4},
                                    {"BounceOut", 5},
                                    {"ElasticOut", 6}});
}

void BindTweenType(Engine::Lua::State& state)
{
    // Listed by hand, so the values must match Tween::Type. The rotations do not follow the X, Y,
    // Z order of the first three entries: RotationY is 10, RotationX 11 and RotationZ 12. Sorting
    // the names and renumbering them would make scripts animate the wrong axis.
    Engine::Lua::Enum<Tween::Type>(state, "Velk.Tween.Type",
                                   {{"X", 0},
                                    {"Y", 1},
                                    {"Z", 2},
                                    {"Width", 3},
                                    {"Height", 4},
                                    {"Scale", 5},
                                    {"Alpha", 6},
                                    {"AlphaAll", 7},
                                    {"GlobalX", 8},
                                    {"GlobalY", 9},
                                    {"RotationY", 10},
                                    {"RotationX", 11},
                                    {"RotationZ", 12},
                                    {"Text", 13}});
}

} // namespace Velk::Bindings

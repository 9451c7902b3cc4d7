/*
 * Owns the scenes and drives their components through the phases of a frame. The Start, Update and
 * LateUpdate lists hold plain component pointers, and a component remembers its slot in each, so
 * leaving a list nulls one entry without a search. Work that callbacks could disturb is deferred:
 * destroy requests, destroyed objects and removed scenes wait for FinishFrame, and stopped
 * routines wait for the end of a routine walk. Failures thrown by callbacks and routines are
 * logged here, so one component does not stop the rest.
 */
#include "scene/World.h"

#include "base/Failure.h"
#include "base/Log.h"
#include "base/Services.h"
#include "scene/Scene.h"
#include "scene/SceneObject.h"

#include <algorithm>

namespace Engine
{
namespace
{
void LogFailure(const Component& component, const char* step, const std::exception& failure)
{
    const auto* typed = dynamic_cast<const Failure*>(&failure);
    const std::string text = typed ? typed->FullText() : std::string("Exception: ") + failure.what();
    // A destroyed component is not asked for its scene object; its name is logged as "?".
    const std::string owner = component.IsDestroyed() ? std::string("?") : component.sceneObject().name();
    Log::Exception(text + " (in " + step + " of a component on \"" + owner + "\")");
}

// A member pointer carries no name, so it is compared with the known steps; others, such as those
// given to Broadcast, share the last text.
const char* StepName(void (Component::*step)())
{
    if (step == &Component::Update)
        return "Update";
    if (step == &Component::LateUpdate)
        return "LateUpdate";
    if (step == &Component::Start)
        return "Start";
    if (step == &Component::Awake)
        return "Awake";
    if (step == &Component::OnEnable)
        return "OnEnable";
    if (step == &Component::OnDisable)
        return "OnDisable";
    if (step == &Component::OnDestroy)
        return "OnDestroy";
    return "a notification";
}
} // namespace

World& World::Current()
{
    return Service<World>();
}

World::World() : m_KeptScene(std::make_unique<Scene>("DontDestroyOnLoad", ""))
{
    m_Scenes.push_back(std::make_unique<Scene>("Untitled", ""));
    m_ActiveScene = m_Scenes.front().get();
}

World::~World()
{
    // Clear also builds a fresh kept scene and an "Untitled" one; the member destructors then free
    // those.
    Clear();
}

void World::Clear()
{
    // The player's end: no callback runs any more, memory is simply freed.
    m_DestroyRequests.clear();
    m_Trimmed.clear();
    // These lists point at components without owning them, so they are emptied before the scenes
    // that own the components go.
    m_Starts.clear();
    m_Updates.clear();
    m_LateUpdates.clear();
    m_Routines.clear();
    m_Scenes.clear();
    m_KeptScene = std::make_unique<Scene>("DontDestroyOnLoad", "");
    m_Graveyard.clear();
    m_DeadScenes.clear();
    m_Scenes.push_back(std::make_unique<Scene>("Untitled", ""));
    // activeScene() dereferences this pointer unchecked, so it has to name a live scene again
    // before Clear returns.
    m_ActiveScene = m_Scenes.front().get();
}

Scene& World::activeScene()
{
    return *m_ActiveScene;
}

void World::SetActiveScene(Scene& scene)
{
    // Not owned, and not checked against m_Scenes; RemoveScene moves it to another scene only when
    // the removed scene is listed.
    m_ActiveScene = &scene;
}

Scene& World::keptScene()
{
    return *m_KeptScene;
}

Scene& World::AddScene(std::string name, std::string path)
{
    // Scenes are held by pointer, so the returned reference survives later growth of the vector.
    // The new scene does not become the active one.
    return *m_Scenes.emplace_back(std::make_unique<Scene>(std::move(name), std::move(path)));
}

void World::RemoveScene(Scene& scene)
{
    // Cleared first, so whatever runs while the roots are destroyed already finds the scene
    // unloaded.
    scene.m_Loaded = false;
    for (SceneObject* root : scene.GetRootObjects())
        root->DestroyImmediate();
    auto found = std::find_if(m_Scenes.begin(), m_Scenes.end(), [&](const auto& p) { return p.get() == &scene; });
    // An unlisted scene, such as the kept one, loses its objects but stays allocated.
    if (found == m_Scenes.end())
        return;
    // Buried objects keep a pointer to their scene until the end of the frame, so the scene waits as well.
    m_DeadScenes.push_back(std::move(*found));
    m_Scenes.erase(found);
    if (m_ActiveScene == &scene)
    {
        // Removing the last scene puts an empty one in its place, so there is an active scene to
        // point at.
        if (m_Scenes.empty())
            m_Scenes.push_back(std::make_unique<Scene>("Untitled", ""));
        m_ActiveScene = m_Scenes.front().get();
    }
}

// A slot of -1 means "not in the list", which makes a second call for the same list harmless.
void World::Enlist(std::vector<Component*>& list, std::int32_t& slot, Component& component)
{
    if (slot >= 0)
        return;
    slot = static_cast<std::int32_t>(list.size());
    list.push_back(&component);
}

// Nulls the entry instead of erasing it, so the other slots stay right and a walk in progress
// keeps its indices. With [A, B, C], removing B gives [A, null, C] and C keeps slot 2. The list's
// address selects the dirty flag that later triggers Compact.
void World::Unlist(std::vector<Component*>& list, std::int32_t& slot)
{
    if (slot < 0)
        return;
    list[static_cast<std::size_t>(slot)] = nullptr;
    slot = -1;
    if (&list == &m_Starts)
        m_StartsDirty = true;
    else if (&list == &m_Updates)
        m_UpdatesDirty = true;
    else
        m_LateUpdatesDirty = true;
}

// Closes the holes in place and keeps the order, rewriting the slots as entries move: [A, null, C]
// becomes [A, C] and C's slot goes from 2 to 1. Must not run while the same list is being walked
// by index.
void World::Compact(std::vector<Component*>& list, std::int32_t Component::*slot)
{
    std::size_t kept = 0;
    for (Component* component : list)
        if (component)
        {
            component->*slot = static_cast<std::int32_t>(kept);
            list[kept++] = component;
        }
    list.resize(kept);
}

// Logs what derives from std::exception and returns normally, so the caller's walk goes on; other
// exception types pass through.
void World::Call(Component& component, void (Component::*step)())
{
    try
    {
        (component.*step)();
    }
    catch (const std::exception& failure)
    {
        LogFailure(component, StepName(step), failure);
    }
}

void World::RunStarts()
{
    // Fixed before the walk: a component enlisted by another's Start waits for the next call.
    const std::size_t count = m_Starts.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        Component* component = m_Starts[i];
        if (!component)
            continue;
        // Taken off the list before Start runs, so the slot is already free if Start disables or
        // destroys the component.
        Unlist(m_Starts, component->m_StartSlot);
        component->m_Started = true;
        Call(*component, &Component::Start);
        // Start may have disabled or destroyed it. Reading the flag still works then, because
        // destroyed objects keep their memory until FinishFrame.
        if (!component->m_Usable)
            continue;
        // Joined after Start and before RunUpdates, so the first Update can follow in the same
        // frame.
        if (Has(component->m_Steps, Steps::Update))
            Enlist(m_Updates, component->m_UpdateSlot, *component);
        if (Has(component->m_Steps, Steps::LateUpdate))
            Enlist(m_LateUpdates, component->m_LateUpdateSlot, *component);
    }
    if (m_StartsDirty)
    {
        Compact(m_Starts, &Component::m_StartSlot);
        m_StartsDirty = false;
    }
}

void World::RunSteps(std::vector<Component*>& list, bool& dirty, std::int32_t Component::*slot,
                     void (Component::*step)())
{
    // Components enlisted during the walk wait for the next frame; those that leave it leave holes.
    const std::size_t count = list.size();
    // Indexed and read afresh for each step, because a callback may enlist components and make the
    // vector reallocate, or null an entry further on.
    for (std::size_t i = 0; i < count; ++i)
        if (Component* component = list[i])
            Call(*component, step);
    if (dirty)
    {
        Compact(list, slot);
        dirty = false;
    }
}

void World::RunUpdates()
{
    RunSteps(m_Updates, m_UpdatesDirty, &Component::m_UpdateSlot, &Component::Update);
}

void World::RunLateUpdates()
{
    RunSteps(m_LateUpdates, m_LateUpdatesDirty, &Component::m_LateUpdateSlot, &Component::LateUpdate);
}

RoutineId World::AddRoutine(Component& owner, Routine routine)
{
    auto entry = std::make_unique<RoutineEntry>();
    entry->owner = Handle<Component>(owner);
    // Ids start at 1, which leaves 0 free to mean "all routines of this owner" in StopRoutines.
    entry->id = ++m_LastRoutineId;
    entry->routine = std::move(routine);
    RoutineEntry& started = *entry;
    // Stored before its first step, so the routine can already be found by StopRoutines while that
    // step runs.
    m_Routines.push_back(std::move(entry));
    // The first step happens at once, with the tick last set by StepRoutines or SetRoutineTick.
    Advance(started, m_Tick);
    return started.id;
}

// Marks entries without erasing them, since a routine may stop itself or others in the middle of a
// walk; StepRoutines removes them afterwards.
void World::StopRoutines(const Component& owner, RoutineId id)
{
    for (auto& entry : m_Routines)
        if (!entry->stopped && entry->owner.TryGet() == &owner && (id == 0 || entry->id == id))
            entry->stopped = true;
}

void World::Advance(RoutineEntry& entry, const RoutineTick& tick)
{
    // The running flag keeps a routine from being entered again from inside its own step.
    if (entry.stopped || entry.running)
        return;
    entry.running = true;
    try
    {
        // A true result means the routine has finished.
        if (entry.routine.Advance(tick))
            entry.stopped = true;
    }
    catch (const std::exception& failure)
    {
        entry.stopped = true;
        // The owner may have been destroyed during the step; the failure is then logged without a
        // component.
        if (Component* owner = entry.owner.TryGet())
            LogFailure(*owner, "a routine", failure);
        else
            Log::Exception(failure.what());
    }
    entry.running = false;
}

void World::StepRoutines(const RoutineTick& tick)
{
    m_Tick = tick;
    // Routines started during the walk are left out, as AddRoutine has already given them their
    // first step.
    const std::size_t count = m_Routines.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        RoutineEntry& entry = *m_Routines[i];
        if (!entry.owner)
            entry.stopped = true;
        Advance(entry, tick);
    }
    // An entry that is still running belongs to a step further up the call stack, so it stays
    // until a later walk.
    std::erase_if(m_Routines, [](const auto& entry) { return entry->stopped && !entry->running; });
}

void World::RunRoutines(const RoutineTick& tick)
{
    StepRoutines(tick);
}

void World::RunEndOfFrameRoutines(const RoutineTick& tick)
{
    // The same walk as RunRoutines; the tick passed in is what tells the two phases apart.
    StepRoutines(tick);
}

void World::Broadcast(void (Component::*notification)(bool), bool value)
{
    // Walks a snapshot of handles, so callbacks may change the scenes freely. Each component is
    // checked again just before its call, because an earlier one may have destroyed or disabled
    // it.
    for (const auto& handle : UsableComponents())
        if (Component* component = handle.TryGet(); component && component->m_Usable)
        {
            try
            {
                (component->*notification)(value);
            }
            catch (const std::exception& failure)
            {
                LogFailure(*component, "a notification", failure);
            }
        }
}

void World::Broadcast(void (Component::*notification)())
{
    for (const auto& handle : UsableComponents())
        if (Component* component = handle.TryGet(); component && component->m_Usable)
            Call(*component, notification);
}

std::vector<Handle<Component>> World::UsableComponents()
{
    std::vector<Handle<Component>> found;
    auto collect = [&](const Scene& scene)
    {
        for (SceneObject* root : scene.GetRootObjects())
            root->Visit(false,
                        [&](const SceneObject& object)
                        {
                            for (const auto& component : object.components())
                                if (component->m_Usable)
                                    found.emplace_back(component.get());
                        });
    };
    for (const auto& scene : m_Scenes)
        collect(*scene);
    // The kept scene is not in m_Scenes, so it is added separately and its components come last.
    collect(*m_KeptScene);
    return found;
}

void World::Bury(std::unique_ptr<Object> object)
{
    if (object)
        m_Graveyard.push_back(std::move(object));
}

void World::RequestDestroy(Object& object)
{
    // Held as a handle, so an object requested twice, or destroyed before the frame ends, is
    // skipped when its request comes up.
    m_DestroyRequests.emplace_back(&object);
}

// A request that is refused (a transform without its scene object) was made earlier in the frame; it is logged
// here, where it is carried out, so that the rest of the frame's destruction still happens.
void World::DestroyRequested(Object& object)
{
    try
    {
        object.DestroyImmediate();
    }
    catch (const Failure& failure)
    {
        Log::Exception(failure.FullText());
    }
}

void World::FinishFrame()
{
    // Destroying may raise callbacks that ask for more; those are carried out in the same frame.
    for (int round = 0; round < 64 && !m_DestroyRequests.empty(); ++round)
    {
        // Moved out first, because destroying can append to m_DestroyRequests while this batch is
        // walked. Requests left after 64 rounds stay queued for the next call.
        auto requests = std::move(m_DestroyRequests);
        m_DestroyRequests.clear();
        for (const auto& request : requests)
            if (Object* object = request.TryGet())
                DestroyRequested(*object);
    }
    // A component destroyed on a surviving object is still in that object's list until now; here
    // it moves to the graveyard and is freed with the rest.
    for (const auto& handle : m_Trimmed)
        if (SceneObject* object = handle.TryGet())
            std::erase_if(object->m_Components,
                          [&](std::unique_ptr<Component>& component)
                          {
                              if (!component->IsDestroyed())
                                  return false;
                              m_Graveyard.push_back(std::move(component));
                              return true;
                          });
    m_Trimmed.clear();
    // Buried objects go before the dead scenes they still point to.
    m_Graveyard.clear();
    m_DeadScenes.clear();
}

void Destroy(Object* object)
{
    if (Object::IsAlive(object))
        World::Current().RequestDestroy(*object);
}

void DestroyImmediate(Object* object)
{
    if (Object::IsAlive(object))
        object->DestroyImmediate();
}

} // namespace Engine

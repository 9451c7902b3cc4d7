#pragma once

#include "base/Event.h"
#include "base/Routine.h"
#include "scene/Component.h"
#include "scene/SceneObject.h"

#include <memory>
#include <vector>

namespace Engine
{

class Object;
class Scene;
class SceneObject;

/// The live scenes of the running player and the bookkeeping of the frame loop: which components wait for
/// `Start`, which take per-frame steps, which routines run, and what is destroyed or freed at the end of the
/// frame. Lists may change while they are walked: removal leaves a hole that the walk skips and that is closed
/// after the walk; additions wait for the next walk. State of the current player; main thread only.
class World
{
public:
    static World& Current();

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// Scenes in load order. The first one is made by the player; objects kept across loads live in their own
    /// scene, which is not listed.
    const std::vector<std::unique_ptr<Scene>>& scenes() const noexcept { return m_Scenes; }
    Scene& activeScene();
    void SetActiveScene(Scene& scene);
    Scene& keptScene();
    Scene& AddScene(std::string name, std::string path);
    /// Destroys the scene's objects at once and forgets the scene.
    void RemoveScene(Scene& scene);

    // Frame phases, in the order the frame loop calls them.
    void RunStarts();
    void RunUpdates();
    void RunRoutines(const RoutineTick& tick);
    void RunLateUpdates();
    void RunEndOfFrameRoutines(const RoutineTick& tick);
    /// Carries out `Engine::Destroy` requests, then frees what was destroyed this frame.
    void FinishFrame();

    /// Raises a notification on every usable component of every scene.
    void Broadcast(void (Component::*notification)(bool), bool value);
    void Broadcast(void (Component::*notification)());

    void SetRoutineTick(const RoutineTick& tick) { m_Tick = tick; }

    /// Frees every scene and object without callbacks, leaving one empty scene. The player's end.
    void Clear();

private:
    friend class Component;
    friend class SceneObject;
    friend void Destroy(Object* object);
    friend class Transform;
    friend class RectTransform;

    struct RoutineEntry
    {
        Handle<Component> owner;
        RoutineId id = 0;
        Routine routine;
        bool stopped = false;
        bool running = false;
    };

    void Enlist(std::vector<Component*>& list, std::int32_t& slot, Component& component);
    void Unlist(std::vector<Component*>& list, std::int32_t& slot);
    static void Compact(std::vector<Component*>& list, std::int32_t Component::*slot);
    void RunSteps(std::vector<Component*>& list, bool& dirty, std::int32_t Component::*slot, void (Component::*step)());
    void Call(Component& component, void (Component::*step)());
    RoutineId AddRoutine(Component& owner, Routine routine);
    void StopRoutines(const Component& owner, RoutineId id);
    void Advance(RoutineEntry& entry, const RoutineTick& tick);
    void StepRoutines(const RoutineTick& tick);
    std::vector<Handle<Component>> UsableComponents();
    void Bury(std::unique_ptr<Object> object);
    void RequestDestroy(Object& object);
    static void DestroyRequested(Object& object);

    std::vector<std::unique_ptr<Scene>> m_Scenes;
    std::unique_ptr<Scene> m_KeptScene;
    Scene* m_ActiveScene = nullptr;

    std::vector<Component*> m_Starts;
    std::vector<Component*> m_Updates;
    std::vector<Component*> m_LateUpdates;
    std::vector<std::unique_ptr<RoutineEntry>> m_Routines; // stable addresses: a running routine may start others
    RoutineId m_LastRoutineId = 0;
    bool m_StartsDirty = false, m_UpdatesDirty = false, m_LateUpdatesDirty = false;

    std::vector<Handle<Object>> m_DestroyRequests;
    std::vector<Handle<SceneObject>> m_Trimmed; // objects that lost components this frame
    std::vector<std::unique_ptr<Object>> m_Graveyard;
    std::vector<std::unique_ptr<Scene>> m_DeadScenes;
    RoutineTick m_Tick;
};

/// Destroys a scene object, component or asset at the end of the frame. Null or destroyed: nothing.
void Destroy(Object* object);
/// Destroys it at once; its memory is still freed at the end of the frame.
void DestroyImmediate(Object* object);

} // namespace Engine

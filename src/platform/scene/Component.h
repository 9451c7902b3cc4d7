#pragma once

#include "base/Handle.h"
#include "base/Routine.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine
{

class SceneObject;
class Transform;

/// Which per-frame steps a component class takes part in. Only components with a step are visited each frame,
/// so idle components cost nothing.
enum class Steps : std::uint8_t
{
    None = 0,
    Update = 1,
    LateUpdate = 2,
};
constexpr Steps operator|(Steps a, Steps b)
{
    return static_cast<Steps>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr bool Has(Steps set, Steps step)
{
    return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(step)) != 0;
}

/// Identifies a routine started on a component, for `StopRoutine`.
using RoutineId = std::int64_t;

/// Behaviour attached to a scene object. The object owns it; everyone else holds it by `Handle`.
///
/// Life cycle, all on the main thread: `Awake` once, when the object is first active; `OnEnable` and `OnDisable`
/// whenever the component becomes usable or stops being so (enabled and its object active in the hierarchy);
/// `Start` once, before its first per-frame step; `Update` and `LateUpdate` each frame for classes that declare
/// them in `Steps()`; `OnDestroy` once, when it or its object is destroyed (only if it had woken). Pause, focus
/// and quit notifications reach every usable component. A failure thrown from any of these is logged by the frame
/// loop, which goes on with the next component.
class Component : public Object
{
public:
    Component();
    ~Component() override;

    SceneObject& sceneObject() const { return *m_SceneObject; }
    Transform& transform() const;

    bool enabled() const noexcept { return m_Enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, and its object active in the hierarchy.
    bool isActiveAndEnabled() const noexcept;

    /// Runs `routine` on this component: at once up to its first wait, then from the frame loop. It stops when
    /// the component is destroyed or its object deactivated.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    /// The per-frame steps of this class; read once, when the component is attached.
    virtual Steps PerFrameSteps() const { return Steps::None; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    /// Hierarchy notifications, sent to usable components: the object (or one above it) moved to a new parent;
    /// the object's children were added, removed or reordered; the object's rectangle changed size.
    virtual void OnTransformParentChanged() {}
    virtual void OnTransformChildrenChanged() {}
    virtual void OnRectTransformDimensionsChange() {}

    /// Ends the component at once (a transform ends only with its object: an invalid-operation failure).
    void DestroyImmediate() override;

private:
    friend class SceneObject;
    friend class World;
    friend class TreeBuilder;

    // Driven by the scene object and the world.
    void Attach(SceneObject& owner);
    void Wake();
    void RefreshUsable();
    void Retire();

    SceneObject* m_SceneObject = nullptr;
    bool m_Enabled = true;
    bool m_Awake = false;
    bool m_Started = false;
    bool m_Usable = false; // OnEnable has run and OnDisable has not since
    bool m_Retired = false;
    Steps m_Steps = Steps::None;
    std::int32_t m_UpdateSlot = -1;
    std::int32_t m_LateUpdateSlot = -1;
    std::int32_t m_StartSlot = -1;
};

} // namespace Engine

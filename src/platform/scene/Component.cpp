/*
 * Drives a component through waking, enabling, disabling and destruction. A component is usable
 * while it is awake, enabled, not retired and on an active object; RefreshUsable compares that
 * with m_Usable and, on a change only, updates the world's lists and calls OnEnable or OnDisable.
 */
#include "scene/Component.h"

#include "scene/SceneObject.h"
#include "scene/Transform.h"
#include "scene/World.h"

namespace Engine
{

Component::Component() = default;

Component::~Component() = default;

Transform& Component::transform() const
{
    return m_SceneObject->transform();
}

void Component::SetEnabled(bool enabled)
{
    if (m_Enabled == enabled || IsDestroyed())
        return;
    m_Enabled = enabled;
    RefreshUsable();
}

bool Component::isActiveAndEnabled() const noexcept
{
    return m_Usable;
}

RoutineId Component::StartRoutine(Routine routine)
{
    if (IsDestroyed())
        throw InvalidOperationFailure("a routine cannot start on a destroyed component");
    return World::Current().AddRoutine(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id)
{
    // Id 0 means all routines to the world, so it must not get through from here.
    if (id != 0)
        World::Current().StopRoutines(*this, id);
}

void Component::StopAllRoutines()
{
    World::Current().StopRoutines(*this, 0);
}

void Component::Attach(SceneObject& owner)
{
    m_SceneObject = &owner;
    m_Steps = PerFrameSteps();
    if (owner.activeInHierarchy())
    {
        // Waking comes first because RefreshUsable needs m_Awake. A component that disables itself
        // in Awake therefore gets no OnEnable.
        Wake();
        RefreshUsable();
    }
}

void Component::Wake()
{
    if (m_Awake || m_Retired)
        return;
    // Set before the call, so that a nested Wake cannot run Awake twice.
    m_Awake = true;
    World::Current().Call(*this, &Component::Awake);
}

void Component::RefreshUsable()
{
    const bool usable = !m_Retired && m_Awake && m_Enabled && m_SceneObject->activeInHierarchy();
    if (usable == m_Usable)
        return;
    m_Usable = usable;
    World& world = World::Current();
    if (usable)
    {
        // Before its start a component waits only in the list of starts, not in the per-frame
        // lists.
        if (!m_Started)
            world.Enlist(world.m_Starts, m_StartSlot, *this);
        else
        {
            if (Has(m_Steps, Steps::Update))
                world.Enlist(world.m_Updates, m_UpdateSlot, *this);
            if (Has(m_Steps, Steps::LateUpdate))
                world.Enlist(world.m_LateUpdates, m_LateUpdateSlot, *this);
        }
        world.Call(*this, &Component::OnEnable);
    }
    else
    {
        world.Unlist(world.m_Starts, m_StartSlot);
        world.Unlist(world.m_Updates, m_UpdateSlot);
        world.Unlist(world.m_LateUpdates, m_LateUpdateSlot);
        // Disabling the component alone leaves its routines running; an inactive object stops
        // them.
        if (!m_SceneObject->activeInHierarchy())
            world.StopRoutines(*this, 0);
        world.Call(*this, &Component::OnDisable);
    }
}

void Component::Retire()
{
    if (m_Retired)
        return;
    // Set before the callbacks, so that enabling the component from OnDisable or OnDestroy cannot
    // make it usable again.
    m_Retired = true;
    World& world = World::Current();
    if (m_Usable)
    {
        m_Usable = false;
        world.Unlist(world.m_Starts, m_StartSlot);
        world.Unlist(world.m_Updates, m_UpdateSlot);
        world.Unlist(world.m_LateUpdates, m_LateUpdateSlot);
        world.Call(*this, &Component::OnDisable);
    }
    // Comes after OnDisable, so routines started there are stopped too.
    world.StopRoutines(*this, 0);
    // A component that never woke gets no OnDestroy.
    if (m_Awake)
        world.Call(*this, &Component::OnDestroy);
    MarkDestroyed();
}

void Component::DestroyImmediate()
{
    if (IsDestroyed() || m_Retired)
        return;
    if (m_SceneObject && &m_SceneObject->transform() == this)
        throw InvalidOperationFailure("a transform can only be destroyed with its scene object");
    Retire();
    if (m_SceneObject)
        World::Current().m_Trimmed.emplace_back(m_SceneObject);
}

} // namespace Engine

#pragma once

#include "base/Handle.h"
#include "scene/Component.h"
#include "scene/Fields.h"
#include "scene/SceneObject.h"

#include <cstddef>
#include <string>

namespace Velk
{

/// A component that re-localises a part of its object whenever `Locale` changes the current text table. It does
/// nothing when it wakes: it follows the first change after that. A component that is not usable at a change is
/// marked and catches up when it is next enabled. One that fails is logged and the others still run.
class Localize : public Engine::Component
{
public:
    void Awake() final;
    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;

    /// Re-localises now when usable, else at the next enable.
    void Refresh();

protected:
    /// Runs when the component wakes, before it follows any change.
    virtual void OnAwake() {}
    virtual void OnLocalizeChanged() {}

private:
    static void RefreshAll();

    bool m_IsDirty = false;
    bool m_IsActive = false;
    // Where the component sits in the player's list of woken ones.
    std::size_t m_Slot = 0;
};

/// A `Localize` over one component of the same object, found when it wakes; without one it does nothing.
template <class T>
class LocalizeOf : public Localize
{
public:
    std::string m_Key;

    T* target() const { return m_Target.TryGet(); }

    static void Describe(Engine::Fields<LocalizeOf>& fields) { fields.Add("m_Key", &LocalizeOf::m_Key); }

protected:
    virtual void OnLocalized(const std::string& key) = 0;

    void OnAwake() override { m_Target = sceneObject().template GetComponent<T>(); }
    void OnLocalizeChanged() override
    {
        if (target())
            OnLocalized(m_Key);
    }

private:
    Engine::Handle<T> m_Target;
};

} // namespace Velk

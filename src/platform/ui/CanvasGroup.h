#pragma once

#include "scene/Component.h"

namespace Engine
{

template <class T>
class Fields;

/// Settings for a whole subtree of the UI: its alpha multiplies every graphic below, `interactable` false turns
/// off the controls below, `blocksRaycasts` false lets the pointer through. Groups above count too unless
/// `ignoreParentGroups` is set. Main thread only.
class CanvasGroup final : public Component
{
public:
    float alpha() const noexcept { return m_Alpha; }
    /// Clamped to 0..1.
    void SetAlpha(float value);
    bool interactable() const noexcept { return m_Interactable; }
    void SetInteractable(bool value) { m_Interactable = value; }
    bool blocksRaycasts() const noexcept { return m_BlocksRaycasts; }
    void SetBlocksRaycasts(bool value) { m_BlocksRaycasts = value; }
    bool ignoreParentGroups() const noexcept { return m_IgnoreParentGroups; }
    void SetIgnoreParentGroups(bool value) { m_IgnoreParentGroups = value; }

    /// Whether the controls at `object` may be used: no usable group from there up (until one that ignores its
    /// parents) says otherwise.
    static bool AllowsInteraction(const class SceneObject& object);

    static void Describe(Fields<CanvasGroup>& fields);

private:
    float m_Alpha = 1.0f;
    bool m_Interactable = true;
    bool m_BlocksRaycasts = true;
    bool m_IgnoreParentGroups = false;
};

} // namespace Engine

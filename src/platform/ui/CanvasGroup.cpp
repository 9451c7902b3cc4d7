/*
 * Limits a group's alpha and decides whether controls may be used by walking from an object up
 * through its enabled groups.
 */
#include "ui/CanvasGroup.h"

#include "scene/Fields.h"
#include "scene/SceneObject.h"

#include <algorithm>

namespace Engine
{

void CanvasGroup::Describe(Fields<CanvasGroup>& fields)
{
    fields.Add("alpha", &CanvasGroup::alpha, &CanvasGroup::SetAlpha);
    fields.Add("interactable", &CanvasGroup::interactable, &CanvasGroup::SetInteractable);
    fields.Add("blocksRaycasts", &CanvasGroup::blocksRaycasts, &CanvasGroup::SetBlocksRaycasts);
    fields.Add("ignoreParentGroups", &CanvasGroup::ignoreParentGroups, &CanvasGroup::SetIgnoreParentGroups);
}

void CanvasGroup::SetAlpha(float value)
{
    // NaN is caught first because `std::clamp` would let it through; it becomes 0, fully
    // transparent.
    m_Alpha = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object)
{
    for (const SceneObject* at = &object; at; at = at->parent())
    {
        bool stop = false;
        for (const CanvasGroup* group : at->GetComponents<CanvasGroup>())
        {
            if (!group->isActiveAndEnabled())
                continue;
            if (!group->interactable())
                return false;
            // Remembered instead of returned at once, so another group on the same object can
            // still refuse, whatever their order. Groups further up are then not asked.
            stop = stop || group->ignoreParentGroups();
        }
        if (stop)
            return true;
    }
    return true;
}

} // namespace Engine

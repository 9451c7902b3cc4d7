/*
 * Keeps the settings common to all roots, adjusts element and sibling positions, and maintains the
 * shared list of top-level roots that the back button check reads. A root joins the list in
 * OnEnable if no ancestor has a root, and leaves it in OnDisable; a change of parent repeats both
 * when needed. CloseAndBack closes a view and may reopen the state stored last.
 */
#include "base/Reversed.h"
#include "client/ui/views/UIView.h"
#include "client/ui/views/UIViewRoot.h"
#include "client/ui/views/UIViewRootShared.h"
#include "scene/RectTransform.h"
#include "scene/SceneObject.h"
#include "scene/Transform.h"

#include <algorithm>

namespace Velk
{

float UIViewRoot::adaptationSize()
{
    return UIViewRootShared::Get().adaptationSize;
}

void UIViewRoot::SetAdaptationSize(float value)
{
    UIViewRootShared::Get().adaptationSize = value;
}

bool UIViewRoot::isAdaptation()
{
    return UIViewRootShared::Get().isAdaptation;
}

void UIViewRoot::SetIsAdaptation(bool value)
{
    UIViewRootShared::Get().isAdaptation = value;
}

float UIViewRoot::adaptationValue()
{
    return UIViewRootShared::Get().adaptationValue;
}

void UIViewRoot::SetAdaptationValue(float value)
{
    UIViewRootShared::Get().adaptationValue = value;
}

// Adds to the idents already present rather than replacing them. An ident in this set is one that
// CanAdaptation refuses.
void UIViewRoot::SetAdaptationHash(const std::vector<std::string>& idents)
{
    auto& hash = UIViewRootShared::Get().adaptationHash;
    hash.insert(idents.begin(), idents.end());
}

bool UIViewRoot::CanAdaptation(const std::string& ident)
{
    return !UIViewRootShared::Get().adaptationHash.contains(ident);
}

// A fully stretched rect gets fixed offsets: an inset of 40 gives 40 on the left and -40 on the
// right, and a repeat changes nothing. A rect anchored at the left edge is shifted instead, so x =
// 10 becomes 50 and, on a second call, 90. Anchors between the edges are left alone.
void UIViewRoot::Adaptation(Engine::Transform& transform)
{
    auto* rect = dynamic_cast<Engine::RectTransform*>(&transform);
    if (!rect)
        return;
    const float inset = adaptationValue();
    if (rect->anchorMin() == glm::vec2(0, 0) && rect->anchorMax() == glm::vec2(1, 1))
    {
        rect->SetOffsetMin({inset, 0});
        rect->SetOffsetMax({-inset, 0});
        return;
    }
    const glm::vec3 position = rect->localPosition();
    if (rect->anchorMin().x == 0)
        rect->SetLocalPosition({position.x + inset, position.y, 0});
    else if (rect->anchorMin().x == 1)
        rect->SetLocalPosition({position.x - inset, position.y, 0});
}

// Only reports whether some listed root has an opened view that is a popup or not overlapped; it
// closes nothing.
bool UIViewRoot::OnBackButtonPressed()
{
    for (const Engine::Handle<UIViewRoot>& handle : UIViewRootShared::Get().viewRootList)
    {
        const UIViewRoot* root = handle.TryGet();
        if (!root)
            continue;
        for (const auto& record : Engine::Reversed(root->m_Entities))
            if (record->phase == Entity::Phase::Opened && (!record->style.overlapped || record->style.popup))
                return true;
    }
    return false;
}

void UIViewRoot::SetSiblingIndex(Engine::Transform& transform, int siblingIndex, bool below)
{
    const int current = transform.GetSiblingIndex();
    if (current == siblingIndex - (below ? 1 : 0))
        return;
    // With the target at 5, an element at 2 is set to 4, since taking it out shifts the target
    // down to 4. An element at 8 is set to 5 and pushes the target up to 6.
    transform.SetSiblingIndex(current > siblingIndex ? siblingIndex : siblingIndex - 1);
}

void UIViewRoot::CloseAndBack(const EntityRef& entity)
{
    if (!entity || !entity->view)
        return;
    // Taken before Close, which may empty the entity the key is made from.
    const ViewKey closed = KeyOf(entity);
    Close(entity, false, false, false);
    if (m_PushStates.empty())
        return;
    const State newest = m_PushStates.back();
    // Only the newest state is considered; if it waits for another view, it stays stored.
    if (!SameKey(newest.next, closed))
        return;
    m_PushStates.pop_back();
    Reopen(newest);
}

bool UIViewRoot::TopLevel() const
{
    Engine::Transform* parent = transform().parent();
    return !parent || !parent->sceneObject().GetComponentInParent<UIViewRoot>();
}

void UIViewRoot::OnEnable()
{
    if (!TopLevel())
        return;
    UIViewRootShared::Get().viewRootList.emplace_back(this);
    m_Registered = true;
}

void UIViewRoot::OnTransformParentChanged()
{
    // A template's copy is made at the top of the scene and only then moved into its view.
    if (m_Registered != TopLevel())
    {
        // The pair serves both directions: after a move under another root OnEnable adds nothing,
        // and after a move to the top OnDisable finds nothing to erase.
        OnDisable();
        OnEnable();
    }
}

void UIViewRoot::OnDisable()
{
    auto& list = UIViewRootShared::Get().viewRootList;
    const Engine::Handle<UIViewRoot> self(this);
    const auto found = std::find(list.begin(), list.end(), self);
    if (found != list.end())
        list.erase(found);
    m_Registered = false;
}

void UIViewRoot::Describe(Engine::Fields<UIViewRoot>& fields)
{
    fields.Add("m_DefaultMaskColor", &UIViewRoot::m_DefaultMaskColor);
    fields.Add("m_InvisibleMode", &UIViewRoot::m_InvisibleMode);
    fields.Add("m_InvisibleLayer", &UIViewRoot::m_InvisibleLayer);
}

} // namespace Velk

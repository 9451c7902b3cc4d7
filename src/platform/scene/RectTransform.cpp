/*
 * Keeps a rectangle's anchors, pivot, offset and size in step with the local position of its
 * transform. Setters store their value and call `Reposition`, which derives the local position,
 * reports a changed size and goes on to the child rectangles. A local position set from elsewhere
 * runs the other way, through `OnPlacementChanged`. The flag `m_Repositioning` tells the two
 * directions apart.
 */
#include "scene/RectTransform.h"

#include "scene/Fields.h"
#include "scene/SceneObject.h"

namespace Engine
{

void RectTransform::Describe(Fields<RectTransform>& fields)
{
    fields.Include(&Transform::Describe);
    fields.Add("anchorMin", &RectTransform::anchorMin, &RectTransform::SetAnchorMin);
    fields.Add("anchorMax", &RectTransform::anchorMax, &RectTransform::SetAnchorMax);
    fields.Add("pivot", &RectTransform::pivot, &RectTransform::SetPivot);
    fields.Add("sizeDelta", &RectTransform::sizeDelta, &RectTransform::SetSizeDelta);
    fields.Add("anchoredPosition", &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition);
}

void RectTransform::SetAnchorMin(glm::vec2 value)
{
    m_AnchorMin = value;
    Reposition();
}

void RectTransform::SetAnchorMax(glm::vec2 value)
{
    m_AnchorMax = value;
    Reposition();
}

void RectTransform::SetPivot(glm::vec2 value)
{
    m_Pivot = value;
    Reposition();
}

void RectTransform::SetAnchoredPosition(glm::vec2 value)
{
    m_AnchoredPosition = value;
    Reposition();
}

glm::vec3 RectTransform::anchoredPosition3D() const
{
    return {m_AnchoredPosition, localPosition().z};
}

void RectTransform::SetAnchoredPosition3D(glm::vec3 value)
{
    m_AnchoredPosition = {value.x, value.y};
    const glm::vec3 local = localPosition();
    // While z is written, the flag keeps `OnPlacementChanged` from replacing the anchored position
    // just stored; `Reposition` then derives x and y from it.
    m_Repositioning = true;
    SetLocalPosition({local.x, local.y, value.z});
    m_Repositioning = false;
    Reposition();
}

void RectTransform::SetSizeDelta(glm::vec2 value)
{
    m_SizeDelta = value;
    Reposition();
}

glm::vec2 RectTransform::offsetMin() const
{
    return m_AnchoredPosition - m_SizeDelta * m_Pivot;
}

void RectTransform::SetOffsetMin(glm::vec2 value)
{
    const glm::vec2 offset = value - offsetMin();
    m_SizeDelta -= offset;
    m_AnchoredPosition += offset * (glm::vec2(1.0f) - m_Pivot);
    Reposition();
}

glm::vec2 RectTransform::offsetMax() const
{
    return m_AnchoredPosition + m_SizeDelta * (glm::vec2(1.0f) - m_Pivot);
}

void RectTransform::SetOffsetMax(glm::vec2 value)
{
    const glm::vec2 offset = value - offsetMax();
    m_SizeDelta += offset;
    m_AnchoredPosition += offset * m_Pivot;
    Reposition();
}

RectTransform::Rect RectTransform::ParentRect() const
{
    const Transform* up = parent();
    const auto* rectParent = dynamic_cast<const RectTransform*>(up);
    return rectParent ? rectParent->rect() : Rect{};
}

// Worked out afresh on each call, up the chain of parents. A parent width of 200, anchors 0.25 and
// 0.75 and a size delta of 10 give a width of 110; with pivot 0.5 the rectangle starts at x = -55.
RectTransform::Rect RectTransform::rect() const
{
    const Rect outer = ParentRect();
    const glm::vec2 size = outer.size() * (m_AnchorMax - m_AnchorMin) + m_SizeDelta;
    const glm::vec2 origin = -m_Pivot * size;
    return {origin.x, origin.y, size.x, size.y};
}

void RectTransform::GetWorldCorners(glm::vec3 (&corners)[4]) const
{
    const Rect r = rect();
    corners[0] = TransformPoint({r.x, r.y, 0});
    corners[1] = TransformPoint({r.x, r.y + r.height, 0});
    corners[2] = TransformPoint({r.x + r.width, r.y + r.height, 0});
    corners[3] = TransformPoint({r.x + r.width, r.y, 0});
}

void RectTransform::Reposition()
{
    // The local position follows from the anchors: the pivot sits at the anchor reference point plus the offset.
    const Rect outer = ParentRect();
    // With an outer x from -100 to 100, anchors 0 and 0.5 and pivot 0.5, the mix is 0.25 and the
    // reference point lies at -50.
    const glm::vec2 anchor = outer.min() + outer.size() * glm::mix(m_AnchorMin, m_AnchorMax, m_Pivot);
    const glm::vec2 local = anchor + m_AnchoredPosition;
    m_Repositioning = true;
    SetLocalPosition({local.x, local.y, localPosition().z});
    m_Repositioning = false;
    NoteSize();
    RepositionChildren();
}

void RectTransform::NoteSize()
{
    const glm::vec2 size = rect().size();
    if (size == m_NotedSize)
        return;
    // Recorded before the notification, so that a listener causing another pass with the same size
    // ends at the test above.
    m_NotedSize = size;
    sceneObject().Notify(&Component::OnRectTransformDimensionsChange);
}

void RectTransform::OnParentSet(bool keptWorld)
{
    if (!keptWorld)
    {
        m_AnchoredPosition = m_AnchoredBeforeMove;
        Reposition();
        return;
    }
    NoteSize();
    RepositionChildren();
}

void RectTransform::RepositionChildren()
{
    const SceneObject& self = sceneObject();
    for (std::size_t i = 0; i < self.childCount(); ++i)
        if (RectTransform* child = self.child(i).rectTransform())
            child->Reposition();
}

// The inverse of `Reposition`. The size does not depend on the position, so the children need no
// new pass.
void RectTransform::OnPlacementChanged()
{
    // A local position set directly moves the anchored position with it.
    if (m_Repositioning)
        return;
    const Rect outer = ParentRect();
    const glm::vec2 anchor = outer.min() + outer.size() * glm::mix(m_AnchorMin, m_AnchorMax, m_Pivot);
    // Kept for a move to a new parent that keeps the local placement, which restores it.
    m_AnchoredBeforeMove = m_AnchoredPosition;
    m_AnchoredPosition = glm::vec2(localPosition()) - anchor;
}

} // namespace Engine

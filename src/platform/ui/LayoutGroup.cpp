/*
 * Provides the shared steps with which derived groups measure and place children.
 * CalculateLayoutInputHorizontal must run first, as it fills the child list that rectChildren
 * later reads. A derived group then stores its totals through SetLayoutInputForAxis, finds where
 * its block begins with GetStartOffset and positions children with SetChildAlongAxis. Changes to
 * the group or its surroundings mark the layout for a rebuild instead of running it at once.
 */
#include "ui/LayoutGroup.h"

#include "scene/Fields.h"
#include "scene/RectTransform.h"
#include "scene/SceneObject.h"
#include "ui/LayoutRebuilder.h"

namespace Engine
{

void LayoutGroup::Describe(Fields<LayoutGroup>& fields)
{
    fields.Add("padding", &LayoutGroup::padding, &LayoutGroup::SetPadding);
    fields.Add("childAlignment", &LayoutGroup::childAlignment, &LayoutGroup::SetChildAlignment);
}

void LayoutGroup::SetPadding(RectOffset value)
{
    SetProperty(m_Padding, value);
}

void LayoutGroup::SetChildAlignment(TextAnchor value)
{
    SetProperty(m_ChildAlignment, value);
}

RectTransform& LayoutGroup::rectTransform() const
{
    return sceneObject().UseRectTransform();
}

// One active ignorer that says so is enough to leave the child out; a disabled one has no say.
bool LayoutGroup::TakesPart(const SceneObject& child)
{
    if (!child.activeInHierarchy() || !child.rectTransform())
        return false;
    for (const auto& component : child.components())
        if (const auto* ignorer = dynamic_cast<const ILayoutIgnorer*>(component.get()))
            if (component->isActiveAndEnabled() && ignorer->ignoreLayout())
                return false;
    return true;
}

void LayoutGroup::CalculateLayoutInputHorizontal()
{
    // Cleared first, since the list is rebuilt on every pass and would otherwise hold children
    // twice.
    m_RectChildren.clear();
    const SceneObject& object = sceneObject();
    for (std::size_t i = 0; i < object.childCount(); ++i)
        if (const SceneObject& child = object.child(i); TakesPart(child))
            m_RectChildren.emplace_back(child.rectTransform());
}

std::vector<RectTransform*> LayoutGroup::rectChildren() const
{
    std::vector<RectTransform*> live;
    live.reserve(m_RectChildren.size());
    for (const Handle<RectTransform>& child : m_RectChildren)
        if (RectTransform* rect = child.TryGet(); rect && !rect->IsDestroyed())
            live.push_back(rect);
    return live;
}

// The anchor value counts along rows of three: 5 gives column 2 and row 1, so 1.0 horizontally and
// 0.5 vertically.
float LayoutGroup::GetAlignmentOnAxis(int axis) const
{
    const int anchor = static_cast<int>(m_ChildAlignment);
    return static_cast<float>(axis == 0 ? anchor % 3 : anchor / 3) * 0.5f;
}

// With 200 available, a horizontal padding of 30 of which 10 is left, and 100 required, the
// surplus is 70 and a centred block starts at 10 + 35 = 45. A block that is too large makes the
// surplus negative, so a centred one sticks out on both sides.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const
{
    const auto padding = static_cast<float>(axis == 0 ? m_Padding.horizontal() : m_Padding.vertical());
    const float available = rectTransform().rect().size()[axis];
    const float surplus = available - (requiredSpaceWithoutPadding + padding);
    const auto leading = static_cast<float>(axis == 0 ? m_Padding.left : m_Padding.top);
    return leading + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis)
{
    m_TotalMin[axis] = totalMin;
    m_TotalPreferred[axis] = totalPreferred;
    m_TotalFlexible[axis] = totalFlexible;
}

void LayoutGroup::PinToUpperLeft(RectTransform& child)
{
    if (child.anchorMin() != glm::vec2(0, 1))
        child.SetAnchorMin({0, 1});
    if (child.anchorMax() != glm::vec2(0, 1))
        child.SetAnchorMax({0, 1});
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float scale) const
{
    SetChildAlongAxis(child, axis, position, child.sizeDelta()[axis], scale);
}

// The size is stored unscaled; scale only affects how far the pivot lies from the edge. At
// position 10 with size 100, pivot 0.5 and scale 1, x becomes 60 and y becomes -60. Values are
// written only when they differ, so a child already in place is left untouched.
void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size, float scale) const
{
    PinToUpperLeft(child);
    glm::vec2 sizeDelta = child.sizeDelta();
    sizeDelta[axis] = size;
    if (sizeDelta != child.sizeDelta())
        child.SetSizeDelta(sizeDelta);
    // Measured from the upper left corner: x grows to the right, y downwards, and the pivot sits inside.
    const float pivot = child.pivot()[axis];
    glm::vec2 anchored = child.anchoredPosition();
    anchored[axis] = axis == 0 ? position + size * pivot * scale : -position - size * (1.0f - pivot) * scale;
    if (anchored != child.anchoredPosition())
        child.SetAnchoredPosition(anchored);
}

void LayoutGroup::SetDirty()
{
    if (isActiveAndEnabled())
        LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void LayoutGroup::OnEnable()
{
    SetDirty();
}

void LayoutGroup::OnDisable()
{
    // This object is no longer a group: the layout it sat in (if any) must hear of it.
    m_RectChildren.clear();
    if (auto* parent = dynamic_cast<RectTransform*>(transform().parent()))
        LayoutRebuilder::MarkLayoutForRebuild(*parent);
}

void LayoutGroup::OnTransformChildrenChanged()
{
    SetDirty();
}

// The free space shared out by the alignment depends on the group's own size, so the old offsets
// no longer hold.
void LayoutGroup::OnRectTransformDimensionsChange()
{
    SetDirty();
}

void LayoutGroup::OnTransformParentChanged()
{
    SetDirty();
}

} // namespace Engine

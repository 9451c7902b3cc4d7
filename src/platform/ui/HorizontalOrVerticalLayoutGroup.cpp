/*
 * Computes the sizes of a row or column and places its children, one axis at a time (0 is width, 1
 * is height). `CalcAlongAxis` adds up the children's sizes and stores the totals;
 * `SetChildrenAlongAxis` then positions the children. Along the line, placing reads those totals
 * back, so the calculation for an axis must come first. Both passes take child sizes and scales
 * from the same two helpers, which keeps the totals and the placement in agreement.
 */
#include "ui/HorizontalOrVerticalLayoutGroup.h"

#include "scene/Fields.h"
#include "scene/RectTransform.h"
#include "ui/LayoutUtility.h"

#include <algorithm>

namespace Engine
{

void HorizontalOrVerticalLayoutGroup::Describe(Fields<HorizontalOrVerticalLayoutGroup>& fields)
{
    using Self = HorizontalOrVerticalLayoutGroup;
    fields.Include(&LayoutGroup::Describe);
    fields.Add("spacing", &Self::spacing, &Self::SetSpacing);
    fields.Add("childForceExpandWidth", &Self::childForceExpandWidth, &Self::SetChildForceExpandWidth);
    fields.Add("childForceExpandHeight", &Self::childForceExpandHeight, &Self::SetChildForceExpandHeight);
    fields.Add("childControlWidth", &Self::childControlWidth, &Self::SetChildControlWidth);
    fields.Add("childControlHeight", &Self::childControlHeight, &Self::SetChildControlHeight);
    fields.Add("childScaleWidth", &Self::childScaleWidth, &Self::SetChildScaleWidth);
    fields.Add("childScaleHeight", &Self::childScaleHeight, &Self::SetChildScaleHeight);
    fields.Add("reverseArrangement", &Self::reverseArrangement, &Self::SetReverseArrangement);
}

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child,
                                                                                           int axis) const
{
    ChildSizes sizes{};
    if (axis == 0 ? m_ChildControlWidth : m_ChildControlHeight)
        sizes = {LayoutUtility::GetMinSize(child, axis), LayoutUtility::GetPreferredSize(child, axis),
                 LayoutUtility::GetFlexibleSize(child, axis)};
    else
    {
        // A child whose size the group leaves alone takes exactly the space it has.
        const float own = child.sizeDelta()[axis];
        sizes = {own, own, 0.0f};
    }
    // Forced expansion raises the flexible weight to at least 1, even for a child whose size is
    // not controlled. Such a child of 50 becomes {50, 50, 1}: its slot grows, but the child keeps
    // its size.
    if (axis == 0 ? m_ChildForceExpandWidth : m_ChildForceExpandHeight)
        sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

float HorizontalOrVerticalLayoutGroup::ScaleOf(const RectTransform& child, int axis) const
{
    return (axis == 0 ? m_ChildScaleWidth : m_ChildScaleHeight) ? child.localScale()[axis] : 1.0f;
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical)
{
    const auto edges = static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
    // True when the axis runs across the line: the width of a column or the height of a row.
    const bool across = isVertical != (axis == 1);
    const std::vector<RectTransform*> children = rectChildren();
    // Totals start at the padding. For a row with padding 10, spacing 5 and minimum widths 30 and
    // 50, the sum is 10 + 35 + 55, less one spacing, which makes 95. Across the line, minimums of
    // 30 and 50 would give 60.
    float totalMin = edges, totalPreferred = edges, totalFlexible = 0;
    for (const RectTransform* child : children)
    {
        ChildSizes sizes = GetChildSizes(*child, axis);
        const float scale = ScaleOf(*child, axis);
        sizes.min *= scale;
        sizes.preferred *= scale;
        sizes.flexible *= scale;
        if (across)
        {
            // Across the line the widest child decides.
            totalMin = std::max(sizes.min + edges, totalMin);
            totalPreferred = std::max(sizes.preferred + edges, totalPreferred);
            totalFlexible = std::max(sizes.flexible, totalFlexible);
        }
        else
        {
            totalMin += sizes.min + m_Spacing;
            totalPreferred += sizes.preferred + m_Spacing;
            totalFlexible += sizes.flexible;
        }
    }
    // The loop adds a spacing after each child, so the one after the last is taken off. With no
    // children none was added, and the total must stay at the padding.
    if (!across && !children.empty())
    {
        totalMin -= m_Spacing;
        totalPreferred -= m_Spacing;
    }
    SetLayoutInputForAxis(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical)
{
    // This is a copy, so reversing it leaves the group's own list in order. Across the line each
    // child is placed independently, so the order does not matter there.
    std::vector<RectTransform*> children = rectChildren();
    if (isVertical != (axis == 1))
        PlaceAcross(children, axis);
    else
    {
        if (m_ReverseArrangement)
            std::reverse(children.begin(), children.end());
        PlaceAlong(children, axis);
    }
}

void HorizontalOrVerticalLayoutGroup::PlaceAcross(const std::vector<RectTransform*>& children, int axis)
{
    const bool control = axis == 0 ? m_ChildControlWidth : m_ChildControlHeight;
    const float size = rectTransform().rect().size()[axis];
    const float inner = size - static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
    const float alignment = GetAlignmentOnAxis(axis);
    for (RectTransform* child : children)
    {
        const ChildSizes sizes = GetChildSizes(*child, axis);
        const float scale = ScaleOf(*child, axis);
        // Up to the preferred size, or all the space a flexible child can have; never under its minimum.
        const float wanted = std::max(sizes.min, std::min(inner, sizes.flexible > 0 ? size : sizes.preferred));
        const float start = GetStartOffset(axis, wanted * scale);
        if (control)
            SetChildAlongAxis(*child, axis, start, wanted, scale);
        else
            SetChildAlongAxis(*child, axis, start + (wanted - child->sizeDelta()[axis]) * alignment, scale);
    }
}

void HorizontalOrVerticalLayoutGroup::PlaceAlong(const std::vector<RectTransform*>& children, int axis)
{
    const bool control = axis == 0 ? m_ChildControlWidth : m_ChildControlHeight;
    const float size = rectTransform().rect().size()[axis];
    const float alignment = GetAlignmentOnAxis(axis);
    const float totalMin = GetTotalMinSize(axis), totalPreferred = GetTotalPreferredSize(axis);
    const float totalFlexible = GetTotalFlexibleSize(axis);
    auto position = static_cast<float>(axis == 0 ? padding().left : padding().top);
    float perFlexible = 0;
    // Space beyond the preferred total is shared by flexible weight: a size of 300 with 200
    // preferred and weights 1 and 3 gives 25 per unit, so 25 and 75 extra. With no weights the
    // children stay at their preferred sizes and the whole block is aligned instead, which also
    // avoids dividing by zero.
    if (const float surplus = size - totalPreferred; surplus > 0)
    {
        if (totalFlexible > 0)
            perFlexible = surplus / totalFlexible;
        else
        {
            const auto edges = static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
            position = GetStartOffset(axis, totalPreferred - edges);
        }
    }
    // Between the minimum sizes (no room) and the preferred ones (room enough), in proportion.
    float towardsPreferred = 0;
    // Equal totals would divide by zero. Otherwise, a size of 150 between totals of 100 and 200
    // gives 0.5, and a child ranging from 20 to 60 gets 40.
    if (totalMin != totalPreferred)
        towardsPreferred = std::clamp((size - totalMin) / (totalPreferred - totalMin), 0.0f, 1.0f);
    for (RectTransform* child : children)
    {
        const ChildSizes sizes = GetChildSizes(*child, axis);
        const float scale = ScaleOf(*child, axis);
        // `perFlexible` stays 0 until the size exceeds the preferred total, so flexible children
        // get nothing extra while others are still being squeezed.
        const float share = std::lerp(sizes.min, sizes.preferred, towardsPreferred) + sizes.flexible * perFlexible;
        if (control)
            SetChildAlongAxis(*child, axis, position, share, scale);
        else
            SetChildAlongAxis(*child, axis, position + (share - child->sizeDelta()[axis]) * alignment, scale);
        // The share is unscaled but takes up its scaled length: 100 at scale 0.5 with spacing 5
        // advances by 55. The stored totals were scaled in the same way, so the slots add up to
        // the space that was divided.
        position += share * scale + m_Spacing;
    }
}

} // namespace Engine

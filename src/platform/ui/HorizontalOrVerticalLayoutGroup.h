#pragma once

#include "ui/LayoutGroup.h"

namespace Engine
{

/// A group that lines its children up along one axis (a row or a column) with `spacing` between them, and
/// aligns each across the other axis.
///
/// Along the line, children get their minimum sizes when space is short, their preferred sizes when it allows,
/// and what is left beyond the preferred sizes is shared by flexibility; without flexible children the block is
/// placed by the child alignment. Across the line, each child fills the space up to its preferred size (or all
/// of it when flexible). Sizes are only set where `childControlWidth`/`childControlHeight` say so; otherwise a
/// child keeps its size and is only placed. `childForceExpand*` counts every child as flexible; `childScale*`
/// lets a child's own scale count in its share of space; `reverseArrangement` lines them up last first.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup
{
public:
    float spacing() const noexcept { return m_Spacing; }
    void SetSpacing(float value) { SetProperty(m_Spacing, value); }
    bool childForceExpandWidth() const noexcept { return m_ChildForceExpandWidth; }
    void SetChildForceExpandWidth(bool value) { SetProperty(m_ChildForceExpandWidth, value); }
    bool childForceExpandHeight() const noexcept { return m_ChildForceExpandHeight; }
    void SetChildForceExpandHeight(bool value) { SetProperty(m_ChildForceExpandHeight, value); }
    bool childControlWidth() const noexcept { return m_ChildControlWidth; }
    void SetChildControlWidth(bool value) { SetProperty(m_ChildControlWidth, value); }
    bool childControlHeight() const noexcept { return m_ChildControlHeight; }
    void SetChildControlHeight(bool value) { SetProperty(m_ChildControlHeight, value); }
    bool childScaleWidth() const noexcept { return m_ChildScaleWidth; }
    void SetChildScaleWidth(bool value) { SetProperty(m_ChildScaleWidth, value); }
    bool childScaleHeight() const noexcept { return m_ChildScaleHeight; }
    void SetChildScaleHeight(bool value) { SetProperty(m_ChildScaleHeight, value); }
    bool reverseArrangement() const noexcept { return m_ReverseArrangement; }
    void SetReverseArrangement(bool value) { SetProperty(m_ReverseArrangement, value); }

    /// Stored fields: those of a layout group, then "spacing", "childForceExpandWidth", "childForceExpandHeight",
    /// "childControlWidth", "childControlHeight", "childScaleWidth", "childScaleHeight", "reverseArrangement".
    static void Describe(Fields<HorizontalOrVerticalLayoutGroup>& fields);

protected:
    /// Adds up the children's sizes on the axis; `isVertical` says which axis the line runs along.
    void CalcAlongAxis(int axis, bool isVertical);
    /// Places (and, when controlled, sizes) the children on the axis within the group's rectangle.
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    struct ChildSizes
    {
        float min, preferred, flexible;
    };
    ChildSizes GetChildSizes(const RectTransform& child, int axis) const;
    float ScaleOf(const RectTransform& child, int axis) const;
    void PlaceAcross(const std::vector<RectTransform*>& children, int axis);
    void PlaceAlong(const std::vector<RectTransform*>& children, int axis);

    float m_Spacing = 0;
    bool m_ChildForceExpandWidth = true;
    bool m_ChildForceExpandHeight = true;
    bool m_ChildControlWidth = true;
    bool m_ChildControlHeight = true;
    bool m_ChildScaleWidth = false;
    bool m_ChildScaleHeight = false;
    bool m_ReverseArrangement = false;
};

} // namespace Engine

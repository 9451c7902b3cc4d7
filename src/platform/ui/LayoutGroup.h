#pragma once

#include "base/Handle.h"
#include "render/TextGenerationSettings.h"
#include "scene/Component.h"
#include "ui/LayoutInterfaces.h"
#include "ui/RectOffset.h"

#include <glm/vec2.hpp>
#include <vector>

namespace Engine
{

class RectTransform;

/// The base of the components that place the children of their object (rows, columns): it keeps the padding and
/// the child alignment, lists the children that take part (active, with a rect transform, and no usable layout
/// ignorer that says `ignoreLayout`), offers the sizes its children add up to as a layout element, and gives the
/// steps that place one child on one axis. A group pins each child it places to its upper left corner.
///
/// It asks for a new layout when it is enabled or disabled, when its children change, when its own rectangle
/// changes size and when one of its settings changes; the layout runs in the next canvas update. A child that
/// is switched on or off is noticed through its graphic or its layout element. Main thread only.
class LayoutGroup : public Component, public ILayoutElement, public ILayoutGroup
{
public:
    const RectOffset& padding() const noexcept { return m_Padding; }
    void SetPadding(RectOffset value);
    TextAnchor childAlignment() const noexcept { return m_ChildAlignment; }
    void SetChildAlignment(TextAnchor value);

    /// Gathers the children that take part; derived groups then add their sizes for the axis.
    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return m_TotalMin.x; }
    float preferredWidth() const override { return m_TotalPreferred.x; }
    float flexibleWidth() const override { return m_TotalFlexible.x; }
    float minHeight() const override { return m_TotalMin.y; }
    float preferredHeight() const override { return m_TotalPreferred.y; }
    float flexibleHeight() const override { return m_TotalFlexible.y; }
    int layoutPriority() const override { return 0; }

    /// The children that took part in the last layout, in order, without those destroyed since.
    std::vector<RectTransform*> rectChildren() const;

    /// Stored fields: "m_Padding", "m_ChildAlignment".
    static void Describe(Fields<LayoutGroup>& fields);

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChildrenChanged() override;
    void OnRectTransformDimensionsChange() override;
    void OnTransformParentChanged() override;

protected:
    RectTransform& rectTransform() const;
    /// The fraction (0, 0.5 or 1) of free space left before the children on the axis, by the child alignment.
    float GetAlignmentOnAxis(int axis) const;
    /// Where a block of `requiredSpaceWithoutPadding` starts on the axis, by the padding and the alignment.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float GetTotalMinSize(int axis) const { return m_TotalMin[axis]; }
    float GetTotalPreferredSize(int axis) const { return m_TotalPreferred[axis]; }
    float GetTotalFlexibleSize(int axis) const { return m_TotalFlexible[axis]; }
    /// Places `child` on the axis at `position` from the group's upper left corner (down for the vertical),
    /// keeping its size; `scale` is how much of the space its own scale takes.
    void SetChildAlongAxis(RectTransform& child, int axis, float position, float scale = 1.0f) const;
    /// Places and sizes it.
    void SetChildAlongAxis(RectTransform& child, int axis, float position, float size, float scale) const;

    /// Asks for a new layout of this group (and the groups above it) in the next canvas update.
    void SetDirty();
    /// Sets a setting and asks for a new layout when it changed.
    template <class V>
    void SetProperty(V& field, V value)
    {
        if (field == value)
            return;
        field = value;
        SetDirty();
    }

private:
    static bool TakesPart(const class SceneObject& child);
    static void PinToUpperLeft(RectTransform& child);

    // Held weakly: a child destroyed between gathering and placing drops out.
    std::vector<Handle<RectTransform>> m_RectChildren;
    RectOffset m_Padding;
    TextAnchor m_ChildAlignment = TextAnchor::UpperLeft;
    glm::vec2 m_TotalMin{0, 0};
    glm::vec2 m_TotalPreferred{0, 0};
    glm::vec2 m_TotalFlexible{0, 0};
};

} // namespace Engine

/*
 * Turns the minimum or preferred size reported by LayoutUtility into a size delta, one axis at a
 * time. Changes of mode, enabling and changes of the rectangle go through SetDirty, which queues a
 * rebuild; the size itself is written only when the layout pass calls back into FitAlongAxis.
 */
#include "ui/ContentSizeFitter.h"

#include "scene/Fields.h"
#include "scene/RectTransform.h"
#include "scene/SceneObject.h"
#include "ui/LayoutRebuilder.h"
#include "ui/LayoutUtility.h"

#include <cmath>

namespace Engine
{

void ContentSizeFitter::Describe(Fields<ContentSizeFitter>& fields)
{
    fields.Add("horizontalFit", &ContentSizeFitter::horizontalFit, &ContentSizeFitter::SetHorizontalFit);
    fields.Add("verticalFit", &ContentSizeFitter::verticalFit, &ContentSizeFitter::SetVerticalFit);
}

void ContentSizeFitter::SetHorizontalFit(FitMode value)
{
    if (value == m_HorizontalFit)
        return;
    m_HorizontalFit = value;
    SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode value)
{
    if (value == m_VerticalFit)
        return;
    m_VerticalFit = value;
    SetDirty();
}

void ContentSizeFitter::SetLayoutHorizontal()
{
    FitAlongAxis(0);
}

void ContentSizeFitter::SetLayoutVertical()
{
    FitAlongAxis(1);
}

void ContentSizeFitter::FitAlongAxis(int axis)
{
    const FitMode fit = axis == 0 ? m_HorizontalFit : m_VerticalFit;
    if (fit == FitMode::Unconstrained)
        return;
    RectTransform& rect = sceneObject().UseRectTransform();
    const float wanted =
        fit == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis) : LayoutUtility::GetPreferredSize(rect, axis);
    // An infinite or NaN size would spoil the rectangle, so the axis keeps the size it has.
    if (!std::isfinite(wanted))
        return;
    // The size beyond what the anchors span: the span is the current size less the current size delta.
    glm::vec2 sizeDelta = rect.sizeDelta();
    // With a size of 200 and a delta of 50 the anchors span 150; a wanted size of 120 then gives a
    // delta of -30.
    const float span = rect.rect().size()[axis] - sizeDelta[axis];
    sizeDelta[axis] = wanted - span;
    // A change of size comes back through OnRectTransformDimensionsChange and asks for another
    // layout, so a size that already fits is not written again.
    if (sizeDelta != rect.sizeDelta())
        rect.SetSizeDelta(sizeDelta);
}

void ContentSizeFitter::SetDirty()
{
    // While inactive nothing is queued; OnEnable makes up for it.
    if (isActiveAndEnabled())
        LayoutRebuilder::MarkLayoutForRebuild(sceneObject().UseRectTransform());
}

void ContentSizeFitter::OnEnable()
{
    SetDirty();
}

void ContentSizeFitter::OnDisable()
{
    // The size stays as last fitted; the layout around it may still care.
    if (auto* parent = dynamic_cast<RectTransform*>(transform().parent()))
        LayoutRebuilder::MarkLayoutForRebuild(*parent);
}

void ContentSizeFitter::OnRectTransformDimensionsChange()
{
    SetDirty();
}

} // namespace Engine

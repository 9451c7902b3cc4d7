/*
 * Reports changes of an object's own layout sizes to the layout system. Enabling, reparenting and
 * changed values lead to SetDirty, which marks the object and its parent for a rebuild, while
 * disabling marks the parent alone.
 */
#include "ui/LayoutElement.h"

#include "scene/Fields.h"
#include "scene/RectTransform.h"
#include "scene/SceneObject.h"
#include "ui/LayoutRebuilder.h"

namespace Engine
{

void LayoutElement::Describe(Fields<LayoutElement>& fields)
{
    fields.Add("ignoreLayout", &LayoutElement::ignoreLayout, &LayoutElement::SetIgnoreLayout);
    fields.Add("minWidth", &LayoutElement::minWidth, &LayoutElement::SetMinWidth);
    fields.Add("minHeight", &LayoutElement::minHeight, &LayoutElement::SetMinHeight);
    fields.Add("preferredWidth", &LayoutElement::preferredWidth, &LayoutElement::SetPreferredWidth);
    fields.Add("preferredHeight", &LayoutElement::preferredHeight, &LayoutElement::SetPreferredHeight);
    fields.Add("flexibleWidth", &LayoutElement::flexibleWidth, &LayoutElement::SetFlexibleWidth);
    fields.Add("flexibleHeight", &LayoutElement::flexibleHeight, &LayoutElement::SetFlexibleHeight);
    fields.Add("layoutPriority", &LayoutElement::layoutPriority, &LayoutElement::SetLayoutPriority);
}

void LayoutElement::SetDirty()
{
    // Nothing is lost by skipping here, as OnEnable marks the layout once the component becomes
    // active.
    if (!isActiveAndEnabled())
        return;
    // Marked on the parent as well: an ignored child is not part of the group, yet its leaving must be heard.
    RectTransform& own = sceneObject().UseRectTransform();
    LayoutRebuilder::MarkLayoutForRebuild(own);
    // The cast gives null for a missing parent or one without a rectangle, and then only the
    // object itself is marked.
    if (auto* parent = dynamic_cast<RectTransform*>(own.parent()))
        LayoutRebuilder::MarkLayoutForRebuild(*parent);
}

void LayoutElement::OnEnable()
{
    SetDirty();
}

void LayoutElement::OnDisable()
{
    // Marks the parent directly, because SetDirty returns early for a component that is no longer
    // active and enabled.
    if (auto* parent = dynamic_cast<RectTransform*>(transform().parent()))
        LayoutRebuilder::MarkLayoutForRebuild(*parent);
}

void LayoutElement::OnTransformParentChanged()
{
    SetDirty();
}

} // namespace Engine

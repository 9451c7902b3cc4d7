/*
 * Registers the UI layout classes with a Lua state, so that scripts can set up layout groups,
 * layout elements and size fitters and ask for the sizes that result. BindUiLayout does the
 * registration in one pass. The small functions before it adapt the LayoutUtility calls that take
 * an axis number or a script function: they check what the script passed and throw before the
 * layout code runs. Other members are bound straight to the C++ methods, and their checks, if they
 * have any, are their own.
 */
#include "base/Callback.h"
#include "exports/UiBindings.h"
#include "lua/Class.h"
#include "scene/RectTransform.h"
#include "ui/ContentSizeFitter.h"
#include "ui/HorizontalLayoutGroup.h"
#include "ui/LayoutElement.h"
#include "ui/LayoutUtility.h"
#include "ui/VerticalLayoutGroup.h"

namespace Engine::Exports
{
namespace
{
/// Asks a script function for the property of each element; the element reaches it as its component.
float LayoutProperty(const RectTransform& rect, Callback<float(Component*)> property, float fallback)
{
    // An empty callback is refused up front, since the lambda below calls it without a test and
    // would otherwise fail in the middle of the query.
    if (!property)
        throw ArgumentFailure("LayoutUtility.GetLayoutProperty needs a function that reads a layout element");
    // ILayoutElement is cross-cast to Component by dynamic_cast; an element that is no Component
    // reaches the script function as null. The const_cast is needed because the callback takes a
    // mutable pointer. The lambda captures `property` by reference, so it must not be called after
    // this function has returned.
    return LayoutUtility::GetLayoutProperty(
        rect,
        [&](const ILayoutElement& element)
        { return property(dynamic_cast<Component*>(const_cast<ILayoutElement*>(&element))); },
        fallback);
}

// Lets 0 and 1 through and throws for any other number, so a script that passes 2 reads "axis 2: 0
// is the width, 1 the height".
void CheckAxis(int axis)
{
    if (axis != 0 && axis != 1)
        throw ArgumentOutOfRangeFailure("axis " + std::to_string(axis) + ": 0 is the width, 1 the height");
}

// This and the two functions after it exist so that an axis number from a script is checked before
// LayoutUtility sees it. Binding the LayoutUtility functions directly would skip that check.
float MinSize(const RectTransform& rect, int axis)
{
    CheckAxis(axis);
    return LayoutUtility::GetMinSize(rect, axis);
}

float PreferredSize(const RectTransform& rect, int axis)
{
    CheckAxis(axis);
    return LayoutUtility::GetPreferredSize(rect, axis);
}

float FlexibleSize(const RectTransform& rect, int axis)
{
    CheckAxis(axis);
    return LayoutUtility::GetFlexibleSize(rect, axis);
}
} // namespace

// Base classes are registered ahead of the classes that name them: LayoutGroup, then Line, then
// the two concrete groups. Keep that order when adding a class.
void BindUiLayout(Lua::State& state)
{
    Lua::Class<RectOffset>(state, "Engine.RectOffset")
        .Constructor<>()
        .Constructor<int, int, int, int>()
        .Property("left", &RectOffset::left)
        .Property("right", &RectOffset::right)
        .Property("top", &RectOffset::top)
        .Property("bottom", &RectOffset::bottom)
        .Property("horizontal", &RectOffset::horizontal)
        .Property("vertical", &RectOffset::vertical);

    // The six sizes have a getter and no setter here, because a group derives them from its
    // children. RectOffset is the one class in this function with constructors; the component
    // classes have none bound.
    Lua::Class<LayoutGroup, Component>(state, "Engine.UI.LayoutGroup")
        .Property("padding", &LayoutGroup::padding, &LayoutGroup::SetPadding)
        .Property("childAlignment", &LayoutGroup::childAlignment, &LayoutGroup::SetChildAlignment)
        .Property("minWidth", &LayoutGroup::minWidth)
        .Property("preferredWidth", &LayoutGroup::preferredWidth)
        .Property("flexibleWidth", &LayoutGroup::flexibleWidth)
        .Property("minHeight", &LayoutGroup::minHeight)
        .Property("preferredHeight", &LayoutGroup::preferredHeight)
        .Property("flexibleHeight", &LayoutGroup::flexibleHeight)
        .Method("CalculateLayoutInputHorizontal", &LayoutGroup::CalculateLayoutInputHorizontal)
        .Method("CalculateLayoutInputVertical", &LayoutGroup::CalculateLayoutInputVertical)
        .Method("SetLayoutHorizontal", &LayoutGroup::SetLayoutHorizontal)
        .Method("SetLayoutVertical", &LayoutGroup::SetLayoutVertical);
    using Line = HorizontalOrVerticalLayoutGroup;
    Lua::Class<Line, LayoutGroup>(state, "Engine.UI.HorizontalOrVerticalLayoutGroup")
        .Property("spacing", &Line::spacing, &Line::SetSpacing)
        .Property("childForceExpandWidth", &Line::childForceExpandWidth, &Line::SetChildForceExpandWidth)
        .Property("childForceExpandHeight", &Line::childForceExpandHeight, &Line::SetChildForceExpandHeight)
        .Property("childControlWidth", &Line::childControlWidth, &Line::SetChildControlWidth)
        .Property("childControlHeight", &Line::childControlHeight, &Line::SetChildControlHeight)
        .Property("childScaleWidth", &Line::childScaleWidth, &Line::SetChildScaleWidth)
        .Property("childScaleHeight", &Line::childScaleHeight, &Line::SetChildScaleHeight)
        .Property("reverseArrangement", &Line::reverseArrangement, &Line::SetReverseArrangement);
    // The two concrete groups add no members; what scripts use on them is bound on Line and
    // LayoutGroup.
    Lua::Class<HorizontalLayoutGroup, Line>(state, "Engine.UI.HorizontalLayoutGroup");
    Lua::Class<VerticalLayoutGroup, Line>(state, "Engine.UI.VerticalLayoutGroup");

    // Unlike the sizes of a LayoutGroup, those of a LayoutElement have setters, so a script can
    // dictate them.
    Lua::Class<LayoutElement, Component>(state, "Engine.UI.LayoutElement")
        .Property("ignoreLayout", &LayoutElement::ignoreLayout, &LayoutElement::SetIgnoreLayout)
        .Property("minWidth", &LayoutElement::minWidth, &LayoutElement::SetMinWidth)
        .Property("minHeight", &LayoutElement::minHeight, &LayoutElement::SetMinHeight)
        .Property("preferredWidth", &LayoutElement::preferredWidth, &LayoutElement::SetPreferredWidth)
        .Property("preferredHeight", &LayoutElement::preferredHeight, &LayoutElement::SetPreferredHeight)
        .Property("flexibleWidth", &LayoutElement::flexibleWidth, &LayoutElement::SetFlexibleWidth)
        .Property("flexibleHeight", &LayoutElement::flexibleHeight, &LayoutElement::SetFlexibleHeight)
        .Property("layoutPriority", &LayoutElement::layoutPriority, &LayoutElement::SetLayoutPriority);

    // The numbers are written out rather than taken from the C++ enumerators, so they must be kept
    // equal to FitMode by hand.
    Lua::Enum<ContentSizeFitter::FitMode>(state, "Engine.UI.ContentSizeFitter.FitMode",
                                          {{"Unconstrained", 0}, {"MinSize", 1}, {"PreferredSize", 2}});
    Lua::Class<ContentSizeFitter, Component>(state, "Engine.UI.ContentSizeFitter")
        .Property("horizontalFit", &ContentSizeFitter::horizontalFit, &ContentSizeFitter::SetHorizontalFit)
        .Property("verticalFit", &ContentSizeFitter::verticalFit, &ContentSizeFitter::SetVerticalFit)
        .Method("SetLayoutHorizontal", &ContentSizeFitter::SetLayoutHorizontal)
        .Method("SetLayoutVertical", &ContentSizeFitter::SetLayoutVertical);

    // The functions that take an axis go through the checked adapters above. Those with the
    // direction in their name have no axis to get wrong and are bound directly.
    Lua::Class<LayoutUtility>(state, "Engine.UI.LayoutUtility")
        .Method("GetMinSize", &MinSize)
        .Method("GetPreferredSize", &PreferredSize)
        .Method("GetFlexibleSize", &FlexibleSize)
        .Method("GetMinWidth", &LayoutUtility::GetMinWidth)
        .Method("GetPreferredWidth", &LayoutUtility::GetPreferredWidth)
        .Method("GetFlexibleWidth", &LayoutUtility::GetFlexibleWidth)
        .Method("GetMinHeight", &LayoutUtility::GetMinHeight)
        .Method("GetPreferredHeight", &LayoutUtility::GetPreferredHeight)
        .Method("GetFlexibleHeight", &LayoutUtility::GetFlexibleHeight)
        .Method("GetLayoutProperty", &LayoutProperty);
}

} // namespace Engine::Exports

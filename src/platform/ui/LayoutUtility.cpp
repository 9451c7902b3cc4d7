/*
 * Decides what size an object offers to a layout when several of its components have an opinion.
 * The queries pick a getter by axis and pass it to one shared walk over the components, which
 * settles priority first and size second. Nothing is cached here, so the answers are as fresh as
 * the last calculate calls on the elements.
 */
#include "ui/LayoutUtility.h"

#include "scene/RectTransform.h"
#include "scene/SceneObject.h"
#include "ui/LayoutInterfaces.h"

#include <algorithm>
#include <limits>

namespace Engine
{
namespace
{
float MinOf(const ILayoutElement& element, int axis)
{
    return axis == 0 ? element.minWidth() : element.minHeight();
}

float PreferredOf(const ILayoutElement& element, int axis)
{
    return axis == 0 ? element.preferredWidth() : element.preferredHeight();
}

float FlexibleOf(const ILayoutElement& element, int axis)
{
    return axis == 0 ? element.flexibleWidth() : element.flexibleHeight();
}

/// The same walk as `GetLayoutProperty`, without the cost of a function object on the hot path of a layout.
template <class Read>
float Decide(const RectTransform& rect, Read read, float fallback, const ILayoutElement** source)
{
    float value = fallback;
    // Starting at the lowest integer lets a first offer of ordinary priority replace the fallback
    // even when it is smaller.
    int priority = std::numeric_limits<int>::min();
    const ILayoutElement* from = nullptr;
    for (const auto& component : rect.sceneObject().components())
    {
        const auto* element = dynamic_cast<const ILayoutElement*>(component.get());
        if (!element || !component->isActiveAndEnabled())
            continue;
        const int own = element->layoutPriority();
        const float offered = read(*element);
        // A negative value (or not a number) is no opinion; it neither wins nor raises the priority.
        if (own < priority || !(offered >= 0))
            continue;
        if (own > priority || offered > value)
        {
            value = offered;
            from = element;
        }
        priority = own;
    }
    if (source)
        *source = from;
    return value;
}
} // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis)
{
    return Decide(
        rect, [axis](const ILayoutElement& element) { return MinOf(element, axis); }, 0.0f, nullptr);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis)
{
    const float preferred = Decide(
        rect, [axis](const ILayoutElement& element) { return PreferredOf(element, axis); }, 0.0f, nullptr);
    // The two sizes may come from different elements: a minimum of 80 beside a preferred size of
    // 50 gives 80.
    return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis)
{
    return Decide(
        rect, [axis](const ILayoutElement& element) { return FlexibleOf(element, axis); }, 0.0f, nullptr);
}

float LayoutUtility::GetLayoutProperty(const RectTransform& rect, const Property& property, float fallback,
                                       const ILayoutElement** source)
{
    return Decide(rect, property, fallback, source);
}

} // namespace Engine

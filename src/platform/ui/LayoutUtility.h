#pragma once

#include <functional>

namespace Engine
{

class ILayoutElement;
class RectTransform;

/// The sizes that an object offers to a layout, gathered from every usable layout element on it (an image, a
/// text, a layout element, a group): the elements of the highest `layoutPriority` that have an opinion (a value
/// of 0 or more) decide, and among those the largest value wins. An object without an opinion offers the
/// fallback: 0 for sizes, 0 for flexibility. Axis 0 is the width, 1 the height. Main thread only.
class LayoutUtility
{
public:
    static float GetMinSize(const RectTransform& rect, int axis);
    /// Never below the minimum size.
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);

    static float GetMinWidth(const RectTransform& rect) { return GetMinSize(rect, 0); }
    static float GetPreferredWidth(const RectTransform& rect) { return GetPreferredSize(rect, 0); }
    static float GetFlexibleWidth(const RectTransform& rect) { return GetFlexibleSize(rect, 0); }
    static float GetMinHeight(const RectTransform& rect) { return GetMinSize(rect, 1); }
    static float GetPreferredHeight(const RectTransform& rect) { return GetPreferredSize(rect, 1); }
    static float GetFlexibleHeight(const RectTransform& rect) { return GetFlexibleSize(rect, 1); }

    using Property = std::function<float(const ILayoutElement&)>;
    /// The value that `property` decides among the object's elements, or `fallback`; `source`, when given, is
    /// set to the element whose value was taken (null for the fallback).
    static float GetLayoutProperty(const RectTransform& rect, const Property& property, float fallback,
                                   const ILayoutElement** source = nullptr);
};

} // namespace Engine

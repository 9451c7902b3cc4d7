#pragma once

namespace Engine
{

class RectTransform;

/// Rebuilds layouts: marking a rect transform queues the top of the chain of layout groups above it for the next
/// canvas update, where sizes are gathered (children first) and then set (parents first), horizontally and then
/// vertically. A rect with no layout component and no layout group above it needs nothing. Main thread only.
class LayoutRebuilder
{
public:
    static void MarkLayoutForRebuild(RectTransform& rect);
    /// Rebuilds the layout of `rect` and below at once.
    static void ForceRebuildLayoutImmediate(RectTransform& rect);
};

} // namespace Engine

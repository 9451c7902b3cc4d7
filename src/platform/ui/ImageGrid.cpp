// The image kinds drawn as a grid of cells: sliced (borders kept, middle stretched) and tiled (middle repeated).
#include "render/Sprite.h"
#include "ui/Image.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

/// One column or row of a grid of cells: where it runs in the rectangle, which sprite pixels it shows, and
/// whether it is in the middle (neither border).
struct ImageGridSpan
{
    float start, end;
    float pixelStart, pixelEnd;
    bool middle;
};

namespace
{
/// More cells than this and the tiles grow, so that a tiny sprite over a huge rectangle stays a bounded mesh.
constexpr float kMaxTiles = 16384;

/// Tiles from `start` to `end`, each `tile` long and showing pixels `pixelStart` to `pixelEnd`; the last one is
/// cut short, and shows as much less of the sprite. A length of zero or less stretches one cell.
void AddTiles(std::vector<ImageGridSpan>& spans, float start, float end, float pixelStart, float pixelEnd, float tile)
{
    if (!(tile > 0) || end - start <= tile)
    {
        if (end > start)
        {
            const float shown = tile > 0 ? (end - start) / tile : 1.0f;
            spans.push_back({start, end, pixelStart, pixelStart + (pixelEnd - pixelStart) * shown, true});
        }
        return;
    }
    // Counted rather than stepped, so that rounding cannot leave a sliver at the end.
    const int count = static_cast<int>(std::ceil((end - start) / tile - 1e-4f));
    for (int i = 0; i < count; ++i)
    {
        const float from = start + tile * static_cast<float>(i);
        const float to = std::min(from + tile, end);
        spans.push_back({from, to, pixelStart, pixelStart + (pixelEnd - pixelStart) * (to - from) / tile, true});
    }
}

/// The spans of one axis: the low border, the middle (stretched when `tile` is 0), the high border.
std::vector<ImageGridSpan> Spans(float start, float size, float edgeLow, float edgeHigh, float borderLow,
                                 float borderHigh, float pixels, float tile)
{
    std::vector<ImageGridSpan> spans;
    const float middleStart = start + edgeLow, middleEnd = start + size - edgeHigh;
    if (edgeLow > 0)
        spans.push_back({start, middleStart, 0, borderLow, false});
    AddTiles(spans, middleStart, middleEnd, borderLow, pixels - borderHigh, tile);
    if (edgeHigh > 0)
        spans.push_back({middleEnd, start + size, pixels - borderHigh, pixels, false});
    return spans;
}
} // namespace

glm::vec4 Image::BorderEdges(RectTransform::Rect rect) const
{
    glm::vec4 edge = overrideSprite()->border() / pixelsPerUnit();
    for (int axis = 0; axis < 2; ++axis)
    {
        const float size = axis == 0 ? rect.width : rect.height;
        const float kept = edge[axis] + edge[axis + 2];
        if (kept > size && kept > 0)
        {
            edge[axis] *= size / kept;
            edge[axis + 2] *= size / kept;
        }
    }
    return edge;
}

void Image::AddGrid(VertexHelper& mesh, const std::vector<ImageGridSpan>& columns,
                    const std::vector<ImageGridSpan>& rows) const
{
    const Sprite& shown = *overrideSprite();
    // Without borders there is no frame to keep: the middle is all there is, drawn whatever `fillCenter` says.
    const bool skipMiddle = !m_FillCenter && hasBorder();
    for (const ImageGridSpan& column : columns)
        for (const ImageGridSpan& row : rows)
        {
            if (skipMiddle && column.middle && row.middle)
                continue;
            const RectTransform::Rect cell{column.start, row.start, column.end - column.start, row.end - row.start};
            if (cell.width <= 0 || cell.height <= 0)
                continue;
            AddRectQuad(mesh, cell, shown.UvAt({column.pixelStart, row.pixelStart}),
                        shown.UvAt({column.pixelEnd, row.pixelEnd}));
        }
}

void Image::AddSliced(VertexHelper& mesh) const
{
    const Sprite& shown = *overrideSprite();
    const glm::vec4 pixels = shown.rect(), border = shown.border();
    const RectTransform::Rect rect = GetPixelAdjustedRect();
    const glm::vec4 edge = BorderEdges(rect);
    AddGrid(mesh, Spans(rect.x, rect.width, edge.x, edge.z, border.x, border.z, pixels.z, 0),
            Spans(rect.y, rect.height, edge.y, edge.w, border.y, border.w, pixels.w, 0));
}

void Image::AddTiled(VertexHelper& mesh) const
{
    const Sprite& shown = *overrideSprite();
    const glm::vec4 pixels = shown.rect(), border = shown.border();
    const RectTransform::Rect rect = GetPixelAdjustedRect();
    const glm::vec4 edge = BorderEdges(rect);
    // A tile is the sprite's middle at the sprite's own size.
    glm::vec2 tile = glm::vec2(pixels.z - border.x - border.z, pixels.w - border.y - border.w) / pixelsPerUnit();
    const glm::vec2 middle{rect.width - edge.x - edge.z, rect.height - edge.y - edge.w};
    auto countOf = [&](int axis)
    {
        return tile[axis] > 0 ? std::max(1.0f, std::ceil(middle[axis] / tile[axis])) : 1.0f;
    };
    glm::vec2 counts{countOf(0), countOf(1)};
    while (counts.x * counts.y > kMaxTiles)
    {
        const int axis = counts.x >= counts.y ? 0 : 1;
        tile[axis] *= 2;
        counts[axis] = countOf(axis);
    }
    AddGrid(mesh, Spans(rect.x, rect.width, edge.x, edge.z, border.x, border.z, pixels.z, tile.x),
            Spans(rect.y, rect.height, edge.y, edge.w, border.y, border.w, pixels.w, tile.y));
}

} // namespace Engine

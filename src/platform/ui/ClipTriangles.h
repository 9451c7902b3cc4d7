#pragma once

#include "ui/UIVertex.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Engine
{

/// Cuts triangles to an axis-aligned rectangle (min x, min y, max x, max y) in their own plane, interpolating
/// colour and texture coordinates at the cuts; triangles wholly outside are dropped. Appends to `out`.
void ClipTriangles(std::span<const UIVertex> vertices, std::span<const std::uint32_t> indices, glm::vec4 rect,
                   std::vector<UIVertex>& out, std::vector<std::uint32_t>& outIndices);

} // namespace Engine

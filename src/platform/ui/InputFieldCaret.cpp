/*
 * Holds the rectangles an input field wants drawn and turns each into one quad. `Show` stores them
 * and marks the mesh dirty; `OnPopulateMesh` reads them when the mesh is built again.
 */
#include "ui/InputFieldCaret.h"

#include <algorithm>

namespace Engine
{
namespace
{
bool Same(const RectTransform::Rect& a, const RectTransform::Rect& b)
{
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
} // namespace

void InputFieldCaret::Describe(Fields<InputFieldCaret>& fields)
{
    fields.Include(&Graphic::Describe);
}

void InputFieldCaret::Show(std::vector<RectTransform::Rect> rects, glm::vec4 tint)
{
    SetColor(tint);
    // The sizes are compared first because `std::equal` reads as many elements of `m_Rects` as
    // `rects` has.
    const bool same = rects.size() == m_Rects.size() && std::equal(rects.begin(), rects.end(), m_Rects.begin(), &Same);
    if (same)
        return;
    m_Rects = std::move(rects);
    SetVerticesDirty();
}

void InputFieldCaret::OnPopulateMesh(VertexHelper& mesh)
{
    for (const RectTransform::Rect& rect : m_Rects)
        AddRectQuad(mesh, rect, {0, 0}, {1, 1});
}

} // namespace Engine

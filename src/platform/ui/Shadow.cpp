/*
 * Lays a recoloured, shifted copy of a graphic's triangles beneath the original ones. The setters
 * store a value and call Refresh only when it differs from the one held. ModifyMesh reads the mesh
 * into m_Source, builds copy and original in m_Result, and passes that list back.
 */
#include "ui/Shadow.h"

#include "scene/Fields.h"
#include "ui/UIVertex.h"
#include "ui/VertexHelper.h"

#include <algorithm>
#include <cmath>

namespace Engine
{
namespace
{
constexpr float kFarthest = 600.0f;
} // namespace

void Shadow::Describe(Fields<Shadow>& fields)
{
    fields.Add("effectColor", &Shadow::effectColor, &Shadow::SetEffectColor);
    fields.Add("effectDistance", &Shadow::effectDistance, &Shadow::SetEffectDistance);
    fields.Add("useGraphicAlpha", &Shadow::useGraphicAlpha, &Shadow::SetUseGraphicAlpha);
}

void Shadow::SetEffectColor(glm::vec4 value)
{
    if (value == m_EffectColor)
        return;
    m_EffectColor = value;
    Refresh();
}

void Shadow::SetEffectDistance(glm::vec2 value)
{
    // NaN is replaced first because a clamp cannot order it, and it would never compare equal in
    // the check below. Infinities end at 600 or -600.
    for (int axis = 0; axis < 2; ++axis)
        value[axis] = std::isnan(value[axis]) ? 0.0f : std::clamp(value[axis], -kFarthest, kFarthest);
    if (value == m_EffectDistance)
        return;
    m_EffectDistance = value;
    Refresh();
}

void Shadow::SetUseGraphicAlpha(bool value)
{
    if (value == m_UseGraphicAlpha)
        return;
    m_UseGraphicAlpha = value;
    Refresh();
}

// `source` and `out` must be different vectors, since push_back may reallocate while the loop
// walks `source`.
void Shadow::AppendCopy(const std::vector<UIVertex>& source, glm::vec2 offset, std::vector<UIVertex>& out) const
{
    for (UIVertex vertex : source)
    {
        vertex.position.x += offset.x;
        vertex.position.y += offset.y;
        // With an effect alpha of 0.5, a vertex at alpha 0.5 gives 0.25 when the flag is set and
        // 0.5 when it is not.
        const float alpha = m_UseGraphicAlpha ? m_EffectColor.a * vertex.color.a : m_EffectColor.a;
        vertex.color = {m_EffectColor.r, m_EffectColor.g, m_EffectColor.b, alpha};
        out.push_back(vertex);
    }
}

void Shadow::ModifyMesh(VertexHelper& mesh)
{
    if (!isActiveAndEnabled())
        return;
    mesh.GetUIVertexStream(m_Source);
    m_Result.clear();
    // The copy first, so that the graphic is drawn over it.
    AppendCopy(m_Source, m_EffectDistance, m_Result);
    m_Result.insert(m_Result.end(), m_Source.begin(), m_Source.end());
    mesh.AddUIVertexTriangleStream(m_Result);
}

} // namespace Engine

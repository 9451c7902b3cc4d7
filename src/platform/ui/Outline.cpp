/*
 * Rebuilds the graphic's triangles as four shifted copies with the original behind them in the
 * list.
 */
#include "ui/Outline.h"

#include "ui/UIVertex.h"
#include "ui/VertexHelper.h"

namespace Engine
{

void Outline::ModifyMesh(VertexHelper& mesh)
{
    if (!isActiveAndEnabled())
        return;
    mesh.GetUIVertexStream(m_Source);
    m_Result.clear();
    // Room for four copies and the original: 6 source vertices reserve 30.
    m_Result.reserve(m_Source.size() * 5);
    const glm::vec2 distance = effectDistance();
    for (const glm::vec2 sign : {glm::vec2(1, 1), glm::vec2(1, -1), glm::vec2(-1, 1), glm::vec2(-1, -1)})
        AppendCopy(m_Source, distance * sign, m_Result);
    // The original goes last so that it is drawn over its copies.
    m_Result.insert(m_Result.end(), m_Source.begin(), m_Source.end());
    mesh.AddUIVertexTriangleStream(m_Result);
}

} // namespace Engine

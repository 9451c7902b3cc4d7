#pragma once

#include "ui/MeshModifier.h"
#include "ui/UIVertex.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <vector>

namespace Engine
{

template <class T>
class Fields;

/// Draws a copy of its graphic's mesh in `effectColor`, moved by `effectDistance` (in the graphic's units, x
/// right and y up), under the graphic. With `useGraphicAlpha` the copy's alpha is also multiplied by each
/// vertex's own, so that a fading graphic takes its shadow along. Main thread only.
class Shadow : public BaseMeshEffect
{
public:
    glm::vec4 effectColor() const noexcept { return m_EffectColor; }
    void SetEffectColor(glm::vec4 value);
    glm::vec2 effectDistance() const noexcept { return m_EffectDistance; }
    /// Each component is kept within -600..600, so that a stray value cannot throw the copy far off.
    void SetEffectDistance(glm::vec2 value);
    bool useGraphicAlpha() const noexcept { return m_UseGraphicAlpha; }
    void SetUseGraphicAlpha(bool value);

    void ModifyMesh(VertexHelper& mesh) override;

    /// Stored fields: "effectColor", "effectDistance", "useGraphicAlpha".
    static void Describe(Fields<Shadow>& fields);

protected:
    /// Appends to `out` a copy of the triangles of `source`, moved by `offset` and coloured as a shadow.
    void AppendCopy(const std::vector<UIVertex>& source, glm::vec2 offset, std::vector<UIVertex>& out) const;
    /// The triangles of the mesh as the effect found them (scratch space kept between rebuilds).
    std::vector<UIVertex> m_Source;
    std::vector<UIVertex> m_Result;

private:
    glm::vec4 m_EffectColor{0, 0, 0, 0.5f};
    glm::vec2 m_EffectDistance{1, -1};
    bool m_UseGraphicAlpha = true;
};

} // namespace Engine

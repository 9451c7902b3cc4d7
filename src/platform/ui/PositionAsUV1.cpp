#include "ui/PositionAsUV1.h"

#include "scene/RectTransform.h"
#include "scene/SceneObject.h"
#include "ui/VertexHelper.h"

namespace Engine
{

void PositionAsUV1::ModifyMesh(VertexHelper& mesh)
{
    if (!isActiveAndEnabled() || !sceneObject().rectTransform())
        return;
    const RectTransform::Rect rect = sceneObject().rectTransform()->rect();
    // A flat rectangle has no extent to measure in; its vertices all sit at 0 on that axis.
    auto fraction = [](float at, float start, float size)
    {
        return size > 0 ? (at - start) / size : 0.0f;
    };
    UIVertex vertex;
    for (int i = 0; i < mesh.currentVertCount(); ++i)
    {
        mesh.PopulateUIVertex(vertex, i);
        vertex.uv1 = {fraction(vertex.position.x, rect.x, rect.width),
                      fraction(vertex.position.y, rect.y, rect.height)};
        mesh.SetUIVertex(vertex, i);
    }
}

} // namespace Engine

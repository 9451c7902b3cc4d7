/*
 * Finds the graphic beside an effect and marks its vertices dirty, doing nothing when the object
 * has none.
 */
#include "ui/MeshModifier.h"

#include "scene/SceneObject.h"
#include "ui/Graphic.h"

namespace Engine
{

Graphic* BaseMeshEffect::graphic() const
{
    return sceneObject().GetComponent<Graphic>();
}

void BaseMeshEffect::Refresh() const
{
    if (Graphic* target = graphic())
        target->SetVerticesDirty();
}

} // namespace Engine

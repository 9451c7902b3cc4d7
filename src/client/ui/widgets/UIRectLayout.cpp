/*
 * Applies the view root's factor once, at wake-up, on top of the scale already there; later factor
 * changes have no effect here.
 */
#include "client/ui/widgets/UIRectLayout.h"

#include "client/ui/views/UIViewRoot.h"
#include "scene/Transform.h"

namespace Velk
{

void UIRectLayout::Awake()
{
    const float factor = UIViewRoot::adaptationSize();
    if (factor == 1.0f)
        return;
    const glm::vec3 scale = transform().localScale();
    transform().SetLocalScale({scale.x * factor, scale.y * factor, scale.z});
}

} // namespace Velk

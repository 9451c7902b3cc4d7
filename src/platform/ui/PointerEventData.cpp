/*
 * Derives movement, scrolling and event cameras from the stored pointer state.
 */
#include "ui/PointerEventData.h"

#include "ui/BaseRaycaster.h"

namespace Engine
{
namespace
{
const Camera* CameraOf(const RaycastResult& hit)
{
    // The raycaster is held by handle, so one that was destroyed since the hit gives a null
    // camera.
    BaseRaycaster* raycaster = hit.module.TryGet();
    return raycaster ? raycaster->eventCamera() : nullptr;
}
} // namespace

bool PointerEventData::IsPointerMoving() const
{
    // The squared length is enough to tell movement from rest and needs no square root.
    return delta.x * delta.x + delta.y * delta.y > 0.0f;
}

bool PointerEventData::IsScrolling() const
{
    return scrollDelta.x * scrollDelta.x + scrollDelta.y * scrollDelta.y > 0.0f;
}

const Camera* PointerEventData::enterEventCamera() const
{
    return CameraOf(pointerCurrentRaycast);
}

const Camera* PointerEventData::pressEventCamera() const
{
    return CameraOf(pointerPressRaycast);
}

} // namespace Engine

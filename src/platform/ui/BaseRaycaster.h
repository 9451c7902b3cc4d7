#pragma once

#include "scene/Component.h"
#include "ui/RaycastResult.h"

#include <climits>
#include <vector>

namespace Engine
{

class Camera;
class PointerEventData;

/// Finds the objects under a pointer for the event system. Every usable raycaster is listed while it is enabled,
/// in the order they were enabled; the event system asks them all and sorts their hits. Main thread only.
class BaseRaycaster : public Component
{
public:
    /// Appends what lies under the pointer of `eventData`, nearest first.
    virtual void Raycast(PointerEventData& eventData, std::vector<RaycastResult>& results) = 0;

    /// The camera that turns screen points into rays; null for screen overlays.
    virtual const Camera* eventCamera() const = 0;
    /// Between raycasters: a higher priority's hits come first when their cameras do not decide.
    virtual int sortOrderPriority() const { return INT_MIN; }
    virtual int renderOrderPriority() const { return INT_MIN; }
    /// The outermost raycaster above this one in the hierarchy, or this one.
    BaseRaycaster* rootRaycaster() const;

    /// The usable raycasters, in the order they became usable.
    static std::vector<BaseRaycaster*> All();

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine

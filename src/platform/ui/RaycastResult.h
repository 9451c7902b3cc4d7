#pragma once

#include "base/Handle.h"
#include "scene/SceneObject.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Engine
{

class BaseRaycaster;

/// One object under a pointer, as a raycaster found it. The event system orders hits by the fields below: the
/// raycaster's camera and priorities, then sorting layer and order, then depth (higher is nearer the viewer),
/// then distance, then the raycaster's own order (`index`).
struct RaycastResult
{
    Handle<SceneObject> gameObject;
    Handle<BaseRaycaster> module;
    float distance = 0;
    float index = 0;
    int depth = 0;
    int sortingLayer = 0;
    int sortingOrder = 0;
    glm::vec3 worldPosition{0, 0, 0};
    glm::vec3 worldNormal{0, 0, 0};
    glm::vec2 screenPosition{0, 0};

    /// A hit of a live object by a live raycaster.
    bool isValid() const;
    void Clear() { *this = RaycastResult{}; }
};

} // namespace Engine

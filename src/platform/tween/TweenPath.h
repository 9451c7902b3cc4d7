#pragma once

#include "tween/PathTween.h"
#include "tween/TweenComponent.h"

#include <glm/vec3.hpp>
#include <vector>

namespace Engine
{

/// An animation component that moves its own object along a path through `waypoints`, starting where the object
/// stands: straight or smooth (`pathType`), in the parent's space or the world's (`isLocal`), with waypoints
/// taken as positions or as offsets from the start (`relative`).
class TweenPath final : public TweenComponent
{
public:
    std::vector<glm::vec3> waypoints;
    PathType pathType = PathType::Linear;
    bool isLocal = true;
    bool relative = false;

    /// Stored fields: those of every animation component, then the path settings above.
    static void Describe(Fields<TweenPath>& fields);

private:
    Ref<Tween> MakeTween() override;
};

} // namespace Engine

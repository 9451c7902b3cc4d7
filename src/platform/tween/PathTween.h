#pragma once

#include "base/Handle.h"
#include "tween/Tween.h"

#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

namespace Engine
{

class Transform;

/// How a path joins its waypoints: straight lines, or a smooth curve that passes through each of them.
enum class PathType : std::uint8_t
{
    Linear,
    Smooth,
};

/// Moves a transform along a path from where it stands through its waypoints, at an even speed along the path's
/// length (the ease then shapes that speed). Waypoints are positions in the parent's space (`local`) or in the
/// world, and either absolute or offsets from the start position (`relative`). The path is laid when the tween
/// first runs. An empty path stands still.
class PathTween final : public Tween
{
public:
    PathTween(Transform& target, std::vector<glm::vec3> waypoints, float duration, PathType type, bool local,
              bool relative);

    /// The laid path, start first; empty before the first step.
    const std::vector<glm::vec3>& points() const noexcept { return m_Points; }
    /// The point at `fraction` of the path's length; the ends beyond [0, 1].
    glm::vec3 PointAt(float fraction) const;

private:
    void Capture() override;
    void Apply(float fraction) override;
    void Sample(PathType type);

    Handle<Transform> m_Transform;
    std::vector<glm::vec3> m_Waypoints;
    PathType m_Type;
    bool m_Local;
    bool m_Relative;
    std::vector<glm::vec3> m_Points;
    std::vector<glm::vec3> m_Samples; // the path as a fine polyline
    std::vector<float> m_Lengths;     // length along the polyline up to each sample
};

} // namespace Engine

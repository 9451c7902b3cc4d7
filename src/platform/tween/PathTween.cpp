/*
 * Moves a transform along a polyline measured by length. Capture turns the waypoints into points
 * and Sample turns those into samples with running lengths; Apply then looks up the position for
 * an eased fraction through PointAt. Capture must come before Apply, since the samples and lengths
 * are built there.
 */
#include "tween/PathTween.h"

#include "scene/Transform.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace Engine
{
namespace
{
// Enough for a curve between two waypoints to look smooth and to measure its length within a percent.
constexpr int kSamplesPerSegment = 16;

// Gives p1 at t = 0 and p2 at t = 1; p0 and p3 shape the tangents there.
glm::vec3 CatmullRom(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3, float t)
{
    const float t2 = t * t, t3 = t2 * t;
    return 0.5f * ((2.0f * p1) + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}
} // namespace

PathTween::PathTween(Transform& target, std::vector<glm::vec3> waypoints, float duration, PathType type, bool local,
                     bool relative)
    : Tween(&target, duration), m_Transform(target), m_Waypoints(std::move(waypoints)), m_Type(type), m_Local(local),
      m_Relative(relative)
{
}

void PathTween::Capture()
{
    const Transform& transform = m_Transform.Get();
    const glm::vec3 start = m_Local ? transform.localPosition() : transform.position();
    m_Points.assign(1, start);
    // Relative waypoints are offsets from the start, not from one another: start x = 1 with
    // offsets 2 and 5 gives 3 and 6.
    for (const glm::vec3& waypoint : m_Waypoints)
        m_Points.push_back(m_Relative ? start + waypoint : waypoint);
    Sample(m_Type);
}

void PathTween::Sample(PathType type)
{
    m_Samples.assign(1, m_Points.front());
    // Without waypoints this is 0, the loop is skipped and the path is a single sample of length
    // 0.
    const std::size_t last = m_Points.size() - 1;
    for (std::size_t i = 0; i < last; ++i)
    {
        if (type == PathType::Linear)
        {
            m_Samples.push_back(m_Points[i + 1]);
            continue;
        }
        // The ends repeat themselves as outer control points, so the curve starts and stops on the path.
        const glm::vec3 p0 = m_Points[i == 0 ? 0 : i - 1], p3 = m_Points[std::min(i + 2, last)];
        // Begins at 1 because step 0 would repeat the previous sample. Three points on a smooth
        // path give 1 + 2 * 16 = 33 samples.
        for (int step = 1; step <= kSamplesPerSegment; ++step)
            m_Samples.push_back(
                CatmullRom(p0, m_Points[i], m_Points[i + 1], p3, static_cast<float>(step) / kSamplesPerSegment));
    }
    // Kept the same size as m_Samples, so one index serves both.
    m_Lengths.assign(1, 0.0f);
    for (std::size_t i = 1; i < m_Samples.size(); ++i)
        m_Lengths.push_back(m_Lengths.back() + glm::distance(m_Samples[i - 1], m_Samples[i]));
}

glm::vec3 PathTween::PointAt(float fraction) const
{
    if (m_Samples.empty())
        return {};
    const float total = m_Lengths.back();
    // Also holds an easing that overshoots at the ends of the path, and covers points that all
    // coincide.
    if (total <= 0 || fraction <= 0)
        return m_Samples.front();
    if (fraction >= 1)
        return m_Samples.back();
    const float along = fraction * total;
    // Finds the first sample beyond the wanted length. With lengths 0, 3, 7 and fraction 0.5,
    // `along` is 3.5, i is 2 and t is 0.5 / 4 = 0.125 of the last stretch.
    const auto above = std::upper_bound(m_Lengths.begin(), m_Lengths.end(), along);
    const std::size_t i = static_cast<std::size_t>(above - m_Lengths.begin());
    if (i >= m_Samples.size())
        return m_Samples.back();
    const float span = m_Lengths[i] - m_Lengths[i - 1];
    const float t = span > 0 ? (along - m_Lengths[i - 1]) / span : 0.0f;
    return m_Samples[i - 1] + (m_Samples[i] - m_Samples[i - 1]) * t;
}

void PathTween::Apply(float fraction)
{
    const glm::vec3 point = PointAt(fraction);
    Transform& transform = m_Transform.Get();
    if (m_Local)
        transform.SetLocalPosition(point);
    else
        transform.SetPosition(point);
}

} // namespace Engine

// The filled image kind: a share of the rectangle, cut straight (horizontal, vertical) or swept as a sector.
#include "render/Sprite.h"
#include "ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine
{
namespace
{
constexpr float kQuarter = std::numbers::pi_v<float> / 2;

/// A sector in the rectangle's unit square (0..1 on both axes): about `centre`, reaching `reach` to the far
/// edges, between two angles (radians, `from` below `to`). Angles are taken in the square scaled so that the
/// reach is 1 on both axes, which is what gives each quarter of a turn an equal share of the fill.
struct Sector
{
    glm::vec2 centre;
    glm::vec2 reach;
    float from, to;
};

int Wrap(int origin, int count)
{
    return (origin % count + count) % count;
}

Sector SectorOf(Image::FillMethod method, int origin, bool clockwise, float amount)
{
    float turn = 4 * kQuarter;
    Sector sector{{0.5f, 0.5f}, {0.5f, 0.5f}, 0, 0};
    // The angle at which a clockwise fill starts; y is up, so clockwise runs towards smaller angles.
    float start = 0;
    const int at = Wrap(origin, 4);
    switch (method)
    {
    case Image::FillMethod::Radial90: // about a corner: lower left, upper left, upper right, lower right
        turn = kQuarter;
        sector.centre = {at >= 2 ? 1.0f : 0.0f, at == 1 || at == 2 ? 1.0f : 0.0f};
        sector.reach = {1, 1};
        start = kQuarter * static_cast<float>(1 - at);
        break;
    case Image::FillMethod::Radial180: // about the middle of an edge: bottom, left, top, right
        turn = 2 * kQuarter;
        sector.centre = {at == 1 ? 0.0f : at == 3 ? 1.0f : 0.5f, at == 0 ? 0.0f : at == 2 ? 1.0f : 0.5f};
        sector.reach = at % 2 == 0 ? glm::vec2(0.5f, 1) : glm::vec2(1, 0.5f);
        start = kQuarter * static_cast<float>(2 - at);
        break;
    default: // about the centre, from the bottom, right, top or left
        start = kQuarter * static_cast<float>(at - 1);
        break;
    }
    const float swept = turn * amount;
    if (clockwise)
    {
        sector.from = start - swept;
        sector.to = start;
    }
    else
    {
        // A whole turn goes back the other way from the same start; a part turn from the other end.
        sector.from = turn < 4 * kQuarter ? start - turn : start;
        sector.to = sector.from + swept;
    }
    return sector;
}

/// Where the ray at `angle` leaves the square from -1 to 1.
glm::vec2 OnSquare(float angle)
{
    const glm::vec2 direction{std::cos(angle), std::sin(angle)};
    return direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

/// The sector's outline in the unit square: the first edge point, the square's corners passed, the last edge point.
std::vector<glm::vec2> SectorOutline(const Sector& sector)
{
    std::vector<glm::vec2> points{OnSquare(sector.from)};
    const float firstCorner = std::floor((sector.from - kQuarter / 2) / kQuarter) + 1;
    for (float k = firstCorner;; ++k)
    {
        const float corner = kQuarter / 2 + k * kQuarter;
        if (corner >= sector.to)
            break;
        if (corner > sector.from)
            points.push_back(OnSquare(corner));
    }
    points.push_back(OnSquare(sector.to));
    for (glm::vec2& point : points)
        point = sector.centre + point * sector.reach;
    return points;
}
} // namespace

void Image::AddFilled(VertexHelper& mesh) const
{
    if (m_FillAmount < 0.001f)
        return;
    const RectTransform::Rect rect = DrawingRect();
    glm::vec2 uvMin{0, 0}, uvMax{1, 1};
    if (const Ref<Sprite>& shown = overrideSprite())
    {
        uvMin = shown->UvAt({0, 0});
        uvMax = shown->UvAt({shown->rect().z, shown->rect().w});
    }
    // Each point in the unit square of the rectangle, placed and given the matching texture coordinate.
    auto add = [&](glm::vec2 unit)
    {
        const glm::vec2 position = rect.min() + unit * rect.size();
        mesh.AddVert({position, 0}, color(), glm::mix(uvMin, uvMax, unit));
    };
    if (m_FillMethod == FillMethod::Horizontal || m_FillMethod == FillMethod::Vertical)
    {
        const int axis = m_FillMethod == FillMethod::Horizontal ? 0 : 1;
        glm::vec2 low{0, 0}, high{1, 1};
        if (Wrap(m_FillOrigin, 2) == 1)
            low[axis] = 1 - m_FillAmount;
        else
            high[axis] = m_FillAmount;
        const int first = mesh.currentVertCount();
        for (const glm::vec2 corner : {low, glm::vec2(low.x, high.y), high, glm::vec2(high.x, low.y)})
            add(corner);
        mesh.AddTriangle(first, first + 1, first + 2);
        mesh.AddTriangle(first + 2, first + 3, first);
        return;
    }
    const Sector sector = SectorOf(m_FillMethod, m_FillOrigin, m_FillClockwise, m_FillAmount);
    const std::vector<glm::vec2> outline = SectorOutline(sector);
    const int centre = mesh.currentVertCount();
    add(sector.centre);
    for (const glm::vec2 point : outline)
        add(point);
    for (int i = 1; i < static_cast<int>(outline.size()); ++i)
        mesh.AddTriangle(centre, centre + i, centre + i + 1);
}

} // namespace Engine

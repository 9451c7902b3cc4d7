#include "client/ui/lists/UICurveTableView.h"

#include "base/Log.h"

#include <cmath>

namespace Velk
{

void UICurveTableView::OnPositionChanged(float value)
{
    UITableView::OnPositionChanged(value);
    if (m_Direction != Direction::Vertical)
        return;
    if (columnCount() < 1)
    {
        Engine::Log::Warning("m_ColRects.Length < 1");
        return;
    }
    const float ex = viewBounds().size.x * 0.5f;
    const float ey = viewBounds().size.y * 0.5f;
    const float width = columnWidth(0);
    const float arc = 4 * ex - 0.25f * width;
    if (arc == 0)
        return;
    const float radius = (8 * arc * arc + (4 * ey) * (4 * ey)) / (16 * arc);
    const float centre = contentBounds().center.y;
    for (UITableViewCell* cell : activeCells())
    {
        const glm::vec3 local = cell->transform().localPosition();
        const float t = maxScrollPosition() / 3 + centre + (ey + local.y);
        const float x = radius / 3 + std::sqrt(std::fabs(radius * radius - t * t)) - radius;
        if (std::isfinite(x))
            cell->transform().SetLocalPosition({x, local.y, 0});
    }
}

} // namespace Velk

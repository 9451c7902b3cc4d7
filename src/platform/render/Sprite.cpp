/*
 * Describes a rectangle of a texture as a sprite and refuses inconsistent geometry on
 * construction, so UvAt can divide by the texture size without checks of its own. Of covers the
 * whole texture with a centred pivot.
 */
#include "render/Sprite.h"

#include "base/Failure.h"
#include "render/Texture.h"

#include <fmt/format.h>

namespace Engine
{

// The base is initialised before m_Texture, so the name is read before the pointer is moved from.
Sprite::Sprite(Ref<Texture> texture, glm::vec4 rect, glm::vec2 pivot, float pixelsPerUnit, glm::vec4 border)
    : Asset(texture ? texture->name() : "Sprite"), m_Texture(std::move(texture)), m_Rect(rect), m_Pivot(pivot),
      m_PixelsPerUnit(pixelsPerUnit), m_Border(border)
{
    // The member is tested because the parameter is already empty after the move.
    if (!m_Texture)
        throw ArgumentFailure("Sprite: no texture");
    const auto width = static_cast<float>(m_Texture->width());
    const auto height = static_cast<float>(m_Texture->height());
    // Written as a negated condition so that a NaN, which fails every comparison, is refused as
    // well.
    if (!(rect.x >= 0 && rect.y >= 0 && rect.z > 0 && rect.w > 0 && rect.x + rect.z <= width &&
          rect.y + rect.w <= height))
        throw ArgumentFailure(fmt::format("Sprite '{}': rect {} {} {} {} is not inside the {}x{} texture", name(),
                                          rect.x, rect.y, rect.z, rect.w, m_Texture->width(), m_Texture->height()));
    if (!(pixelsPerUnit > 0))
        throw ArgumentFailure(fmt::format("Sprite '{}': pixelsPerUnit must be above 0", name()));
    // Opposite borders may meet but not overlap: in a rect 10 wide, 4 and 6 pass while 5 and 6 do
    // not.
    if (border.x < 0 || border.y < 0 || border.z < 0 || border.w < 0 || border.x + border.z > rect.z ||
        border.y + border.w > rect.w)
        throw ArgumentFailure(fmt::format("Sprite '{}': the border does not fit inside the rect", name()));
}

Ref<Sprite> Sprite::Of(Ref<Texture> texture, float pixelsPerUnit)
{
    if (!texture)
        throw ArgumentFailure("Sprite: no texture");
    // The size must be read before the next line moves the texture away.
    const glm::vec4 rect{0, 0, texture->width(), texture->height()};
    return std::make_shared<Sprite>(std::move(texture), rect, glm::vec2{0.5f, 0.5f}, pixelsPerUnit);
}

// Shifts by the rect's origin, then scales to the whole texture: x 16 in a rect starting at 32 of
// a 128-wide texture gives 48/128 = 0.375. Positions outside the rect are not clamped.
glm::vec2 Sprite::UvAt(glm::vec2 rectPixels) const
{
    return {(m_Rect.x + rectPixels.x) / static_cast<float>(m_Texture->width()),
            (m_Rect.y + rectPixels.y) / static_cast<float>(m_Texture->height())};
}

} // namespace Engine

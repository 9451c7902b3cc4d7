#pragma once

#include "base/Ref.h"
#include "scene/Asset.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace Engine
{

class Texture;

/// A part of a texture to draw as a flat picture. `rect` is in texture pixels from the bottom left; `border`
/// (left, bottom, right, top, in pixels) marks the edges that a sliced drawing keeps unstretched; `pivot` is the
/// point, as a fraction of the rect, that sits at the object's position.
class Sprite final : public Asset
{
public:
    /// A rect outside the texture or a border wider than the rect is an argument failure.
    Sprite(Ref<Texture> texture, glm::vec4 rect, glm::vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f,
           glm::vec4 border = {0, 0, 0, 0});
    /// The whole texture.
    static Ref<Sprite> Of(Ref<Texture> texture, float pixelsPerUnit = 100.0f);

    const Ref<Texture>& texture() const noexcept { return m_Texture; }
    glm::vec4 rect() const noexcept { return m_Rect; }
    glm::vec2 pivot() const noexcept { return m_Pivot; }
    glm::vec4 border() const noexcept { return m_Border; }
    float pixelsPerUnit() const noexcept { return m_PixelsPerUnit; }
    /// Size in world units.
    glm::vec2 size() const noexcept { return glm::vec2(m_Rect.z, m_Rect.w) / m_PixelsPerUnit; }
    /// Texture coordinate of a point given in rect pixels from the rect's bottom left.
    glm::vec2 UvAt(glm::vec2 rectPixels) const;

private:
    Ref<Texture> m_Texture;
    glm::vec4 m_Rect;
    glm::vec2 m_Pivot;
    float m_PixelsPerUnit;
    glm::vec4 m_Border;
};

} // namespace Engine

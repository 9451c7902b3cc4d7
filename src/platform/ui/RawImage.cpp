/*
 * Draws a texture, or the part of it picked by the uv rectangle, as one quad; a setter given a new
 * value marks the vertices dirty so that the quad is built again.
 */
#include "ui/RawImage.h"

#include "render/Texture.h"
#include "scene/Fields.h"

namespace Engine
{

void RawImage::Describe(Fields<RawImage>& fields)
{
    fields.Include(&Graphic::Describe);
    fields.Add("texture", &RawImage::texture, &RawImage::SetTexture);
    fields.Add("uvRect", &RawImage::uvRect, &RawImage::SetUvRect);
}

void RawImage::SetTexture(Ref<Texture> value)
{
    if (value == m_Texture)
        return;
    m_Texture = std::move(value);
    SetVerticesDirty();
}

void RawImage::SetUvRect(glm::vec4 value)
{
    if (value == m_UvRect)
        return;
    m_UvRect = value;
    SetVerticesDirty();
}

Texture* RawImage::mainTexture() const
{
    return m_Texture ? m_Texture.get() : Graphic::mainTexture();
}

void RawImage::SetNativeSize()
{
    if (!m_Texture)
        return;
    RectTransform& rect = rectTransform();
    // Bringing the anchors together makes the size delta the whole size: a 256 by 128 texture with
    // a uv width of 0.5 and height of 1 becomes 128 by 128.
    rect.SetAnchorMax(rect.anchorMin());
    rect.SetSizeDelta(
        {static_cast<float>(m_Texture->width()) * m_UvRect.z, static_cast<float>(m_Texture->height()) * m_UvRect.w});
}

void RawImage::OnPopulateMesh(VertexHelper& mesh)
{
    AddRectQuad(mesh, GetPixelAdjustedRect(), {m_UvRect.x, m_UvRect.y},
                {m_UvRect.x + m_UvRect.z, m_UvRect.y + m_UvRect.w});
}

} // namespace Engine

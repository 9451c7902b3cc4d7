/*
 * Derives the UV rect from the rect's size, so a rect 256 pixels wide over a texture 64 wide shows
 * 4 repeats across.
 */
#include "client/ui/widgets/TiledImage.h"

#include "render/Texture.h"

namespace Velk
{

void TiledImage::OnRectTransformDimensionsChange()
{
    RawImage::OnRectTransformDimensionsChange();
    const Engine::Texture* shown = texture().get();
    // Also keeps a texture size of zero out of the divisions below.
    if (!canvas() || !shown || shown->width() <= 0 || shown->height() <= 0)
        return;
    const glm::vec2 size = rectTransform().sizeDelta();
    SetUvRect({0, 0, size.x / static_cast<float>(shown->width()), size.y / static_cast<float>(shown->height())});
}

} // namespace Velk

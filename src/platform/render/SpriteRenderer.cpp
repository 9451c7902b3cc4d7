/*
 * Turns a sprite into textured quads and adds them to a draw batch. Build picks rectangles by draw
 * mode, each as a pair: where it lies, in world units from the sprite's bottom left, and which
 * pixels of the sprite it shows. AddQuad moves each pair by the pivot, transforms it and hands it
 * to the batch that Build has stored in m_Batch, so it works only from within Build.
 */
#include "render/SpriteRenderer.h"

#include "base/Services.h"
#include "render/DrawBatch.h"
#include "render/Material.h"
#include "render/Sprite.h"
#include "render/Texture.h"
#include "scene/Fields.h"
#include "scene/Transform.h"

#include <algorithm>
#include <array>

namespace Engine
{
namespace
{
struct DefaultSpriteMaterial
{
    Ref<Material> material = Material::WithShader("Sprite");
};

/// Edges of a sliced sprite along one axis: outer, inner, inner, outer; in world units and in rect pixels.
std::array<float, 4> Edges(float size, float first, float last)
{
    // Borders that do not fit shrink by one factor: size 1 with borders 1 and 1 gives scale 0.5
    // and edges 0, 0.5, 0.5, 1, which leaves no middle. The test for kept above 0 avoids a
    // division by zero when size is negative and there are no borders.
    const float kept = first + last;
    const float scale = kept > size && kept > 0 ? size / kept : 1.0f;
    return {0, first * scale, size - last * scale, size};
}
} // namespace

void SpriteRenderer::Describe(Fields<SpriteRenderer>& fields)
{
    fields.Include(&Renderer::Describe);
    fields.Add("sprite", &SpriteRenderer::sprite);
    fields.Add("color", &SpriteRenderer::color);
    fields.Add("drawMode", &SpriteRenderer::drawMode);
    fields.Add("size", &SpriteRenderer::size);
    fields.Add("fillMethod", &SpriteRenderer::fillMethod);
    fields.Add("fillAmount", &SpriteRenderer::fillAmount);
    fields.Add("fillOrigin", &SpriteRenderer::fillOrigin);
}

void SpriteRenderer::AddQuad(glm::vec2 from, glm::vec2 to, glm::vec2 pixelFrom, glm::vec2 pixelTo)
{
    // Drops empty pieces, such as the cells of a zero border or a fill amount of 0.
    if (to.x <= from.x || to.y <= from.y)
        return;
    const glm::mat4& world = transform().localToWorldMatrix();
    // The pivot is a fraction of the full drawn size. A filled sprite uses its whole size here
    // too, so the picture stays in place while fillAmount changes.
    const glm::vec2 pivot = sprite->pivot() * (drawMode == SpriteDrawMode::Sliced ? size : sprite->size());
    const glm::vec2 corners[4] = {{from.x, from.y}, {to.x, from.y}, {to.x, to.y}, {from.x, to.y}};
    const glm::vec2 pixels[4] = {
        {pixelFrom.x, pixelFrom.y}, {pixelTo.x, pixelFrom.y}, {pixelTo.x, pixelTo.y}, {pixelFrom.x, pixelTo.y}};
    // With w = 0 the matrix's translation does not affect the direction.
    const glm::vec3 normal = glm::normalize(glm::vec3(world * glm::vec4(0, 0, -1, 0)));
    Vertex vertices[4];
    for (int i = 0; i < 4; ++i)
        vertices[i] =
            Vertex{glm::vec3(world * glm::vec4(corners[i] - pivot, 0, 1)), sprite->UvAt(pixels[i]), color, normal};
    static constexpr std::uint32_t indices[6] = {0, 1, 2, 0, 2, 3};
    Ref<Material> used = material ? material : Service<DefaultSpriteMaterial>().material;
    m_Batch->Add(used, sprite->texture().get(), false, vertices, indices);
}

void SpriteRenderer::Build(DrawBatch& batch)
{
    if (!sprite || !(material || Service<DefaultSpriteMaterial>().material))
        return;
    m_Batch = &batch;
    const glm::vec4 rect = sprite->rect();
    const glm::vec2 pixels{rect.z, rect.w};
    const float unit = sprite->pixelsPerUnit();
    switch (drawMode)
    {
    case SpriteDrawMode::Simple:
        AddQuad({0, 0}, sprite->size(), {0, 0}, pixels);
        break;
    case SpriteDrawMode::Sliced:
    {
        // The border is ordered left, bottom, right, top, so x pairs with z and y with w. Dividing
        // by pixels per unit gives world units: 16 pixels at 100 are 0.16.
        const glm::vec4 border = sprite->border();
        const auto xs = Edges(size.x, border.x / unit, border.z / unit);
        const auto ys = Edges(size.y, border.y / unit, border.w / unit);
        // These cuts stay at the full border even when Edges scales the world side down, so tight
        // corners shrink instead of being cropped.
        const std::array<float, 4> us{0, border.x, pixels.x - border.z, pixels.x};
        const std::array<float, 4> vs{0, border.y, pixels.y - border.w, pixels.y};
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column)
                AddQuad({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}, {us[column], vs[row]},
                        {us[column + 1], vs[row + 1]});
        break;
    }
    case SpriteDrawMode::Filled:
    {
        const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
        const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
        glm::vec2 from{0, 0}, to = sprite->size(), pixelFrom{0, 0}, pixelTo = pixels;
        if (fillOrigin == 0)
        {
            // Position and pixels are cut by the same share, which crops the picture without
            // squeezing it. A sprite 200 pixels wide at 100 a unit, filled to 0.25, shows pixels 0
            // to 50 at 0 to 0.5; from the other end it shows pixels 150 to 200 at 1.5 to 2.
            to[axis] *= amount;
            pixelTo[axis] *= amount;
        }
        else
        {
            from[axis] = to[axis] * (1.0f - amount);
            pixelFrom[axis] = pixelTo[axis] * (1.0f - amount);
        }
        AddQuad(from, to, pixelFrom, pixelTo);
        break;
    }
    }
    m_Batch = nullptr;
}

} // namespace Engine

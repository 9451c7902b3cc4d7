#pragma once

#include "base/Ref.h"
#include "render/Renderer.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace Engine
{

class Sprite;

enum class SpriteDrawMode
{
    /// The sprite at its own size.
    Simple,
    /// Stretched to `size`, its borders kept at their own size (scaled down together when `size` is too small).
    Sliced,
    /// A part of the sprite at its own size, from `fillOrigin` on, `fillAmount` of its width or height.
    Filled,
};

enum class FillMethod
{
    Horizontal,
    Vertical,
};

/// Draws a sprite, tinted by `color`, on the object's plane facing the camera along z. Without a material it uses
/// the built-in "Sprite" shader; sprites that share material and texture draw in one call. Main thread only.
class SpriteRenderer final : public Renderer
{
public:
    Ref<Sprite> sprite;
    glm::vec4 color{1, 1, 1, 1};
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    /// World size of a sliced drawing.
    glm::vec2 size{1, 1};
    FillMethod fillMethod = FillMethod::Horizontal;
    /// 0 to 1; values outside are taken as the nearest end.
    float fillAmount = 1.0f;
    /// 0: fills from the left or bottom, 1: from the right or top.
    int fillOrigin = 0;

    static void Describe(Fields<SpriteRenderer>& fields);

    void Build(DrawBatch& batch) override;

private:
    void AddQuad(glm::vec2 from, glm::vec2 to, glm::vec2 pixelFrom, glm::vec2 pixelTo);

    DrawBatch* m_Batch = nullptr;
};

} // namespace Engine

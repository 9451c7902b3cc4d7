#pragma once

#include "base/Ref.h"
#include "ui/Graphic.h"

#include <glm/vec4.hpp>

namespace Engine
{

/// A whole texture (a render texture, a downloaded picture) drawn over the rectangle; `uvRect` (x, y, width,
/// height in texture coordinates) chooses the part shown and may repeat it. Main thread only.
class RawImage : public Graphic
{
public:
    const Ref<Texture>& texture() const noexcept { return m_Texture; }
    void SetTexture(Ref<Texture> value);
    glm::vec4 uvRect() const noexcept { return m_UvRect; }
    void SetUvRect(glm::vec4 value);

    Texture* mainTexture() const override;
    /// The texture's size times the part shown.
    void SetNativeSize() override;

    static void Describe(Fields<RawImage>& fields);

protected:
    void OnPopulateMesh(VertexHelper& mesh) override;

private:
    Ref<Texture> m_Texture;
    glm::vec4 m_UvRect{0, 0, 1, 1};
};

} // namespace Engine

#pragma once

#include "base/Ref.h"
#include "scene/Fields.h"
#include "ui/Graphic.h"
#include "ui/LayoutInterfaces.h"
#include "ui/RaycastFilter.h"

#include <glm/vec2.hpp>
#include <vector>

namespace Engine
{
class Sprite;
}

namespace Velk
{
/// A graphic that shows a sprite (its override while set) as a plain quad, sized by the sprite for layouts, and
/// hit everywhere in its rectangle. The base of shaped images. Main thread only.
class BaseImage : public Engine::Graphic, public Engine::ILayoutElement, public Engine::ICanvasRaycastFilter
{
public:
    Engine::Ref<Engine::Sprite> m_Sprite;
    Engine::Ref<Engine::Sprite> m_OverrideSprite;

    const Engine::Ref<Engine::Sprite>& sprite() const noexcept { return m_Sprite; }
    void SetSprite(Engine::Ref<Engine::Sprite> value);
    const Engine::Ref<Engine::Sprite>& overrideSprite() const noexcept { return m_OverrideSprite; }
    void SetOverrideSprite(Engine::Ref<Engine::Sprite> value);
    /// The override when set, else the sprite.
    const Engine::Ref<Engine::Sprite>& shownSprite() const noexcept
    {
        return m_OverrideSprite ? m_OverrideSprite : m_Sprite;
    }

    Engine::Texture* mainTexture() const override;
    /// Sprite pixels per canvas unit.
    float pixelsPerUnit() const;
    float preferredWidth() const override;
    float preferredHeight() const override;
    bool IsRaycastLocationValid(glm::vec2 screenPoint, const Engine::Camera* eventCamera) const override;

    static void Describe(Engine::Fields<BaseImage>& fields);
};

/// A disc or a ring of `segements` steps, a share `fillPercent` of it drawn counter-clockwise from the +x axis,
/// its outer radius the rect's width times its pivot's x. Only points inside the drawn shape hit once it has a
/// sprite. `thickness` is kept between 0 and half the rect's width each frame. Main thread only.
class CircleImage : public BaseImage
{
public:
    float fillPercent = 1;
    bool fill = true;
    float thickness = 5;
    int segements = 20;
    std::vector<glm::vec2> innerVertices;
    std::vector<glm::vec2> outterVertices;

    float FillPercent() const noexcept { return fillPercent; }
    void SetFillPercent(float value);

    bool IsRaycastLocationValid(glm::vec2 screenPoint, const Engine::Camera* eventCamera) const override;

    Engine::Steps PerFrameSteps() const override { return Engine::Steps::Update; }
    void Update() override;

    static void Describe(Engine::Fields<CircleImage>& fields);

protected:
    void OnPopulateMesh(Engine::VertexHelper& mesh) override;
};
} // namespace Velk

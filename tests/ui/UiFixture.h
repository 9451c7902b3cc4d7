#pragma once

#include "render/Sprite.h"
#include "render/Texture.h"
#include "scene/RectTransform.h"
#include "scene/SceneObject.h"
#include "support/RenderFixture.h"
#include "ui/Canvas.h"
#include "ui/Image.h"
#include "ui/UiTypes.h"

#include <string>

namespace Testing
{

/// A 100x100 headless screen with an overlay canvas over it: canvas units are screen pixels, from the bottom
/// left. `AddImage` puts a coloured rectangle on it.
class UiFixture : public RenderFixture
{
protected:
    Engine::SceneObject& canvasObject = MakeCanvas();
    Engine::Canvas& canvas = *canvasObject.GetComponent<Engine::Canvas>();

    /// A plain image of `rgba` whose rectangle runs from `min` to `max` in canvas units.
    Engine::Image& AddImage(const std::string& name, std::uint32_t rgba, glm::vec2 min, glm::vec2 max,
                            Engine::SceneObject* parent = nullptr)
    {
        auto& object = Engine::SceneObject::Create(name, &(parent ? *parent : canvasObject).transform());
        auto& rect = object.UseRectTransform();
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({0, 0});
        rect.SetPivot({0, 0});
        // Measured from the parent's bottom left, so relative to a parent image's own corner.
        rect.SetSizeDelta(max - min);
        rect.SetAnchoredPosition(min);
        auto& image = object.AddComponent<Engine::Image>();
        image.SetColor(Color(rgba));
        return image;
    }

    static glm::vec4 Color(std::uint32_t rgba)
    {
        return glm::vec4((rgba >> 24) & 255, (rgba >> 16) & 255, (rgba >> 8) & 255, rgba & 255) / 255.0f;
    }

private:
    Engine::SceneObject& MakeCanvas()
    {
        Engine::RegisterUiTypes();
        auto& object = Engine::SceneObject::Create("Canvas");
        object.UseRectTransform();
        object.AddComponent<Engine::Canvas>();
        return object;
    }
};

} // namespace Testing

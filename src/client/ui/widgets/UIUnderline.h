#pragma once

#include "base/Handle.h"
#include "scene/Component.h"
#include "scene/Fields.h"

#include <glm/vec4.hpp>
#include <string>

namespace Engine
{
class Image;
class Text;
} // namespace Engine

namespace Velk
{

/// Keeps a bar of `color` under the text on its object: the child image "underline" (made when missing), two
/// units high, as wide as the text's rectangle, half a font size below its middle. The bar follows when the
/// rectangle changes size and, in the next frame, when the text's content changes. Main thread only.
class UIUnderline : public Engine::Component
{
public:
    glm::vec4 color{0, 0, 0, 1};

    /// Places and sizes the bar now.
    void CreateUnderline();

    Engine::Steps PerFrameSteps() const override { return Engine::Steps::Update; }
    void Update() override;
    void OnRectTransformDimensionsChange() override;

    static void Describe(Engine::Fields<UIUnderline>& fields);

private:
    Engine::Text* UiText();
    Engine::Image& UnderlineImage();

    Engine::Handle<Engine::Text> _uiText;
    Engine::Handle<Engine::Image> _uiUnderLineImage;
    std::string lastContent;
};

} // namespace Velk

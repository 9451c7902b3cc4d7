#pragma once

#include "base/Callback.h"
#include "base/Handle.h"
#include "base/Ref.h"
#include "scene/Component.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Engine
{
class Image;
class Material;
} // namespace Engine

class UIButton;

/// The tutorial's spotlight: it dims the screen through the image of a full-screen button (material of the shader
/// "Shader/UIGUIDE") and shrinks a clear circle from the whole top canvas onto a target image, smoothly over about
/// a second of game time. Once it has arrived it calls `finish` (when the target still exists) and removes
/// itself; a script adds a fresh component for the next spotlight. A frame without game time moves nothing.
/// Lives on the button's object. Main thread only.
class UIGuideAnim : public Engine::Component
{
public:
    glm::vec4 center{0, 0, 0, 0};
    Engine::Ref<Engine::Material> material;
    float diameter = 0;
    float current = 0;
    float yVelocity = 0;
    bool beginPlay = false;
    Engine::Handle<Engine::Image> tatget;
    glm::vec3 corners[4]{};
    Engine::Callback<void()> finish;

    /// Starts the spotlight on `target`; ignored while one plays. The button must have a target image.
    void PlayGuideAnim(UIButton& button, Engine::Image& target, Engine::Callback<void()> cb);
    /// Clears the dimming and removes the component at once, without `finish`.
    void StopGuideAnim(UIButton& button);

    Engine::Steps PerFrameSteps() const override { return Engine::Steps::Update; }
    void Update() override;

private:
    void End();
};

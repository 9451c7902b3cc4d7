/*
 * Closes a circle around a target through shader values and reports when it has arrived.
 * `PlayGuideAnim` dims the button's image, measures the target in canvas space and sets the first
 * and final size; `Update` moves `current` towards `diameter` and passes it to the material; `End`
 * calls back and removes the component. `beginPlay` guards the run: while it is set a second start
 * is ignored, and without it `Update` does nothing.
 */
#include "client/ui/widgets/UIGuideAnim.h"

#include "base/Failure.h"
#include "client/ui/widgets/GuideCanvas.h"
#include "client/ui/widgets/UIButton.h"
#include "render/Material.h"
#include "scene/RectTransform.h"
#include "scene/SceneObject.h"
#include "scene/Time.h"
#include "ui/Image.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <limits>

namespace
{
constexpr float kSmoothTime = 0.3f;

Engine::Image& TargetImageOf(UIButton& button)
{
    Engine::Image* image = button.image();
    if (!image)
        throw Engine::NullReferenceFailure("UIGuideAnim: the button " + button.sceneObject().name() +
                                           " has no target image to dim the screen with");
    return *image;
}

/// One critically damped step from `from` towards `to`, the velocity kept in `velocity`; `dt` is above zero.
float SmoothDamp(float from, float to, float& velocity, float dt)
{
    // The polynomial stands for e to the power x. With `dt` 0.05, x is about 0.33 and `decay`
    // about 0.717, so a step from 100 towards 0 at rest lands near 95.6 and leaves a velocity of
    // about -159.
    const float omega = 2.0f / kSmoothTime;
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = from - to;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float next = to + (change + temp) * decay;
    // True when the step has reached or passed the goal from either side. It then stops exactly
    // there, and the velocity becomes 0.
    if ((to - from > 0.0f) == (next > to))
    {
        next = to;
        velocity = (next - to) / dt;
    }
    return next;
}

bool Approximately(float a, float b)
{
    // The tolerance grows with the values: near 500 they match when less than 0.0005 apart. The
    // tiny floor lets two zeros match, which a purely relative test would refuse.
    return std::fabs(b - a) <
           std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::denorm_min() * 8.0f);
}
} // namespace

void UIGuideAnim::PlayGuideAnim(UIButton& button, Engine::Image& target, Engine::Callback<void()> cb)
{
    if (beginPlay)
        return;
    Engine::Image& dimmer = TargetImageOf(button);
    dimmer.SetColor({0, 0, 0, 0.5f});
    dimmer.SetMaterial(Engine::Material::WithShader("Shader/UIGUIDE"));
    diameter = current = yVelocity = 0;
    beginPlay = true;

    const Velk::GuideCanvas top;
    target.rectTransform().GetWorldCorners(corners);
    // Despite its name this is a radius, half the target's diagonal: a target of 60 by 80 gives
    // 50.
    diameter = glm::distance(top.ToCanvas(corners[0]), top.ToCanvas(corners[2])) / 2.0f;
    const glm::vec3 middle = (corners[0] + corners[1] + corners[2] + corners[3]) / 4.0f;
    const glm::vec2 centre = top.ToCanvas(middle);
    center = {centre.x, centre.y, 0, 0};

    if (auto* own = sceneObject().GetComponent<Engine::Image>())
        material = own->customMaterial();
    // Falls back on the material just given to the dimmer, so the values below reach the shader
    // that dims the screen.
    if (!material)
        material = dimmer.customMaterial();
    material->SetVector("_Center", center);
    // The shader measures in the canvas's space, so it takes the map from world space along.
    if (const Engine::RectTransform* canvasRect = top.rect())
        material->SetMatrix("_CanvasFromWorld", canvasRect->worldToLocalMatrix());
    current = 0;
    if (const Engine::RectTransform* canvasRect = top.rect())
    {
        glm::vec3 screen[4];
        canvasRect->GetWorldCorners(screen);
        // The circle starts at the distance from the target's centre to the farthest canvas
        // corner, so that it first encloses the whole canvas. On a canvas of 800 by 600 with the
        // target in the middle that is 500.
        for (const glm::vec3& corner : screen)
            current = std::max(current, glm::distance(centre, top.ToCanvas(corner)));
    }
    material->SetFloat("_Silder", current);
    tatget = &target;
    finish = std::move(cb);
}

void UIGuideAnim::StopGuideAnim(UIButton& button)
{
    TargetImageOf(button).SetColor({0, 0, 0, 0});
    beginPlay = false;
    DestroyImmediate();
}

void UIGuideAnim::Update()
{
    const float dt = Engine::Time::deltaTime();
    // Without game time the step below would stand still and read as arrived.
    if (!beginPlay || dt <= 0)
        return;
    const float next = SmoothDamp(current, diameter, yVelocity, dt);
    // Arrival is read from the step, not from the distance left: when a step no longer changes
    // `current` noticeably, the run ends.
    if (!Approximately(next, current))
    {
        current = next;
        if (material)
            material->SetFloat("_Silder", next);
        return;
    }
    End();
}

void UIGuideAnim::End()
{
    beginPlay = false;
    if (finish && tatget)
        finish();
    // The callback may already have removed this component.
    if (!IsDestroyed())
        DestroyImmediate();
}

#pragma once

#include "scene/Component.h"

namespace Engine
{
template <class T>
class Fields;
}

namespace Velk
{

/// Endless decoration: every `interval` seconds the object grows to 1.2 in half a second and shrinks back to 1.
/// The first pulse starts in the first frame.
class ArrowTween final : public Engine::Component
{
public:
    float timer = 1;
    float interval = 1;

    /// Stored fields: "timer", "interval".
    static void Describe(Engine::Fields<ArrowTween>& fields);

    Engine::Steps PerFrameSteps() const override { return Engine::Steps::Update; }
    void Update() override;

private:
    void Back();
};

} // namespace Velk

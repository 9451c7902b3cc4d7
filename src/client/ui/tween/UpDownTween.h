#pragma once

#include "scene/Component.h"

namespace Engine
{
template <class T>
class Fields;
}

namespace Velk
{

/// Endless decoration: every `interval` seconds the object rises to y = 14 in 0.3 s and sinks back to y = 0
/// (absolute values of the tweener's Y). The first bob starts in the first frame.
class UpDownTween final : public Engine::Component
{
public:
    float timer = 0.8f;
    float interval = 0.8f;

    /// Stored fields: "timer", "interval".
    static void Describe(Engine::Fields<UpDownTween>& fields);

    Engine::Steps PerFrameSteps() const override { return Engine::Steps::Update; }
    void Update() override;

private:
    void Back();
};

} // namespace Velk

#pragma once

#include "base/Handle.h"
#include "scene/Component.h"

namespace Engine
{
template <class T>
class Fields;
class Camera;
} // namespace Engine

/// Keeps outlines about as thick on screen whatever the zoom: each frame the global shader value
/// "_OutLineWidth" is 0.002 while the camera on its object sees more than 40 degrees, else its field of view
/// divided by 20000. Without a camera it does nothing. Main thread only.
class FovOutline : public Engine::Component
{
public:
    Engine::Handle<Engine::Camera> cam;

    /// The outline width for a vertical field of view in degrees.
    static float WidthFor(float fieldOfView);

    static void Describe(Engine::Fields<FovOutline>& fields);

    Engine::Steps PerFrameSteps() const override { return Engine::Steps::Update; }
    void Start() override;
    void Update() override;
};

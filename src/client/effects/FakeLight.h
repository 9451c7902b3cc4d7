#pragma once

#include "base/Handle.h"
#include "base/Ref.h"
#include "scene/Component.h"

namespace Engine
{
template <class T>
class Fields;
class Material;
class MeshRenderer;
class Transform;
} // namespace Engine

/// Feeds a light direction to a material that fakes its own lighting: each frame the shared material of the
/// mesh renderer on its object gets "_FakeLightDir" = the forward direction of `fakeLight` (w 0), when the
/// material has that value. Every renderer sharing the material follows. Without a light transform or a
/// material it does nothing. Main thread only.
class FakeLight : public Engine::Component
{
public:
    Engine::Handle<Engine::Transform> fakeLight;
    Engine::Handle<Engine::MeshRenderer> myRenderer;
    Engine::Ref<Engine::Material> myMat;

    static void Describe(Engine::Fields<FakeLight>& fields);

    Engine::Steps PerFrameSteps() const override { return Engine::Steps::Update; }
    void Start() override;
    void Update() override;
};

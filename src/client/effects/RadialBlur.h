#pragma once

#include "base/Ref.h"
#include "scene/Component.h"

namespace Engine
{
template <class T>
class Fields;
class Material;
} // namespace Engine

namespace Velk
{

/// A radial blur that ramps up on an interface picture: beside a raw image whose material blurs by
/// "_BlurFactor" (shader "UI/RadialBlur"), it raises that value from 0 to `factor` over `duration` seconds of
/// game time after each enable, and then holds it. It takes the raw image's own material on wake and writes into
/// it, so pictures that share that material blur together; a raw image without a material of its own is left
/// alone.
class RadialBlur final : public Engine::Component
{
public:
    float factor = 0.06f;
    float duration = 0.8f;
    float time = 0.0f;
    Engine::Ref<Engine::Material> material;

    Engine::Steps PerFrameSteps() const override { return Engine::Steps::Update; }
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    static void Describe(Engine::Fields<RadialBlur>& fields);
};

} // namespace Velk

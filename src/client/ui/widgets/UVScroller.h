#pragma once

#include "base/Ref.h"
#include "scene/Component.h"
#include "scene/Fields.h"

namespace Engine
{
class Material;
}

/// Scrolls the texture of the renderer on its object: while `playbackSpeed` is above 0 its clock runs with game
/// time, and the texture offset of the renderer's material (the vector "_MainTex_ST": scale in
/// x and y, offset in z and w) is the speeds times the clock. The first scroll gives the renderer a copy of its
/// material, so that other renderers of the same material keep their own offset. Main thread only.
class UVScroller : public Engine::Component
{
public:
    float playbackSpeed = 1;
    int targetMaterialSlot = 0;
    float speedY = 0.5f;
    float speedX = 0;
    float timeWentX = 0;
    float timeWentY = 0;
    float time = 0;

    /// Sets the scroll as it stands at clock time `t`.
    void Simulate(float t);

    Engine::Steps PerFrameSteps() const override { return Engine::Steps::Update; }
    void Update() override;

    /// Stored fields: the four settings.
    static void Describe(Engine::Fields<UVScroller>& fields);

private:
    // The renderer's own copy, made from whatever material it had when it was first scrolled.
    Engine::Ref<Engine::Material> m_Instance;
};

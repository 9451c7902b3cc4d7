#pragma once

#include "scene/Component.h"
#include "scene/Fields.h"

/// Scrolls the texture of the renderer on its object: while `playbackSpeed` is above 0 its clock runs with game
/// time, and the texture offset of the renderer's material (the vector "_MainTex_ST": scale in
/// x and y, offset in z and w) is the speeds times the clock. Main thread only.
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
};

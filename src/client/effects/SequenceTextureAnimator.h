#pragma once

#include "base/Ref.h"
#include "scene/Component.h"

#include <cstdint>

namespace Engine
{
template <class T>
class Fields;
class Material;
} // namespace Engine

/// Plays a sprite sheet of `texRowCount` x `texColCount` frames, the first `gridCount` of them, on the material
/// of the renderer (or particle system) on its object: frame 0 is the top-left cell and frames run left to
/// right, then downwards, one every `interval` seconds times `playbackSpeed`, once or in a loop. With a particle
/// system the sheet waits for the system's start delay. The renderer gets its own copy of its material, which
/// goes when this does; every enable starts from frame 0. Counts of 0 or less count as 1, and an interval of 0
/// or less shows one frame a step. Main thread only.
class SequenceTextureAnimator : public Engine::Component
{
public:
    enum class WrapMode : std::int32_t
    {
        Once = 0,
        Loop = 1,
    };

    float playbackSpeed = 1.0f;
    int texRowCount = 1;
    int texColCount = 1;
    int gridCount = 1;
    float interval = 0.2f;
    WrapMode wrapMode = WrapMode::Once;
    int mCurrentGrid = 0;
    float mCurrentTime = 0.0f;
    float mDelay = 0.0f;
    Engine::Ref<Engine::Material> mMaterial;

    /// Runs the sheet's clock forward by `seconds`: at most one frame advances, and time beyond it is dropped.
    void Simulate(float seconds);

    static void Describe(Engine::Fields<SequenceTextureAnimator>& fields);

    Engine::Steps PerFrameSteps() const override { return Engine::Steps::Update; }
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Init();
    void TakeMaterial();
    void NextFrame();
    void ShowFrame(int grid);

    Engine::Ref<Engine::Material> m_Shared;
};

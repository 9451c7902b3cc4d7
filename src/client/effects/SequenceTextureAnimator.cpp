/*
 * Steps a material's texture offset through the cells of a sprite sheet. Start and enabling both
 * go through Init, which resets the clock, takes a private material copy, sets the cell size and
 * shows frame 0. After that Update feeds scaled frame time to Simulate, which decides when
 * NextFrame picks a cell and ShowFrame writes its offset.
 */
#include "client/effects/SequenceTextureAnimator.h"

#include "render/Material.h"
#include "render/ParticleSystem.h"
#include "render/Renderer.h"
#include "scene/Fields.h"
#include "scene/SceneObject.h"
#include "scene/Time.h"
#include "scene/World.h"

#include <algorithm>
#include <cmath>

void SequenceTextureAnimator::Describe(Engine::Fields<SequenceTextureAnimator>& fields)
{
    fields.Add("playbackSpeed", &SequenceTextureAnimator::playbackSpeed);
    fields.Add("texRowCount", &SequenceTextureAnimator::texRowCount);
    fields.Add("texColCount", &SequenceTextureAnimator::texColCount);
    fields.Add("gridCount", &SequenceTextureAnimator::gridCount);
    fields.Add("interval", &SequenceTextureAnimator::interval);
    fields.Add("wrapMode", &SequenceTextureAnimator::wrapMode);
    fields.Add("mCurrentGrid", &SequenceTextureAnimator::mCurrentGrid);
    fields.Add("mCurrentTime", &SequenceTextureAnimator::mCurrentTime);
    fields.Add("mDelay", &SequenceTextureAnimator::mDelay);
}

void SequenceTextureAnimator::Start()
{
    Init();
}

void SequenceTextureAnimator::OnEnable()
{
    Init();
}

// A speed of 0 or less holds the current frame; the sheet does not run backwards.
void SequenceTextureAnimator::Update()
{
    if (playbackSpeed > 0)
        Simulate(Engine::Time::deltaTime() * playbackSpeed);
}

void SequenceTextureAnimator::Init()
{
    // These three are also described fields, but values loaded for them are replaced here.
    mCurrentGrid = 0;
    mCurrentTime = 0;
    mDelay = 0;
    if (const auto* particles = sceneObject().GetComponent<Engine::ParticleSystem>())
        mDelay = particles->startDelay;
    TakeMaterial();
    if (!mMaterial)
        return;
    const glm::vec4 placement = mMaterial->GetVector("_MainTex_ST", {1, 1, 0, 0});
    mMaterial->SetVector("_MainTex_ST",
                         {1.0f / static_cast<float>(std::max(1, texColCount)),
                          1.0f / static_cast<float>(std::max(1, texRowCount)), placement.z, placement.w});
    ShowFrame(0);
}

// Init may run several times, so a copy is made only when the renderer holds something other than
// the current copy.
void SequenceTextureAnimator::TakeMaterial()
{
    auto* renderer = sceneObject().GetComponent<Engine::Renderer>();
    if (!renderer || !renderer->material)
    {
        mMaterial.reset();
        return;
    }
    // A copy of its own, so that other renderers sharing the material keep their frame.
    if (renderer->material != mMaterial)
    {
        m_Shared = renderer->material;
        mMaterial = m_Shared->Copy();
        renderer->material = mMaterial;
    }
}

// The clock includes the start delay, so the first advance comes once it passes delay plus
// interval.
void SequenceTextureAnimator::Simulate(float seconds)
{
    mCurrentTime += seconds;
    // The first test matters for a negative interval, whose sum lies before the delay. Both are
    // negated so that a NaN clock also returns.
    if (!(mCurrentTime >= mDelay) || !(mCurrentTime > mDelay + interval))
        return;
    NextFrame();
    if (!(interval > 0))
    {
        // Pinning the clock to the delay lets the next step with positive time advance again.
        mCurrentTime = mDelay;
        return;
    }
    mCurrentTime -= interval;
    // Whole intervals left over are dropped, not played. With interval 0.2, no delay and a clock
    // of 0.9, one frame advances, 0.7 remains, three intervals go and 0.1 is kept.
    if (mCurrentTime > interval + mDelay)
        mCurrentTime -= interval * std::floor((mCurrentTime - mDelay) / interval);
}

// With four frames, Once stays at 3 while Loop goes from 3 to 0.
void SequenceTextureAnimator::NextFrame()
{
    const int count = std::max(1, gridCount);
    if (wrapMode == WrapMode::Once)
        mCurrentGrid = std::min(mCurrentGrid + 1, count - 1);
    else if (wrapMode == WrapMode::Loop)
        mCurrentGrid = (mCurrentGrid + 1) % count;
    ShowFrame(mCurrentGrid);
}

void SequenceTextureAnimator::ShowFrame(int grid)
{
    if (!mMaterial)
        return;
    const int columns = std::max(1, texColCount), rows = std::max(1, texRowCount);
    const glm::vec4 placement = mMaterial->GetVector("_MainTex_ST", {1, 1, 0, 0});
    const float x = static_cast<float>(grid % columns) / static_cast<float>(columns);
    const int row = grid / columns;
    // Texture v runs upwards while rows count downwards, hence the flip. With 4 columns and 2
    // rows, frame 0 lies at (0, 0.5) and frame 5 at (0.25, 0).
    const float y = 1.0f - static_cast<float>(row + 1) / static_cast<float>(rows);
    mMaterial->SetVector("_MainTex_ST", {placement.x, placement.y, x, y});
}

void SequenceTextureAnimator::OnDestroy()
{
    auto* renderer = sceneObject().GetComponent<Engine::Renderer>();
    // The shared material goes back before the copy is destroyed, and only if the renderer still
    // uses the copy; a material assigned since then stays.
    if (renderer && mMaterial && renderer->material == mMaterial)
        renderer->material = m_Shared;
    if (mMaterial)
        Engine::Destroy(mMaterial.get());
    mMaterial.reset();
}

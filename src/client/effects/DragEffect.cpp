/*
 * Moves copies of one template object between an idle list and an active list, driven once per
 * LateUpdate by a single touch reading. A press takes or makes a copy, later frames move the
 * emitting ones, and a lost or lifted touch stops emission and hands back each copy whose
 * particles are gone. The steps share `touch`, so ReadTouch has to run before the rest. They also
 * call Get() on list entries without testing them, which relies on LateUpdate dropping the empty
 * handles first.
 */
#include "client/effects/DragEffect.h"

#include "device/Pointers.h"
#include "render/Camera.h"
#include "render/ParticleSystem.h"
#include "scene/Fields.h"
#include "scene/Instantiate.h"
#include "scene/SceneObject.h"
#include "scene/Transform.h"
#include "scene/World.h"

#include <algorithm>

namespace
{
Engine::ParticleSystem* ParticlesOf(Engine::SceneObject& effect)
{
    return effect.GetComponentInChildren<Engine::ParticleSystem>(true);
}

void SetEmission(Engine::SceneObject& effect, bool on)
{
    for (auto* particles : effect.GetComponentsInChildren<Engine::ParticleSystem>(true))
        particles->emissionEnabled = on;
}

// Only the first particle system is asked, which is enough because SetEmission switches all of
// them together. An effect without one counts as not emitting, so FollowTouch leaves it in place.
bool Emitting(Engine::SceneObject& effect)
{
    const auto* particles = ParticlesOf(effect);
    return particles && particles->emissionEnabled;
}

// The sum is 0 for an effect without particle systems, so FadeEffects retires it on its first
// pass.
int ParticlesLeft(Engine::SceneObject& effect)
{
    int left = 0;
    for (const auto* particles : effect.GetComponentsInChildren<Engine::ParticleSystem>(true))
        left += particles->particleCount();
    return left;
}

void DropDestroyed(std::vector<Engine::Handle<Engine::SceneObject>>& list)
{
    std::erase_if(list, [](const Engine::Handle<Engine::SceneObject>& effect) { return !effect; });
}
} // namespace

void DragEffect::TouchInfo::Describe(Engine::Fields<TouchInfo>& fields)
{
    fields.Add("rawPosition", &TouchInfo::rawPosition);
    fields.Add("position", &TouchInfo::position);
    fields.Add("deltaPosition", &TouchInfo::deltaPosition);
    fields.Add("phase", &TouchInfo::phase);
}

void DragEffect::Describe(Engine::Fields<DragEffect>& fields)
{
    fields.Add("dragEffect", &DragEffect::dragEffect);
    fields.Add("effectCamera", &DragEffect::effectCamera);
    fields.Add("dragEffectBuffer", &DragEffect::dragEffectBuffer);
    fields.Add("activeDragEffects", &DragEffect::activeDragEffects);
    fields.Add("touch", &DragEffect::touch);
    fields.Add("fingerId", &DragEffect::fingerId);
}

void DragEffect::Awake()
{
    sceneObject().DontDestroyOnLoad();
    if (Engine::SceneObject* effect = dragEffect.TryGet())
    {
        effect->SetActive(false);
        // One copy is made ahead, so the first press finds it in the idle list instead of
        // instantiating.
        auto& idle = Engine::Instantiate(*effect, &transform());
        idle.SetActive(false);
        dragEffectBuffer.emplace_back(&idle);
    }
    if (Engine::Camera* camera = effectCamera.TryGet())
    {
        camera->sceneObject().SetActive(false);
        camera->transform().SetPosition({0, 0, 0});
    }
}

void DragEffect::LateUpdate()
{
    if (!effectCamera || !dragEffect)
        return;
    DropDestroyed(activeDragEffects);
    DropDestroyed(dragEffectBuffer);
    ReadTouch();
    if (touch.phase == TouchPhase::Began)
        StartEffect();
    const bool over = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    // FadeEffects runs only in these frames, so a trail that burns out during a new press stays in
    // the active list until that press is over.
    if (over)
        FadeEffects();
    else if (!activeDragEffects.empty())
        FollowTouch();
    // Trimming comes last so that copies handed back in this same frame are counted.
    TrimIdle();
}

void DragEffect::ReadTouch()
{
    const auto pointers = Engine::Pointers::All();
    if (pointers.empty())
    {
        // Position and finger id keep their last values. Canceled also makes every frame without a
        // pointer run FadeEffects, which lets trails finish after the finger has gone.
        touch.phase = TouchPhase::Canceled;
        return;
    }
    const Engine::Pointer* followed = Engine::Pointers::Find(fingerId);
    const Engine::Pointer& taken = followed ? *followed : pointers.front();
    touch.rawPosition = taken.position;
    touch.position = taken.position;
    touch.deltaPosition = taken.deltaPosition;
    // The cast needs the pointer's phase numbers to match TouchPhase, 0 to 4.
    touch.phase = static_cast<TouchPhase>(taken.phase);
    fingerId = taken.id;
}

// The result is inactive and in neither list, so the caller must add it to one or lose track of
// it.
Engine::SceneObject& DragEffect::TakeIdle()
{
    if (!dragEffectBuffer.empty())
    {
        Engine::SceneObject& idle = dragEffectBuffer.back().Get();
        dragEffectBuffer.pop_back();
        return idle;
    }
    auto& made = Engine::Instantiate(dragEffect.Get(), &transform());
    made.SetActive(false);
    return made;
}

glm::vec3 DragEffect::TouchPoint() const
{
    glm::vec3 point = effectCamera->ScreenToWorldPoint({touch.position.x, touch.position.y, kDistance});
    // Forcing z keeps all trails on one plane, even if the camera is moved or tilted.
    point.z = kDistance;
    return point;
}

void DragEffect::StartEffect()
{
    effectCamera->sceneObject().SetActive(true);
    Engine::SceneObject& effect = TakeIdle();
    // Placed before it is activated, so a reused copy does not emit from where it last faded.
    effect.transform().SetPosition(TouchPoint());
    effect.SetActive(true);
    SetEmission(effect, true);
    activeDragEffects.emplace_back(&effect);
}

void DragEffect::FadeEffects()
{
    // Walking backwards lets an entry be erased without shifting those still to visit; with two
    // entries i is 1, then 0.
    for (std::size_t i = activeDragEffects.size(); i-- > 0;)
    {
        Engine::SceneObject& effect = activeDragEffects[i].Get();
        SetEmission(effect, false);
        if (ParticlesLeft(effect) > 0)
            continue;
        effect.SetActive(false);
        activeDragEffects.erase(activeDragEffects.begin() + static_cast<std::ptrdiff_t>(i));
        dragEffectBuffer.emplace_back(&effect);
    }
    Engine::SceneObject& cameraObject = effectCamera->sceneObject();
    if (activeDragEffects.empty() && cameraObject.activeSelf())
        cameraObject.SetActive(false);
}

void DragEffect::FollowTouch()
{
    const glm::vec3 point = TouchPoint();
    // Trails left from an earlier press no longer emit, so they die out where they were released.
    for (const auto& effect : activeDragEffects)
        if (Emitting(effect.Get()))
            effect->transform().SetPosition(point);
}

void DragEffect::TrimIdle()
{
    while (dragEffectBuffer.size() > kIdleKept)
    {
        Engine::Destroy(dragEffectBuffer.back().TryGet());
        dragEffectBuffer.pop_back();
    }
}

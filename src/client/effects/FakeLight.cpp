/*
 * Start looks up the renderer's material once, and Update writes the light's direction into that
 * reference.
 */
#include "client/effects/FakeLight.h"

#include "render/Material.h"
#include "render/MeshRenderer.h"
#include "scene/Fields.h"
#include "scene/SceneObject.h"
#include "scene/Transform.h"

void FakeLight::Describe(Engine::Fields<FakeLight>& fields)
{
    fields.Add("fakeLight", &FakeLight::fakeLight);
}

void FakeLight::Start()
{
    auto* renderer = sceneObject().GetComponent<Engine::MeshRenderer>();
    myRenderer = Engine::Handle<Engine::MeshRenderer>(renderer);
    // A material given to the renderer later is not picked up, because Update uses only this
    // reference.
    myMat = renderer ? renderer->material : nullptr;
}

void FakeLight::Update()
{
    const Engine::Transform* light = fakeLight.TryGet();
    if (!light || !myMat || !myMat->HasProperty("_FakeLightDir"))
        return;
    myMat->SetVector("_FakeLightDir", glm::vec4(light->forward(), 0));
}

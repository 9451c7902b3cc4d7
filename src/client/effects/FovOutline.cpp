/*
 * Start finds the camera beside it, and Update turns its field of view into a global shader value.
 */
#include "client/effects/FovOutline.h"

#include "render/Camera.h"
#include "render/Shader.h"
#include "scene/Fields.h"
#include "scene/SceneObject.h"

float FovOutline::WidthFor(float fieldOfView)
{
    // The branches meet at 40 degrees, where 40 / 20000 is 0.002; 20 degrees gives 0.001.
    return fieldOfView > 40.0f ? 0.002f : fieldOfView / 20000.0f;
}

void FovOutline::Describe(Engine::Fields<FovOutline>& fields)
{
    fields.Add("cam", &FovOutline::cam);
}

void FovOutline::Start()
{
    cam = Engine::Handle<Engine::Camera>(sceneObject().GetComponent<Engine::Camera>());
}

void FovOutline::Update()
{
    if (const Engine::Camera* camera = cam.TryGet())
        Engine::Shader::SetGlobalFloat("_OutLineWidth", WidthFor(camera->fieldOfView));
}

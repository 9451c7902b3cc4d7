/*
 * Blends two camera views by drawing each into a texture and showing both through a material. The
 * order of calls is `InitializeTransition`, `ProcessEventFromNoneOnGUI` to take the pictures,
 * `ProcessTransitionFromOnGUI` to show them, and `TransitionComplete` to let go. Cameras, blit and
 * material sit in the shared state, while the two pictures, the ratio and the armed flag belong to
 * each transition object. The cameras and the blit are held by handle and looked up again at each
 * step, so one that has ended is skipped.
 */
#include "client/effects/BaseTransition.h"

#include "base/Log.h"
#include "base/Services.h"
#include "client/assets/Assets.h"
#include "client/effects/PlotGraphicsBlit.h"
#include "device/Screen.h"
#include "render/Camera.h"
#include "render/Material.h"
#include "render/RenderTexture.h"
#include "scene/SceneObject.h"

namespace
{
constexpr const char* kDrawingObject = "cameraTransitionBlit";
constexpr const char* kSlopeType = "CartoonTwo";

std::string NameOf(const Engine::Camera* camera)
{
    return camera ? camera->sceneObject().name() : "null";
}

Engine::Ref<Engine::RenderTexture> ScreenTexture(const char* name)
{
    // The size is fixed here; a later change of resolution does not resize a texture already made.
    return std::make_shared<Engine::RenderTexture>(Engine::Screen::width(), Engine::Screen::height(), name);
}
} // namespace

BaseTransition::Shared& BaseTransition::shared()
{
    return Engine::Service<Shared>();
}

Engine::Ref<BaseTransition> BaseTransition::InitializeTransition(Engine::Camera* sourceC, Engine::Camera* destinationC,
                                                                 const std::string& transitionType, float slope)
{
    Engine::SceneObject* holder = Engine::SceneObject::Find(kDrawingObject);
    Shared& state = shared();
    state.ceshiCameraGo = holder;
    if (!holder)
        return nullptr;
    SetUpDrawingCamera(*holder);
    auto transition = std::make_shared<BaseTransition>();
    if (!sourceC || !destinationC)
        Engine::Log::Error("Cannot create a transition with sourceCamera({}) and destinationCamera({}), one of them "
                           "is null",
                           NameOf(sourceC), NameOf(destinationC));
    LoadMaterial(transitionType);
    state.transType = transitionType;
    state.lineSlope = slope;
    state.sourceCamera = sourceC;
    state.destinationCamera = destinationC;
    return transition;
}

// Reuses the camera and blit found on the holder, so repeated transitions do not pile up
// components. The camera stays off until there is a picture to show.
void BaseTransition::SetUpDrawingCamera(Engine::SceneObject& holder)
{
    Shared& state = shared();
    auto* camera = holder.GetComponent<Engine::Camera>();
    if (!camera)
        camera = &holder.AddComponent<Engine::Camera>();
    // It shows only the transition's picture, none of the scene's own objects.
    camera->SetEnabled(false);
    camera->cullingMask = 0;
    state.ceshiCamera = camera;
    auto* blit = holder.GetComponent<PlotGraphicsBlit>();
    state.graphicsBlit = blit ? blit : &holder.AddComponent<PlotGraphicsBlit>();
}

void BaseTransition::LoadMaterial(const std::string& transitionType)
{
    Shared& state = shared();
    // Type "CartoonTwo" gives "Transitions/Transition_CartoonTwo.mat".
    const auto loaded = Assets::LoadAsset<Engine::Material>("Transitions/Transition_" + transitionType + ".mat");
    if (!loaded)
    {
        Engine::Log::Error("Couldn't load render material for {}", transitionType);
        // Dropped so that the material of an earlier type is not shown for this one.
        state.renderMaterial = nullptr;
        return;
    }
    // A copy, since each transition writes textures and floats into it that should not land in the
    // loaded asset.
    state.renderMaterial = loaded->Copy();
}

const Engine::Ref<Engine::RenderTexture>& BaseTransition::IntroRenderTexture()
{
    if (!m_IntroRenderTexture)
        m_IntroRenderTexture = ScreenTexture("IntroRenderTexture");
    return m_IntroRenderTexture;
}

const Engine::Ref<Engine::RenderTexture>& BaseTransition::OutroRenderTexture()
{
    if (!m_OutroRenderTexture)
        m_OutroRenderTexture = ScreenTexture("OutroRenderTexture");
    return m_OutroRenderTexture;
}

glm::vec2 BaseTransition::MainGameViewSize()
{
    return {static_cast<float>(Engine::Screen::width()), static_cast<float>(Engine::Screen::height())};
}

void BaseTransition::Capture(Engine::Camera* camera, const Engine::Ref<Engine::RenderTexture>& picture)
{
    if (!camera)
        return;
    // The texture stays the camera's target after this one draw, until `Release` detaches it.
    camera->targetTexture = picture;
    camera->RenderNow();
}

void BaseTransition::ProcessEventFromNoneOnGUI(float ratioValue)
{
    Shared& state = shared();
    Engine::Camera* source = state.sourceCamera.TryGet();
    Engine::Camera* destination = state.destinationCamera.TryGet();
    if (source)
        source->SetEnabled(false);
    if (destination)
        destination->SetEnabled(false);
    // Both cameras are already off, so `Capture` draws each of them explicitly.
    Capture(source, IntroRenderTexture());
    Capture(destination, OutroRenderTexture());
    shouldRender = true;
    ratio = ratioValue;
}

void BaseTransition::ProcessTransitionFromOnGUI()
{
    // Does nothing until the pictures have been taken, and again after `TransitionComplete`.
    if (!shouldRender)
        return;
    Shared& state = shared();
    if (Engine::Camera* drawing = state.ceshiCamera.TryGet())
        drawing->SetEnabled(true);
    if (Engine::Material* material = state.renderMaterial.get())
    {
        // Only the second picture is set here; the first reaches the material's pass through the
        // blit's `texture` below.
        material->SetTexture("_SecondTex", OutroRenderTexture());
        if (state.transType == kSlopeType)
        {
            // Height over width, so 1920 by 1080 gives 0.5625; without the casts the integer
            // division would give 0.
            material->SetFloat("_Screen", static_cast<float>(Engine::Screen::height()) /
                                              static_cast<float>(Engine::Screen::width()));
            material->SetFloat("_Slope", state.lineSlope);
        }
        else
        {
            Engine::Log::Info("transition ratio {}", ratio);
            // The ratio is the one stored when the transition was armed; this step does not
            // advance it.
            material->SetFloat("_Alpha", ratio);
        }
    }
    if (PlotGraphicsBlit* blit = state.graphicsBlit.TryGet())
    {
        blit->texture = IntroRenderTexture();
        blit->mat = state.renderMaterial;
        // Raised last, when picture and material are in place.
        blit->isBegin = true;
    }
}

void BaseTransition::Release(Engine::Camera* camera)
{
    if (!camera)
        return;
    camera->SetEnabled(false);
    camera->targetTexture = nullptr;
}

// Undoes the steps above: the blit is stopped first, then the cameras let go of their textures,
// and then the blit drops its picture and material. Both cameras end up off, so the caller has to
// enable the one that should draw next. The transition object keeps its two textures for as long
// as it lives.
void BaseTransition::TransitionComplete()
{
    shouldRender = false;
    Shared& state = shared();
    PlotGraphicsBlit* blit = state.graphicsBlit.TryGet();
    if (blit)
        blit->isBegin = false;
    Release(state.destinationCamera.TryGet());
    Release(state.sourceCamera.TryGet());
    if (blit)
    {
        blit->texture = nullptr;
        blit->mat = nullptr;
    }
    if (Engine::Camera* drawing = state.ceshiCamera.TryGet())
        drawing->SetEnabled(false);
}

Engine::Camera* BaseTransition::SourceCamera()
{
    // Null once the camera has ended, even though the shared handle was set.
    return shared().sourceCamera.TryGet();
}

void BaseTransition::SetSourceCamera(Engine::Camera* camera)
{
    // Changes the source for every transition object, as the handle is shared; a picture already
    // taken stays as it is.
    shared().sourceCamera = camera;
}

PlotGraphicsBlit* BaseTransition::graphicsBlit()
{
    return shared().graphicsBlit.TryGet();
}

void BaseTransition::SetGraphicsBlit(PlotGraphicsBlit* blit)
{
    shared().graphicsBlit = blit;
}

#pragma once

#include "base/Handle.h"
#include "base/Ref.h"

#include <glm/vec2.hpp>
#include <string>

namespace Engine
{
class Camera;
class Material;
class RenderTexture;
class SceneObject;
} // namespace Engine

class PlotGraphicsBlit;

/// A transition from one camera's view to another's, driven by the scripts step by step: each camera draws once
/// into a screen-sized texture of the transition (`ProcessEventFromNoneOnGUI`), then the drawing camera on the
/// scene object "cameraTransitionBlit" shows the first picture through the type's material, which gets the second
/// picture and a blend value, or a slope for "CartoonTwo" (`ProcessTransitionFromOnGUI`), until
/// `TransitionComplete`. The material of type T is "Transitions/Transition_T.mat".
///
/// The cameras, the drawing camera, the material and the type are shared by all transitions (`Shared`): the last
/// `InitializeTransition` replaces them for every transition object, so completing one stops the drawing of all.
/// A transition made without a camera or a material skips what it lacks. Main thread only.
class BaseTransition
{
public:
    struct Shared
    {
        Engine::Handle<Engine::SceneObject> ceshiCameraGo;
        Engine::Handle<Engine::Camera> sourceCamera;
        Engine::Handle<Engine::Camera> destinationCamera;
        Engine::Handle<Engine::Camera> ceshiCamera;
        Engine::Ref<Engine::Material> renderMaterial;
        Engine::Handle<PlotGraphicsBlit> graphicsBlit;
        std::string transType;
        float lineSlope = 0;
    };
    /// The shared state of the current player.
    static Shared& shared();

    /// Sets up the drawing camera and the type's material and gives a new transition; null, with nothing
    /// changed, when the scene has no active object "cameraTransitionBlit".
    static Engine::Ref<BaseTransition> InitializeTransition(Engine::Camera* sourceC, Engine::Camera* destinationC,
                                                            const std::string& transitionType, float slope);

    /// Turns both cameras off, draws each once into its picture and arms the transition with `ratioValue`.
    void ProcessEventFromNoneOnGUI(float ratioValue);
    /// When armed: turns the drawing camera on and hands it the pictures and the values.
    void ProcessTransitionFromOnGUI();
    /// Stops the drawing and leaves both cameras off with no target texture.
    void TransitionComplete();

    /// Made at first read at the screen's size, then kept.
    const Engine::Ref<Engine::RenderTexture>& IntroRenderTexture();
    const Engine::Ref<Engine::RenderTexture>& OutroRenderTexture();
    /// The screen's width and height.
    static glm::vec2 MainGameViewSize();

    static Engine::Camera* SourceCamera();
    static void SetSourceCamera(Engine::Camera* camera);
    static PlotGraphicsBlit* graphicsBlit();
    static void SetGraphicsBlit(PlotGraphicsBlit* blit);

    bool shouldRender = false;
    float ratio = 0;

private:
    static void SetUpDrawingCamera(Engine::SceneObject& holder);
    static void LoadMaterial(const std::string& transitionType);
    static void Capture(Engine::Camera* camera, const Engine::Ref<Engine::RenderTexture>& picture);
    static void Release(Engine::Camera* camera);

    Engine::Ref<Engine::RenderTexture> m_IntroRenderTexture;
    Engine::Ref<Engine::RenderTexture> m_OutroRenderTexture;
};

#include "render/Camera.h"

#include "base/Failure.h"
#include "base/Log.h"
#include "base/Services.h"
#include "device/Screen.h"
#include "render/DrawBatch.h"
#include "render/GL.h"
#include "render/Graphics.h"
#include "render/Light.h"
#include "render/Material.h"
#include "render/RenderSettings.h"
#include "render/RenderTexture.h"
#include "render/Renderer.h"
#include "render/Shader.h"
#include "render/Texture.h"
#include "scene/Fields.h"
#include "scene/SceneObject.h"
#include "scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace Engine
{
namespace
{
struct CameraList
{
    std::vector<Camera*> usable;
    Camera* drawing = nullptr;
    // What the skybox's shader reads as its main texture, since a full-screen draw needs one.
    Ref<Texture> white = Texture::Solid("SkyboxSource", 1, 1, 0xFFFFFFFFu);
};

std::vector<Camera*>& Usable()
{
    return Service<CameraList>().usable;
}

std::vector<Renderer*> Visible(std::uint32_t mask)
{
    std::vector<Renderer*> visible;
    for (Renderer* renderer : Renderer::All())
        if (((mask >> (renderer->sceneObject().layer() & 31)) & 1u) && !renderer->drawnOverScreen())
            visible.push_back(renderer);
    std::stable_sort(visible.begin(), visible.end(),
                     [](const Renderer* a, const Renderer* b) { return a->sortingOrder < b->sortingOrder; });
    return visible;
}
} // namespace

void Camera::Describe(Fields<Camera>& fields)
{
    fields.Add("orthographic", &Camera::orthographic);
    fields.Add("orthographicSize", &Camera::orthographicSize);
    fields.Add("fieldOfView", &Camera::fieldOfView);
    fields.Add("nearClipPlane", &Camera::nearClipPlane);
    fields.Add("farClipPlane", &Camera::farClipPlane);
    fields.Add("depth", &Camera::depth);
    fields.Add("cullingMask", &Camera::cullingMask);
    fields.Add("clearFlags", &Camera::clearFlags);
    fields.Add("backgroundColor", &Camera::backgroundColor);
    fields.Add("rect", &Camera::rect);
    fields.Add("targetTexture", &Camera::targetTexture);
}

Camera* Camera::current()
{
    return Service<CameraList>().drawing;
}

Camera* Camera::main()
{
    const auto cameras = allCameras();
    for (Camera* camera : cameras)
        if (camera->sceneObject().name() == "Main Camera")
            return camera;
    return cameras.empty() ? nullptr : cameras.front();
}

std::vector<Camera*> Camera::allCameras()
{
    std::vector<Camera*> cameras = Usable();
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return cameras;
}

void Camera::OnEnable()
{
    Usable().push_back(this);
}

void Camera::OnDisable()
{
    auto& usable = Usable();
    usable.erase(std::remove(usable.begin(), usable.end(), this), usable.end());
}

glm::vec2 Camera::TargetSize() const
{
    if (targetTexture)
        return {targetTexture->width(), targetTexture->height()};
    return {Screen::width(), Screen::height()};
}

int Camera::pixelWidth() const
{
    return std::max(1, static_cast<int>(std::lround(TargetSize().x * rect.z)));
}

int Camera::pixelHeight() const
{
    return std::max(1, static_cast<int>(std::lround(TargetSize().y * rect.w)));
}

float Camera::aspect() const
{
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

glm::mat4 Camera::worldToCameraMatrix() const
{
    const Transform& placed = transform();
    const glm::mat4 unscaled = glm::translate(glm::mat4(1), placed.position()) * glm::mat4_cast(placed.rotation());
    // GL looks down -z; the camera looks along its forward, +z.
    return glm::scale(glm::mat4(1), {1, 1, -1}) * glm::inverse(unscaled);
}

glm::mat4 Camera::projectionMatrix() const
{
    const float nearPlane = std::max(nearClipPlane, 1e-4f);
    const float farPlane = std::max(farClipPlane, nearPlane + 1e-3f);
    if (orthographic)
    {
        const float height = orthographicSize, width = orthographicSize * aspect();
        return glm::ortho(-width, width, -height, height, nearPlane, farPlane);
    }
    return glm::perspective(glm::radians(std::clamp(fieldOfView, 1e-2f, 179.0f)), aspect(), nearPlane, farPlane);
}

glm::vec3 Camera::WorldToViewportPoint(glm::vec3 world) const
{
    const glm::vec4 view = worldToCameraMatrix() * glm::vec4(world, 1);
    const glm::vec4 clip = projectionMatrix() * view;
    const float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    return {(clip.x / w + 1) * 0.5f, (clip.y / w + 1) * 0.5f, -view.z};
}

glm::vec3 Camera::ViewportToWorldPoint(glm::vec3 viewport) const
{
    const glm::vec2 ndc{viewport.x * 2 - 1, viewport.y * 2 - 1};
    const float distance = viewport.z;
    glm::vec2 half{orthographicSize * aspect(), orthographicSize};
    if (!orthographic)
    {
        const float tangent = std::tan(glm::radians(std::clamp(fieldOfView, 1e-2f, 179.0f)) * 0.5f);
        half = glm::vec2(tangent * aspect(), tangent) * distance;
    }
    const glm::vec4 view{ndc.x * half.x, ndc.y * half.y, -distance, 1};
    return glm::vec3(glm::inverse(worldToCameraMatrix()) * view);
}

glm::vec3 Camera::ViewportToScreenPoint(glm::vec3 viewport) const
{
    const glm::vec2 size = TargetSize();
    return {(rect.x + viewport.x * rect.z) * size.x, (rect.y + viewport.y * rect.w) * size.y, viewport.z};
}

glm::vec3 Camera::ScreenToViewportPoint(glm::vec3 screen) const
{
    const glm::vec2 size = TargetSize();
    return {(screen.x / size.x - rect.x) / rect.z, (screen.y / size.y - rect.y) / rect.w, screen.z};
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const
{
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const
{
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

void Camera::AddImageEffect(ImageEffect effect)
{
    if (!effect)
        throw ArgumentFailure("Camera.AddImageEffect: no effect");
    m_Effects.push_back(std::move(effect));
}

bool Camera::RemoveImageEffect(const ImageEffect& effect)
{
    const auto found = std::find(m_Effects.rbegin(), m_Effects.rend(), effect);
    if (found == m_Effects.rend())
        return false;
    m_Effects.erase(std::next(found).base());
    return true;
}

void Camera::Draw(DrawBatch& batch, RenderTexture& target)
{
    if (!target.Bind())
        return;
    const int width = target.width(), height = target.height();
    const bool own = !m_Effects.empty();
    const int x = own ? 0 : static_cast<int>(std::lround(rect.x * static_cast<float>(width)));
    const int y = own ? 0 : static_cast<int>(std::lround(rect.y * static_cast<float>(height)));
    glViewport(x, y, own ? width : pixelWidth(), own ? height : pixelHeight());
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, own ? width : pixelWidth(), own ? height : pixelHeight());
    DrawBackground();
    Light::PublishMain();
    {
        // Renderers that face the camera ask which one is drawing, while they build.
        struct Drawing
        {
            CameraList& list;
            ~Drawing() { list.drawing = nullptr; }
        } drawing{Service<CameraList>()};
        drawing.list.drawing = this;
        for (Renderer* renderer : Visible(cullingMask))
            renderer->Build(batch);
    }
    batch.Flush(projectionMatrix() * worldToCameraMatrix());
    glDisable(GL_SCISSOR_TEST);
}

void Camera::DrawBackground()
{
    if (clearFlags == CameraClearFlags::Nothing)
        return;
    const bool colour = clearFlags == CameraClearFlags::SolidColor || clearFlags == CameraClearFlags::Skybox;
    Graphics::Clear(colour, true, backgroundColor);
    const Ref<Material>& sky = RenderSettings::skybox();
    if (clearFlags != CameraClearFlags::Skybox || !sky)
        return;
    // Without the camera's position, so that the sky stays infinitely far away.
    glm::mat4 view = worldToCameraMatrix();
    view[3] = glm::vec4(0, 0, 0, 1);
    Shader::SetGlobalMatrix("_InverseViewProjection", glm::inverse(projectionMatrix() * view));
    Graphics::BlitHere(*Service<CameraList>().white, sky.get());
}

void Camera::RunEffects(RenderTexture& drawn, RenderTexture& target)
{
    // The effects run over a copy of the list, so that a step may add or remove steps for the next frame.
    const std::vector<ImageEffect> effects = m_Effects;
    auto source = std::make_shared<RenderTexture>(drawn.width(), drawn.height(), "ImageEffect");
    Graphics::Blit(drawn, source.get());
    for (const auto& effect : effects)
    {
        auto destination = std::make_shared<RenderTexture>(drawn.width(), drawn.height(), "ImageEffect");
        destination->Bind();
        Graphics::Clear(true, true, {0, 0, 0, 0});
        try
        {
            effect(*source, *destination);
        }
        catch (const std::exception& failure)
        {
            const auto* typed = dynamic_cast<const Failure*>(&failure);
            Log::Exception(std::string(typed ? typed->FullText() : failure.what()) +
                           " (in an image effect of camera '" + sceneObject().name() + "')");
            Graphics::Blit(*source, destination.get());
        }
        source = std::move(destination);
    }
    target.Bind();
    const int x = static_cast<int>(std::lround(rect.x * static_cast<float>(target.width())));
    const int y = static_cast<int>(std::lround(rect.y * static_cast<float>(target.height())));
    glViewport(x, y, pixelWidth(), pixelHeight());
    Graphics::BlitHere(*source);
}

bool Camera::Render(DrawBatch& batch, RenderTexture& screen)
{
    RenderTexture& target = targetTexture ? *targetTexture : screen;
    if (m_Effects.empty())
    {
        Draw(batch, target);
        return Graphics::contextSerial() != 0;
    }
    RenderTexture drawn(pixelWidth(), pixelHeight(), "CameraView");
    Draw(batch, drawn);
    RunEffects(drawn, target);
    return Graphics::contextSerial() != 0;
}

bool Camera::RenderNow()
{
    if (!targetTexture || !Graphics::Begin())
        return false;
    DrawBatch batch;
    return Render(batch, *targetTexture);
}

} // namespace Engine

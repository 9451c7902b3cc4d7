/*
 * Finds the canvas once, at construction, and converts points with it. The pointers are plain and
 * not refreshed, so an instance must not be used after the "Canvas" object is gone. ToCanvas goes
 * through the camera on that object itself, while ToScreen uses the canvas's `worldCamera`.
 */
#include "client/ui/widgets/GuideCanvas.h"

#include "render/Camera.h"
#include "scene/SceneObject.h"
#include "ui/Canvas.h"
#include "ui/RectTransformUtility.h"

namespace Velk
{

GuideCanvas::GuideCanvas()
{
    if (Engine::SceneObject* object = Engine::SceneObject::Find("Canvas"))
    {
        m_Canvas = object->GetComponent<Engine::Canvas>();
        m_OwnCamera = object->GetComponent<Engine::Camera>();
    }
}

Engine::RectTransform* GuideCanvas::rect() const noexcept
{
    return m_Canvas ? m_Canvas->sceneObject().rectTransform() : nullptr;
}

glm::vec2 GuideCanvas::ToCanvas(glm::vec3 world) const
{
    glm::vec2 local{world.x, world.y};
    if (const Engine::RectTransform* canvasRect = rect())
        Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*canvasRect, local, m_OwnCamera, local);
    return local;
}

glm::vec2 GuideCanvas::ToScreen(glm::vec3 world) const
{
    const Engine::Camera* camera = nullptr;
    // An overlay canvas keeps the null camera even if a world camera is assigned.
    if (m_Canvas && m_Canvas->renderMode != Engine::RenderMode::ScreenSpaceOverlay)
        camera = m_Canvas->worldCamera.TryGet();
    return Engine::RectTransformUtility::WorldToScreenPoint(camera, world);
}

} // namespace Velk
